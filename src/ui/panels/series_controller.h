// The series box and the six series panels of the main window: their combo boxes, labels and layouts,
// the popup menus under the menu combo boxes, the series logos, and the gallery's text boxes, scroll
// bar and hit test. The rules live in ui/model's TSeriesPanels; this only shows and forwards.
#pragma once

#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;

namespace kv {

class TMainwin;
class PickerMenu;
class MenuComboBox;
struct MenuItem;
struct UiHookTable;
struct SceneHookTable;

class SeriesController : public QObject {
public:
    explicit SeriesController(TMainwin& mainwin);
    ~SeriesController() override;

    // FormShow's step: the picker state reset and the series list.
    void FormShow();
    // Shows what the series panels' model holds.
    void Refresh();

    QComboBox* Combo(const char* name) const;
    PickerMenu* PopupMenuArtikel() const { return artikel_; }
    PickerMenu* PopupMenuFarben() const { return farben_; }

private:
    // The panels' combo boxes and labels, their menus and the lists their choices go to.
    void BuildPanels();
    void CreateCombosAndLabels();
    void ConnectPopupMenus();
    void ConnectChoiceLists();
    void BuildSeriesBox();
    void RefreshSeriesBox();
    void RefreshQuenta();
    void RefreshTesk3();
    void RefreshTolva2();
    void RefreshAmbrix();
    // Shows or hides a combo box and its label.
    void ShowWithLabel(const char* combo, bool visible);
    void ApplyTesk3Layout();
    void ApplyTolva2Layout();
    void Popup(const char* combo, PickerMenu* menu, int which);
    void ArticleChosen(const MenuItem& item);
    void ColourChosen(const MenuItem& item);
    // Runs a model handler, then shows the result.
    void Forward(const std::function<void()>& handler);

    TMainwin& mainwin_;
    QComboBox* CB_Reihe = nullptr;
    QToolButton* Button_montiert = nullptr;
    QToolButton* Button_zerlegt = nullptr;
    PickerMenu* artikel_ = nullptr;
    PickerMenu* farben_ = nullptr;
    PickerMenu* kranz_ = nullptr;
    std::vector<std::uint8_t> shownItems_;
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace kv
