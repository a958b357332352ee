// The rows of GroupSonder and the apply timer.
#include "ui/view/sonder_controller.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "platform/platform.h"

namespace kv {
namespace {

struct SonderZeileWidgets {
    TSonderZeile zeile;
    const char* caption;  // a label, or the button of the distance row
    const char* edit;
};

// The rows from top to bottom.
constexpr SonderZeileWidgets kZeilen[] = {
    {TSonderZeile::Hoehe, "Label12", "Edit_H"},  {TSonderZeile::Tiefe, "Label11", "Edit_T"},
    {TSonderZeile::Breite, "Label10", "Edit_B"}, {TSonderZeile::Sockel, "Label7", "Edit_S"},
    {TSonderZeile::Abstand, "Bn_Z", "Edit_Z"},
};

constexpr const char* kKorrigiert = "color: rgb(255, 0, 0); font-weight: bold;";

}  // namespace

SonderController::SonderController(QGroupBox* group) {
    int y = 18;
    for (const SonderZeileWidgets& w : kZeilen) {
        const auto i = static_cast<std::size_t>(w.zeile);
        QWidget* caption = nullptr;
        if (w.zeile == TSonderZeile::Abstand) {
            auto* button = new QPushButton(group);
            QObject::connect(button, &QPushButton::clicked, [this] {
                model_.Bn_ZClick();
                Show();
            });
            caption = button;
        } else {
            caption = new QLabel(group);
        }
        caption->setObjectName(w.caption);
        caption->setGeometry(8, y, 70, 22);
        auto* edit = new QLineEdit("0", group);
        edit->setObjectName(w.edit);
        edit->setGeometry(82, y, group->width() - 90, 22);
        // Only the user's own typing restarts the timer; text the program sets does not.
        QObject::connect(edit, &QLineEdit::textEdited, [this, z = w.zeile](const QString& text) {
            model_.SpinEditChange(z, text.toStdString());
            Show();
        });
        QObject::connect(edit, &QLineEdit::returnPressed, [this, z = w.zeile] {
            model_.SpinEditKeyPress(z, '\r');
            Show();
        });
        captions_[i] = caption;
        edits_[i] = edit;
        y += 24;
    }
    TimerSpinedit = new QTimer(group);
    TimerSpinedit->setObjectName("TimerSpinedit");
    TimerSpinedit->setSingleShot(true);
    QObject::connect(TimerSpinedit, &QTimer::timeout, [this] {
        model_.TimerTick();
        Show();
    });
    Show();
}

void SonderController::UpdateSpins() {
    model_.UpdateSpins();
    Show();
}

void SonderController::Nachzeigen() {
    // Every frame asks: the widgets are touched only when a row changed.
    if (model_.Nachzeigen()) Show();
}

void SonderController::Show() {
    for (const TSonderZeile z : kSonderZeilenFolge) {
        const auto i = static_cast<std::size_t>(z);
        const TSonderZeileAnzeige& zeile = model_.Zeile(z);
        const QString text = QString::fromStdString(zeile.text);
        // Unchanged text keeps the caret where the user types.
        if (edits_[i]->text() != text) edits_[i]->setText(text);
        // A new style sheet restyles the widget: set it only when the red changes (Show runs per key).
        const QString stil = zeile.korrigiert ? kKorrigiert : "";
        if (edits_[i]->styleSheet() != stil) edits_[i]->setStyleSheet(stil);
        if (captions_[i]->styleSheet() != stil) captions_[i]->setStyleSheet(stil);
        edits_[i]->setEnabled(zeile.enabled);
        captions_[i]->setEnabled(zeile.enabled);
    }
    if (!model_.TimerAktiv()) {
        TimerSpinedit->stop();
        return;
    }
    const std::int64_t rest = model_.TimerFaelligAb() - platform::GetClock().MilliSeconds();
    TimerSpinedit->start(static_cast<int>(std::clamp<std::int64_t>(rest, 0, kSpinEditMs)));
}

}  // namespace kv
