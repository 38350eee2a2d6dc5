/*
 * Plays production work as the draw decides: it makes bills of material, enters productions from
 * bills or without one, edits them and deletes them. step picks one action, enter or enterReceipt
 * builds the rows and saves them, and record puts the saved production into the book. m_entries
 * refers to m_bills by index, so bills are only ever appended. A header found in m_receipts is a
 * production without a bill, and that decides which way it is edited or saved again. m_books holds
 * the state of the other documents at each save, from which saveAgainUnchanged picks the
 * productions it may repeat.
 */
#include "BooksProduction.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksLog.h"
#include "BooksStockReference.h"

#include "goods/production/BillOfMaterialRows.h"
#include "goods/production/BillOfMaterialSave.h"
#include "goods/production/ConsumedRows.h"
#include "goods/production/MadeStuffNoFormolSave.h"
#include "goods/production/MadeStuffRows.h"
#include "goods/production/MadeStuffSave.h"
#include "hub/documents/DocumentDispatchers.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// One number serves as the document's kind and source code in the book and as the first argument
// of the delete, so the three cannot drift apart.
constexpr int kProduction = 67002;

// Days stop at 28, so every drawn day exists in every month. Padding to two digits keeps the texts
// in date order: month 3 and day 7 give 1403/03/07.
QString drawDate(BooksDraw &draw)
{
    return u"1403/%1/%2"_s.arg(draw.between(1, 11), 2, 10, QLatin1Char('0'))
        .arg(draw.between(1, 28), 2, 10, QLatin1Char('0'));
}

} // namespace

// A bill makes one goods item of one or two others.
bool BooksProduction::makeBill(BooksCompany &company, BooksDraw &draw, BooksLog &log, QString &failure)
{
    Bill b;
    b.product = draw.oneOf(company.goods());
    const int count = int(draw.between(1, 2));
    // A component that is the product itself or is already in the bill is skipped and not drawn
    // again, so a count of 2 can end with one component or none.
    for (int i = 0; i < count; ++i) {
        qint64 component = draw.oneOf(company.goods());
        bool taken = component == b.product;
        for (const auto &c : b.components)
            taken = taken || c.first == component;
        // Half of the quantities are whole, from 1 to 4; the others are quarters from 0.25 to
        // 1.75, which a double holds exactly.
        if (!taken)
            b.components << QPair<qint64, double>{component, draw.chance(50) ? double(draw.between(1, 4))
                                                                              : double(draw.between(1, 7)) / 4.0};
    }
    // Nothing was saved, yet the step counts as done. While there are fewer than two bills, step
    // simply comes back here.
    if (b.components.isEmpty())
        return true;
    MemoryTable rows;
    // The empty set gives the table its columns before the first row is appended.
    rows.load(DataSet(BillOfMaterialRows::fieldNames()));
    BillOfMaterialRows bill(rows);
    for (const auto &[goods, quantity] : b.components) {
        bill.appendEmptyRow();
        BillOfMaterialRows::PickedGoods picked;
        picked.id = goods;
        // A goods item's place in the company's list fixes its store: the one at index 3 goes to
        // the store at index 1. enter and enterReceipt use the same rule, so an item stays with
        // one store throughout. It needs goods taken from that list, since indexOf gives -1 for
        // others.
        picked.storeKey = company.storeKeys().at(company.goods().indexOf(goods) % 2);
        picked.shakhes = company.goodsIndex(goods);
        picked.name = u"کالا"_s;
        bill.takePicked(picked);
        rows.setValue(u"ValueUnit01"_s, quantity);
        rows.Post();
    }
    BillOfMaterialHeader h;
    h.date = u"1403/01/01"_s;
    h.productId = b.product;
    h.productDesc = u"کالای ساخته"_s;
    if (BillOfMaterialSave(company.ctx()).save(h, rows) != BillOfMaterialSave::Outcome::Saved) {
        failure = u"the bill of material did not save: "_s + company.takeMessages().join(u" / "_s);
        return false;
    }
    // The id is read back from the header after the save.
    b.id = h.idMain;
    QStringList text;
    for (const auto &[goods, quantity] : b.components)
        text << u"g%1×%2"_s.arg(goods).arg(quantity);
    log.note(u"bill %1 makes g%2 of %3"_s.arg(b.id).arg(b.product).arg(text.join(u", "_s)));
    // Added only once saved, so every index into m_bills stands for a stored bill.
    m_bills << b;
    return true;
}

