/*
 * Widens the stock report's rows for printing by repeating five of their columns under the names
 * the templates use.
 */
#include "reports/goods/StockPrintRows.h"

#include "platform/data/MemoryTable.h"
#include "platform/report/ReportTable.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

ReportTable StockPrintRows::of(const MemoryTable &rows)
{
    // Each pair is the template's name first, then the report column its values come from.
    static const std::pair<QString, QString> kAliases[] = {{u"NameStuff"_s, u"name"_s},
                                                           {u"NameUnit01"_s, u"NmUnit01"_s},
                                                           {u"RemainUnit01"_s, u"ValuesUnit01_InDate"_s},
                                                           {u"AvgFee"_s, u"AvgFee_Float"_s},
                                                           {u"RemainRowFee"_s, u"AllFeeRow"_s}};
    const ReportTable shown = ReportTable::fromMemoryTable(rows);
    QStringList columns = shown.columns();
    QList<int> sources;
    for (const auto &[alias, field] : kAliases) {
        columns << alias;
        // Column names and sources grow in step, so the values appended below line up with their
        // headings.
        sources << shown.columnIndex(field);
    }
    QVector<QVariantList> out;
    out.reserve(shown.rowCount());
    for (int r = 0; r < shown.rowCount(); ++r) {
        QVariantList row;
        // The report's own columns come first and keep their positions; the copies follow in
        // kAliases order.
        for (int c = 0; c < shown.columns().size(); ++c)
            row << shown.value(r, c);
        for (int source : sources)
            row << shown.value(r, source);
        out << row;
    }
    return ReportTable(columns, out);
}
