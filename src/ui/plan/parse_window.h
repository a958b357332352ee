// The text plan window: a plan typed as article lines, checked, built and exported. Its rules live in
// ui/model/plan/text_plan; the window shows the text, the messages and the commission, marks the failed line
// and docks over the main window's Tesk3 panel.
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/model/plan/text_plan.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace kv {

class TParsewin : public QWidget {
public:
    TParsewin();
    ~TParsewin() override;

    // Shows the window without waiting, docked, with the texts refreshed.
    void Zeigen();
    // Docks over the main window's Tesk3 panel, its bottom on the bottom of the main window's client area;
    // the main window's moves and resizes call it.
    void FormResize();
    // The texts, the picture boxes from the options and the commission.
    void FormShow();
    // The line under the caret, described in the message area.
    void ShowCaretLineInfo();
    // Line n (from 0) bold and red.
    void MarkLine(std::int32_t n);
    void UnmarkLines();
    void Bn_ExecuteClick();
    void Bn_ExportClick();

    bool aLineIsMarked = false;
    int formMinHeight = 0;
    bool isFormResize = false;

    QTextEdit* RTF;
    QLabel* Cap;
    QGroupBox* GroupBox1;
    QLabel* L_Error;
    QPushButton* Bn_Execute;
    QPushButton* Bn_Close;
    QGroupBox* GroupKommission;
    QLabel* Labels[6];
    QLabel* Label_Kundennummer;
    QPushButton* Bn_Kommission;
    QFrame* PanelExport;
    QPushButton* Bn_Export;
    QCheckBox* CheckBox1;
    QCheckBox* CB_MitGrundrissBild;
    QCheckBox* CB_mitOberkranzBild;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Stays on top of the other windows, or not while a modal window blocks it.
    void ObenBleiben(bool oben);
    std::vector<std::string> Zeilen() const;
    void Zeige(const std::string& meldung);
    // After a run of the passes: the message and the failed line, marked with the focus in the text.
    void Ergebnis(const TTextPlanErgebnis& e);
};

}  // namespace kv
