// Pieces the article symbol builders share.
#include "output/symbols/symbol_pieces.h"

#include "base/checked.h"
#include "base/text_encoding.h"
#include "catalogue/services/catalogue_services.h"
#include "storage/options.h"

namespace kv::symbols {

// Whole numbers stay exact in a float up to 16777216; larger ones may be rounded.
float F(std::int32_t value) {
    return static_cast<float>(value);
}

std::string Zahl(std::int32_t value) {
    return std::to_string(value);
}

// The article number is read from the row, so a builder that gets it separately must store it in
// its row copy before this call.
void SetNumbers(TMesh2D& out, const TDataElementArrayEntry& row, float x, float yModel, float yArticle) {
    if (!Option.NRIN2D) return;
    Mesh2DSetText(out.Texts[TTTModellnummer], Cp1252ToUtf8(GetModelNumber(row)), x, yModel);
    Mesh2DSetText(out.Texts[TTTArtiklennummer], Cp1252ToUtf8(GetArticleNumber(row)), x, yArticle);
}

// The difference must also fit 16 bits, though it is returned as 32: 600 less 20 gives 580.
std::int32_t ReducedDepth(std::int32_t depth, std::int32_t reduction) {
    return CheckedNarrow<std::int16_t>(CheckedSub(depth, reduction));
}

// The side boards, s wide, run the full depth and overlap the front and back boards at the
// corners.
void BoxOutline(TMesh2D& out, std::int32_t w, std::int32_t d, std::int32_t s) {
    TMesh2D scratch;
    Piece(out, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRect(m, w, 16); });
    Piece(out, scratch, 0, F(d - 16), [&](TMesh2D& m) { Mesh2DRect(m, w, 16); });
    Piece(out, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRectYX(m, d, s); });
    Piece(out, scratch, F(w - s), 0, [&](TMesh2D& m) { Mesh2DRectYX(m, d, s); });
}

// Here the sides fit between the front and back boards without overlap: for d = 500 they are 468
// long and cover y 16..484.
void InsetOutline(TMesh2D& out, std::int32_t w, std::int32_t d) {
    TMesh2D scratch;
    Piece(out, scratch, 0, 0, [&](TMesh2D& m) { Mesh2DRect(m, w, 16); });
    Piece(out, scratch, 0, F(d - 16), [&](TMesh2D& m) { Mesh2DRect(m, w, 16); });
    Piece(out, scratch, 0, 16, [&](TMesh2D& m) { Mesh2DRectYX(m, d - 32, 16); });
    Piece(out, scratch, F(w - 16), 16, [&](TMesh2D& m) { Mesh2DRectYX(m, d - 32, 16); });
}

}  // namespace kv::symbols
