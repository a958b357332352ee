// The interior of a Tesk3 wardrobe compartment: the standard layout with its cursors L (end of the hanging
// zone), M (filled from the bottom) and U (highest reach), the split layout with a cursor pair for each
// part, and the garment holders at the sides.
#include "seriesmesh/tesk3/interior/tesk3_innen.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"
#include "catalogue/tesk3/dimension_tables.h"
#include "elements/tesk3/zub_tesk3.h"
#include "mesh/core/scratch_mesh.h"
#include "mesh/lookups/texture_tables.h"
#include "mesh/shapes/mesh_parts.h"
#include "mesh/shapes/mesh_primitives.h"
#include "seriesmesh/tesk3/interior/tesk3_einbauten.h"
#include "seriesmesh/tesk3/interior/tesk3_schubkaesten.h"
#include "seriesmesh/tesk3/tesk3_teile.h"

namespace kv {

namespace {

// Series whose split or type-6 bodies keep the plain top shelf and the cut drawer sizes.
constexpr CodeSet kGeteilteReihen{14, 15, 59};
constexpr CodeSet kOhneKante{{13, 15}, 59};
constexpr CodeSet kMitStange{2, 4, 6};  // clothes-rail codes (+118)
// The widths of the split compartment's left and right parts.
constexpr std::int32_t kLinks = 984, kRechts = 475;

// Accessory name codes (+108) the layout reads.
enum TInnenTeil : std::uint8_t {
    AuszugsbodenTeil = 5,
    FachbodenTeil = 9,
    GitterbodenTeil = 16,
    SchubkastenblockTeil = 72,
    SchubkastenEinsatzTeil = 86,
};

std::int32_t S(std::int64_t v) {
    return Tesk3Sum(v);
}

const TTesk3Zubehoer& Zub(std::int32_t index) {
    return Tesk3ZubehoerArray[index];
}

class Innen {
public:
    Innen(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a, Tesk3Masse& m)
        : mesh_(mesh), row_(row), a_(a), m_(m), zub_(a.zub) {}

    void Standard();
    void Geteilt();
    void Garderobenhalter();

private:
    std::int32_t H(int k) const { return GetHeightDimension(row_.HoeheN(), k); }
    std::int32_t D(int k) const { return GetDepthDimension(row_.TiefeN(), k); }
    std::int32_t HoeheN() const { return row_.HoeheN(); }
    // Depth of the interior pieces and the z of rails and lifts.
    std::int32_t Tiefe30() const { return S(std::int64_t{D(30)} - a_.depthCut - 4); }
    std::int32_t Mitte30() const { return S((std::int64_t{D(30)} - a_.depthCut) / 2); }
    std::int32_t Mitte27() const { return S((std::int64_t{D(27)} - a_.depthCut) / 2); }
    bool BlockHoch() const {
        const std::uint8_t s = row_.Schubkasten();
        return s == 3 || s == 4 || s == 8;
    }

    void An(std::int32_t x, std::int32_t y, std::int32_t z) { Tesk3Anhaengen(mesh_, teil_, x, y, z); }
    void An(const Place& at) { PlaceAndAppend(mesh_, teil_, at); }

    TextureId BodenTextur(const TTesk3Zubehoer& z) const {
        return z.Farbe() != 0 ? ColourTexture(z.Farbe()) : Tesk3Farbe(row_, 9);
    }
    static std::int32_t Staerke(const TTesk3Zubehoer& z) {
        return CZubehoerTesk3::ConvertStaerke(static_cast<TTesk3ZubehoerBeschreibung>(z.Beschreibung()));
    }
    // A plain board w x t x d into the scratch piece (nothing for a size below 1).
    void Brett(std::int32_t w, std::int32_t d, std::int32_t t, TextureId texture) {
        MeshClear(teil_);
        AppendBox(teil_, w, d, t, texture);
    }
    // A drawer of the list w wide and d deep: the drawer accessory (72), the drawer insert (86) where
    // `einsatz`, else a drawer body with its front picture.
    void Schubkasten(const TTesk3Zubehoer& z, std::int32_t w, std::int32_t d, bool einsatz);
    // The drawer's own width and depth for a standard compartment.
    void SchubkastenMasse(const TTesk3Zubehoer& z, std::int32_t& w, std::int32_t& d) const;
    // The top shelf of the standard compartment at y, with a hanger holder in its middle when asked.
    void Oberboden(std::int32_t y, bool halter);

