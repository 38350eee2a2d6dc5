/*
 * Defines the module's shared pointer, null until other code assigns it.
 */
#include "TForm_1LabBasCon.h"

TForm_1LabBasCon *Form_1LabBasCon = nullptr;
