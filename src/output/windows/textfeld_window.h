// The text dialog of the 2D window's free text objects: a small tool window with one multi-line edit and
// no buttons; the user types and closes it.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kv {

class TForm_Textfeld : public QDialog {
public:
    explicit TForm_Textfeld(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
};

}  // namespace kv