    // The steps of the standard compartment, in the order they fill it.
    struct Standardcursor;
    Standardcursor StandardStart() const;
    void StandardOberboeden(Standardcursor& c);
    void StandardKleiderstange(Standardcursor& c);
    void StandardHaengeteile(Standardcursor& c);
    void StandardSchubkaesten(Standardcursor& c);
    void StandardBoeden(Standardcursor& c);
    void StandardZugboden(Standardcursor& c, const TTesk3Zubehoer& z, std::int32_t breite, TextureId tex);
    void StandardHosenauszuege(Standardcursor& c);
    void StandardBeschlaege(Standardcursor& c);
    void StandardKoerbe(const Standardcursor& c);
    // The height the shelves of the list count down from.
    std::int64_t BodenStart() const;
    // The steps of the split compartment.
    struct Geteiltcursor;
    void GeteiltHaengeteile(Geteiltcursor& c);
    void GeteiltSchubkaesten(Geteiltcursor& c);
    void GeteiltOberboeden(Geteiltcursor& c);
    void GeteiltKleiderstangen(Geteiltcursor& c);
    void GeteiltBoeden(Geteiltcursor& c);
    void GeteiltHosenauszuege(const Geteiltcursor& c);
    void GeteiltBeschlaege(const Geteiltcursor& c);

