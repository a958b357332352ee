// The options window: the user's settings, and behind the access code the calculation factors in a grid
// built for the available series. Its rules live in TOptionWinModel; the window shows them and forwards
// every change. Only its OK button closes it, and only when every factor is a number.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

#include "ui/model/dialogs/options_model.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QToolButton;

namespace kv {

// Qt's own buttons and dialogs speak the options' language (English where Qt has no translation).
void FollowProgramLanguage();

class TOption_win : public QDialog {
public:
    TOption_win();

    TOptionWinModel& Model() { return model_; }
    // The factor grid's area (scrolls sideways beyond five columns), its labels and edits by factor.
    QScrollArea* FactorArea() const { return factorArea_; }
    QLabel* FactorLabel(int index) const { return factorLabels_[static_cast<std::size_t>(index)]; }
    QLineEdit* FactorEdit(int index) const { return factorEdits_[static_cast<std::size_t>(index)]; }

    // Esc closes the window as its close button does: the choices are kept and written.
    void reject() override { Button1Click(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A click into a factor edit marks it; Enter in the code fields is kept from the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MarkFactor(int index, bool marked);
    void Button1Click();
    void Button2Click();
    void Bn_PrintoptionsClick();
    void ApplyLanguage();
    // Shows the grid and the window's unlocked size once the code has been given.
    void ShowAccess();
    void BuildDealerFields();
    void BuildFactorArea();
    void BuildGrid();
    void SetTabOrder();
    void FreeGrid();
    void TakeControls();

    TOptionWinModel model_;
    std::array<QRadioButton*, kLanguageItemCount> languages_{};
    std::array<QRadioButton*, 4> metrics_{};
    QGroupBox* Radio_language;
    QGroupBox* Radio_Metrics;
    QCheckBox* Check_Door;
    QCheckBox* Check_Shadows;
    QCheckBox* Check_MM;
    QCheckBox* CB_ShowNr;
    QCheckBox* CB_Round;
    QCheckBox* CB_Syssound_only;
    QLabel* Label_Refresh;
    QSlider* TrackBar1;
    QLabel* Label1;
    std::array<QLineEdit*, 5> addressEdits_{};
    QLabel* LILN;
    QLineEdit* EILN;
    QLineEdit* EFilialnummer;
    QLabel* LVerkaeufer;
    QLineEdit* EVerkaeufer;
    QLineEdit* EKurzzeichen;
    QLabel* Label2;
    QLineEdit* Edit_kundenummer;
    QLabel* Label3;
    QLineEdit* Edit_Code;
    QToolButton* SpeedButton1;
    QLabel* Label_Master;
    QLineEdit* Edit_Master;
    QPushButton* Button2;
    QPushButton* Bn_Printoptions;
    QPushButton* Button1;
    QScrollArea* factorArea_;
    QWidget* factorGrid_;
    std::array<QLabel*, kCalcFactorCount> factorLabels_{};
    std::array<QLineEdit*, kCalcFactorCount> factorEdits_{};
    bool closing_ = false;
};

// The support window: title, version, the per-user folder and the log file; widened by a double click on
// its picture it also lists the libraries of the program and their licences.
class TForm_Credits : public QDialog {
public:
    TForm_Credits();
    // Widens the window to 645 pixels, uncovering the second text.
    void Image1DblClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Image1;
    QLabel* Memo1;
    QLabel* Memo2;
};

// The print options: one check box for printing the 3D view on a full page.
class TForm_Printoptions : public QDialog {
public:
    TForm_Printoptions();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* CB_Fullpage;
};

}  // namespace kv
