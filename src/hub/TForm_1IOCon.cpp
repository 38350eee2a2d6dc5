/*
 * Defines the module's shared pointer, null until other code assigns it.
 */
#include "TForm_1IOCon.h"

TForm_1IOCon *Form_1IOCon = nullptr;