    TMeshData2& mesh_;
    const TTesk3DataEntry& row_;
    const Tesk3BuildArgs& a_;
    Tesk3Masse& m_;
    const CZubehoerTesk3* zub_;
    ScratchMesh teil_;
};

void Innen::Schubkasten(const TTesk3Zubehoer& z, std::int32_t w, std::int32_t d, bool einsatz) {
    MeshClear(teil_);
    const std::int32_t h = S(std::int64_t{z.HoeheN()} * 10);
    if (z.Zubehoername() == SchubkastenblockTeil) {
        MakeTesk3Schubkastenblock(teil_, z);
    } else if (einsatz && z.Zubehoername() == SchubkastenEinsatzTeil) {
        MakeTesk3Einteilung(teil_, 500, 450, 1000, z.Farbe2(), z);
    } else {
        MakeTesk3Schubkasten(
            teil_, w, d, h, Tesk3Farbcode(row_, 10),
            Tesk3SchubkastenFrontTextur(z.Farbe(), z.Farbe2(), z.Beschreibung(), z.BreiteN()));
    }
}

void Innen::SchubkastenMasse(const TTesk3Zubehoer& z, std::int32_t& w, std::int32_t& d) const {
    const std::int64_t B = GetWidthDimension(z.BreiteN(), 14);
    const std::int64_t T = GetDepthDimension(z.TiefeN(), 30);
    if (z.Beschreibung() == 17 && row_.Artikelname() == 6 && !kOhneKante.Contains(row_.Modellreihe())) {
        w = S(B - 20);
        d = S(T - 4);
        return;
    }
    w = S(B - a_.widthCut - 16);
    d = S(T - a_.depthCut - 4);
}

void Innen::Oberboden(std::int32_t y, bool halter) {
    const std::int32_t w = S(std::int64_t{m_.W} - 16);
    const TextureId farbe = Tesk3Farbe(row_, 9);
    if (row_.Artikelname() == 6 && !kOhneKante.Contains(row_.Modellreihe()))
        MakeTesk3Fachboden(teil_, w, Tiefe30(), 22, 3, farbe);
    else
        Brett(w, Tiefe30(), 22, farbe);
    if (halter) PlaceTesk3Kleiderbuegelhalter(teil_, 1, w, Tiefe30());
    An(16, y, 4);
}

// The cursors of the standard compartment: L the end of the hanging zone (fittings stack down from it), M
// the filled height from the bottom, U the highest reach of a shelf, and the height of the last shelf
// placed, which the glass shelf hangs under.
struct Innen::Standardcursor {
    bool halb = false;  // a half division stands in the bottom half
    bool buegel = false;
    bool lift = false;
    bool tv = false;
    std::int64_t L = 0;
    std::int64_t M = 0;
    std::int64_t U = 0;
    std::int64_t letzteY = 0;
};

void Innen::Standard() {
    Standardcursor c = StandardStart();
    StandardOberboeden(c);
    StandardKleiderstange(c);
    if (row_.Artikelname() == 1 && row_.TuerenAnzahl() == 19 && row_.Schubkasten() == 1)
        AppendUpright(mesh_, S(std::int64_t{m_.H0} - m_.P - 592), S(std::int64_t{D(27)} - a_.depthCut - 16),
                      16, Tesk3Farbe(row_, 2), Place(1000, S(std::int64_t{m_.P} + 570), 4));
    Tesk3Schubkastenblock(mesh_, row_, a_, m_);
    if (!zub_) return;

    // ---- The accessory stage: M now counts from P.
    c.M = 0;
    c.U = std::int64_t{m_.H0} - 22;
    StandardHaengeteile(c);
    StandardSchubkaesten(c);
    StandardBoeden(c);
    StandardHosenauszuege(c);
    if (zub_->GetGlasfachbodenCount() > 0) {
        MakeTesk3Glasfachboden(teil_, S(std::int64_t{m_.W} - 16), Tiefe30());
        An(16, S(c.letzteY - 500), 4);
    }
    StandardBeschlaege(c);
    StandardKoerbe(c);
}

Innen::Standardcursor Innen::StandardStart() const {
    Standardcursor c;
    c.halb = zub_ && zub_->Get12EinteilungCount() > 0;
    c.buegel = zub_ && zub_->GetKleiderbuegelhalterCount() > 0;
    c.lift = zub_ && zub_->GetKleiderliftID() != 0;
    c.tv = zub_ && zub_->GetRegalSetTvID() != 0;
    c.L = std::int64_t{H(0)} - H(11) - 44;
    c.M = m_.P;
    // A lift or a TV shelf set lowers the hanging zone; the drawers and grid shelves below them count.
    for (const bool da : {c.lift, c.tv}) {
        if (!da) continue;
        c.L = std::int64_t{H(0)} - 1200 - a_.heightCut;
        if (zub_->GetSchubkaestenCount() > 0)
            c.M += std::int64_t{Zub(zub_->GetSchubkaesten(1)).HoeheN()} * 10;
        for (std::int32_t n = 1; n <= zub_->GetBoedenCount(); ++n)
            if (Zub(zub_->GetBoden(n)).Zubehoername() == GitterbodenTeil) c.M += H(10);
    }
    return c;
}

void Innen::StandardOberboeden(Standardcursor& c) {
    const std::int32_t H10 = H(10);
    // Top shelf; a half division keeps it at P + 1482 or higher.
    const std::int64_t halbOben = std::int64_t{m_.P} + 1482;
    std::int64_t y = 0;
    switch (row_.TuerenAnzahl()) {
        case 4:
        case 5:
        case 17:
        case 18:
            y = std::int64_t{HoeheN()} * 10 - 586;
            break;
        case 8:
        case 9:
        case 10:
        case 11:
        case 15:
        case 16:
            y = 644;
            break;
        default:
            if (c.halb && c.L < halbOben) c.L = halbOben;
            y = c.L;
            break;
    }
    c.letzteY = y;  // the glass shelf's reference when nothing later computes one
    if (c.L < m_.H0 - 30 && c.M < c.L)
        Oberboden(S(y), c.buegel && (HoeheN() < 202 || row_.Schubkasten() == 3 || row_.Schubkasten() == 4));
    // A second top shelf in tall bodies without a drawer block.
    if (HoeheN() > 202 && (row_.Schubkasten() < 1 || row_.Schubkasten() > 4)) {
        std::int64_t y2 = c.L - H10 - 22;
        if (c.halb && y2 < halbOben) y2 = halbOben;
        if (y2 < m_.H0 - 30 && c.M < y2) {
            c.L = y2;
            Oberboden(S(c.L), c.buegel);
        }
    }
}

void Innen::StandardKleiderstange(Standardcursor& c) {
    // The clothes rail under the top shelf.
    const bool ohneStange =
        (row_.Modellreihe() == 17 || row_.Modellreihe() == 58) && row_.Artikelname() == 42;
    if (c.halb || c.lift || ohneStange || !kMitStange.Contains(row_.TiefeCode())) return;
    c.L -= 122;
    if (c.L < m_.H0 - 30) {
        MakeTesk3Kleiderstange(teil_, S(std::int64_t{m_.W} - 16));
        An(16, S(c.L), Mitte27());
    }
}

void Innen::StandardHaengeteile(Standardcursor& c) {
    const std::int64_t P = m_.P;
    const std::int32_t breite = S(std::int64_t{m_.W} - 16);
    if (c.halb && P + 1482 < m_.H0 - 30) {
        MakeTesk3Einteilung12(teil_, breite, Tiefe30(), 1482, Tesk3Farbcode(row_, 9));
        An(16, S(P), 4);
        c.M += 1482;
    }
    if (c.halb) return;
    if (c.lift) {
        MakeTesk3Kleiderlift(teil_, breite, 1000);
        An(16, S(std::int64_t{m_.H0} - 1050), Mitte30());
        c.U = c.L;
    }
    if (c.tv) {
        MakeTesk3RegalSetTv(teil_, breite);
        An(16, S(std::int64_t{m_.H0} - 1050), Mitte30());
        c.U = c.L;
    }
    if (zub_->GetTVHalterungID() != 0) {
        MakeTesk3TVHalterung(teil_, breite);
        An(16, S(std::int64_t{m_.H0} - 1250), Mitte30());
        c.U = c.L;
    }
}

void Innen::StandardSchubkaesten(Standardcursor& c) {
    // Drawers from the bottom up; one that would reach L is left out, the later ones may still fit.
    const std::int64_t P = m_.P;
    for (std::int32_t n = 1; n <= zub_->GetSchubkaestenCount(); ++n) {
        const TTesk3Zubehoer& z = Zub(zub_->GetSchubkaesten(n));
        const std::int64_t h = std::int64_t{z.HoeheN()} * 10;
        if (P + c.M + h >= c.L) continue;
        std::int32_t w = 0, d = 0;
        SchubkastenMasse(z, w, d);
        Schubkasten(z, w, d, true);
        An(16, S(P + c.M), 4);
        c.M += h;
    }
}

std::int64_t Innen::BodenStart() const {
    return std::int64_t{H(0)} - H(11) - 22 + H(10) / 2;
}

void Innen::StandardBoeden(Standardcursor& c) {
    // Shelves in the list's shelf order.
    const std::int64_t P = m_.P;
    const std::int32_t H10 = H(10);
    const std::int64_t y0 = BodenStart();
    const bool hoch = HoeheN() >= 203;
    const bool hosen = zub_->GetHosenAuszugCount() > 0;
    std::int32_t c50 = 0, c50b = 0, c100 = 0;
    // The height of the c-th 50-wide shelf of code 5 (of either counter).
    const auto hoehe50 = [&](std::int32_t k) {
        std::int64_t h = y0 - (std::int64_t{H10} * (k - 1)) / 2;
        std::int32_t grenze = 2;
        if (hoch) {
            if (k > 1) h -= H10 / 2;
            grenze = 3;
        }
        if (k >= grenze) h -= H10;
        return h;
    };
    for (std::int32_t n = 1; n <= zub_->GetBoedenCount(); ++n) {
        const TTesk3Zubehoer& z = Zub(zub_->GetBoden(n));
        const TextureId tex = BodenTextur(z);
        const std::int32_t t = Staerke(z);
        const std::int32_t tiefe = S(std::int64_t{z.Mass2()} * 10 - 4);
        const std::int32_t breiteB = S(std::int64_t{GetWidthDimension(z.BreiteN(), 14)} - a_.widthCut - 16);
        const std::uint8_t art = z.Zubehoername();
        if (art == AuszugsbodenTeil || art == GitterbodenTeil) {
            StandardZugboden(c, z, breiteB, tex);
            continue;
        }
        if (art != FachbodenTeil) continue;
        std::int64_t yb = 0;
        std::int32_t x = 16;
        if (z.Art() == 5 && z.BreiteN() == 50) {
            const bool rechts = c50 >= 10;
            yb = hoehe50(rechts ? ++c50b : ++c50);
            x = rechts ? 1518 : 16;
            MakeTesk3Fachboden(teil_, S(std::int64_t{z.BreiteN()} * 10 - (rechts ? 40 : 16)), tiefe, t, 3,
                               tex);
        } else if (z.Art() == 5 && z.BreiteN() == 100) {
            ++c100;
            yb = y0 - (std::int64_t{H10} * (c100 - 1)) / 2;
            if (HoeheN() > 202) {
                if (c100 > 1) yb -= H10 / 2;
                if (c100 > 2) yb -= H10;
            } else if (c100 > 1) {
                yb -= H10;
            }
            x = 522;
            MakeTesk3Fachboden(teil_, S(std::int64_t{z.Mass()} * 10 - 6), tiefe, t, 3, tex);
        } else {
            const std::int64_t j = n + (hosen && n >= 3 ? 3 : 0);
            yb = y0 - (std::int64_t{H10} * (j - 1)) / 2;
            std::int32_t grenze = 2;
            if (!(HoeheN() < 203 || BlockHoch())) {
                if (n > 1) yb -= H10 / 2;
                grenze = 3;
            }
            if (n >= grenze) yb -= H10;
            Brett(breiteB, S(std::int64_t{z.Mass2()} * 10 - a_.depthCut - 4), t, tex);
        }
        c.letzteY = yb;
        if (yb < c.U - 30 && P + c.M + 30 < yb) An(x, S(yb), 4);
    }
}

void Innen::StandardZugboden(Standardcursor& c, const TTesk3Zubehoer& z, std::int32_t breite, TextureId tex) {
    // A pull-out or grid shelf one step above what is filled, while it stays under U.
    const std::int64_t P = m_.P;
    const std::int32_t H10 = H(10);
    const std::int64_t yb = P + c.M + H10 + 150;
    c.letzteY = yb;
    if (!(yb < c.U + 61 && P + c.M + 30 < yb)) return;
    const std::int32_t d = S(std::int64_t{z.Mass2()} * 10 - a_.depthCut - 4);
    if (z.Zubehoername() == AuszugsbodenTeil)
        MakeTesk3Auszugsboden(teil_, breite, d, tex);
    else
        MakeTesk3Gitterboden(teil_, breite, d);
    An(16, S(yb - 75), 4);
    c.M += H10;
}

void Innen::StandardHosenauszuege(Standardcursor& c) {
    // Trouser pull-outs, without and with a shelf.
    const std::int64_t P = m_.P;
    const std::int32_t H10 = H(10);
    const std::int32_t B14 = S(std::int64_t{Tesk3BasisBreite(row_, 14)} - 16);
    const std::int32_t T30 = S(std::int64_t{D(30)} - 4);
    for (const bool mitBoden : {false, true}) {
        if ((mitBoden ? zub_->GetHosenAuszugMitFBCount() : zub_->GetHosenAuszugCount()) <= 0) continue;
        std::int64_t yh = BodenStart() - H10;
        if (HoeheN() > 202 && !BlockHoch()) yh -= H10 / 2;
        yh -= H10;
        c.letzteY = yh;
        if (!(yh < c.U - 30 && P + c.M + 30 < yh)) continue;
        if (mitBoden)
            MakeTesk3HosenauszugMitFachboden(teil_, B14, T30);
        else
            MakeTesk3Hosenauszug(teil_, B14, T30);
        An(16, S(yh), 4);
    }
}

void Innen::StandardBeschlaege(Standardcursor& c) {
    // Fittings stacked down from L: the first at the right side, a second at the left.
    const CZubehoerTesk3& zub = *zub_;
    const std::int32_t rechts = S(std::int64_t{m_.W} - 2);
    if (const std::int32_t n = zub.GetHakenleistenCount(); n > 0) {
        c.L -= 150;
        MakeTesk3Hakenleiste(teil_);
        An(rechts, S(c.L), 50);
        if (n > 1) {
            MakeTesk3Hakenleiste(teil_);
            An(18, S(c.L), 50);
        }
    }
    if (const std::int32_t n = zub.GetHosenhalterCount(); n > 0) {
        c.L -= 150;
        MakeTesk3Hosenhalter(teil_);
        An(rechts, S(c.L), 50);
        if (n > 1) {
            MakeTesk3Hosenhalter(teil_);
            An(Place(18, S(c.L), 50, 0.0f, 0.0f, 180.0f));
        }
    }
    if (const std::int32_t n = zub.GetKrawattenGuertelHalterCount(); n > 0) {
        c.L -= 250;
        MakeTesk3KrawattenGuertelHalter(teil_, 5);
        An(rechts, S(c.L), 50);
        if (n > 1) {
            MakeTesk3KrawattenGuertelHalter(teil_, 4);
            An(18, S(c.L), 50);
        }
    }
    if (const std::int32_t n = zub.GetUtensilienKorbCount(); n > 0) {
        c.L -= 200;
        MakeTesk3Utensilienkorb(teil_);
        An(rechts, S(c.L), 0);
        if (n > 1) {
            MakeTesk3Utensilienkorb(teil_);
            An(Place(18, S(c.L), 400, 180.0f));
        }
    }
    if (zub.GetInnenspiegelausziehbarCount() > 0) {
        c.L -= 1200;
        MakeTesk3InnenspiegelAusziehbar(teil_);
        An(Place(rechts, S(c.L), 600, 90.0f));
    }
}

void Innen::StandardKoerbe(const Standardcursor& c) {
    // Baskets and pull-outs at the bottom; the standard compartment takes one laundry basket.
    const CZubehoerTesk3& zub = *zub_;
    const std::int32_t tiefeN = row_.TiefeN();
    if (zub.GetWaescheKorbCount() > 0) {
        MakeTesk3Waeschekorb(teil_);
        An(32, 148, S(-2 * std::int64_t{tiefeN}));
    }
    if (const std::int32_t n = zub.GetSeitlicherAuszugCount(); n > 0) {
        MakeTesk3KoerbeAuszug(teil_);
        An(Place(18, 148, S(std::int64_t{tiefeN} * 10), 180.0f));
        if (n > 1) {
            MakeTesk3KoerbeAuszug(teil_);
            An(S(std::int64_t{row_.BreiteN()} * 10 - 32), 148, 150);
        }
    }
    if (const std::int32_t n = zub.GetKoerbeAuszugCount(); n > 0) {
        MakeTesk3SeitlicherAuszug(teil_);
        An(Place(18, 148, S(-2 * std::int64_t{tiefeN}), 180.0f));
        if (n > 2) {
            MakeTesk3KoerbeAuszug(teil_);
            An(998, S(c.L - 500), 0);
        }
    }
    for (std::int32_t i = 0; i < std::min(zub.GetKleiderStangeCount(), 2); ++i) {
        MakeTesk3Kleiderstange(teil_, S(std::int64_t{row_.BreiteN()} * 10 - 32));
        An(16, S(c.L - 100), Mitte27());
    }
}

// The cursors of the split compartment: the left part fills from below up to M and from above down to N,
// the right part likewise with Q and O; the inner fittings hang from L, the outer ones from R0.
struct Innen::Geteiltcursor {
    std::int64_t L = 0;
    std::int64_t R0 = 0;
    std::int64_t M = 0, Q = 0;
    std::int64_t N = 0, O = 0;
};

void Innen::Geteilt() {
    Geteiltcursor c;
    c.L = std::int64_t{H(0)} - H(11) - 22 - H(10) - 100;
    c.R0 = c.L;
    Tesk3Schubkastenblock(mesh_, row_, a_, m_, 2);
    // Left part x 16..1000, right part x 1016..1491, parted by the middle side.
    c.M = m_.P;
    c.Q = m_.P;
    c.N = std::int64_t{H(0)} - 22;
    c.O = c.N;
    AppendUpright(mesh_, S(std::int64_t{m_.H0} - m_.P - 22), S(std::int64_t{D(27)} - a_.depthCut - 16), 16,
                  Tesk3Farbe(row_, 2), Place(1000, m_.P, 4));
    if (zub_) {
        GeteiltHaengeteile(c);
        GeteiltSchubkaesten(c);
    }
    GeteiltOberboeden(c);
    GeteiltKleiderstangen(c);
    if (!zub_) return;
    GeteiltBoeden(c);
    GeteiltHosenauszuege(c);
    GeteiltBeschlaege(c);
}

void Innen::GeteiltHaengeteile(Geteiltcursor& c) {
    // Lift, TV shelf set and TV bracket hang in the left part, each where it still fits.
    const std::array<std::int32_t, 3> ids{zub_->GetKleiderliftID(), zub_->GetRegalSetTvID(),
                                          zub_->GetTVHalterungID()};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == 0) continue;
        const std::int64_t hoehe = c.N - (i == 2 ? 1250 : 1050);
        if (!(c.M + 50 < hoehe)) continue;
        if (i == 0)
            MakeTesk3Kleiderlift(teil_, kLinks, 1000);
        else if (i == 1)
            MakeTesk3RegalSetTv(teil_, kLinks);
        else
            MakeTesk3TVHalterung(teil_, kLinks);
        An(16, S(hoehe), Mitte30());
        c.N = std::int64_t{H(11)} + hoehe - 50;
        c.L = std::min(c.L, hoehe);
    }
}

