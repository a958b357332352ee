// The small helpers the windows share: our UTF-8 text as a QString, and a named child widget.
#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <utility>

namespace kv {

// Our texts are UTF-8 throughout.
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A child widget of `parent` named `name` (the name tests and style sheets find it by); `args` go to its
// constructor before the parent.
template <typename T, typename... Args>
T* Make(QWidget* parent, const char* name, Args&&... args) {
    T* widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    return widget;
}

// A named child widget placed at x, y with the size w x h.
template <typename T>
T* MakeAt(QWidget* parent, const char* name, int x, int y, int w, int h) {
    T* widget = Make<T>(parent, name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

}  // namespace kv
