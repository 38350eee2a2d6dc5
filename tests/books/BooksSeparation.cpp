/*
 * Walks at random through separations of goods into parts. step() makes a parts definition, or
 * enters, edits or deletes a separation, and saveAgainUnchanged() stores one again as it stands.
 * New entries, edits and unchanged saves share enter(), which loads the rows, scales the parts,
 * saves, and then updates the book. A definition must exist before a separation can be drawn, and
 * m_entries keeps what was last entered under each header for later edits and deletes to read
 * back.
 */
#include "BooksSeparation.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksLog.h"

#include "database/vocabulary/ProductionCodes.h"
#include "goods/production/BillOfMaterialRows.h"
#include "goods/production/BillOfMaterialSave.h"
#include "goods/production/ConsumedRows.h"
#include "goods/production/MadeStuffRows.h"
#include "goods/production/SeparationParts.h"
#include "goods/production/SeparationSave.h"
#include "hub/documents/DocumentDispatchers.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSeparation = 67022;

// Month and day are padded to two digits, so 3 and 7 give 1403/03/07 and the dates sort as text in
// calendar order. The day stops at 28, which no month lacks.
QString drawDate(BooksDraw &draw)
{
    return u"1403/%1/%2"_s.arg(draw.between(1, 11), 2, 10, QLatin1Char('0'))
        .arg(draw.between(1, 28), 2, 10, QLatin1Char('0'));
}

QString number(double v) { return QString::number(v, 'g', 15); }

} // namespace

// A parts definition splits one goods item into one or two others, each at
// a price the goods picker hands over (0 now and then: the parts then share
// by quantity).
bool BooksSeparation::makeDefinition(BooksCompany &company, BooksDraw &draw, BooksLog &log, QString &failure)
{
    Definition d;
    d.goods = draw.oneOf(company.goods());
    const int count = int(draw.between(1, 2));
    MemoryTable rows;
    rows.load(DataSet(BillOfMaterialRows::fieldNames()));
    BillOfMaterialRows lines(rows);
    QStringList text;
    for (int i = 0; i < count; ++i) {
        const qint64 part = draw.oneOf(company.goods());
        // A draw that hits the goods item itself or a part already taken is skipped, not drawn
        // again, so a definition may end with fewer parts than count, or with none.
        bool taken = part == d.goods;
        for (const auto &p : d.parts)
            taken = taken || p.first == part;
        if (taken)
            continue;
        const double quantity = draw.chance(50) ? double(draw.between(1, 3)) : double(draw.between(1, 7)) / 4.0;
        d.parts << QPair<qint64, double>{part, quantity};
        lines.appendEmptyRow();
        BillOfMaterialRows::PickedGoods picked;
        picked.id = part;
        // The item's place in the goods list picks one of the first two stores, so there must be
        // at least two store keys.
        picked.storeKey = company.storeKeys().at(company.goods().indexOf(part) % 2);
        picked.shakhes = company.goodsIndex(part);
        picked.name = u"قطعه"_s;
        picked.averageCost = draw.chance(20) ? 0 : draw.between(1, 900);
        lines.takePicked(picked);
        rows.setValue(u"ValueUnit01"_s, quantity);
        rows.Post();
        text << u"g%1×%2 at %3"_s.arg(part).arg(quantity).arg(picked.averageCost);
    }
    // Without parts there is nothing to save, and that is no failure: step() comes back here for
    // as long as m_definitions is empty.
    if (d.parts.isEmpty())
        return true;
    BillOfMaterialHeader h;
    // The earliest date drawDate() can give, so no separation is dated before its definition.
    h.date = u"1403/01/01"_s;
    h.productId = d.goods;
    h.productDesc = u"کالای تفکیک"_s;
    if (BillOfMaterialSave(company.ctx(), ProductionCodes::kPartsAnalysis).save(h, rows)
        != BillOfMaterialSave::Outcome::Saved) {
        failure = u"the parts definition did not save: "_s + company.takeMessages().join(u" / "_s);
        return false;
    }
    d.id = h.idMain;
    log.note(u"parts definition %1 splits g%2 into %3"_s.arg(d.id).arg(d.goods).arg(text.join(u", "_s)));
    // Entries hold an index into this list, so definitions are appended and must not be removed or
    // reordered.
    m_definitions << d;
    return true;
}