void Innen::GeteiltSchubkaesten(Geteiltcursor& c) {
    // Drawers: 50-wide ones in the right part, 90- and 100-wide ones in the left.
    for (std::int32_t n = 1; n <= zub_->GetSchubkaestenCount(); ++n) {
        const TTesk3Zubehoer& z = Zub(zub_->GetSchubkaesten(n));
        const std::int64_t h = std::int64_t{z.HoeheN()} * 10;
        const std::int32_t d = S(std::int64_t{GetDepthDimension(z.TiefeN(), 30)} - a_.depthCut - 4);
        if (z.BreiteN() == 50 && c.Q + h < c.O - 16) {
            Schubkasten(z, kRechts, d, true);
            An(1016, S(c.Q), 4);
            c.Q += h;
        } else if ((z.BreiteN() == 90 || z.BreiteN() == 100) && c.M + h < c.N - 16) {
            Schubkasten(z, kLinks, d, false);
            An(16, S(c.M), 4);
            c.M += h;
        }
    }
}

void Innen::GeteiltOberboeden(Geteiltcursor& c) {
    // Top shelves of both parts, with hanger holders.
    const std::int32_t H10 = H(10);
    const std::int32_t buegel = zub_ ? zub_->GetKleiderbuegelhalterCount() : 0;
    const std::int32_t T30 = S(std::int64_t{D(30)} - 4);
    const TextureId farbe9 = Tesk3Farbe(row_, 9);
    if (const std::int64_t y = c.N - H10; c.M + 30 < y) {
        Brett(kLinks, T30, 22, farbe9);
        if (buegel > 0)
            PlaceTesk3Kleiderbuegelhalter(teil_, buegel <= 2 ? 1 : buegel == 3 ? 2 : 3, kLinks, T30);
        An(16, S(y), 4);
        c.N = y;
    }
    if (const std::int64_t y = c.O - H10; c.Q + 30 < y) {
        Brett(kRechts, T30, 22, farbe9);
        if (buegel > 1) PlaceTesk3Kleiderbuegelhalter(teil_, 1, kRechts, T30);
        An(1016, S(y), 4);
        c.O = y;
    }
}

