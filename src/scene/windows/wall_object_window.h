// The wall-object chooser: one wall of the current room as a scaled outline with a picture for each
// window, radiator and door on it, buttons that add one, and a double click that opens one.
#pragma once

#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>

#include "storage/database.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kv {

class TFormWandobjekt : public QDialog {
public:
    TFormWandobjekt();
    ~TFormWandobjekt() override;

    std::int32_t WelcheWand = 1;  // the wall shown, 1..4; the caller sets it before showing
    std::int32_t IMGCount = 0;    // pictures placed by the last rebuild
    bool updateimages = true;     // the next paint rebuilds the pictures

    // The object pictures 1..20 (index 0 unused), children of Bevel1; each picture's "Tag" property holds
    // its slot.
    std::array<QLabel*, 21> IMG{};
    QFrame* Bevel1;  // the preview's area, at the form's origin

    // Adds an object of the kind (1 window, 2 radiator, 3 door) and opens it.
    void WandobjektNew(TThingObjects kind);
    // Opens the object of the slot in the edit dialog, then applies the window rule and repaints.
    void WandobjektEdit(std::int32_t slot);
    // The picture's slot a single click last chose; it only repaints.
    std::int32_t Selected() const { return selected_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WandobjektSelect(std::int32_t number);
    void WandobjektRefresh();

    std::int32_t selected_ = 0;
    std::array<QImage, 4> vorlagen_;  // ImageFenster, ImageHeizung, ImageTuer by kind
    QPushButton* Bn_NewFenster;
    QPushButton* Bn_NewTuer;
    QPushButton* Bn_NewHeizung;
    QPushButton* BnOK;
    QLabel* L_Help;
};

// The one wall-object chooser of the run (null outside it).
extern TFormWandobjekt* FormWandobjekt;

}  // namespace kv
