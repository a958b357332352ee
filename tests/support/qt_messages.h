// Qt's own warnings and debug messages, caught while the scope lives (one scope at a time).
#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

namespace kv::test {

class QtMessages {
public:
    QtMessages() {
        lines().clear();
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            lines().push_back(text.toStdString());
        });
    }
    ~QtMessages() { qInstallMessageHandler(previous_); }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;

    // Every message so far, one a line.
    std::string Joined() const {
        std::string all;
        for (const std::string& line : lines()) all += line + "\n";
        return all;
    }

private:
    static std::vector<std::string>& lines() {
        static std::vector<std::string> caught;
        return caught;
    }
    QtMessageHandler previous_;
};

}  // namespace kv::test
