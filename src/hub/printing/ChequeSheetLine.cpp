/*
 * Builds the count and amount line: text joins figures the caller already has, and counted first
 * fetches them from a procedure.
 */
#include "hub/printing/ChequeSheetLine.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TextNumberProcedures.h"

using namespace Qt::Literals::StringLiterals;

// The units bring their own spaces, so none are added here: count 3 with chequeUnit gives "تعداد
// 3  برگ چک  به مبلغ  " and then the words.
QString ChequeSheetLine::text(qint64 count, const QString &unit, qint64 amount, const QString &tail)
{
    return start() + QString::number(count) + unit + u"به مبلغ  "_s + TextNumberProcedures::Pro_ConvertToAlpha(amount)
        + tail;
}

QString ChequeSheetLine::counted(HubEnvironment &env, const QString &procedure, qint64 documentId,
                                 const QString &unit, const QString &tail)
{
    try {
        DataSet sums = env.connection().call(procedure, {{u"@Id_Main"_s, documentId}});
        // The totals are read from the first row alone.
        sums.First();
        return text(sums.value(u"RCount"_s).toLongLong(), unit, sums.value(u"SFee"_s).toLongLong(), tail);
    } catch (const std::exception &error) {
        env.reportError(&error, true, u"Cannot count the cheques of document %1"_s.arg(documentId), procedure);
        return start();
    }
}
