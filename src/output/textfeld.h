// The word wrapper of the free text objects: breaks a text into lines that fit a width on a canvas.
#pragma once

#include <cstdint>
#include <string>

#include "planning/file/plan_texts.h"
#include "platform/drawing/canvas.h"

namespace kv {

// Position := 1, the first byte of the text.
void TextfeldReset(TTextfeld& textfeld);
// Position is beyond the last byte of the text (always so for an empty text).
bool TextfeldEnde(const TTextfeld& textfeld);
// The next line, its width measured on the canvas in its current font against maxWidth pixels, and
// Position moved past it. Words are what lies between blanks and runs of CR and LF; every line ends in
// one blank, a run of breaks ends the line once, and a word too wide on its own makes a line by itself.
// Every call takes at least one word, so a loop until TextfeldEnde always ends. Position counts bytes of
// the UTF-8 text; blanks and breaks are single bytes, so no character is split.
std::string TextfeldNextLine(TTextfeld& textfeld, platform::Canvas& canvas, std::int32_t maxWidth);

}  // namespace kv
