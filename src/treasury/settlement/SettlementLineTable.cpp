/*
 * Copies settlement lines into the memory table behind a grid and brings the typed values back.
 * Rows and lines are matched by position alone, so the list must not be reordered or changed
 * between show and store without showing it again. show and load replace the table's rows, so
 * anything typed has to be stored first.
 */
#include "treasury/settlement/SettlementLineTable.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

// The order is binding: show lists each row's values and the typed empty row in this same order.
const QStringList kFields{u"WorkDate"_s,    u"Shakhes"_s,       u"AccDesc"_s,      u"ChekNumber"_s,
                          u"ChekAccNumber"_s, u"Fee"_s,         u"Explanation"_s,  u"ShakhesAcc_Main"_s,
                          u"AccDesc_Main"_s, u"Id_Status"_s,    u"Str_Status"_s,   u"DateLastWork"_s,
                          u"NameTafsili"_s};

} // namespace

void SettlementLineTable::show(MemoryTable &table, const QList<SettlementLine> &lines)
{
    QVector<QVariantList> rows;
    rows.reserve(lines.size());
    for (const SettlementLine &l : lines)
        rows << QVariantList{l.WorkDate,     l.Shakhes,          l.AccDesc,      l.ChekNumber,
                             l.ChekAccNumber, l.Fee,             l.Explanation,  l.ShakhesAcc_Main,
                             l.AccDesc_Main, qint64(l.Id_Status), l.Str_Status, l.DateLastWork,
                             l.NameTafsili};
    load(table, kFields, rows,
         {QString(), qint64(0), QString(), QString(), QString(), qint64(0), QString(), qint64(0), QString(),
          qint64(0), QString(), QString(), QString()});
}

void SettlementLineTable::load(MemoryTable &table, const QStringList &fields, const QVector<QVariantList> &rows,
                               const QVariantList &emptyRow)
{
    if (rows.isEmpty()) {
        // Loading a typed row and then deleting it leaves an empty table that still knows its
        // field types.
        table.load(DataSet(fields, {emptyRow}));
        table.First();
        table.Delete();
        return;
    }
    // Read before the load replaces the rows. The place is then clamped: from row 5 with 3 rows
    // loaded, the cursor goes to row 3.
    const int current = table.Active() ? table.RecNo() : 1;
    table.load(DataSet(fields, rows));
    table.setRecNo(qBound(1, current, int(rows.size())));
}

bool SettlementLineTable::postPending(MemoryTable &table)
{
    try {
        if (table.state() == MemoryTable::State::Edit || table.state() == MemoryTable::State::Insert)
            table.Post();
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

bool SettlementLineTable::store(MemoryTable &table, QList<SettlementLine> &lines)
{
    // A table never opened holds no edits, so there is nothing to copy and that is no failure.
    if (!table.Active())
        return true;
    // Posting comes first, as a refused value must stop the copy before any line is changed.
    if (!postPending(table))
        return false;
    // The shorter of the two bounds the loop, so a mismatch in length cannot index past either.
    const int count = qMin(int(lines.size()), table.RecordCount());
    const auto at = [&table](int row, const QString &field) { return table.valueAt(row, table.fieldIndex(field)); };
    for (int i = 0; i < count; ++i) {
        // Account ids, index numbers and statuses are not copied back, so the line keeps its own.
        SettlementLine &l = lines[i];
        l.WorkDate = at(i, u"WorkDate"_s).toString();
        l.AccDesc = at(i, u"AccDesc"_s).toString();
        l.ChekNumber = at(i, u"ChekNumber"_s).toString();
        l.ChekAccNumber = at(i, u"ChekAccNumber"_s).toString();
        l.Fee = MemoryTable::wholeNumberOf(at(i, u"Fee"_s));
        l.Explanation = at(i, u"Explanation"_s).toString();
        l.AccDesc_Main = at(i, u"AccDesc_Main"_s).toString();
    }
    return true;
}
