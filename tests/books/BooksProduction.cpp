#include "BooksProduction.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksLog.h"

#include "goods/production/BillOfMaterialRows.h"
#include "goods/production/BillOfMaterialSave.h"
#include "goods/production/MadeStuffRows.h"
#include "goods/production/MadeStuffSave.h"
#include "hub/documents/DocumentDispatchers.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kProduction = 67002;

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
    for (int i = 0; i < count; ++i) {
        qint64 component = draw.oneOf(company.goods());
        bool taken = component == b.product;
        for (const auto &c : b.components)
            taken = taken || c.first == component;
        if (!taken)
            b.components << QPair<qint64, double>{component, draw.chance(50) ? double(draw.between(1, 4))
                                                                              : double(draw.between(1, 7)) / 4.0};
    }
    if (b.components.isEmpty())
        return true;
    MemoryTable rows;
    rows.load(DataSet(BillOfMaterialRows::fieldNames()));
    BillOfMaterialRows bill(rows);
    for (const auto &[goods, quantity] : b.components) {
        bill.appendEmptyRow();
        BillOfMaterialRows::PickedGoods picked;
        picked.id = goods;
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
    b.id = h.idMain;
    QStringList text;
    for (const auto &[goods, quantity] : b.components)
        text << u"g%1×%2"_s.arg(goods).arg(quantity);
    log.note(u"bill %1 makes g%2 of %3"_s.arg(b.id).arg(b.product).arg(text.join(u", "_s)));
    m_bills << b;
    return true;
}

bool BooksProduction::enter(BooksCompany &company, BooksBook &book, BooksLog &log, const QString &date,
                            const QList<QPair<int, double>> &made, qint64 editing, QString &failure)
{
    MemoryTable rows;
    if (editing > 0) {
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
    BooksDocument *d = nullptr;
    for (BooksDocument *live : book.live(name()))
        if (live->header == h.idMain)
            d = live;
    if (!d) {
        BooksDocument fresh;
        fresh.area = name();
        fresh.kind = kProduction;
        fresh.header = h.idMain;
        fresh.headerTable = u"MainMadeStuff"_s;
        fresh.sourceCodes << kProduction;
        fresh.postsVoucher = false;
        d = &book.add(fresh);
    }
    d->summary = date + u" "_s + text.join(u"; "_s);
    m_books.insert(h.idMain, fingerprint(book, h.idMain));
    log.note(u"production %1: %2"_s.arg(h.idMain).arg(d->summary));
    for (auto &entry : m_entries)
        if (entry.first == h.idMain) {
            entry.second = made;
            return true;
        }
    m_entries.append({h.idMain, made});
    return true;
}

// Every other document of the book as it stands.
QString BooksProduction::fingerprint(const BooksBook &book, qint64 header)
{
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
    QList<qint64> goods;
    for (const auto &entry : m_entries)
        if (entry.first == header)
            for (const auto &[index, quantity] : entry.second) {
                goods << m_bills.at(index).product;
                for (const auto &c : m_bills.at(index).components)
                    goods << c.first;
            }
    QString out;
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
    if (m_bills.size() < 2 || draw.chance(10))
        return makeBill(company, draw, log, failure);
    const QList<BooksDocument *> live = book.live(name());
    const qint64 roll = draw.between(1, 100);
    if (!live.isEmpty() && roll <= 15) {
        BooksDocument &d = *draw.oneOf(live);
        log.note(u"delete production %1"_s.arg(d.header));
        const bool deleted = DocumentDispatchers(company.ctx(), DocumentDispatchOpeners{})
                                 .PRO_Del_ComboAllDoc_WithCase(kProduction, quint32(d.header), false, 1, true,
                                                               goodsOf(d.header));
        const QStringList boxes = company.takeMessages();
        if (!deleted) {
            failure = u"the production %1 was not deleted: "_s.arg(d.header) + boxes.join(u" / "_s);
            return false;
        }
        d.deleted = true;
        return true;
    }
    QList<QPair<int, double>> made;
    const int count = int(draw.between(1, 2));
    for (int i = 0; i < count; ++i) {
        const int index = int(draw.between(0, m_bills.size() - 1));
        bool taken = false;
        for (const auto &m : made)
            taken = taken || m.first == index;
        if (!taken)
            made << QPair<int, double>{index, draw.quantity()};
    }
    const QString date = drawDate(draw);
    if (!live.isEmpty() && roll <= 35) {
        BooksDocument &d = *draw.oneOf(live);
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
    QList<BooksDocument *> live;
    for (BooksDocument *d : book.live(name()))
        if (m_books.value(d->header) == fingerprint(book, d->header))
            live << d;
    if (live.isEmpty())
        return false;
    BooksDocument &d = *draw.oneOf(live);
    log.note(u"open production %1 and save it unchanged"_s.arg(d.header));
    MemoryTable rows;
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
    return true;
}