// An editing of 0 enters a new production, and a header id replaces the rows of that one. made
// pairs an index into m_bills with the quantity to make. Until the save nothing but the table in
// memory is touched, so the early return for an unlisted bill leaves the book as it was.
bool BooksProduction::enter(BooksCompany &company, BooksBook &book, BooksLog &log, const QString &date,
                            const QList<QPair<int, double>> &made, qint64 editing, QString &failure)
{
    MemoryTable rows;
    if (editing > 0) {
        // An edit loads the stored rows and deletes them from the front until none is left, then
        // enters the new ones as a new production would.
        rows.load(company.ctx().registry->call(company.db(), u"AC_ConfigRowMadeStuff"_s, {{u"@IdMain_In"_s, editing}}));
        while (!rows.IsEmpty()) {
            rows.First();
            rows.Delete();
        }
    } else {
        rows.load(DataSet(MadeStuffRows::fieldNames()));
    }
    MadeStuffRows madeRows(rows);
    QStringList text;
    for (const auto &[index, quantity] : made) {
        const Bill &b = m_bills.at(index);
        // The bill picker hands over the bill's cost at the average as of
        // the production's date.
        const DataSet head = company.ctx().registry->call(
            company.db(), u"AV_MainMaterial4Stuff"_s,
            {{u"@IDMain_In"_s, b.id}, {u"@IDStuff_In"_s, 0}, {u"@DocDate01"_s, QString()}, {u"@DocDate02"_s, date},
             {u"@IDInput_In"_s, 67001}, {u"@YearsID_In"_s, BooksCompany::kYears}, {u"@TS4AvgFee_In"_s, 1}});
        if (head.allRows().isEmpty()) {
            failure = u"the bill %1 is not listed"_s.arg(b.id);
            return false;
        }
        MadeStuffRows::PickedBill picked;
        picked.bill = b.id;
        picked.stuff = b.product;
        picked.shakhes = company.goodsIndex(b.product);
        picked.name = u"کالای ساخته"_s;
        picked.fee = head.value(u"Fee"_s).toDouble();
        picked.storeKey = company.storeKeys().at(company.goods().indexOf(b.product) % 2);
        madeRows.appendEmptyRow();
        madeRows.takePicked(picked);
        rows.setValue(u"ValueUnit01"_s, quantity);
        rows.Post();
        text << u"bill %1 × %2 at %3"_s.arg(b.id).arg(quantity).arg(picked.fee, 0, 'f', 4);
    }
    MadeStuffHeader h;
    h.isNew = editing <= 0;
    h.idMain = editing > 0 ? editing : 0;
    h.date = date;
    h.explanation = u"تولید"_s;
    const MadeStuffSave::Outcome outcome = MadeStuffSave(company.ctx()).save(h, rows);
    if (outcome != MadeStuffSave::Outcome::Saved) {
        failure = u"the production did not save (%1): "_s.arg(int(outcome)) + company.takeMessages().join(u" / "_s)
                  + u" "_s + company.errors().join(u" / "_s);
        return false;
    }
    // The header id is taken after the save, because a new production goes in with 0.
    record(company, book, log, h.idMain, date + u" "_s + text.join(u"; "_s));
    // An edited production gets its list replaced and a new one is appended, so each header has
    // one entry. goodsOf relies on that to name what the production makes now and not what it made
    // before the edit.
    for (auto &entry : m_entries)
        if (entry.first == h.idMain) {
            entry.second = made;
            return true;
        }
    m_entries.append({h.idMain, made});
    return true;
}

// A production posts what its made rows came in at, one pair a row: the
// goods-made account debited, the stock account credited (a row below zero
// the other way round, so a production whose rows differ in sign has both
// sides on each account).
void BooksProduction::record(BooksCompany &company, BooksBook &book, BooksLog &log, qint64 header,
                             const QString &summary)
{
    // An edit finds its document in the book and changes only the summary; a new production finds
    // none and is added with its accounts.
    BooksDocument *d = nullptr;
    for (BooksDocument *live : book.live(name()))
        if (live->header == header)
            d = live;
    if (!d) {
        BooksDocument fresh;
        fresh.area = name();
        fresh.kind = kProduction;
        fresh.header = header;
        fresh.headerTable = u"MainMadeStuff"_s;
        fresh.sourceCodes << kProduction;
        fresh.stockPostings << BooksStockPosting{company.madeAccount(), 0, true}
                            << BooksStockPosting{company.stockAccount(), 0, false};
        // add hands back a reference, and d points to that and not to the local fresh, which is
        // gone at the end of the block.
        d = &book.add(fresh);
    }
    d->summary = summary;
    // Taken anew at every save, which brings this production level with all the others. Its own
    // entry is left out, so the summary just written does not matter.
    m_books.insert(header, fingerprint(book, header));
    log.note(u"production %1: %2"_s.arg(header).arg(summary));
}

