// Allowed: the generated text tables count as catalogue; ui may use Qt and the Qt windows.
#include <QMainWindow>

#include "catalogue_texts.h"
#include "scene/windows/allowed_qt.h"
