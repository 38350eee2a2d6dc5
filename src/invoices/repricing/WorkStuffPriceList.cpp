/*
 * Turns the user's filter into one report call, works out the amounts of the listed rows in
 * memory, and converts between record numbers, typed prices and the values a price change needs.
 * It keeps no state: rows come from read, go through computeRows once they are in a memory table,
 * and idsOf later picks ids out of that same table.
 */
#include "invoices/repricing/WorkStuffPriceList.h"

#include "invoices/arithmetic/InvoiceArithmetic.h"
#include "invoices/arithmetic/InvoiceTables.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kLargestPrice = 2147483647;

} // namespace

DataSet WorkStuffPriceList::read(ProcedureCaller &caller, const Filter &f)
{
    // The kind travels as a comma-ended list, so kind 72 is sent as "72,". Criteria the list does
    // not offer go out as 0 or empty text.
    return caller.call(u"AV_ReportWorkStuff"_s,
                       {{u"@IdMain"_s, 0}, {u"@Id_Acc"_s, f.account}, {u"@Id_Stuff"_s, f.goods},
                        {u"@DocDate01"_s, f.from}, {u"@DocDate02"_s, f.to}, {u"@WorkDate01"_s, QString()},
                        {u"@WorkDate02"_s, QString()}, {u"@WorkNum"_s, 0}, {u"@DocNum"_s, 0},
                        {u"@PaperNum"_s, QString()}, {u"@RowDesc"_s, QString()}, {u"@RowFee"_s, 0},
                        {u"@IDSaller"_s, f.marketer}, {u"@IDInput_Str"_s, QString::number(f.kind) + u","_s},
                        {u"@YearsID_In"_s, f.yearsId}});
}

void WorkStuffPriceList::computeRows(MemoryTable &rows)
{
    // Works on a copy of all rows and writes them back in one go, with no store key given.
    QVector<InvoiceRow> values = InvoiceTables::readRows(rows);
    const InvoiceArithmetic arithmetic(InvoiceTwin::Plain);
    for (InvoiceRow &row : values)
        arithmetic.calculateRow(row);
    InvoiceTables::writeRows(rows, values, std::nullopt);
}

qint64 WorkStuffPriceList::priceOf(const QString &text)
{
    // Both the Latin and the Arabic thousands separator are dropped, so "1,250,000" gives 1250000.
    // "12.5" and "-5" give 0, which a caller cannot tell from a typed 0.
    QString digits = text.trimmed();
    digits.remove(u',');
    digits.remove(u'٬');
    bool ok = false;
    const qint64 price = digits.toLongLong(&ok);
    return ok && price >= 0 && price <= kLargestPrice ? price : 0;
}

QString WorkStuffPriceList::shown(qint64 price)
{
    // The C locale omits group separators by default; resetting the number options brings them
    // back, so 1250000 shows as "1,250,000".
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(price);
}

QString WorkStuffPriceList::question(int count, const QString &shownPrice)
{
    return u"بهای کالا در  "_s + QString::number(count) + u"  ردیف فاکتورهای برگزیده"_s + u"\n\n"_s +
           u"به : "_s + shownPrice + u"\n\n"_s + u"ویرایش شود"_s;
}

int WorkStuffPriceList::marketerFamily(int kind)
{
    return kind == 72 || kind == 73 ? 76 : 66;
}

QList<qint64> WorkStuffPriceList::idsOf(const MemoryTable &rows, const QList<int> &recNos, const QString &field)
{
    // An unknown field gives an empty list and record numbers out of range are skipped, so the
    // result can be shorter than recNos. Order and duplicates are kept.
    QList<qint64> ids;
    const int at = rows.fieldIndex(field);
    if (at < 0)
        return ids;
    for (int recNo : recNos)
        if (recNo >= 1 && recNo <= rows.RecordCount())
            ids << MemoryTable::wholeNumberOf(rows.valueAt(recNo - 1, at));
    return ids;
}
