// The splash window shown while the program starts: a picture and a progress bar.
#pragma once

#include <QWidget>

class QProgressBar;

namespace kv {

class Tladescreen_win : public QWidget {
public:
    Tladescreen_win();
    // Steps the progress bar by one and repaints the window at once.
    void DoNextStep();
    int Position() const;
    int Maximum() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QProgressBar* ProgressBar1;
};

}  // namespace kv
