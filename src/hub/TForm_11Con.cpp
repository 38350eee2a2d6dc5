/*
 * Defines the module's shared pointer, null until other code assigns it.
 */
#include "TForm_11Con.h"

TForm_11Con *Form_11Con = nullptr;