void Innen::GeteiltKleiderstangen(Geteiltcursor& c) {
    // A clothes rail under each top shelf.
    if (!kMitStange.Contains(row_.TiefeCode())) return;
    if (c.M + 100 < c.N) {
        MakeTesk3Kleiderstange(teil_, kLinks);
        An(16, S(c.N - 100), Mitte27());
        c.N -= 100;
    }
    if (c.Q + 100 < c.O) {
        MakeTesk3Kleiderstange(teil_, kRechts);
        An(1016, S(c.O - 100), Mitte27());
        c.O -= 100;
    }
}

void Innen::GeteiltBoeden(Geteiltcursor& c) {
    // Shelves: 50-wide ones in the right part, 100-wide ones in the left; pull-out shelves from below,
    // plain shelves from above.
    const std::int32_t H10 = H(10);
    const std::int32_t T30 = S(std::int64_t{D(30)} - 4);
    for (std::int32_t n = 1; n <= zub_->GetBoedenCount(); ++n) {
        const TTesk3Zubehoer& z = Zub(zub_->GetBoden(n));
        const bool schmal = z.BreiteN() == 50;
        if (!schmal && z.BreiteN() != 100) continue;
        const TextureId tex = BodenTextur(z);
        const std::int32_t x = schmal ? 1016 : 16;
        const std::int32_t w = schmal ? kRechts : kLinks;
        std::int64_t& unten = schmal ? c.Q : c.M;
        std::int64_t& oben = schmal ? c.O : c.N;
        if (z.Zubehoername() == AuszugsbodenTeil) {
            const std::int64_t y = H10 + unten - 350;
            if (y < oben - 61) {
                MakeTesk3Auszugsboden(teil_, w, T30, tex);
                An(x, S(y - 75), 4);
                unten = y;
            }
        } else if (z.Zubehoername() == FachbodenTeil) {
            const std::int64_t y = oben - H10;
            if (unten + 30 < y) {
                Brett(w, T30, Staerke(z), tex);
                An(x, S(y), 4);
                oben = y;
            }
        }
    }
}

