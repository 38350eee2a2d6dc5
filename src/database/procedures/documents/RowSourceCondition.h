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

// The condition on RowDoc for the rows an invoice or store document (a
// MainWorkOnStuff header, bound to :<parameter>) posted itself: it is their
// source, and they name no other document. A settlement names itself as the
// document of the pair it posts for a sale invoice; its number comes from
// another table, so it may equal any header's id, and rows of another
// invoice that merely carry that number are not this one's.
inline QString ofHeader(const QString &parameter)
{
    return QStringLiteral("(Id_InpUnit = :%1 AND Id_InpUnitMain IN (:%1, 0))").arg(parameter);
}

} // namespace RowSourceCondition
