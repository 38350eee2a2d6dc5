/*
 * Turns a search key into a column name and builds from it the row filter and the descending sort
 * that the picker applies to its table. A key without a column, or a column the rows lack, gives
 * an empty filter and an empty sort.
 */
#include "invoices/picker/InvoicePickerSearch.h"

using namespace Qt::Literals::StringLiterals;

QString InvoicePickerSearch::fieldOf(int key)
{
    switch (key) {
    case kId:
        return u"Id_WokInput"_s;
    case kPaper:
        return u"PaperNum"_s;
    case kDate:
        return u"DocDate"_s;
    case kName:
        return u"NameAcc"_s;
    case kAmount:
        return u"FeePure"_s;
    default:
        return {};
    }
}

int InvoicePickerSearch::restored(int key)
{
    return fieldOf(key).isEmpty() ? kId : key;
}

MemoryTable::RowPredicate InvoicePickerSearch::predicate(const MemoryTable &rows, const QString &text, int key)
{
    const QString typed = text.trimmed();
    const int field = rows.fieldIndex(fieldOf(key));
    if (typed.isEmpty() || field < 0)
        return {};
    if (key == kId || key == kAmount) {
        bool ok = false;
        // The whole text must convert: "45" finds 45 but not 450, while "45a" gives no filter at
        // all.
        const qint64 wanted = typed.toLongLong(&ok);
        if (!ok || wanted <= 0)
            return {};
        // Captured by value, because the table runs the filter after this call has returned.
        return [field, wanted](const MemoryTable &table, int record) {
            return table.recordWhole(record, field) == wanted;
        };
    }
    const QString sought = typed.toCaseFolded();
    return [field, sought](const MemoryTable &table, int record) {
        return table.recordText(record, field).contains(sought);
    };
}

QList<MemoryTable::SortKey> InvoicePickerSearch::sortOf(const MemoryTable &rows, int key)
{
    const int field = rows.fieldIndex(fieldOf(key));
    if (field < 0)
        return {};
    return {{field, Qt::DescendingOrder}};
}

void InvoicePickerSearch::loadLatestFirst(MemoryTable &rows, const DataSet &list)
{
    rows.sortBy({});
    rows.load(list);
    // Needs the loaded rows, since the column index is looked up in them.
    rows.sortBy(sortOf(rows, kDate));
    rows.First();
}
