// The 2D window: the floor plan or the cornice plan of the current plan slot in a paint box with zoom,
// pan and measuring, the free text objects, the sketch print, the picture export and the lamp positions.
#pragma once

#include <QDialog>
#include <string>

#include "base/checked.h"
#include "output/plan2d/form2d_rules.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;

namespace kv {

class TForm_Textfeld;

class TForm2D : public QDialog {
public:
    // The main window as parent: the window opens centred on it and prints under its caption.
    explicit TForm2D(QWidget* parent = nullptr);

    // The text dialog the text objects are edited in (made later at start-up).
    void SetTextfeld(TForm_Textfeld& textfeld) { textfeld_ = &textfeld; }

    // The main window's 2D button: measuring waits for its first click, the print button enabled only for
    // a plan without chain errors, then the modal show.
    void Show2D(bool printEnabled);

    void SetMessModus(TMessModus mode);
    void updatewindow();
    void EditTextObject(std::int32_t n);
    // The pictures, also for the text plan window: measuring off, the hourglass while writing.
    void ExportGrundriss(const std::string& file);
    void ExportKranz(const std::string& file);

    TForm2DRules& Rules() { return rules_; }

    QWidget* PaintBox1;
    QLabel* Label1;
    QSlider* TrackBar1;
    QLabel* Label2;
    QToolButton* Button_Mess;
    QFrame* Bevel2;
    QLabel* Label_Mess;
    QPushButton* Button_Print;
    QPushButton* Bn_JPG;
    QPushButton* Bn_Lampen;
    QGroupBox* RGAnsicht;
    CheckedArray<QRadioButton*, 0, 1> RGAnsichtItems;
    QPushButton* Button_NewText;
    CheckedArray<QPushButton*, 1, 6> TextButton;

    // The paint box's handlers, which its widget forwards.
    void PaintBox1Paint();
    void PaintBox1MouseDown(bool left, std::int32_t x, std::int32_t y);
    void PaintBox1MouseMove(bool rightHeld, std::int32_t x, std::int32_t y);
    void PaintBox1MouseUp(bool left, std::int32_t x, std::int32_t y, bool inside);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void Layout();
    void ShowMessLabel();
    void RGAnsichtClick(int index);
    void Button_PrintClick();
    void Bn_JPGClick();
    void Bn_LampenClick();
    void Fehler(const std::exception& fehler);

    TForm2DRules rules_;
    TForm_Textfeld* textfeld_ = nullptr;
    TIntPoint2D letzteMaus_;  // the pointer's paint box position at its last event there
    bool linksGedrueckt_ = false;
};

// Puts the 2D window in place of the main window's stand-ins (its show, the pictures of the text plan
// window), and takes it out again.
void InstallForm2D(TForm2D& form);
void RemoveForm2D();

}  // namespace kv
