// The main window's frame: the right-hand panel with its choices and wall distances, the series panel
// shells, the gallery text boxes and scroll bar, the buttons on the 3D view, and laying all of it out.
// The toolbar and the series panels reach it through the main window, so it stands below them; it is
// made in mainwin/ with the window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class QAbstractButton;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;
class QTextEdit;
class QWidget;

namespace kv {

class TMainwin;

// The fixed sizes of the window's parts, in pixels.
inline constexpr int kMenuPanelHeight = 40;
// The series panels below the view hold the widest Tesk3 layout (its handles box ends at 845) in the
// smallest window of 1024 pixels.
inline constexpr int kUIPanelWidth = 178;
inline constexpr int kSeriesPanelHeight = 70;
inline constexpr int kMemoWidth = 110;
inline constexpr int kMemoHeight = 48;

class FrameController {
public:
    explicit FrameController(TMainwin& mainwin);

    // Places the panels, the 3D view, the gallery text boxes and writes the viewports and gallery
    // places the scene drawing reads.
    void LayoutView();
    // After a resize: the layout, the right-hand panel's lower group boxes and a frame.
    void FormResize();
    // The window manager framed the window after it was laid out (its outer height, which sizes the
    // gallery strip, changed without a resize): lays it out again.
    void FrameChanged();
    // The hints and captions of every component in the options' language.
    void SetTexts();
    // The window caption from the plan's name.
    void RefreshCaption();
    // The four wall-distance labels.
    void UpdateRestMassAnzeige();
    bool RestMassNegative() const { return restMassNegative_; }
    // The radios as the rules left them.
    void ShowRadios();
    // Enables the alignment buttons (in every case: which chains allow aligning is left open).
    void Group_Align_Enabled(bool enabled);
    // The frame mark of the angle cut-out group.
    void ShowFrameMark(bool drawing);

    // Gallery text box n (1..13; every other number is box 14) and its three lines.
    QTextEdit* GalleryMemo(std::int32_t n) const;
    void SetArticleMemo(std::int32_t n, const std::string& a, const std::string& b, const std::string& c);
    // The scroll bar's range for the gallery's size, the position kept within it, the page shown.
    void SBArticleAuswahlChange();
    QScrollBar* ScrollBar() const { return SBArticleAuswahl; }

    // Shows or hides every panel; the 3D picture takes the whole client area while they are hidden.
    void ShowUI(bool value);

    QWidget* UIPanel() const { return UIPanel_; }
    QGroupBox* CameraGroup() const { return GroupBox1; }
    QGroupBox* SonderGroup() const { return GroupSonder; }
    // The series panel shells, PanelTesk3 first.
    const std::array<QFrame*, 6>& SeriesPanels() const { return seriesPanels_; }
    QWidget* Panel_1_Button() const { return Panel_1_Button_; }

private:
    void BuildUIPanel();
    void BuildViewParts();

    TMainwin& mainwin_;
    QWidget* UIPanel_ = nullptr;
    QRadioButton* Radio_before = nullptr;
    QRadioButton* Radio_after = nullptr;
    std::array<QRadioButton*, 3> alignRadios_{};  // Radio_Free, Radio_left, Radio_right by ALIGN
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    std::array<QLabel*, 4> restMassLabels_{};  // L_left, L_right, L_fore, L_behind
    QGroupBox* GroupSonder = nullptr;
    QGroupBox* GroupBoxWinkelAusSchnitt = nullptr;
    QScrollBar* SBArticleAuswahl = nullptr;
    std::array<QFrame*, 6> seriesPanels_{};
    QFrame* shownSeriesPanel_ = nullptr;
    QFrame* Panel_Separator = nullptr;
    std::array<QTextEdit*, 14> memos_{};
    QWidget* Panel_1_Button_ = nullptr;
    int panelTop_ = 0;  // the series panels' top after the last layout
    bool restMassNegative_ = false;
    int laidOutFrameHeight_ = -1;  // the window's outer height at the last layout
};

}  // namespace kv
