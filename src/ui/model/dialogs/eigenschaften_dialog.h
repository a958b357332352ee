// The rules of the element properties dialog: the candidate values of each change mode by series, the
// change of one element (ChangeOne), the lists the dialog offers for the marked elements, the result texts,
// and the applying of a change to every marked element that can take it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/text/six_language.h"
#include "catalogue/modellreihe.h"
#include "elements/core/plan_record.h"
#include "storage/element_ref.h"

namespace kv {

// Whether a change applies to the element or to its picked accessory entry.
enum class TEigenschaftenWasAendern : std::uint8_t { TEWAUnknown, TEWAElement, TEWAZub };

// The change modes, numbered as the dialog's radio buttons.
enum class TEigenschaft : std::uint8_t {
    Farbe = 1,      // RB_Farbe: front colour (first list) and carcass colour (second list)
    Front = 2,      // RB_Front
    Griff = 3,      // RB_Griff
    Hoehe = 4,      // RB_Hoehe
    Tiefe = 5,      // RB_Tiefe
    Tuerenart = 6,  // RB_Tuerenart
    Spiegel = 7,    // RB_Spiegel
    Sockel = 8,     // RB_Sockel
};
inline constexpr int kEigenschaftCount = 8;

// The candidate codes of a mode for an element of the series whose catalogue row has the element type
// `art` (the general table's Artikelname; 0 for the other families), in list order.
std::vector<std::int32_t> EigenschaftKandidaten(TEigenschaft modus, TModellReihe series, int art);
// The element type the candidate table reads for an element (0 outside the general table).
int EigenschaftArt(TModellReihe series, std::int32_t indexID);
// The name of a candidate code in a language; empty where the mode's codes are sizes or have no names.
std::string EigenschaftCodeName(TEigenschaft modus, TModellReihe series, std::int32_t code,
                                TLanguage language);

// Checks (apply false) or performs one change on one element, on the element or on its picked accessory
// entry. A performed change rebuilds the element, runs its chain's logic quietly (its errors are added to
// `fehler`) and, for the data-driven series, re-points its special-manufacture entries.
bool ChangeOne(const TElement& element, TEigenschaft modus, bool apply, std::int32_t second,
               std::int32_t first, TEigenschaftenWasAendern was, TKettenFehlerSet& fehler);

// The dialog's texts (the table EigenschaftenTexte), in the options' language.
enum class TEigenschaftenText : std::uint8_t {
    Caption,
    WasAendern,
    RB_Farbe,
    RB_Front,
    RB_Griff,
    RB_Hoehe,
    RB_Tiefe,
    RB_Tuerenart,
    RB_Spiegel,
    RB_Sockel,
    Bn_Doit,
    Bn_Close,
    FarbeFront,
    FarbeKorpus,
    Keine,
    Teil,
    Alle,
    BitteElementWaehlen,
};
std::string EigenschaftenText(TEigenschaftenText text);
// The caption of a mode's radio button.
std::string EigenschaftRadioCaption(TEigenschaft modus);

// One entry of ListBox1 or ListBox2: the mode and the code it stands for, and its text.
struct TEigenschaftEintrag {
    TEigenschaft modus;
    std::int32_t code;
    std::string text;
    friend bool operator==(const TEigenschaftEintrag&, const TEigenschaftEintrag&) = default;
};

// The state of the dialog between its handlers; the widget shows it and forwards its clicks. Reads the
// marked list at every handler.
class TEigenschaftenDialog {
public:
    // Picks element or accessory, runs the checked mode again (colours, front, height or depth) or checks
    // colours, and fills the lists.
    void FormShow();
    // The click of a mode's radio button: checks it and fills the first list.
    void ModusClick(TEigenschaft modus);
    // A click in ListBox1 (row from 0): in colour mode the second list is refilled and its first entry
    // selected; then the result text says for how many marked elements the choice is possible.
    void ListBox1Click(int row);
    void ListBox2Click(int row);
    // Applies the chosen change to every marked element that takes it; without a chosen entry only the
    // result text asks for one. The union of the chains' errors is shown once, then the main window's
    // lists and a frame follow.
    void Bn_DoitClick();

    TEigenschaft Modus() const { return modus_; }
    TEigenschaftenWasAendern WasWirdGeaendert() const { return was_; }
    const std::vector<TEigenschaftEintrag>& ListBox1() const { return list1_; }
    const std::vector<TEigenschaftEintrag>& ListBox2() const { return list2_; }
    int ListBox1Index() const { return index1_; }
    int ListBox2Index() const { return index2_; }
    // ListBox2 and the colour captions show only in colour mode.
    bool ListBox2Visible() const { return modus_ == TEigenschaft::Farbe; }
    std::string LB_Info1() const;
    std::string LB_Info2() const;
    const std::string& LB_Error() const { return error_; }

private:
    void FillListBox1();
    void FillListBox2();
    void Pruefen();
    bool Change(const TElement& element, TEigenschaft modus, bool apply, std::int32_t second,
                std::int32_t first, TKettenFehlerSet& fehler) const;

    TEigenschaft modus_ = TEigenschaft::Farbe;
    TEigenschaftenWasAendern was_ = TEigenschaftenWasAendern::TEWAUnknown;
    std::vector<TEigenschaftEintrag> list1_, list2_;
    int index1_ = -1, index2_ = -1;
    std::string error_;
};

}  // namespace kv
