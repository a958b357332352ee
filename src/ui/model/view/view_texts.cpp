// The 3D view's messages and questions.
#include "ui/model/view/view_texts.h"

#include "catalogue_texts.h"
#include "storage/options.h"

namespace kv {

static_assert(kAnsichtTexteRows == static_cast<int>(TAnsichtText::SchienenfrageKeineBestellung) + 1,
              "one enumerator a table row");

std::string AnsichtText(TAnsichtText text) {
    return kAnsichtTexte.Text(static_cast<int>(text), Option.LANGUAGE);
}

}  // namespace kv
