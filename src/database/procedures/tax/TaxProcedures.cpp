/*
 * Answers an invoice's goods rows for the tax system and stores that system's reply on the invoice
 * header. The first procedure passes the stored figures through the shared invoice arithmetic; the
 * second cuts the reply's texts to length, lets statusOf derive a status from them and the stored
 * one, and writes texts and status in one UPDATE.
 */
#include "database/procedures/tax/TaxProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/invoices/StoredInvoiceFigures.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Values of TaxReferenceStatus. statusOf derives the first four from the reply's texts; the last
// two it only hands back when they are already stored.
constexpr int kNotSent = 0;
constexpr int kAccepted = 1;
constexpr int kRefused = 2;
constexpr int kAwaiting = 3;
constexpr int kCancelled = 666;
constexpr int kCorrected = 6661;

// The short result the inquiry stores while the service still works on it.
const QString kInQueue = u"ارسال-صف پردازش"_s;

DataSet avReportTaxRowWorkStuff(ProcedureContext &c)
{
    // The left joins keep a row whose goods or unit record is missing, with an empty name or code
    // 0 in its place.
    const DataSet rows = c.db().query(
        u"SELECT CASE WHEN r.StuffDesc <> '' THEN r.StuffDesc ELSE COALESCE(g.name, '') END AS StuffDesc, "
        "COALESCE(d.TaxStuffID, '') AS TaxStuffID, COALESCE(u.TaxCode, 0) AS TaxCode4StuffUnit, "
        "CAST(r.Tax02 AS DOUBLE PRECISION) AS Row_Tax02, "_s
            + StoredInvoiceFigures::rowColumns()
            + u" FROM RowWorkOnStuff r LEFT JOIN MainStuff g ON g.id = r.Id_Stuff "
              "LEFT JOIN DetailStuff d ON d.Id_Stuff = r.Id_Stuff LEFT JOIN StuffUnit u ON u.id = r.Id_Unit01 "
              "WHERE r.Id_Main = :main AND r.Id_Stuff <> 0 ORDER BY r.id"_s,
        {{u"main"_s, c.int64(u"@IdMain"_s)}});
    // Four columns stand before those of rowColumns(). They are read by the fixed positions 0 to
    // 3, the figures by their distance from Id_Stuff, so a column put among the first four shifts
    // the fixed ones.
    const int first = rows.fieldIndex(u"Id_Stuff"_s);
    DataSet answer({u"StuffDesc"_s, u"TaxStuffID"_s, u"ValueUnit01"_s, u"TaxCode4StuffUnit"_s, u"Fee"_s,
                    u"FeeRow"_s, u"FeeDisCount"_s, u"Row_Tax02"_s, u"FeeTax"_s, u"FinalFeeRow"_s});
    for (const QVariantList &row : rows.allRows()) {
        const InvoiceAmounts::RowFigures f = StoredInvoiceFigures::rowOf(row, first);
        const qint64 code = row.at(2).toLongLong();
        answer.appendRow({row.at(0), row.at(1), row.at(first + 1).toDouble(),
                          code > 0 ? QString::number(code) : QString(), row.at(first + 2).toDouble(), f.gross,
                          f.discount, row.at(3).toDouble(), f.tax, f.total});
    }
    return answer;
}

// The order of the tests matters: a cancelled or corrected invoice keeps its status whatever the
// texts say, and without a reference number the result texts are not looked at. With a reference,
// no result yet or the queue text gives 3, a short result beginning with the word for error gives
// 2, and the rest gives 1.
int statusOf(int stored, const QString &reference, const QString &shortResult, const QString &result)
{
    if (stored == kCancelled || stored == kCorrected)
        return stored;
    if (reference.isEmpty())
        return kNotSent;
    if ((result.isEmpty() && shortResult.isEmpty()) || shortResult == kInQueue)
        return kAwaiting;
    return shortResult.startsWith(u"خطا"_s) ? kRefused : kAccepted;
}

DataSet auTaxMovadin2MainWorkStuff(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@IdMain"_s);
    const QString taxId = nonNullText(c.text(u"@TaxId_IN"_s).trimmed()).left(100);
    const QString reference = nonNullText(c.text(u"@ReferenceNumber_In"_s).trimmed()).left(100);
    const QString result = nonNullText(c.text(u"@TaxResult_In"_s)).left(1000);
    const QString shortResult = nonNullText(c.text(u"@TaxShortResult_In"_s)).left(100);
    // Read first for two reasons: statusOf needs the old status, and an unknown id has to fail
    // here, as the UPDATE would just change no row.
    const DataSet stored =
        c.db().query(u"SELECT TaxReferenceStatus FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, id}});
    if (stored.allRows().isEmpty())
        throw DbError(u"No invoice %1 to store the tax system's answer on"_s.arg(id));
    const int status = statusOf(stored.allRows().first().first().toInt(), reference, shortResult, result);
    // All the texts are overwritten on each call, so a caller storing an inquiry's result has to
    // pass the tax id and reference again; an empty reference also sets a status other than 666 or
    // 6661 to 0.
    c.db().exec(u"UPDATE MainWorkOnStuff SET TaxID = :taxId, TaxReferenceNumber = :reference, TaxResult = :result, "
                "TaxShortResult = :short, TaxReferenceStatus = :status WHERE id = :id"_s,
                {{u"taxId"_s, taxId},
                 {u"reference"_s, reference},
                 {u"result"_s, result},
                 {u"short"_s, shortResult},
                 {u"status"_s, status},
                 {u"id"_s, id}});
    return DataSet::expr1(11);
}

} // namespace

void registerTaxProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_ReportTaxRowWorkStuff"_s, {u"@IdMain"_s}, avReportTaxRowWorkStuff);
    registry.add(u"AU_TaxMovadin2MainWorkStuff"_s,
                 {u"@IdMain"_s, u"@TaxId_IN"_s, u"@ReferenceNumber_In"_s, u"@TaxResult_In"_s, u"@TaxShortResult_In"_s},
                 auTaxMovadin2MainWorkStuff);
}
