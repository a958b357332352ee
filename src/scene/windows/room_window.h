// The room window. Start-up shows it and closes it once; its own controls come with the room forms.
#pragma once

#include <QDialog>

namespace kv {

class TForm_Room : public QDialog {
public:
    TForm_Room();
    int ShowCount() const { return showCount_; }
    int CloseCount() const { return closeCount_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int showCount_ = 0;
    int closeCount_ = 0;
};

}  // namespace kv
