/*
 * Changes and stores grid prices directly on the in-memory table. A bulk operation visits the
 * given record numbers, lets PriceOperation work out each new value and posts only real changes.
 * The save gathers the priced rows into one list and hands it to the database in a single call.
 * Both move or reshape the shared table: the first restores the current record, the second leaves
 * the filter cleared.
 */
#include "invoices/pricing/PriceGridRows.h"

#include "platform/data/CompanyConnection.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Screen updates stay off for the walk and come back however it ends.
class QuietRows
{
public:
    explicit QuietRows(MemoryTable &rows) : m_rows(rows) { m_rows.DisableControls(); }
    ~QuietRows() { m_rows.EnableControls(); }

private:
    MemoryTable &m_rows;
};

} // namespace

const QStringList &PriceGridRows::priceFields()
{
    static const QStringList fields{u"Fee01"_s, u"Fee02"_s, u"Fee03"_s, u"Fee04"_s};
    return fields;
}

bool PriceGridRows::isPriceField(const QString &field)
{
    // Case is ignored, so "fee01" counts as a price field too.
    return priceFields().contains(field, Qt::CaseInsensitive);
}

int PriceGridRows::apply(MemoryTable &rows, const QList<int> &recNos, const QString &field, PriceOperation::Kind kind,
                         double number, const QString &basisField)
{
    if (!rows.Active() || recNos.isEmpty())
        return 0;
    const int target = rows.fieldIndex(field);
    const int basis = PriceOperation::usesBasis(kind) ? rows.fieldIndex(basisField) : -1;
    // A missing basis column ends the operation before any row is visited, so no row is worked out
    // from a basis of 0.
    if (target < 0 || (PriceOperation::usesBasis(kind) && basis < 0))
        return 0;
    QuietRows quiet(rows);
    const int current = rows.RecNo();
    int changed = 0;
    try {
        for (int recNo : recNos) {
            rows.setRecNo(recNo);
            const qint64 value = MemoryTable::wholeNumberOf(rows.value(field));
            const qint64 b = basis >= 0 ? MemoryTable::wholeNumberOf(rows.value(basisField)) : 0;
            const std::optional<qint64> next = PriceOperation::apply(kind, value, number, b);
            // No result means the operation does not apply to this row; it is skipped and not
            // counted, like an unchanged value.
            if (!next || *next == value)
                continue;
            rows.setValue(field, *next);
            rows.Post();
            ++changed;
        }
    } catch (...) {
        // A row that failed between setValue and Post is still being edited; its edit is dropped
        // before the cursor goes back.
        if (rows.state() != MemoryTable::State::Browse)
            rows.Cancel();
        rows.setRecNo(current);
        throw;
    }
    rows.setRecNo(current);
    return changed;
}

int PriceGridRows::save(MemoryTable &rows, CompanyConnection &company)
{
    // Posts the row still being edited, so its last typed price is among the values read below.
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    rows.clearFilter();
    if (!rows.Active() || rows.IsEmpty())
        return 0;
    int fields[4];
    for (int i = 0; i < 4; ++i)
        fields[i] = rows.fieldIndex(priceFields().at(i));
    const int goods = rows.fieldIndex(u"Id_Stuff"_s);
    // Rows without any price are left as they are; the rest are written in
    // one call, a store of many thousand goods in one transaction.
    QVariantList priced;
    for (int pos = 0; pos < rows.RecordCount(); ++pos) {
        // Each item holds the goods number first, then the four prices in the order of
        // priceFields().
        QVariantList item{MemoryTable::wholeNumberOf(rows.valueAt(pos, goods))};
        bool any = false;
        for (int i = 0; i < 4; ++i) {
            const qint64 fee = MemoryTable::wholeNumberOf(rows.valueAt(pos, fields[i]));
            item << fee;
            // One positive price sends the whole row: 0, 5000, 0, 0 goes out with its zeros, while
            // 0, 0, 0, 0 is left out.
            any = any || fee > 0;
        }
        if (any)
            priced << QVariant(item);
    }
    if (!priced.isEmpty())
        company.call(u"AA_CreateEdit_FeeStuffList"_s, {{u"@Rows"_s, priced}});
    return int(priced.size());
}
