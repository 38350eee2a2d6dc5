/*
 * Defines the module's shared pointer, null until other code assigns it.
 */
#include "TForm_111Con.h"

TForm_111Con *Form_111Con = nullptr;
