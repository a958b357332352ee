// The main window's toolbar and its plan commands.
#include "ui/plan/command_controller.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

#include "elements/core/plan_record.h"
#include "ui/frame_controller.h"
#include "ui/main_window.h"
#include "ui/model/mainwin/mainwin_rules.h"
#include "ui/model/plan/plan_commands.h"

namespace kv {
namespace {

// A toolbar button: its name, its picture (or its caption when it has none) and whether it stays down.
struct ToolButtonRow {
    const char* name;
    // Also selects between picture and caption: only a row holding kNoIcon has its caption read,
    // so a row with a picture may leave it null.
    QStyle::StandardPixmap icon;
    const char* caption;
    bool checkable;
};

// SP_CustomBase begins Qt's range for custom pixmaps, so it equals none of the standard icons in
// the table.
constexpr QStyle::StandardPixmap kNoIcon = QStyle::SP_CustomBase;

// The toolbar from left to right.
constexpr ToolButtonRow kToolButtons[] = {
    {"Button_New", QStyle::SP_FileIcon, nullptr, false},
    {"Button_Load", QStyle::SP_DialogOpenButton, nullptr, false},
    {"Button_Save", QStyle::SP_DialogSaveButton, nullptr, false},
    {"Button_Print", QStyle::SP_FileDialogDetailedView, nullptr, false},
    {"Button_2DNew", QStyle::SP_FileDialogListView, nullptr, false},
    {"Button_listNew", QStyle::SP_FileDialogContentsView, nullptr, false},
    {"Button_RoomNew", QStyle::SP_DirHomeIcon, nullptr, false},
    {"Button_CustomNew", QStyle::SP_FileDialogInfoView, nullptr, false},
    {"Button_OptionsNew", QStyle::SP_ComputerIcon, nullptr, false},
    {"Button_Koje1", kNoIcon, "1", true},
    {"Button_Koje2", kNoIcon, "2", true},
    {"Button_Koje3", kNoIcon, "3", true},
    {"Button_Undo", QStyle::SP_ArrowBack, nullptr, false},
    {"Button_Redo", QStyle::SP_ArrowForward, nullptr, false},
    {"Button_Alter", QStyle::SP_BrowserReload, nullptr, false},
    {"Button_SpaceTesk3", QStyle::SP_FileDialogNewFolder, nullptr, false},
    {"Button_Lampen", QStyle::SP_DialogYesButton, nullptr, false},
    {"Button_Door", QStyle::SP_DirOpenIcon, nullptr, false},
    {"Button_DoorhideH", QStyle::SP_DirClosedIcon, nullptr, false},
    {"Button_DoorHideS", QStyle::SP_DirLinkIcon, nullptr, false},
    {"Button_DachDurchsichtig", QStyle::SP_TitleBarShadeButton, nullptr, true},
    {"Button_Help", QStyle::SP_DialogHelpButton, nullptr, false},
    {"Bn_HideUI", QStyle::SP_TitleBarMinButton, nullptr, false},
};

}  // namespace

// Builds the bar from kToolButtons first, because the later steps find their buttons by object
// name and use the result without a null check. Renaming a row therefore means changing its
// lookups too. Qt's parent chain owns the panel, the buttons and the group, so the class deletes
// nothing itself.
CommandController::CommandController(TMainwin& mainwin) : mainwin_(mainwin) {
    MenuPanel_ = new QFrame(mainwin.Client());
    MenuPanel_->setObjectName("MenuPanel");
    MenuPanel_->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(MenuPanel_);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(1);
    for (const ToolButtonRow& b : kToolButtons) {
        auto* button = new QToolButton(MenuPanel_);
        button->setObjectName(b.name);
        if (b.icon != kNoIcon)
            button->setIcon(MenuPanel_->style()->standardIcon(b.icon));
        else
            button->setText(b.caption);
        button->setIconSize(QSize(22, 22));
        button->setFixedSize(32, 32);
        button->setCheckable(b.checkable);
        button->setAutoRaise(true);
        row->addWidget(button);
    }
    // The stretch takes the spare width, which keeps the buttons packed to the left.
    row->addStretch();
    // Doors are shown at start: the button that hides them is the one offered.
    Button("Button_DoorhideH")->setVisible(false);

    // A button group is exclusive by default, so pressing one slot button releases the other two.
    // Button_DachDurchsichtig is checkable as well but stays outside the group and toggles on its
    // own.
    auto* kojen = new QButtonGroup(MenuPanel_);
    for (int n = 1; n <= 3; ++n) {
        QToolButton* button = Button(("Button_Koje" + std::to_string(n)).c_str());
        button->setProperty("Tag", n);
        kojen->addButton(button, n);
        // Slots count from 1 and the array from 0: slot 3 is kept at index 2.
        kojeButtons_[n - 1] = button;
        // n is captured by value, since the loop variable is gone by the time of a click.
        QObject::connect(button, &QToolButton::clicked, [n] { Button_KojeClick(n); });
    }
    // Has to follow the loop, as it dereferences all three entries of kojeButtons_.
    UpdateKojenButtons(Kojen.Anzahl);

    QObject::connect(Button("Button_New"), &QToolButton::clicked, [] { kv::Button_NewClick(); });
    QObject::connect(Button("Button_Load"), &QToolButton::clicked, [] { kv::Button_LoadClick(); });
    QObject::connect(Button("Button_Save"), &QToolButton::clicked, [] { kv::Button_saveClick(); });
    QObject::connect(Button("Button_RoomNew"), &QToolButton::clicked, [] { kv::Button_RoomClick(); });
    QObject::connect(Button("Button_Undo"), &QToolButton::clicked, [] { kv::Button_UndoClick(); });
    QObject::connect(Button("Button_Redo"), &QToolButton::clicked, [] { kv::Button_RedoClick(); });
    QObject::connect(Button("Bn_HideUI"), &QToolButton::clicked, [this] { mainwin_.Layout().ShowUI(false); });
    Button_Undo_Enabled(false);
    Button_Redo_Enabled(false);
}

// Searches the panel's children by object name and yields null when no tool button has that name.
QToolButton* CommandController::Button(const char* name) const {
    return MenuPanel_->findChild<QToolButton*>(name);
}

// Only the count is passed in; the current slot is read from Kojen.Aktuell, so set that before
// calling. setChecked does not emit clicked, so updating the bar never runs Button_KojeClick.
void CommandController::UpdateKojenButtons(std::int32_t anzahl) {
    // The kv:: is needed: inside the class the plain name finds this method, not the free
    // function.
    const TKojenKnoepfe k = kv::UpdateKojenButtons(anzahl, Kojen.Aktuell);
    for (std::size_t i = 0; i < 3; ++i) kojeButtons_[i]->setVisible(k.sichtbar[i]);
    // gedrueckt counts from 1, so 2 presses kojeButtons_[1]. A value outside 1 to 3 leaves the
    // pressed button as it was.
    if (k.gedrueckt >= 1 && k.gedrueckt <= 3) kojeButtons_[k.gedrueckt - 1]->setChecked(true);
}

// The constructor starts undo and redo disabled, so each stays grey until its method is called
// with true.
void CommandController::Button_Undo_Enabled(bool enabled) {
    Button("Button_Undo")->setEnabled(enabled);
}

void CommandController::Button_Redo_Enabled(bool enabled) {
    Button("Button_Redo")->setEnabled(enabled);
}

}  // namespace kv
