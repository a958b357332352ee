// The catalogue tables: the thirteen blocks of the catalogue file as global tables.
#include "catalogue/catalogue_tables.h"

namespace kv {

TTesk3DataTable Tesk3DataArray;
TTesk3ZubehoerTable Tesk3ZubehoerArray;
TDataElementTable DataElementArray;
TDataZubTable DataZubArray;
TOlvenaDataTable OlvenaDataArray;
TTolva2DataTable Tolva2DataArray;
TPalvoZubehoerTable PalvoZubehoerArray;
TSetDataTable SetDataArray;
TSonderDataTable SonderDataArray;
TSerienStartartikel SerienStartartikel;
TPickerMatrix PickerMatrix;
TVerfuegbarkeitsMatrix VerfuegbarkeitsMatrix;
std::vector<std::uint16_t> Wortpool;

// Each table's Free also raises its generation, so an index built over the old rows can tell it is
// stale.
void CatalogueTablesFree() {
    Tesk3DataArray.Free();
    Tesk3ZubehoerArray.Free();
    DataElementArray.Free();
    DataZubArray.Free();
    OlvenaDataArray.Free();
    Tolva2DataArray.Free();
    PalvoZubehoerArray.Free();
    SetDataArray.Free();
    SonderDataArray.Free();
    // The fixed blocks keep their size and go back to zeros: no placeholders, nothing listed, row
    // count 0.
    SerienStartartikel = {};
    PickerMatrix = {};
    VerfuegbarkeitsMatrix = {};
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<std::uint16_t>().swap(Wortpool);
}

}  // namespace kv
