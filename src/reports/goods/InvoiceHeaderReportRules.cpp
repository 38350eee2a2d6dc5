/*
 * Works only on values handed in, with no widget and no state kept between calls: it totals chosen
 * rows, fills the payable amount into a row set, builds a print title and answers two questions
 * about the settlement switch. The two amount methods look each field's column up once per call; a
 * field the table lacks gets a negative index and is skipped, so it adds nothing. Running sums
 * pass through Money::require after each step.
 */
#include "reports/goods/InvoiceHeaderReportRules.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/money/Money.h"

#include <QChar>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kNotSettled = 1;
constexpr int kSettled = 2;

} // namespace

InvoiceHeaderReportRules::Totals InvoiceHeaderReportRules::totalsOf(const MemoryTable &table,
                                                                    const QList<int> &positions,
                                                                    const QStringList &fields)
{
    Totals out;
    out.sums = QList<qint64>(fields.size(), 0);
    QList<int> at;
    for (const QString &f : fields)
        at << table.fieldIndex(f);
    for (const int pos : positions) {
        // Positions outside the table are dropped before the count, so count is the number of rows
        // really summed; a position given twice counts twice.
        if (pos < 0 || pos >= table.RecordCount())
            continue;
        ++out.count;
        for (qsizetype i = 0; i < fields.size(); ++i)
            if (at[i] >= 0)
                out.sums[i] =
                    Money::require(Money::add(out.sums[i], MemoryTable::wholeNumberOf(table.valueAt(pos, at[i]))));
    }
    return out;
}

QString InvoiceHeaderReportRules::printTitleOf(const TitleParts &p)
{
    const QChar cr(13);
    QString out = p.caption + u" از فاکتور  :  "_s + p.kindPart + cr;
    out += u" از تاریخ "_s + p.from + u" تا "_s + p.to + cr;
    if (!p.dueFrom.isEmpty() || !p.dueTo.isEmpty())
        out += u" سررسید "_s + p.dueFrom + u" تا "_s + p.dueTo + cr;
    out += p.accountName.isEmpty() ? u"با همه طرف حساب ها"_s : u"با طرف حساب به نام  :  "_s + p.accountName;
    if (!p.marketerName.isEmpty())
        out += u" --      "_s + u"بازاریاب   :  "_s + p.marketerName;
    out += cr + u"تاریخ گزارش:  "_s + p.today;
    return out;
}

DataSet InvoiceHeaderReportRules::withPayable(DataSet rows)
{
    QStringList names = rows.fieldNames();
    int payable = rows.fieldIndex(u"FeePure"_s);
    if (payable < 0) {
        names << u"FeePure"_s;
        payable = int(names.size()) - 1;
    }
    QList<int> parts;
    for (const QString &f : {u"SumFeeTrueRow"_s, u"SumFeeDisCount"_s, u"SumFeeTax"_s, u"AllFeeMinus"_s, u"AllFeePluss"_s})
        parts << rows.fieldIndex(f);
    // Paired by index with the field list above, so both must change together: 1000, 100, 90, 50
    // and 20 give 1000 - 100 + 90 - 50 + 20 = 960.
    const int signs[] = {1, -1, 1, -1, 1};
    QVector<QVariantList> lines = std::move(rows).allRows();
    for (QVariantList &line : lines) {
        qint64 sum = 0;
        for (qsizetype i = 0; i < parts.size(); ++i)
            if (parts[i] >= 0) {
                const qint64 part = MemoryTable::wholeNumberOf(line.at(parts[i]));
                sum = Money::require(signs[i] > 0 ? Money::add(sum, part) : Money::subtract(sum, part));
            }
        // A FeePure column that was just added has no cell yet: with five fields before it,
        // payable is 5 and a line of five grows to six.
        while (line.size() <= payable)
            line << QVariant();
        line[payable] = sum;
    }
    return DataSet(std::move(names), std::move(lines));
}

int InvoiceHeaderReportRules::switchedStatus(int status)
{
    return status == kNotSettled ? kSettled : kNotSettled;
}

int InvoiceHeaderReportRules::rowAfterSwitch(int rowBefore, int countBefore, int countAfter)
{
    // An empty list has no row to land on, and std::clamp needs its upper bound to be no lower
    // than 0.
    if (countAfter <= 0)
        return -1;
    // An equal count means the switched row stayed, so the next one is below it; otherwise the
    // next one moved up into its place. From row 4 of 10: ten left gives 5, nine left gives 4.
    // From row 9, nine left is clamped to 8.
    const int row = countAfter == countBefore ? rowBefore + 1 : rowBefore;
    return std::clamp(row, 0, countAfter - 1);
}
