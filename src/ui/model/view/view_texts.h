// The six-language messages and questions of the 3D view's input, placing and deleting and its small
// question windows (the table AnsichtTexte of data/texts).
#pragma once

#include <cstdint>
#include <string>

namespace kv {

// The rows of AnsichtTexte, in table order.
enum class TAnsichtText : std::uint8_t {
    EinfuegenNichtMoeglich,    // "Das Einfügen dieses Elementes an dieser Stelle ist nicht möglich, ..."
    TuerfeldOhneRahmen,        // "Ein Tuerfeld kann nur bei makiertem Rahmen eingefügt werden."
    FuehrungsschieneLoeschen,  // "Damit wird die Führungsschiene samt Schiebetüren gelöscht. ..."
    DrehenNichtMoeglich,       // "Das Drehen dieses Elementes ist nicht möglich, ..."
    VerschiebefrageFrage,      // TVerschiebefrage.Label1
    VerschiebefrageLassen,     // Bn_Lassen
    VerschiebefrageZurueck,    // Bn_Zurechtruecken
    SchienenfrageLabel1,
    SchienenfrageLabel2,
    SchienenfrageLabel3,
    SchienenfrageBestellung,       // Button1
    SchienenfrageKeineBestellung,  // Button2
};

// The text of a row in the options' language.
std::string AnsichtText(TAnsichtText text);

}  // namespace kv
