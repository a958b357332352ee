// The room form: the current plan slot's room in four steps (floor plan and sizes, sloped ceilings,
// partition walls and pictures, wall objects), and a further plan slot. Start-up shows it and closes it
// once. Its rules are TRoomForm's; the window shows and forwards.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

#include "scene/room/room_form.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv {

class TForm_Room : public QDialog {
public:
    TForm_Room();
    ~TForm_Room() override;
    int ShowCount() const { return showCount_; }
    int CloseCount() const { return closeCount_; }

    // Closing: 1 (OK) applies the fields, anything else puts the rooms back; the camera steps follow. A
    // field that does not fit raises its range error and the form stays open.
    void done(int result) override;
    void reject() override { done(2); }

    // The wall-object chooser for wall 1..4, modal.
    void ShowWandobjektDialog(std::int32_t wand);
    // The fields as the model reads them.
    TRoomFormFelder Felder() const;
    const TRoomForm& Model() const { return model_; }

    // Step 1
    QLineEdit* EditBreite;
    QLineEdit* EditTiefe;
    QLineEdit* EditHoehe;
    std::array<QToolButton*, 8> SpeedButtonP{};  // 1..7
    std::array<QLineEdit*, 5> EditE{};           // 1..4
    std::array<QLabel*, 5> LE{};                 // 1..4
    QWidget* PaintBox1;
    QPushButton* Button_MoreRooms;
    // Step 2
    QWidget* PaintBox2;
    std::array<QCheckBox*, 5> CBDach{};  // 1..4: A top, B right, C bottom, D left
    // Step 3
    std::array<QToolButton*, 3> SpeedButtonWall{};  // 1 V, 2 H
    std::array<std::array<QLineEdit*, 5>, 3> EditWand{};
    QPushButton* Button_Wand;
    QPushButton* Button_Boden;
    // Step 4
    QWidget* PaintBox4;
    std::array<QPushButton*, 5> BObjekte{};  // 1..4: A top, B right, C bottom, D left
    QPushButton* Button_OK;
    QPushButton* Button_NEWKOJE;
    QPushButton* Button_Cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The steps that build the form: the four steps' titles and texts, each step's controls in its column
    // from x, and the closing buttons.
    void SchrittTexte();
    void SchrittGrundriss(int x);
    void SchrittDach(int x);
    void SchrittZwischenwaende(int x);
    void SchrittWandobjekte(int x);
    void Schlussknoepfe();
    void RoomFormTexte();
    void Fill(const TRoomFormFelder& felder);
    // The length fields' texts (after a refused length).
    void Laengen(const TRoomFormFelder& felder);
    void RoomFormModus(std::int32_t modus);
    void RoomFormZwischenwaende();
    void EckfelderFreigeben();
    void CBDachClickAll(std::int32_t wand, bool ticked);

    TRoomForm model_;
    int showCount_ = 0;
    int closeCount_ = 0;
    std::array<QLabel*, 26> texte_{};  // the labels that show a text row of the room form's table
    std::array<std::array<QLabel*, 5>, 3> wandLabels_{};  // captions of EditWand
    std::array<QLabel*, 3> groessenEinheiten_{};
    QLabel* buchstabeB_;
    QLabel* buchstabeT_;
    QButtonGroup* presets_;
};

// The one room form of the run (null outside it).
extern TForm_Room* Form_Room;

}  // namespace kv
