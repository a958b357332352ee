// The text dialog of the free text objects.
#include "output/windows/textfeld_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kv {

TForm_Textfeld::TForm_Textfeld(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Form_Textfeld");
    resize(209, 125);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    layout->addWidget(Memo1);
}

}  // namespace kv
