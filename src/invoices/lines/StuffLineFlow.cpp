/*
 * Puts found goods into the invoice's row table and decides where the cursor ends. run sends a
 * choice down one of three paths, which read the hub's records through currentGoods, fill or count
 * up a row, post it and, unless the row waits for typing, compute it through the hooks. The paths
 * share the table's current row, so a row must be made ready before it is filled and posted before
 * it is computed.
 */
#include "invoices/lines/StuffLineFlow.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint32 kYes = 11;
constexpr int kScaleFeeFactor = 10;

} // namespace

StuffLineFlow::Landing StuffLineFlow::run(const Choice &choice, TouchParent &parent, GridShows shows)
{
    // The scale label is tested first because it comes with selectNewRow set and would otherwise
    // be taken for a single item.
    if (choice.selectNewRow && choice.scaleLabel)
        return scaleLabel(choice);
    if (choice.selectNewRow)
        return oneItem(choice, parent, shows);
    if (choice.ids.isEmpty() || choice.ids.first() < 1)
        return {};
    return severalItems(choice);
}

qint32 StuffLineFlow::parentIdOf(const MemoryTable &rows)
{
    const qint64 id = rows.value(u"id"_s).toLongLong();
    if (id > 0)
        return qint32(id);
    // RecNo counts from 1 and rowIdAt from 0, hence the subtraction. An unsaved row with row id 7
    // gives -7, which cannot clash with a saved id above 0.
    return -qint32(rows.rowIdAt(rows.RecNo() - 1));
}

// Takes the hub's records as they stand, so it must be called after the hook that reads the item.
GoodsLineFill::Goods StuffLineFlow::currentGoods(const Choice &choice) const
{
    GoodsLineFill::Goods g;
    g.main = m_main;
    g.details = m_details;
    g.boothId = choice.booth.BoothID;
    g.boothName = choice.booth.BoothName;
    g.countOrWeight = choice.booth.CountOrWeight_Inp;
    g.fromTouch = choice.fromTouch;
    return g;
}

StuffLineFlow::Landing StuffLineFlow::oneItem(const Choice &choice, TouchParent &parent, GridShows shows)
{
    const int tag = choice.touchTag;
    // Must come before Locate and the row preparation, which move the cursor off the parent row.
    if (tag > 0)
        rememberCurrentParent(tag, parent);
    const GoodsLineFill::Goods goods = currentGoods(choice);
    // Locate moves the cursor to the row that already holds these goods. That row is counted up
    // and keeps its touch tags, since tagTouchRow is not reached.
    if (m_context.autoPlussValued == kYes && m_rows.Locate(u"Id_Stuff"_s, qint64(m_main.IDStuff)))
        return countUp(goods, false);
    if (choice.fromTouch || m_rows.IsEmpty())
        lastRowReadyForGoods();
    GoodsLineFill::fill(m_rows, goods, m_context);
    m_rows.Post();
    if (tag > 0)
        tagTouchRow(tag, parent);
    // A plain picker row is not computed yet, because the user still has to type its serial or
    // quantity.
    if (m_context.autoPlussValued == kYes || goods.boothId > 0 || choice.fromTouch) {
        computeAndMoveOn();
        return {};
    }
    return {LandingCell::afterPick(shows.serial, shows.unit2, m_details.IdUnit02)};
}

// A press on a touch page forgets the parent's name unless it adds a
// child; a parent row under the cursor becomes the remembered parent.
void StuffLineFlow::rememberCurrentParent(int tag, TouchParent &parent)
{
    if (tag != kChildTag)
        parent.name.clear();
    try {
        if (m_rows.IsEmpty() || m_rows.value(u"IDTag4SubGroup"_s).toInt() != kParentTag)
            return;
        const qint64 up = m_rows.value(u"IdRowUp4_SubRow"_s).toLongLong();
        // A negative id stored in the parent row is kept even after the row gets its own id,
        // because children tagged earlier carry that same negative value.
        parent.id = up < 0 ? qint32(up) : parentIdOf(m_rows);
        parent.name = m_rows.value(u"StuffDesc"_s).toString();
    } catch (const std::exception &) {
        // The parent stays as it was.
    }
}

void StuffLineFlow::tagTouchRow(int tag, TouchParent &parent)
{
    try {
        if (tag == kParentTag) {
            parent.id = parentIdOf(m_rows);
            parent.name = m_rows.value(u"StuffDesc"_s).toString();
        }
        m_rows.Edit();
        if (tag == kChildTag && !parent.name.isEmpty()) {
            m_rows.setValue(u"StuffDesc"_s, m_main.Nm4Stuff + u" ("_s + parent.name + u") "_s);
            m_rows.setValue(u"NameRowUp4_SubRow"_s, m_main.Nm4Stuff);
        }
        m_rows.setValue(u"IdRowUp4_SubRow"_s, parent.id);
        m_rows.setValue(u"IDTag4SubGroup"_s, tag);
        m_rows.Post();
    } catch (const std::exception &e) {
        // The goods were posted before the tagging began, so cancelling drops just the tags and
        // takes the table out of edit mode.
        if (m_rows.state() != MemoryTable::State::Browse)
            m_rows.Cancel();
        if (m_hooks.reportTagFailure)
            m_hooks.reportTagFailure(e);
    }
}