// As the form does: a new separation takes its definition's parts for one
// separated and scales them to the quantity typed; an edit scales its
// stored parts from the stored quantity.
bool BooksSeparation::enter(BooksCompany &company, BooksBook &book, BooksLog &log, const Entry &e, qint64 editing,
                            QString &failure)
{
    const Definition &def = m_definitions.at(e.definition);
    const auto params = [&](int feeType) {
        return ProcParams{{u"@IdMain_In"_s, editing},
                          {u"@IdMainMaterial4Stuff_In"_s, 0},
                          {u"@DocDate_In"_s, editing != 0 ? QString() : e.date},
                          {u"@ID4Type_AVG"_s, feeType},
                          {u"@YearsID_In"_s, BooksCompany::kYears}};
    };
    MemoryTable made;
    MemoryTable parts;
    made.load(company.ctx().registry->call(company.db(), u"AC_ConfigRowMadeStuff"_s, params(1)));
    parts.load(company.ctx().registry->call(company.db(), u"AC_ConfigRowSubMadeStuff"_s, params(1)));
    SeparationParts rules(parts);
    // The base is the quantity the loaded parts belong to, so it must be set before a new quantity
    // is typed.
    if (editing > 0 && !made.IsEmpty()) {
        made.First();
        rules.setBase(MemoryTable::realNumberOf(made.value(u"ValueUnit01"_s)));
    } else {
        rules.takeDefinition(company.ctx().registry->call(
            company.db(), u"AV_MainRow_Material4Stuff"_s,
            {{u"@IDMain_In"_s, def.id}, {u"@IDStuff4Main_In"_s, 0}, {u"@IDStuff4Row_In"_s, 0},
             {u"@DocDate01"_s, QString()}, {u"@DocDate02"_s, QString()}, {u"@ID4_TypeFee"_s, 1},
             {u"@IDInput_In"_s, 0}, {u"@YearsID_In"_s, BooksCompany::kYears}}));
    }
    // Entering the field with the base and leaving it with the new quantity scales the parts by
    // their ratio: a part stored as 1.5 for 2 separated becomes 2.25 for 3, and an unchanged
    // quantity leaves it at 1.5.
    rules.enterQuantity(number(rules.base()));
    rules.leaveQuantity(number(e.quantity));
    SeparationHeader h;
    h.isNew = editing <= 0;
    h.idMain = editing > 0 ? editing : 0;
    h.date = e.date;
    h.paperNum = u"0"_s;
    h.explanation = u"تفکیک"_s;
    h.goods = def.goods;
    h.definition = def.id;
    h.shakhes = company.goodsIndex(def.goods);
    h.name = u"کالای تفکیک"_s;
    h.quantity = e.quantity;
    const SeparationSave::Outcome outcome = SeparationSave(company.ctx()).save(h, made, parts);
    if (outcome != SeparationSave::Outcome::Saved) {
        failure = u"the separation did not save (%1): "_s.arg(int(outcome)) + company.takeMessages().join(u" / "_s)
                  + u" "_s + company.errors().join(u" / "_s);
        return false;
    }
    // An edit finds its record by the header and keeps it; a new header gets a fresh one. The
    // pointer is used up before anything else is added, since the book's records move as it grows.
    BooksDocument *d = nullptr;
    for (BooksDocument *live : book.live(name()))
        if (live->header == h.idMain)
            d = live;
    if (!d) {
        BooksDocument fresh;
        fresh.area = name();
        fresh.kind = kSeparation;
        fresh.header = h.idMain;
        fresh.headerTable = u"MainMadeStuff"_s;
        fresh.sourceCodes << kSeparation;
        fresh.postsVoucher = false;
        d = &book.add(fresh);
    }
    d->summary = u"%1 g%2 × %3 by definition %4"_s.arg(e.date).arg(def.goods).arg(e.quantity).arg(def.id);
    log.note(u"separation %1: %2"_s.arg(h.idMain).arg(d->summary));
    // Reached after a good save, so a refused edit leaves the previous entry in place.
    m_entries.insert(h.idMain, e);
    return true;
}

// The header must be one that enter() has stored: a header missing from m_entries would read as an
// empty Entry, and so as the first definition's goods.
bool BooksSeparation::remove(BooksCompany &company, qint64 header, QString &failure)
{
    // The list hands the separated goods and its parts to the delete.
    const Definition &def = m_definitions.at(m_entries.value(header).definition);
    // A comma and a space follow each id, the last included: goods 4 with parts 7 and 9 gives "4,
    // 7, 9, ".
    QString goods = QString::number(def.goods) + u", "_s;
    for (const auto &p : def.parts)
        goods += QString::number(p.first) + u", "_s;
    const bool deleted = DocumentDispatchers(company.ctx(), DocumentDispatchOpeners{})
                             .PRO_Del_ComboAllDoc_WithCase(kSeparation, quint32(header), false, 1, true, goods);
    const QStringList boxes = company.takeMessages();
    if (!deleted)
        failure = u"the separation %1 was not deleted: "_s.arg(header) + boxes.join(u" / "_s);
    return deleted;
}

bool BooksSeparation::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    if (m_definitions.isEmpty() || draw.chance(10))
        return makeDefinition(company, draw, log, failure);
    const QList<BooksDocument *> live = book.live(name());
    // One roll decides: 1 to 15 deletes, 16 to 40 edits, and the rest enters a new separation.
    // With nothing live it is a new one whatever the roll.
    const qint64 roll = draw.between(1, 100);
    if (!live.isEmpty() && roll <= 15) {
        BooksDocument &d = *draw.oneOf(live);
        log.note(u"delete separation %1"_s.arg(d.header));
        if (!remove(company, d.header, failure))
            return false;
        d.deleted = true;
        return true;
    }
    Entry e;
    e.date = drawDate(draw);
    e.quantity = draw.chance(50) ? double(draw.between(1, 6)) : double(draw.between(1, 9)) / 4.0;
    if (!live.isEmpty() && roll <= 40) {
        const BooksDocument &d = *draw.oneOf(live);
        e.definition = m_entries.value(d.header).definition;
        if (draw.chance(50))
            e.date = m_entries.value(d.header).date;
        log.note(u"edit separation %1"_s.arg(d.header));
        return enter(company, book, log, e, d.header, failure);
    }
    e.definition = int(draw.between(0, m_definitions.size() - 1));
    log.note(u"new separation"_s);
    return enter(company, book, log, e, 0, failure);
}

// A separation opened shows its stored parts; saved, they are stored again
// as they are and move stock as before.
bool BooksSeparation::saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                         QString &failure)
{
    const QList<BooksDocument *> live = book.live(name());
    if (live.isEmpty())
        return false;
    const BooksDocument &d = *draw.oneOf(live);
    log.note(u"open separation %1 and save it unchanged"_s.arg(d.header));
    // value() hands over a copy, so enter() can replace the entry in m_entries while still reading
    // this one. The true below means that a save was tried; its outcome is in failure.
    enter(company, book, log, m_entries.value(d.header), d.header, failure);
    return true;
}
