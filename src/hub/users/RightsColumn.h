#pragma once

#include <QString>
#include <QtGlobal>

// The TableK rights column that guards a document kind.
namespace RightsColumn {

// PRO_ColName_4TsAccessUser: the column of the kind; a kind without a column
// of its own gets StrWorkDoc and is set to 0 (0, 250 and 67111-67119 keep
// their value). The dispatchers rely on the changed kind.
QString PRO_ColName_4TsAccessUser(quint32 &IDInputUnit_4Access);

} // namespace RightsColumn
