// The element classes of the series, one line each.
#include "elements/wiring/element_classes.h"

#include <memory>

#include "elements/ambrix/ambrix_element.h"
#include "elements/core/element_factory.h"
#include "elements/core/elements_hooks.h"
#include "elements/core/planner_intern_element.h"
#include "elements/fennor/fennor_element.h"
#include "elements/general/data_series_elements.h"
#include "elements/general/olvena_element.h"
#include "elements/general/tolva2_element.h"
#include "elements/palvo/palvo_element.h"
#include "elements/tesk3/mirek_element.h"
#include "elements/tesk3/tesk3_element.h"
#include "elements/tesk3/tesk3_series.h"

namespace kv {

namespace {

// Adapts the constructor to the creator signature the factory stores. The constructor takes the
// index first and the address second, the reverse of the creator. The last two numbers stay
// unnamed because this class does not use them, but they must remain in the signature for the
// function to be registrable.
std::unique_ptr<TMorvelElement> CreatePlannerInternElement(const TElement& at, std::int32_t index,
                                                           std::int32_t, std::int32_t) {
    return std::make_unique<TPlannerInternElement>(index, at);
}

}  // namespace

// Pairs each class key with the function that builds its element. The keys are distinct, so the
// order of the registrations carries no meaning, and a new class needs one more line here.
void RegisterElementClasses() {
    RegisterElementCreator(TElementKlasse::Tesk3, CreateTesk3Element);
    RegisterElementCreator(TElementKlasse::Mirek, CreateMirekElement);
    // The template argument alone decides which C++ type is built. Key and argument must be kept
    // matching by hand, because a swapped pair would still compile and build the wrong class for
    // both keys.
    RegisterElementCreator(TElementKlasse::Zenta1, CreateTesk3SeriesElement<TZenta1Element>);
    RegisterElementCreator(TElementKlasse::Zenta2, CreateTesk3SeriesElement<TZenta2Element>);
    RegisterElementCreator(TElementKlasse::Zenta3AZ, CreateTesk3SeriesElement<TZenta3AZElement>);
    RegisterElementCreator(TElementKlasse::Holmby, CreateTesk3SeriesElement<THolmbyElement>);
    RegisterElementCreator(TElementKlasse::Zenta5, CreateTesk3SeriesElement<TZenta5Element>);
    RegisterElementCreator(TElementKlasse::Tesk4, CreateTesk3SeriesElement<TTESK4Element>);
    RegisterElementCreator(TElementKlasse::Olvena, CreateOlvenaElement);
    RegisterElementCreator(TElementKlasse::Tolva2, CreateTolva2Element);
    RegisterElementCreator(TElementKlasse::Brisal, CreateBrisalElement);
    RegisterElementCreator(TElementKlasse::Hamor, CreateHamorElement);
    RegisterElementCreator(TElementKlasse::Palvo, CreatePalvoFamilyElement<TPalvoElement>);
    // Zenta3 and Zenta4 go through the Palvo family creator, while Zenta1, Zenta2, Zenta3AZ and
    // Zenta5 use the Tesk3 series one. A similar name therefore does not tell which creator fits.
    RegisterElementCreator(TElementKlasse::Zenta3, CreatePalvoFamilyElement<TZenta3Element>);
    RegisterElementCreator(TElementKlasse::Zenta4, CreatePalvoFamilyElement<TZenta4Element>);
    RegisterElementCreator(TElementKlasse::Tobrin, CreatePalvoFamilyElement<TTobrinElement>);
    RegisterElementCreator(TElementKlasse::Wennsby, CreatePalvoFamilyElement<TWennsbyElement>);
    RegisterElementCreator(TElementKlasse::PlannerIntern, CreatePlannerInternElement);
    RegisterElementCreator(TElementKlasse::Quenta, CreateDataSeriesElement<TQuentaElement>);
    RegisterElementCreator(TElementKlasse::Selvan, CreateDataSeriesElement<TSelvanElement>);
    RegisterElementCreator(TElementKlasse::Vantro, CreateDataSeriesElement<TVantroElement>);
    RegisterElementCreator(TElementKlasse::Tuvik, CreateDataSeriesElement<TTuvikElement>);
    RegisterElementCreator(TElementKlasse::Olvast, CreateDataSeriesElement<TOlvastElement>);
    RegisterElementCreator(TElementKlasse::JastelTelvaDonsa,
                           CreateDataSeriesElement<TJastelTelvaDonsaElement>);
    RegisterElementCreator(TElementKlasse::Ivetta, CreateIvettaElement);
    RegisterElementCreator(TElementKlasse::Skarno, CreateDataSeriesElement<TSkarnoElement>);
    RegisterElementCreator(TElementKlasse::Fennor, CreateFennorElement);
    RegisterElementCreator(TElementKlasse::Crella, CreateDataSeriesElement<TCrellaElement>);
    RegisterElementCreator(TElementKlasse::Ambrix, CreateAmbrixElement);
    RegisterElementCreator(TElementKlasse::AmbrixKommoden, CreateDataSeriesElement<TAmbrixKommoden>);
    // This assignment lives in the shared hook table, not in the factory. ResetElementsHooks
    // replaces that whole table, so after a reset this function has to run again before elements
    // are created through the hook.
    ElementsHooks().CreateElementByIndex = NewElementByIndex;
}

}  // namespace kv
