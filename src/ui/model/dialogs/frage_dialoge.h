// The rules of the two small question windows: the number entry (what its buttons answer, the Cancel
// caption) and the decision dialog (the texts of each fixed question, what each way of closing answers).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "planning/planning_hooks.h"

namespace kv {

// ---- TForm_EdNumber ----------------------------------------------------------------------------------

// The caption of Button_Cancel in the options' language ("Abbrechen").
std::string EdNumberCancelCaption();
// The answer of OK: the text read by TextToInt ("12a" 12, empty 0).
std::int32_t EdNumberOkZahl(std::string_view text);
// The zahl field: the typed number after OK, -1 after Cancel.
inline constexpr std::int32_t kEdNumberAbgebrochen = -1;

// How the number entry was closed.
enum class TEdNumberSchluss : std::uint8_t { OK, Cancel, Rahmen };
// What the caller is told: the number after OK; nothing after Cancel, Esc or the frame's close button.
std::optional<std::int32_t> EdNumberAntwort(TEdNumberSchluss schluss, std::string_view text);

// ---- TEntscheidungsDialog ----------------------------------------------------------------------------

// What the window shows for a question, in the options' language.
struct TEntscheidungsTexte {
    std::string caption;
    std::string frage;   // Memo1
    std::string rechts;  // ButtonRechts, modal result 2
    std::string links;   // ButtonLinks, modal result 1
};
// The texts of a type; a type outside 0..2 gives nothing (the window keeps what it showed).
std::optional<TEntscheidungsTexte> EntscheidungsTexte(TEntscheidungsTyp typ);

// The modal results: the left button 1, the right one 2; closing by the frame counts as the right one.
inline constexpr std::int32_t kEntscheidungLinks = 1;
inline constexpr std::int32_t kEntscheidungRechts = 2;

}  // namespace kv
