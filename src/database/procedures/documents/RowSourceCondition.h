#pragma once

#include <QString>

// Which voucher rows one document posted. A row names the document it
// belongs to (Id_InpUnitMain) beside its source (Id_InpUnit, the header or
// one of its lines); a row written without naming its document belongs to
// its source.
namespace RowSourceCondition {

// The condition on RowDoc for the document whose header id is bound to
// :<parameter>.
inline QString ofDocument(const QString &parameter)
{
    return QStringLiteral("(Id_InpUnitMain = :%1 OR (Id_InpUnitMain = 0 AND Id_InpUnit = :%1))").arg(parameter);
}

} // namespace RowSourceCondition
