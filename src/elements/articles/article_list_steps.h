// The steps the list builder runs over a filled article list: the Ambrix order, the quantity prefix,
// and the cornice lamps of the plan slot's chains with their error flags.
#pragma once

#include <cstdint>

#include "catalogue/modellreihe.h"
#include "elements/core/article_list.h"
#include "elements/core/plan_record.h"

namespace kv {

// The sort rank of an element type within an Ambrix chain: carcass 68 first, then doors 8 and 10,
// handles 116, 117, 118 and 126, type 0, and every other type last (5).
std::int32_t ArticleTypRang(std::uint8_t elementType);
// Orders lines first..last of an Ambrix chain (series 65, 71, 72, 73; others are left alone) by the
// rank of their article, stably: a general-table row of these series by ArticleTypRang of its type,
// an accessory master row 4, anything else 20. A range outside 1..count raises ERangeError.
void ArticleListSortAmbrix(TArticleList& list, std::int32_t first, std::int32_t last, TModellReihe series);
// Every line with a quantity above 1 gets the text "<quantity> x <text>".
void ArticleListAnzahlPrefix(TArticleList& list);

// The chain's sizes do not fit the room.
bool ChainErrorRaummasse(TKettenFehlerSet fehler);
// The chain's cornice is faulty: not possible for the series, or its lamps overlap.
bool ChainErrorKranz(TKettenFehlerSet fehler);

// The cornice of every used chain of the current plan slot adds its lamp lines, marked as faulty
// when the chain has a size or cornice error.
void ArticleListKranzLampen(TArticleList& list, TArticleList_FlagSet flag);

}  // namespace kv