void Innen::GeteiltHosenauszuege(const Geteiltcursor& c) {
    // Trouser pull-outs, without and with a shelf, in the left part.
    const std::int32_t T30 = S(std::int64_t{D(30)} - 4);
    for (const bool mitBoden : {false, true}) {
        if ((mitBoden ? zub_->GetHosenAuszugMitFBCount() : zub_->GetHosenAuszugCount()) <= 0) continue;
        const std::int64_t y = c.N - 200;
        if (!(c.M + 30 < y)) continue;
        if (mitBoden)
            MakeTesk3HosenauszugMitFachboden(teil_, kLinks, T30);
        else
            MakeTesk3Hosenauszug(teil_, kLinks, T30);
        An(16, S(y), 4);
    }
}

void Innen::GeteiltBeschlaege(const Geteiltcursor& c) {
    // Up to four of each fitting: right and left of the left part, then left and right of the right part;
    // the outer ones hang from R0, the inner ones from L.
    const CZubehoerTesk3& zub = *zub_;
    const std::array<std::int32_t, 4> xs{S(std::int64_t{m_.W} - 2), 18, 998, 1018};
    const auto hoehe = [&](std::size_t i, std::int32_t tiefer) {
        return S((i == 0 || i == 3 ? c.R0 : c.L) - tiefer);
    };
    const auto zahl = [](std::int32_t n) { return static_cast<std::size_t>(std::clamp(n, 0, 4)); };
    for (std::size_t i = 0; i < zahl(zub.GetHakenleistenCount()); ++i) {
        MakeTesk3Hakenleiste(teil_);
        An(xs[i], hoehe(i, 150), 50);
    }
    for (std::size_t i = 0; i < zahl(zub.GetHosenhalterCount()); ++i) {
        MakeTesk3Hosenhalter(teil_);
        An(Place(xs[i], hoehe(i, 250), 50, 0.0f, 0.0f, i % 2 == 1 ? 180.0f : 0.0f));
    }
    for (std::size_t i = 0; i < zahl(zub.GetKrawattenGuertelHalterCount()); ++i) {
        MakeTesk3KrawattenGuertelHalter(teil_, i % 2 == 0 ? 5 : 4);
        An(xs[i], hoehe(i, 400), 50);
    }
    for (std::size_t i = 0; i < zahl(zub.GetUtensilienKorbCount()); ++i) {
        MakeTesk3Utensilienkorb(teil_);
        const bool gedreht = i % 2 == 1;
        An(Place(xs[i], hoehe(i, 500), gedreht ? 400 : 0, gedreht ? 180.0f : 0.0f));
    }
    if (const std::int32_t n = zub.GetWaescheKorbCount(); n > 0) {
        MakeTesk3Waeschekorb(teil_);
        An(Place(18, S(c.L - 500), 400, 180.0f));
        if (n > 2) {
            MakeTesk3Waeschekorb(teil_);
            An(998, S(c.L - 500), 0);
        }
    }
    if (zub.GetInnenspiegelausziehbarCount() > 0) {
        MakeTesk3InnenspiegelAusziehbar(teil_);
        An(xs[0], S(c.R0 - 500), 0);
    }
}

