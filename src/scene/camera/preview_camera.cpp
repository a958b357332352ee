// The gallery previews' turn and camera as tables.
#include "scene/camera/preview_camera.h"

#include <array>
#include <string_view>

#include "base/code_set.h"
#include "catalogue/catalogue_tables.h"

namespace kv {

namespace {

// Series codes of each group.
bool IsNoneSeries(std::int32_t s) {
    // These series get no turn, yet that does not settle their camera: series 4, for instance, is
    // None here and Olvena in PreviewCameraGroup.
    return CodeSet{0, 4, 5, 6, 16, 18, 19, 54, 55, 57, 60, 78}.Contains(s);
}
bool IsTesk3Series(std::int32_t s) {
    return CodeSet{1, 2, 3, 7, 13, 14, 15, 17, 20, 47, 48, 49, 50, 51, 52, 53, 58, 59, 62, 64, 70}.Contains(
        s);
}
// The three series lists share no code, so the order in which PreviewYawGroup asks them does not
// matter. A code added to two of them would make it matter.
bool IsGeneralYawSeries(std::int32_t s) {
    return InRange(s, 8, 12) || InRange(s, 21, 46) || CodeSet{56, 61, 63}.Contains(s) || InRange(s, 65, 69) ||
           InRange(s, 71, 77);
}

// Element types of the general table turned by 30 degrees (and their camera step).
bool IsGeneralTurn30(std::int32_t type) {
    return CodeSet{18, 19, 28}.Contains(type) || InRange(type, 96, 105) || InRange(type, 119, 123) ||
           InRange(type, 127, 132);
}
// The types of IsGeneralTurn30 without 18 and 19, which GeneralCamera moves by a step of their
// own. A type added to one list usually has to be considered for the other.
bool IsGeneralWideShelf(std::int32_t type) {
    return type == 28 || InRange(type, 96, 105) || InRange(type, 119, 123) || InRange(type, 127, 132);
}

std::int32_t GeneralYaw(std::int32_t index) {
    if (!DataElementArray.HasRow(index)) return 0;
    const TDataElementArrayEntry& row = DataElementArray[index];
    const std::int32_t type = row.Artikelname();
    if (IsGeneralTurn30(type)) return 30;
    if (type == 20 || type == 21) return 45;
    if (type == 68) {
        // Asked before the series, so model 267 turns by 45 even in series 29 or 30, where other
        // models of type 68 turn by 20.
        if (row.Modellnummer() == "267") return 45;
        return row.Modellreihe() == 29 || row.Modellreihe() == 30 ? 20 : 0;
    }
    return type == 117 ? 20 : 0;
}

std::int32_t Tesk3Yaw(std::int32_t index) {
    if (!Tesk3DataArray.HasRow(index)) return 0;
    const std::int32_t type = Tesk3DataArray[index].Artikelname();
    if (CodeSet{2, 3, 5, 40, 45, 46}.Contains(type)) return 45;
    if (type == 47 || InRange(type, 63, 68)) return 30;
    return 0;
}

// Adjusts the camera it is handed, so an index without a row leaves the defaults standing. The
// type conditions do not overlap; at most one step is added. Here x is BreiteN unscaled, while the
// Olvena, Palvo and Tolva2 cases multiply it by 5.
void Tesk3Camera(TPreviewCamera& c, std::int32_t index) {
    if (!Tesk3DataArray.HasRow(index)) return;
    const TTesk3DataEntry& row = Tesk3DataArray[index];
    const std::int32_t type = row.Artikelname();
    c.x = static_cast<float>(row.BreiteN());
    if (InRange(type, 14, 19)) c.z += 600, c.y -= 200;
    if (type == 38) c.z += 500;
    if (type == 45 || type == 46) c.z += 300, c.y -= 100;
    if (type == 47 || InRange(type, 63, 68)) c.z += 100;
}

// Series of the general table whose wide shelves step back only above 300 and 350 cm.
bool IsSteppedShelfSeries(std::int32_t s) {
    return CodeSet{12, 21, 24, 25, 26, 27, 28, 29, 30, 38, 39, 63, 66, 68, 69, 77}.Contains(s);
}

// Sets x to half of Breite, then lets at most one branch, chosen by type, shift the camera
// relative to the values it came with. A type that no branch names keeps its y, z and nick.
void GeneralCamera(TPreviewCamera& c, std::int32_t index, std::int32_t optionWidth) {
    if (!DataElementArray.HasRow(index)) return;
    const TDataElementArrayEntry& row = DataElementArray[index];
    const std::int32_t type = row.Artikelname();
    const std::int32_t size = row.BreiteN();
    c.x = static_cast<float>(row.Breite()) / 2.0f;
    if (CodeSet{3, 33, 72, 73, 125}.Contains(type) || InRange(type, 38, 43)) {
        c.z += 600, c.y -= 200;
    } else if (type == 18 || type == 19) {
        c.z += 300;
    } else if (IsGeneralWideShelf(type)) {
        if (IsSteppedShelfSeries(row.Modellreihe())) {
            // The two steps add up: size 300 adds nothing, 320 adds 100 and 360 adds 200.
            if (size > 300) c.z += 100;
            if (size > 350) c.z += 100;
        } else {
            c.z += 100;
        }
    } else if (CodeSet{29, 107, 133, 134, 135, 138}.Contains(type)) {
        // Cumulative as well: 320 adds 500, 360 adds 1000.
        if (size > 300) c.z += 500;
        if (size > 350) c.z += 500;
    } else if (type == 30) {
        if (size > 300) c.z += 500;
    } else if (type == 68) {
        if (row.Modellreihe() == 29 || row.Modellreihe() == 30) {
            // The width chosen as an option replaces the one from the table: 180 gives x = 900.
            // The extra step back starts above an optionWidth of 300, where x passes 1500.
            c.x = static_cast<float>(optionWidth * 5);
            if (c.x > 1500) c.z += 100;
        } else {
            c.z += 300;
        }
    } else if (CodeSet{116, 124, 126}.Contains(type)) {
        if (row.Modellnummer() == "247")
            c.z -= 3200, c.y -= 800;
        else
            c.z -= 3005, c.y -= 800;
    } else if (type == 117) {
        c.z -= 3000, c.y -= 1000;
    } else if (type == 118) {
        c.z -= 2000, c.y -= 500;
    } else if (type == 139) {
        // nick is set outright while y is shifted; no other branch changes nick.
        c.nick = -20, c.y += 500;
    }
}

}  // namespace

TPreviewGroup PreviewYawGroup(std::int32_t series) {
    if (IsNoneSeries(series)) return TPreviewGroup::None;
    if (IsTesk3Series(series)) return TPreviewGroup::Tesk3;
    if (IsGeneralYawSeries(series)) return TPreviewGroup::General;
    return TPreviewGroup::None;
}

// Unlike PreviewYawGroup, an unlisted series falls through to General, so 79 would get a General
// camera but no turn.
TPreviewGroup PreviewCameraGroup(std::int32_t series) {
    if (series == 0 || series == 78) return TPreviewGroup::None;
    if (IsTesk3Series(series)) return TPreviewGroup::Tesk3;
    if (series == 4) return TPreviewGroup::Olvena;
    if (CodeSet{5, 16, 18, 55, 57}.Contains(series)) return TPreviewGroup::Palvo;
    if (CodeSet{6, 19, 54, 60}.Contains(series)) return TPreviewGroup::Tolva2;
    return TPreviewGroup::General;
}

std::int32_t PreviewYawAngle(std::int32_t series, std::int32_t index) {
    // Indexes below 1 are answered before any table is asked.
    if (index < 1) return 0;
    switch (PreviewYawGroup(series)) {
        case TPreviewGroup::General:
            return GeneralYaw(index);
        case TPreviewGroup::Tesk3:
            return Tesk3Yaw(index);
        default:
            return 0;
    }
}

// Starts from the defaults of TPreviewCamera, which come back unchanged for group None or an index
// without a row. optionWidth counts only for type 68 of series 29 and 30 in the General group.
TPreviewCamera PreviewCameraFor(std::int32_t series, std::int32_t index, std::int32_t optionWidth) {
    TPreviewCamera c;
    switch (PreviewCameraGroup(series)) {
        case TPreviewGroup::None:
            break;
        case TPreviewGroup::Tesk3:
            Tesk3Camera(c, index);
            break;
        case TPreviewGroup::Olvena:
            if (OlvenaDataArray.HasRow(index)) {
                const TOlvenaDataEntry& row = OlvenaDataArray[index];
                c.x = static_cast<float>(row.BreiteN() * 5);
                if (InRange(row.Artikelname(), 1, 7)) c.z += 600, c.y -= 200;
            }
            break;
        case TPreviewGroup::Palvo:
            if (DataElementArray.HasRow(index)) {
                const std::int32_t x = DataElementArray[index].BreiteN() * 5;
                // A row without a width gets the x that a BreiteN of 80 would give.
                c.x = static_cast<float>(x == 0 ? 400 : x);
            }
            break;
        case TPreviewGroup::Tolva2:
            // Same steps as for Olvena but kept separately on another table, so a change to one
            // does not reach the other.
            if (Tolva2DataArray.HasRow(index)) {
                const TTolva2DataEntry& row = Tolva2DataArray[index];
                c.x = static_cast<float>(row.BreiteN() * 5);
                if (InRange(row.Artikelname(), 1, 7)) c.z += 600, c.y -= 200;
            }
            break;
        case TPreviewGroup::General:
            GeneralCamera(c, index, optionWidth);
            break;
    }
    return c;
}

}  // namespace kv
