#pragma once

#include <QString>

// The header tables of a fiscal period that entry forms browse and read
// single values from. A name given by a caller reaches SQL only as the
// table's own spelling from this list; brackets around it and letter case
// are ignored. Empty for any other name.
QString periodHeaderTable(QString name);