void Innen::Garderobenhalter() {
    if (!zub_) return;
    const std::int32_t klein = zub_->GetGardrobenKleinCount();
    const std::int32_t gross = zub_->GetGardrobenGrossCount();
    const bool letzte = row_.Ausfuehrung() == 2;
    const std::int32_t z = S((std::int64_t{D(27)} - a_.depthCut) / 2 - 16);
    const std::int32_t rechtsX = S(std::int64_t{m_.W} + 16);
    const auto kleiner = [&](bool rechts) {
        Tesk3KleinerGarderobenhalter(mesh_, row_, a_.heightCut, rechts ? rechtsX : 0, z,
                                     rechts ? 180.0f : 0.0f);
    };
    if (Tesk3KleinerHalterLinks(row_, klein)) kleiner(false);
    if (Tesk3KleinerHalterRechts(row_, klein)) kleiner(true);
    const bool grossLinks = letzte && klein == 0;
    const auto grosser = [&](bool rechts) {
        MakeTesk3GarderobenhalterGross(teil_);
        An(Place(rechts ? rechtsX : 0, 74, z, rechts ? 180.0f : 0.0f));
    };
    if (gross >= 2 || (gross == 1 && grossLinks)) grosser(false);
    if (gross >= 2 || (gross == 1 && !grossLinks)) grosser(true);
}

}  // namespace