// Works like enter, but with typed consumed goods in place of bills: each one comes in at its
// average as of the date, and the production makes a single goods item.
bool BooksProduction::enterReceipt(BooksCompany &company, BooksBook &book, BooksLog &log, const QString &date,
                                   const Receipt &r, qint64 editing, QString &failure)
{
    // The goods picker hands over each consumed item's average as of the date.
    const BooksStockReference before(company.db(), book, BooksCompany::kYears, date, 0);
    MemoryTable made;
    MemoryTable consumed;
    if (editing > 0) {
        made.load(company.ctx().registry->call(company.db(), u"AC_ConfigRowMadeStuff"_s, {{u"@IdMain_In"_s, editing}}));
        consumed.load(
            company.ctx().registry->call(company.db(), u"AC_ConfigRowSubMadeStuff"_s, {{u"@IdMain_In"_s, editing}}));
        // Only the consumed rows are cleared. The made row stays as loaded, and its goods, store
        // and quantity go to the save in receipt.
        while (!consumed.IsEmpty()) {
            consumed.First();
            consumed.Delete();
        }
    } else {
        made.load(DataSet(MadeStuffRows::fieldNames()));
        consumed.load(DataSet(ConsumedRows::fieldNames()));
    }
    ConsumedRows rows(consumed);
    QStringList text;
    for (const auto &[goods, quantity] : r.consumed) {
        rows.appendEmptyRow();
        ConsumedRows::PickedGoods picked;
        picked.id = goods;
        picked.shakhes = company.goodsIndex(goods);
        picked.name = u"کالا"_s;
        picked.averageCost = before.averageOf(goods);
        rows.takePicked(picked);
        consumed.setValue(u"ValueUnit01"_s, quantity);
        consumed.Post();
        // computeRow runs once the quantity is in the row, and rollUp after the last row, so that
        // both work on the figures entered here.
        rows.computeRow();
        text << u"g%1×%2 at %3"_s.arg(goods).arg(quantity).arg(picked.averageCost, 0, 'f', 4);
    }
    rows.rollUp();
    const MadeGoodsReceipt receipt{r.made, u"کالای ساخته"_s, QString(),
                                   company.storeKeys().at(company.goods().indexOf(r.made) % 2), r.quantity};
    MadeStuffHeader h;
    h.isNew = editing <= 0;
    h.idMain = editing > 0 ? editing : 0;
    // An edit passes on the voucher that the production already has; a new one keeps the header's
    // default.
    if (editing > 0)
        h.voucherId = company.db()
                          .scalar(u"SELECT ID_Doc FROM MainMadeStuff WHERE id = :h"_s, {{u"h"_s, editing}})
                          .toLongLong();
    h.date = date;
    h.explanation = u"تولید بدون فرمول"_s;
    const MadeStuffNoFormolSave::Outcome outcome = MadeStuffNoFormolSave(company.ctx()).save(h, receipt, made, consumed);
    if (outcome != MadeStuffNoFormolSave::Outcome::Saved) {
        failure = u"the production without a bill did not save (%1): "_s.arg(int(outcome))
                  + company.takeMessages().join(u" / "_s) + u" "_s + company.errors().join(u" / "_s);
        return false;
    }
    record(company, book, log, h.idMain,
           date + u" g%1 × %2 of "_s.arg(r.made).arg(r.quantity) + text.join(u"; "_s) + u" (no bill)"_s);
    // Replaces the receipt of an edited production. saveReceiptAgain takes the made quantity from
    // here, so it has to follow every successful save.
    m_receipts.insert(h.idMain, r);
    return true;
}

// Every other document of the book as it stands.
QString BooksProduction::fingerprint(const BooksBook &book, qint64 header)
{
    // A document that is added, deleted or saved with another summary changes this text. The area
    // is compared along with the header, because another area's document may have the same id. The
    // literal must match name(), which a static method cannot call.
    QStringList out;
    for (const BooksDocument &d : book.documents())
        if (d.area != QStringLiteral("production") || d.header != header)
            out << d.area + QString::number(d.header) + d.summary + (d.deleted ? u"-"_s : u"+"_s);
    return out.join(u'|');
}

