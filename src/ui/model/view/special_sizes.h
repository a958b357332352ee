// The special sizes of the marked element (GroupSonder, "Kürzungen in mm") without their widgets: the
// five rows height, depth, width, plinth and wall distance, the one-shot apply timer that typed values
// wait for, the appliers that let the element correct a request, and the "Abstand" button that aligns the
// element's front with its neighbours. The window shows the rows and forwards the user's typing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "elements/core/marked_elements.h"
#include "storage/element_ref.h"

namespace kv {

// The rows in the order they are applied.
enum class TSonderZeile : std::uint8_t { Hoehe, Tiefe, Breite, Sockel, Abstand };
inline constexpr std::size_t kSonderZeilen = 5;
inline constexpr std::array<TSonderZeile, kSonderZeilen> kSonderZeilenFolge = {
    TSonderZeile::Hoehe, TSonderZeile::Tiefe, TSonderZeile::Breite, TSonderZeile::Sockel,
    TSonderZeile::Abstand};

// TimerSpinedit: typed values are applied this long after the last key stroke.
inline constexpr std::int64_t kSpinEditMs = 1500;

// The value of an edit's text: a whole number of digits and "-" that fits an Integer; nothing for any
// other text (empty, letters, "5-", too many digits).
std::optional<std::int32_t> SpinTextWert(std::string_view text);

// One row as the window shows it.
struct TSonderZeileAnzeige {
    bool enabled = false;     // label (or Bn_Z), edit and hidden up-down together
    std::int32_t wert = 0;    // the hidden up-down's Tag: the row's accepted value
    std::string text = "0";   // the edit's text
    bool korrigiert = false;  // red and bold: the piece shows another value than the last request asked
};

class TSonderMasse {
public:
    // Per row, the value asked of the piece at one apply; nothing for a row not asked.
    using TGefragt = std::array<std::optional<std::int32_t>, kSonderZeilen>;

    const TSonderZeileAnzeige& Zeile(TSonderZeile z) const { return zeilen_[Index(z)]; }

    // The rows for the first marked element: enabled as it allows, values and texts from its sizes; all
    // disabled and 0 with nothing marked. Every row shows plain. The timer is left alone.
    // An apply keeps the rows with the piece it was typed for (the chain check may mark further pieces
    // meanwhile, and end panels coming or going move it in its chain), and the next apply goes to that
    // piece while it stays marked.
    void UpdateSpins();
    // The piece the rows show may have changed (dragged, turned, fitted by a chain check, the chain logic
    // run for another piece, undone or redone): each row whose value it no longer shows shows the piece
    // anew, plain, as a fresh click shows it; a row typed but not applied yet keeps its text for the timer.
    // The window runs it with every frame, which every such change asks for. Waits while an apply runs.
    // Whether a row changed (and the window has to show the rows again).
    bool Nachzeigen();
    // The user's own typing in an edit (not text the program sets): the text waits, the timer restarts.
    void SpinEditChange(TSonderZeile z, std::string text);
    // A key in an edit: Enter (a carriage return) applies at once. The key itself goes on to the edit.
    void SpinEditKeyPress(TSonderZeile z, char key);

    // The apply timer (one-shot), on the platform's millisecond clock.
    bool TimerAktiv() const { return timerAktiv_; }
    // When it fires; meaningful only while it runs.
    std::int64_t TimerFaelligAb() const { return faelligAb_; }
    // The window's timer tick: applies when the timer is due (and not while applying already).
    void TimerTick();
    // Applying: a row whose edit holds a number other than its value was typed since it was shown and
    // takes that number; every other row's edit gets the row's value back and shows plain. Then the timer
    // stops and the appliers of the typed rows run in order. The rows then show the piece as a fresh click
    // on it shows it, so typing the value a row shows asks nothing; a typed row that shows another value
    // than was typed is red.
    void TimerSpineditTimer();

    // The applier of one row: the element is asked for the row's value and corrects it (the distance,
    // which the element takes as asked, is kept within -29999 .. 29999). A real change is recorded for undo
    // (the plan as it stood before it) and updates the element and its chain; a request that changes nothing
    // leaves no undo step. Then the rows show the piece as a fresh click on it shows it, the row red and
    // bold when it shows another value than was asked.
    void UpDownChangingEx(TSonderZeile z);
    // "Abstand": for the mirror-like pieces 36 mm from the wall or back; else the next of 0, flush with the
    // left neighbour's front, flush with the right one's, 0; with the reminder of the cornice for shelf
    // units that take one.
    void Bn_ZClick();

private:
    static std::size_t Index(TSonderZeile z) { return static_cast<std::size_t>(z); }
    // The piece the rows stand for: the one they show while it is marked, else the first marked one.
    TElement Bearbeitet() const;
    // The rows from the piece they show, as a fresh click shows them. A row asked at this apply (`gefragt`)
    // is red and bold when it shows another value than was asked; the other rows show plain with
    // `andereSchlicht`, else keep their colour and any text typed into them since.
    void Zeigen(const TGefragt& gefragt, bool andereSchlicht);
    // The appliers of the rows asked in `zeilen`, in row order, each for the piece `ziel` follows; with
    // `andereSchlicht` the other rows show plain. The rows then show that piece while it is marked.
    void Anwenden(const TVerfolgtesElement& ziel, const TGefragt& zeilen, bool andereSchlicht);
    void ZeileAnwenden(TSonderZeile z, const TVerfolgtesElement& ziel);
    void MarkSpinValue(TSonderZeile z, bool accepted);
    void TimerRestart();
    void TimerStop() { timerAktiv_ = false; }

    std::array<TSonderZeileAnzeige, kSonderZeilen> zeilen_{};
    bool timerAktiv_ = false;
    std::int64_t faelligAb_ = 0;
    bool anwenden_ = false;       // the appliers run (a message box among them runs its own loop)
    bool nachzeigen_ = false;     // the marked list or the piece changed while they ran
    TVerfolgtesElement gezeigt_;  // the piece the rows show
};

// The appliers by the names of the window's hidden up-down controls.
inline void UpDown_HChangingEx(TSonderMasse& s) {
    s.UpDownChangingEx(TSonderZeile::Hoehe);
}
inline void UpDown_TChangingEx(TSonderMasse& s) {
    s.UpDownChangingEx(TSonderZeile::Tiefe);
}
inline void UpDown_BChangingEx(TSonderMasse& s) {
    s.UpDownChangingEx(TSonderZeile::Breite);
}
inline void UpDown_SChangingEx(TSonderMasse& s) {
    s.UpDownChangingEx(TSonderZeile::Sockel);
}
inline void UpDown_ZChangingEx(TSonderMasse& s) {
    s.UpDownChangingEx(TSonderZeile::Abstand);
}

}  // namespace kv
