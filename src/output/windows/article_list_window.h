// The article list window: the list of the current plan slot in a scrolling paint box, the order and
// parts list prints, the text export, the two display options and the memo.
#pragma once

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QWidget>

#include "output/article_list_rules.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace kv {

class TForm_articlelist : public QDialog {
public:
    explicit TForm_articlelist(QWidget* parent = nullptr);

    // Printing and the export allowed only for a plan without chain errors; then the modal show.
    void ShowModalParam(bool plan_ok);
    TArticleListRules& Rules() { return rules_; }

    QPushButton* Button_printorder;
    QCheckBox* CB_Pics;
    QCheckBox* CB_Endsumme;
    QPushButton* Button_printlist;
    QPushButton* BnExport;
    QPushButton* BnClose;
    QScrollArea* ScrollBox1;
    QWidget* PaintBox1;
    QPlainTextEdit* Memo1;

    // Paints the exposed part of the paint box (all of it when empty).
    void PaintBox1Paint(const QRect& exposed = {});

protected:
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void Wheel(bool down);
    void BnCloseClick();

    TArticleListRules rules_;
    QImage listBild_;  // the list as last laid out, the paint box's size
};

}  // namespace kv