// The made goods and the components of a production, as its list hands
// them to the delete.
QString BooksProduction::goodsOf(qint64 header) const
{
    // A production is either in m_entries or in m_receipts, so only one of the two parts below
    // adds anything.
    QList<qint64> goods;
    for (const auto &entry : m_entries)
        if (entry.first == header)
            for (const auto &[index, quantity] : entry.second) {
                goods << m_bills.at(index).product;
                for (const auto &c : m_bills.at(index).components)
                    goods << c.first;
            }
    if (m_receipts.contains(header)) {
        goods << m_receipts.value(header).made;
        for (const auto &c : m_receipts.value(header).consumed)
            goods << c.first;
    }
    QString out;
    // Each id is kept once, where it first appears, and is followed by a comma and a space, the
    // last one too. A bill making 5 of 2 and 7 and another making 2 of 5 gather 5, 2, 7, 2, 5 and
    // give "5, 2, 7, ".
    QList<qint64> seen;
    for (qint64 g : goods)
        if (!seen.contains(g)) {
            seen << g;
            out += QString::number(g) + u", "_s;
        }
    return out;
}

bool BooksProduction::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    // No production is drawn before there are two bills; after that, one step in ten goes to
    // another bill.
    if (m_bills.size() < 2 || draw.chance(10))
        return makeBill(company, draw, log, failure);
    const QList<BooksDocument *> live = book.live(name());
    // One roll decides for both kinds of production: up to 15 deletes, 16 to 35 edits and the rest
    // enters a new one. With no live production, or none of the drawn kind to edit, a low roll
    // enters a new one instead.
    const qint64 roll = draw.between(1, 100);
    if (!live.isEmpty() && roll <= 15) {
        BooksDocument &d = *draw.oneOf(live);
        log.note(u"delete production %1"_s.arg(d.header));
        const bool deleted = DocumentDispatchers(company.ctx(), DocumentDispatchOpeners{})
                                 .PRO_Del_ComboAllDoc_WithCase(kProduction, quint32(d.header), false, 1, true,
                                                               goodsOf(d.header));
        // Taken on success as well, so that these texts do not turn up in the message of a later
        // failure.
        const QStringList boxes = company.takeMessages();
        if (!deleted) {
            failure = u"the production %1 was not deleted: "_s.arg(d.header) + boxes.join(u" / "_s);
            return false;
        }
        // The document stays in the book with only its flag changed. fingerprint shows the flag,
        // so productions saved before this deletion are no longer saved again unchanged.
        d.deleted = true;
        return true;
    }
    if (draw.chance(35)) {
        Receipt r;
        r.made = draw.oneOf(company.goods());
        r.quantity = draw.quantity();
        const int consumed = int(draw.between(1, 2));
        for (int i = 0; i < consumed; ++i) {
            const qint64 goods = draw.oneOf(company.goods());
            bool taken = goods == r.made;
            for (const auto &c : r.consumed)
                taken = taken || c.first == goods;
            if (!taken)
                r.consumed << QPair<qint64, double>{goods, draw.quantity()};
        }
        // Every drawn item was the made one or a repeat, so the step ends without entering
        // anything.
        if (r.consumed.isEmpty())
            return true;
        const QString date = drawDate(draw);
        QList<BooksDocument *> receipts;
        for (BooksDocument *d : live)
            if (m_receipts.contains(d->header))
                receipts << d;
        if (!receipts.isEmpty() && roll <= 35) {
            BooksDocument &d = *draw.oneOf(receipts);
            log.note(u"edit production %1"_s.arg(d.header));
            r.made = m_receipts.value(d.header).made;
            return enterReceipt(company, book, log, date, r, d.header, failure);
        }
        log.note(u"new production without a bill"_s);
        return enterReceipt(company, book, log, date, r, 0, failure);
    }
    QList<QPair<int, double>> made;
    const int count = int(draw.between(1, 2));
    // The first index drawn is always kept, so made is never empty; a repeated bill only shortens
    // it to one row.
    for (int i = 0; i < count; ++i) {
        const int index = int(draw.between(0, m_bills.size() - 1));
        bool taken = false;
        for (const auto &m : made)
            taken = taken || m.first == index;
        if (!taken)
            made << QPair<int, double>{index, draw.quantity()};
    }
    const QString date = drawDate(draw);
    // Only productions made from bills may be edited here, since enter would give a production
    // without a bill the wrong kind of rows.
    QList<BooksDocument *> byBill;
    for (BooksDocument *d : live)
        if (!m_receipts.contains(d->header))
            byBill << d;
    if (!byBill.isEmpty() && roll <= 35) {
        BooksDocument &d = *draw.oneOf(byBill);
        log.note(u"edit production %1"_s.arg(d.header));
        return enter(company, book, log, date, made, d.header, failure);
    }
    log.note(u"new production"_s);
    return enter(company, book, log, date, made, 0, failure);
}

