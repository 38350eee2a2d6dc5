#pragma once

#include <QString>
#include <QtGlobal>

class HubEnvironment;

// The count and amount line of the cheque, cash and bank sheets
// (Memo_StrFee): "تعداد  ", the count, the unit ("  برگ چک  " or
// "  ردیف  "), "به مبلغ  " and the amount in words, then the sheet's tail.
class ChequeSheetLine
{
public:
    static QString chequeUnit() { return QStringLiteral("  برگ چک  "); }
    static QString rowUnit() { return QStringLiteral("  ردیف  "); }

    static QString text(qint64 count, const QString &unit, qint64 amount, const QString &tail = {});
    // The line from a counting procedure (RCount and SFee of the document
    // @Id_Main). A failure goes to the error reporter with its dialog and the
    // line stays at its start.
    static QString counted(HubEnvironment &env, const QString &procedure, qint64 documentId, const QString &unit,
                           const QString &tail = {});

private:
    static QString start() { return QStringLiteral("تعداد  "); }
};
