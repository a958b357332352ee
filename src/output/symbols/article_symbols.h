// The plan symbols of the general catalogue's articles: wardrobes, carcasses and corner units, chests,
// shelves, beds and the smaller pieces, chosen by the element type of the row.
#pragma once

#include <cstdint>

#include "catalogue/catalogue_rows.h"
#include "elements/core/mesh2d.h"

namespace kv {

// The symbol of a general article: the builder of its element type (an empty symbol for a type without
// one), then "*" after a non-empty TTTBreite1 when the element has special requests. A depth out of the
// 16-bit range after a reduction raises ERangeError.
void Mesh2DArticle(TMesh2D& symbol, TDataElementArrayEntry row, std::int32_t tiefenkuerzung, bool sonder);

// Wardrobes: carcass, dividers and labels by the layout table, hinged leaves or sliding fronts.
void Mesh2DSchrank(TMesh2D& symbol, const TDataElementArrayEntry& row, std::int32_t tiefenkuerzung);
// A carcass whose doors are elements of their own (type 68).
void Mesh2DKorpus(TMesh2D& symbol, const TDataElementArrayEntry& row);
// A corner wardrobe with one slanted front (types 20, 21).
void Mesh2DEckschrank(TMesh2D& symbol, const TDataElementArrayEntry& row, std::int32_t tiefenkuerzung);
// An L-shaped corner wardrobe with two doors (types 18, 19, and 68 of model 267).
void Mesh2DEckschrank2trg(TMesh2D& symbol, const TDataElementArrayEntry& row, std::int32_t tiefenkuerzung);

void Mesh2DKommode(TMesh2D& symbol, const TDataElementArrayEntry& row);
void Mesh2DBett(TMesh2D& symbol, const TDataElementArrayEntry& row);
void Mesh2DWandbord(TMesh2D& symbol, const TDataElementArrayEntry& row);
void Mesh2DStollenpaar(TMesh2D& symbol, const TDataElementArrayEntry& row);
void Mesh2DPaneel(TMesh2D& symbol, const TDataElementArrayEntry& row);
void Mesh2DHaengespiegel(TMesh2D& symbol, const TDataElementArrayEntry& row);
void Mesh2DKopfteil(TMesh2D& symbol, const TDataElementArrayEntry& row);
void Mesh2DPassepartoutSeiten(TMesh2D& symbol, const TDataElementArrayEntry& row);
void Mesh2DRegal(TMesh2D& symbol, const TDataElementArrayEntry& row, std::int32_t tiefenkuerzung);
void Mesh2DSchrankAbgeschraegt(TMesh2D& symbol, const TDataElementArrayEntry& row,
                               std::int32_t tiefenkuerzung);

// Installs every element class's plan symbol builder into the element layer's hooks, and the Palvo line's
// door and panel symbols into the series mesh layer's.
void RegisterSymbolBuilders();

}  // namespace kv