StuffLineFlow::Landing StuffLineFlow::severalItems(const Choice &choice)
{
    const int count = qMin(int(choice.ids.size()), kMaxChosen);
    for (int i = 0; i < count; ++i) {
        const qint32 id = choice.ids.at(i);
        // An id below 1 ends the list: 5, 7, 0, 9 brings in goods 5 and 7.
        if (id < 1)
            break;
        // A goods item that cannot be read was reported by the hub; the
        // others still come in.
        if (!m_hooks.readGoods || !m_hooks.readGoods(quint32(id)))
            continue;
        const GoodsLineFill::Goods goods = currentGoods(choice);
        if (m_context.autoPlussValued == kYes && m_rows.Locate(u"Id_Stuff"_s, qint64(m_main.IDStuff))) {
            countUp(goods, m_context.detailTwin);
            continue;
        }
        lastRowReadyForGoods();
        GoodsLineFill::fill(m_rows, goods, m_context);
        m_rows.Post();
        computeAndMoveOn();
    }
    return {};
}

StuffLineFlow::Landing StuffLineFlow::scaleLabel(const Choice &choice)
{
    if (!choice.scaleRows)
        return {};
    DataSet &lines = *choice.scaleRows;
    bool computed = true;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        if (!m_hooks.readScaleGoods || !m_hooks.readScaleGoods(quint32(lines.value(u"StuffID"_s).toLongLong())))
            continue;
        lastRowReadyForGoods();
        GoodsLineFill::Goods goods = currentGoods(choice);
        goods.boothId = 0;
        GoodsLineFill::fill(m_rows, goods, m_context);
        const double weight = lines.value(u"Weight"_s).toDouble();
        // A line without a positive Weight takes its QTY instead. A Uprice of 1500 becomes a Fee
        // of 15000.
        m_rows.setValue(u"ValueUnit01"_s, weight > 0 ? weight : lines.value(u"QTY"_s).toDouble());
        m_rows.setValue(u"Fee"_s, double(lines.value(u"Uprice"_s).toLongLong()) * kScaleFeeFactor);
        m_rows.setValue(u"IDBooth"_s, lines.value(u"IDBooth"_s).toLongLong());
        m_rows.setValue(u"BoothName"_s, lines.value(u"BoothName"_s).toString());
        m_rows.Post();
        // Keeps the result of the latest computed line, which alone decides whether
        // go2FinalWorkRow runs after the loop; a missing hook counts as success.
        computed = !m_hooks.calculateRow || m_hooks.calculateRow();
        m_rows.Last();
    }
    if (computed)
        go2FinalWorkRow();
    return {};
}

StuffLineFlow::Landing StuffLineFlow::countUp(const GoodsLineFill::Goods &goods, bool withTax)
{
    GoodsLineFill::countUp(m_rows, goods, m_context, withTax);
    m_rows.Post();
    computeAndMoveOn();
    return {};
}

// Leaves the cursor on a row to fill: an empty last row is used again, and a new one is asked for
// when the last row holds goods.
void StuffLineFlow::lastRowReadyForGoods()
{
    if (m_rows.IsEmpty()) {
        if (m_hooks.addNullRow)
            m_hooks.addNullRow();
        return;
    }
    m_rows.Last();
    if (m_rows.value(u"Id_Stuff"_s).toLongLong() > 0 && m_hooks.addNullRow)
        m_hooks.addNullRow();
}

// A row whose total came out negative stays where it is; the computation
// has said why.
void StuffLineFlow::computeAndMoveOn()
{
    if (!m_hooks.calculateRow || m_hooks.calculateRow())
        go2FinalWorkRow();
    m_rows.Last();
}

void StuffLineFlow::go2FinalWorkRow()
{
    if (m_rows.IsEmpty() || m_rows.RecNo() >= m_rows.RecordCount()) {
        m_rows.Last();
        // The last row gets a successor when it holds goods, so repeated calls do not pile up
        // empty rows.
        if ((m_rows.IsEmpty() || m_rows.value(u"Id_Stuff"_s).toLongLong() > 0) && m_hooks.addNullRow)
            m_hooks.addNullRow();
        return;
    }
    m_rows.Next();
}