// A production saved again derives its components anew at the average as of
// its date as the books now stand: a document saved since may change what it
// consumes. Only a production saved after every other document's last change
// is saved again unchanged.
bool BooksProduction::saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                         QString &failure)
{
    // If production 7 is saved and then production 8, the text for 7 now also holds 8 and no
    // longer matches, so 7 drops out until it is saved again.
    QList<BooksDocument *> live;
    for (BooksDocument *d : book.live(name()))
        if (m_books.value(d->header) == fingerprint(book, d->header))
            live << d;
    // False means that there was nothing to save again, which is not a failure.
    if (live.isEmpty())
        return false;
    BooksDocument &d = *draw.oneOf(live);
    log.note(u"open production %1 and save it unchanged"_s.arg(d.header));
    if (m_receipts.contains(d.header))
        return saveReceiptAgain(company, d.header, failure);
    MemoryTable rows;
    // The rows go to the save just as they were loaded, without picking a bill again, and the
    // voucher and date come from the stored header.
    rows.load(company.ctx().registry->call(company.db(), u"AC_ConfigRowMadeStuff"_s, {{u"@IdMain_In"_s, d.header}}));
    MadeStuffHeader h;
    h.isNew = false;
    h.idMain = d.header;
    h.voucherId = company.db()
                      .scalar(u"SELECT ID_Doc FROM MainMadeStuff WHERE id = :h"_s, {{u"h"_s, d.header}})
                      .toLongLong();
    h.date = company.db().scalar(u"SELECT DocDate FROM MainMadeStuff WHERE id = :h"_s, {{u"h"_s, d.header}}).toString();
    h.explanation = u"تولید"_s;
    if (MadeStuffSave(company.ctx()).save(h, rows) != MadeStuffSave::Outcome::Saved)
        failure = u"the unchanged production %1 did not save again: "_s.arg(d.header)
                  + company.takeMessages().join(u" / "_s);
    // True means that a save was tried; whether it failed is told by the text in failure alone.
    return true;
}

// A production without a bill opened shows its made row and its consumed
// rows as stored; saved, they are stored again as they are.
bool BooksProduction::saveReceiptAgain(BooksCompany &company, qint64 header, QString &failure)
{
    MemoryTable made;
    made.load(company.ctx().registry->call(company.db(), u"AC_ConfigRowMadeStuff"_s, {{u"@IdMain_In"_s, header}}));
    MemoryTable consumed;
    consumed.load(company.ctx().registry->call(company.db(), u"AC_ConfigRowSubMadeStuff"_s, {{u"@IdMain_In"_s, header}}));
    // computeRow is not called, so no row is worked out from a new average; the rows are only
    // rolled up before the save, as in enterReceipt.
    ConsumedRows(consumed).rollUp();
    // The subscript would insert an empty receipt for an unknown header, so the caller checks
    // contains first.
    const Receipt &r = m_receipts[header];
    const MadeGoodsReceipt receipt{r.made, u"کالای ساخته"_s, QString(),
                                   company.storeKeys().at(company.goods().indexOf(r.made) % 2), r.quantity};
    MadeStuffHeader h;
    h.isNew = false;
    h.idMain = header;
    h.voucherId = company.db()
                      .scalar(u"SELECT ID_Doc FROM MainMadeStuff WHERE id = :h"_s, {{u"h"_s, header}})
                      .toLongLong();
    h.date = company.db().scalar(u"SELECT DocDate FROM MainMadeStuff WHERE id = :h"_s, {{u"h"_s, header}}).toString();
    h.explanation = u"تولید بدون فرمول"_s;
    // As in saveAgainUnchanged, a failed save is told through failure and the method still returns
    // true.
    if (MadeStuffNoFormolSave(company.ctx()).save(h, receipt, made, consumed) != MadeStuffNoFormolSave::Outcome::Saved)
        failure = u"the unchanged production %1 did not save again: "_s.arg(header)
                  + company.takeMessages().join(u" / "_s);
    return true;
}
