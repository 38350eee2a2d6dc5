/*
 * Keeps a table of goods with the number of label copies for each, and writes it out as a list of
 * ids. A good already listed has its count raised; a new one is written into the current row, or
 * into an appended one when there is none. Record numbers count from 1 and row positions from 0.
 */
#include "printing/BarcodeLabelList.h"

#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kId = u"Id_Stuff"_s;
const QString kCopies = u"Col2RowRepeat"_s;

qint64 wholeAt(const MemoryTable &rows, int record, int field)
{
    // A column the table lacks reads as 0.
    return field < 0 ? 0 : MemoryTable::wholeNumberOf(rows.rowAt(record).value(field));
}

} // namespace

qint64 BarcodeLabelList::goodsOf(const MemoryTable &rows)
{
    if (rows.RecNo() < 1)
        return 0;
    return MemoryTable::wholeNumberOf(rows.value(kId));
}

void BarcodeLabelList::appendEmpty(MemoryTable &rows)
{
    rows.Append();
    rows.setValue(kId, QVariant());
    rows.setValue(u"shakhes"_s, QVariant());
    rows.setValue(kCopies, QVariant());
    rows.Post();
}

BarcodeLabelList::Added BarcodeLabelList::add(MemoryTable &rows, const Goods &goods)
{
    const int id = rows.fieldIndex(kId);
    for (int pos = 0; pos < rows.RecordCount(); ++pos) {
        if (wholeAt(rows, pos, id) != goods.id)
            continue;
        rows.setRecNo(pos + 1);
        rows.setValue(kCopies, MemoryTable::wholeNumberOf(rows.value(kCopies)) + 1);
        rows.Post();
        // Makes the last row current again, which is where the next new good goes unless the
        // caller moves.
        rows.setRecNo(rows.RecordCount());
        return Added::Raised;
    }
    if (rows.RecNo() < 1)
        appendEmpty(rows);
    rows.setValue(kId, goods.id);
    rows.setValue(u"shakhes"_s, goods.shakhes);
    rows.setValue(u"Name"_s, goods.name);
    rows.setValue(u"Barcode"_s, goods.barcode);
    rows.setValue(kCopies, 1);
    rows.Post();
    return Added::Filled;
}

void BarcodeLabelList::deleteCurrent(MemoryTable &rows)
{
    if (rows.RecNo() >= 1)
        rows.Delete();
    // Deleting the last remaining row leaves an empty one in its place, so there is still a row to
    // fill.
    if (rows.IsEmpty())
        appendEmpty(rows);
}

QString BarcodeLabelList::idList(const MemoryTable &rows)
{
    const int id = rows.fieldIndex(kId);
    const int copies = rows.fieldIndex(kCopies);
    QString out;
    for (int pos = 0; pos < rows.RecordCount(); ++pos) {
        const qint64 goods = wholeAt(rows, pos, id);
        const qint64 count = wholeAt(rows, pos, copies);
        // Empty rows read as id 0 and are left out.
        if (goods <= 0)
            continue;
        const QString entry = QString::number(goods) + u',';
        // Id 12 with 3 copies adds "12,12,12,", comma at the end included; a count of 0 adds
        // nothing.
        for (qint64 i = 0; i < count; ++i)
            out += entry;
    }
    return out;
}