bool Tesk3KleinerHalterLinks(const TTesk3DataEntry& row, std::int32_t count) {
    return count >= 2 || (count == 1 && row.Ausfuehrung() == 2);
}

bool Tesk3KleinerHalterRechts(const TTesk3DataEntry& row, std::int32_t count) {
    return count >= 2 || (count == 1 && row.Ausfuehrung() != 2);
}

void Tesk3KleinerGarderobenhalter(TMeshData2& mesh, const TTesk3DataEntry& row, std::int32_t heightCut,
                                  std::int32_t x, std::int32_t z, float gier) {
    ScratchMesh teil;
    MakeTesk3GarderobenhalterKlein(teil);
    // Under a lowered holder (+129 = 2) it hangs from the body's top, not the cornice's.
    const std::int32_t h0 = GetHeightDimension(row.HoeheN(), 0), h1 = GetHeightDimension(row.HoeheN(), 1);
    if (row.Hoehenstufe() == 2) MeshTranslate(teil, 0, S(std::int64_t{h0} - h1), 0);
    PlaceAndAppend(mesh, teil, Place(x, S(std::int64_t{h1} - heightCut), z, gier));
}

bool Tesk3Geteilt(const TTesk3DataEntry& row) {
    return kGeteilteReihen.Contains(row.Modellreihe()) && row.Artikelname() == 1 && row.BreiteN() == 150;
}

void Tesk3Innenausbau(TMeshData2& mesh, const TTesk3DataEntry& row, const Tesk3BuildArgs& a, Tesk3Masse& m) {
    Innen innen(mesh, row, a, m);
    if (Tesk3Geteilt(row))
        innen.Geteilt();
    else
        innen.Standard();
    innen.Garderobenhalter();
}

}  // namespace kv
