/*
 * Applies the rules for transfer lines to a memory table, mostly through its current record. The
 * setters fill a side of the current line and post it, the cleaning routines walk the table and
 * move its cursor, and goodsOfBothSides reads by position and leaves the cursor alone. The
 * routines share nothing but the table's cursor and edit state.
 */
#include "goods/transfers/TransferLines.h"

#include "platform/data/MemoryTable.h"

#include <QSet>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

qint64 whole(const MemoryTable &lines, const QString &field)
{
    return MemoryTable::wholeNumberOf(lines.value(field));
}

} // namespace

bool TransferLines::isComplete(const MemoryTable &lines)
{
    return whole(lines, u"Id_Stuff"_s) > 0 && MemoryTable::realNumberOf(lines.value(u"ValueUnit01"_s)) > 0
           && whole(lines, u"Id_Stuff_02"_s) > 0;
}

int TransferLines::removeIncomplete(MemoryTable &lines)
{
    if (!lines.Active())
        return 0;
    // A pending edit is posted first, so that the check sees the values entered last.
    if (lines.state() != MemoryTable::State::Browse)
        lines.Post();
    lines.First();
    while (!lines.Eof()) {
        if (isComplete(lines))
            lines.Next();
        else
            lines.Delete();   // the next line becomes the current one
    }
    return lines.RecordCount();
}

void TransferLines::clearSide(MemoryTable &lines, Side side)
{
    static const QStringList source{u"Id_Stuff"_s,      u"Shakhes"_s,        u"Id_Unit01"_s,      u"Id_Unit02"_s,
                                    u"StuffDesc"_s,     u"NameUnit01"_s,     u"NameUnit02"_s,     u"ValueUnit01"_s,
                                    u"Fee"_s,           u"NowStoreUnit01"_s, u"NowStoreUnit02"_s};
    static const QStringList destination{u"Id_Stuff_02"_s, u"shakhesStuff_02"_s, u"StuffDesc_02"_s,
                                         u"NowStoreUnit01_02"_s, u"NowStoreUnit02_02"_s};
    if (!lines.Active())
        return;
    if (lines.state() != MemoryTable::State::Browse)
        lines.Post();
    const QStringList &fields = side == Side::Source ? source : destination;
    // The walk moves the cursor, so the record number is kept and restored afterwards; record
    // numbers start at 1.
    const int current = lines.RecNo();
    for (lines.First(); !lines.Eof(); lines.Next()) {
        for (const QString &field : fields) {
            // A field the table does not carry is skipped, so the same list serves tables with
            // different columns.
            if (!lines.hasField(field))
                continue;
            // Text is recognised by how the field name begins: StuffDesc_02 becomes an empty
            // string, while Shakhes and the quantities become 0.
            const bool text = field.startsWith(u"StuffDesc"_s) || field.startsWith(u"NameUnit"_s);
            lines.setValue(field, text ? QVariant(QString()) : QVariant(0));
        }
        lines.Post();
    }
    if (current > 0)
        lines.setRecNo(current);
}

QString TransferLines::goodsOfBothSides(const MemoryTable &lines)
{
    QString list;
    QSet<qint64> seen;
    // The columns are looked up once; a negative index marks an absent column and leaves that side
    // out.
    const int fields[] = {lines.fieldIndex(u"Id_Stuff"_s), lines.fieldIndex(u"Id_Stuff_02"_s)};
    for (int pos = 0; pos < lines.RecordCount(); ++pos) {
        for (int field : fields) {
            if (field < 0)
                continue;
            const qint64 goods = MemoryTable::wholeNumberOf(lines.valueAt(pos, field));
            if (goods > 0 && !seen.contains(goods)) {
                seen.insert(goods);
                list += QString::number(goods) + u", "_s;
            }
        }
    }
    return list;
}

void TransferLines::setSource(MemoryTable &lines, const Goods &goods)
{
    lines.setValue(u"Id_Stuff"_s, goods.id);
    lines.setValue(u"Shakhes"_s, goods.code);
    lines.setValue(u"StuffDesc"_s, goods.name);
    lines.setValue(u"NameUnit01"_s, goods.unitName01);
    lines.setValue(u"NameUnit02"_s, goods.unitName02);
    lines.setValue(u"Id_Unit01"_s, goods.unit01);
    lines.setValue(u"Id_Unit02"_s, goods.unit02);
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    lines.setValue(u"Fee"_s, qint64(std::nearbyint(goods.averageCost)));
    lines.setValue(u"NowStoreUnit01"_s, goods.stock01);
    lines.setValue(u"NowStoreUnit02"_s, goods.stock02);
    lines.Post();
}

void TransferLines::setSharedGoods(MemoryTable &lines, const Goods &goods, qint64 sourceStore,
                                   qint64 destinationStore)
{
    lines.setValue(u"IDStore"_s, sourceStore);
    lines.setValue(u"IDStore_02"_s, destinationStore);
    // Both setters post, so the stores are written before them and are part of the first post
    // already.
    setDestination(lines, goods);
    setSource(lines, goods);
}

void TransferLines::setDestination(MemoryTable &lines, const Goods &goods)
{
    lines.setValue(u"Id_Stuff_02"_s, goods.id);
    lines.setValue(u"shakhesStuff_02"_s, goods.code);
    lines.setValue(u"StuffDesc_02"_s, goods.name);
    lines.setValue(u"Id_Unit01_02"_s, goods.unit01);
    lines.setValue(u"Id_Unit02_02"_s, goods.unit02);
    lines.setValue(u"NowStoreUnit01_02"_s, goods.stock01);
    lines.setValue(u"NowStoreUnit02_02"_s, goods.stock02);
    lines.Post();
}

void TransferLines::appendEmpty(MemoryTable &lines)
{
    if (lines.state() != MemoryTable::State::Browse)
        lines.Post();
    lines.Append();
    // The new line is not complete yet: removeIncomplete drops it unless both goods and a quantity
    // are filled in.
    lines.setValue(u"IdMain"_s, 0);
    lines.setValue(u"Id_Unit01"_s, 0);
    lines.setValue(u"Fee"_s, 0);
    lines.Post();
}
