#include "BooksStores.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksInvoiceForm.h"
#include "BooksLog.h"
#include "BooksStockReference.h"

#include "goods/count/StockCountAdditions.h"
#include "goods/count/StockCountRows.h"
#include "goods/count/StockCountSave.h"
#include "goods/transfers/StuffTransferSave.h"
#include "goods/transfers/TransferLines.h"
#include "hub/documents/DocumentDispatchers.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureRegistry.h"

#include <QComboBox>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kReceipt = 601702;
constexpr int kIssue = 602701;
constexpr int kSavedReceipt = 601722;
constexpr int kSavedIssue = 602722;
constexpr int kCount = 601701;
constexpr int kTransfer = 607706;
// The detail mode's counterparty groups of store receipts and issues.
constexpr int kReceiptGroupUnit = 67113;
constexpr int kIssueGroupUnit = 67112;
constexpr int kShortageUnit = 6;
constexpr int kSurplusUnit = 7;

bool formKind(int kind) { return kind == kReceipt || kind == kIssue; }

int savedKind(int kind)
{
    return kind == kReceipt ? kSavedReceipt : kind == kIssue ? kSavedIssue : kind;
}

const QStringList &transferFields()
{
    static const QStringList fields{u"IdMain"_s,      u"Id_Stuff"_s,    u"StuffDesc"_s,    u"Id_Unit01"_s,
                                    u"Id_Unit02"_s,   u"ValueUnit01"_s, u"ValueUnit02"_s,  u"Fee"_s,
                                    u"Id_Stuff_02"_s, u"StuffDesc_02"_s, u"Id_Unit01_02"_s, u"Id_Unit02_02"_s,
                                    u"IDStore"_s,     u"IDStore_02"_s};
    return fields;
}

int otherStore(BooksCompany &company, int store)
{
    return company.storeKeys().first() == store ? company.storeKeys().last() : company.storeKeys().first();
}

// The plain company keeps a goods item in one store: a transfer moves it to
// the goods item of the same place in the other store.
qint64 twinOf(BooksCompany &company, qint64 goods)
{
    const int i = int(company.goods().indexOf(goods));
    return company.goods().at(i ^ 1);
}

// The counterparty of a receipt (a supplier) or issue (a customer); the
// detail mode keeps it under the group of the store documents of its kind.
BooksCompany::Party partyOf(BooksCompany &company, const BooksStores::Entry &e)
{
    BooksCompany::Party party = (e.kind == kIssue ? company.customers() : company.suppliers()).at(e.party);
    if (company.detail())
        party.account = company.accountOfUnit(e.kind == kIssue ? kIssueGroupUnit : kReceiptGroupUnit);
    return party;
}

// The settings of a receipt's or issue's kind it is entered and saved
// again under, as the form asks for them by any of its kind's codes.
void useSettingsOf(BooksCompany &company, const BooksStores::Entry &e)
{
    for (int kind : {e.kind, savedKind(e.kind), e.kind == kReceipt ? 601721 : 602721}) {
        TSettingWorkStuff &s = company.settingsOf(kind);
        s.SaveFromGrid = 11;
        s.ShowPaperNum = 11;
        s.ChangeDate = 11;
        s.ShowShakhesNameAcc = 11;
        s.ShowDefaultStoreKeyNum = 11;
        s.DefaultStoreKeyNum = e.store;
        s.SaveDoc4Work = e.postsVoucher ? 11 : 10;
    }
}

QString linesText(const BooksStores::Entry &e)
{
    QStringList out;
    for (const BooksStores::Line &l : e.lines)
        out << u"g%1 s%2 %3"_s.arg(l.goods).arg(l.store).arg(l.quantity);
    return u"kind %1 party %2 %3 store %4 [%5]%6"_s.arg(e.kind)
        .arg(e.party)
        .arg(e.date)
        .arg(e.store)
        .arg(out.join(u"; "_s))
        .arg(e.postsVoucher ? QString() : u" no voucher"_s);
}

QString drawDate(BooksDraw &draw)
{
    return u"1403/%1/%2"_s.arg(draw.between(1, 11), 2, 10, QLatin1Char('0'))
        .arg(draw.between(1, 28), 2, 10, QLatin1Char('0'));
}

} // namespace

BooksStores::Entry BooksStores::drawEntry(BooksCompany &company, BooksDraw &draw, int kind) const
{
    Entry e;
    e.kind = kind;
    e.party = int(draw.between(0, 2));
    e.date = drawDate(draw);
    e.store = draw.oneOf(company.storeKeys());
    const int count = int(draw.between(1, 3));
    for (int i = 0; i < count; ++i) {
        Line l;
        // A count counts the goods of its store; the others take any goods.
        do
            l.goods = draw.oneOf(company.goods());
        while (kind == kCount && company.goods().indexOf(l.goods) % 2 != company.storeKeys().indexOf(e.store));
        bool repeated = false;
        for (const Line &other : e.lines)
            repeated = repeated || other.goods == l.goods;
        if (repeated && kind != kReceipt && kind != kIssue)
            continue;
        l.store = company.detail() ? draw.oneOf(company.storeKeys()) : e.store;
        l.quantity = draw.quantity();
        if (kind == kCount && draw.chance(50))
            l.quantity = -l.quantity;
        e.lines << l;
    }
    // Now and then a kind's settings post no voucher.
    e.postsVoucher = !draw.chance(10);
    return e;
}

bool BooksStores::enterInForm(BooksCompany &company, BooksBook &book, const Entry &e, qint64 editing,
                              qint64 &header, QString &failure)
{
    // The goods picker fills each row with the goods item's average cost as
    // of the document's date.
    const BooksStockReference before(company.db(), book, BooksCompany::kYears, e.date, editing);
    useSettingsOf(company, e);
    BooksInvoiceForm open(company, e.kind, editing);
    InvoiceFormBase &form = open.form();
    const BooksCompany::Party party = partyOf(company, e);
    if (company.detail()) {
        open.edit("Ed_IDAcc4GroupTafsili")->setText(QString::number(party.account));
        open.edit("Ed_Ts4Tafsili_GroupTafsili")->setText(u"11"_s);
        open.edit("Ed_IDTafsili")->setText(QString::number(party.detail));
        open.edit("Ed_NameTafsili")->setText(party.name);
    } else {
        open.edit("Ed_IDACC")->setText(QString::number(party.account));
        open.edit("Ed_Shakh")->setText(party.index);
        open.edit("Ed_Name")->setText(party.name);
        if (auto *stores = open.named<QComboBox>("RzCombo_DefaultStoreKeyNum"))
            stores->setCurrentIndex(stores->findData(e.store));
    }
    open.edit("MaskDate")->setText(e.date);
    MemoryTable &rows = form.rows();
    const QList<int> existing = BooksInvoiceForm::goodsRowNumbers(rows);
    for (int i = 0; i < e.lines.size(); ++i) {
        if (i < existing.size()) {
            rows.setRecNo(existing.at(i));
        } else {
            rows.Last();
            if (rows.value(u"Id_Stuff"_s).toLongLong() > 0) {
                open.button("Bit_AddNullRow")->click();
                rows.Last();
            }
        }
        BooksInvoices::Row r;
        r.goods = e.lines.at(i).goods;
        r.store = e.lines.at(i).store;
        r.quantity = e.lines.at(i).quantity;
        BooksInvoiceForm::putRow(company, rows, r);
        rows.Edit();
        rows.setValue(u"FeeAVG"_s, before.averageOf(r.goods));
        rows.Post();
        form.PRO_FeeFinalWork(true);
    }
    form.PRO_FeeFinalWork(true);
    open.button("Bit_Save")->click();
    const QStringList boxes = company.takeMessages();
    if (!form.lastFinalSaveDone()) {
        failure = u"the store form did not save: "_s + boxes.join(u" / "_s) + u" "_s + company.errors().join(u" / "_s);
        return false;
    }
    header = form.DetailsThisWorkStuff.IDMain_4Work_OnIt;
    return true;
}

bool BooksStores::enterCount(BooksCompany &company, const Entry &e, qint64 editing, qint64 &header,
                             QString &failure)
{
    StockCountHeader h;
    h.newWork = editing <= 0;
    h.idMain = editing > 0 ? editing : 0;
    if (editing > 0)
        h.voucherId = company.db()
                          .scalar(u"SELECT ID_Doc FROM MainWorkOnStuff WHERE id = :h"_s, {{u"h"_s, editing}})
                          .toLongLong();
    h.date = e.date;
    h.account = QString::number(company.voucherAccounts().at(2));
    h.accountName = u"هزینه های اداری"_s;
    MemoryTable rows;
    rows.load(company.ctx().registry->call(
        company.db(), u"AC_ConfigRowWorkStuff_4MinusPluss"_s,
        {{u"@Id_Main"_s, editing > 0 ? editing : 0}, {u"@SubStuff"_s, 1}, {u"@LvStuff"_s, 0},
         {u"@IdUpStuff"_s, e.store}, {u"@StartDate"_s, QString()}, {u"@EndDate"_s, e.date},
         {u"@ID4_TypeFee"_s, 5}, {u"@YearsID_In"_s, BooksCompany::kYears}}));
    if (editing > 0)
        h.goodsAsLoaded = StockCountRows::goodsList(rows);
    for (const Line &l : e.lines) {
        if (!rows.Locate(u"Id_Stuff"_s, l.goods)) {
            failure = u"the count of store %1 does not list goods %2 (it lists %3)"_s.arg(e.store).arg(l.goods).arg(
                StockCountRows::goodsList(rows));
            return false;
        }
        const double recorded = MemoryTable::realNumberOf(rows.value(u"NowStoreUnit01"_s));
        rows.Edit();
        rows.setValue(u"ValueUnit01IsReal"_s, recorded + l.quantity);
        rows.Post();
        StockCountRows::countEntered(rows, false, 0);
    }
    MemoryTable additions;
    additions.load(DataSet(StockCountAdditions::fields()));
    StockCountSave::Settings settings;
    settings.SaveDoc4Work = e.postsVoucher ? 0 : 10;
    StockCountSave saver(company.ctx());
    if (!saver.save(h, rows, additions, settings)) {
        failure = u"the stock count did not save: "_s + saver.refusal() + u" "_s + company.takeMessages().join(u" / "_s);
        return false;
    }
    header = h.idMain;
    return true;
}

bool BooksStores::enterTransfer(BooksCompany &company, const Entry &e, qint64 editing, qint64 &header,
                                QString &failure)
{
    TransferHeader h;
    h.newWork = editing <= 0;
    h.idMain = editing > 0 ? editing : 0;
    h.date = e.date;
    h.sharedGoods = company.detail();
    MemoryTable lines;
    if (editing > 0) {
        lines.load(company.ctx().registry->call(
            company.db(), u"AV_Report_Store_InpOutStuff"_s,
            {{u"@IdMain_In"_s, editing}, {u"@Id_Stuff_In"_s, 0}, {u"@DocDate01_In"_s, QString()},
             {u"@DocDate02_In"_s, QString()}, {u"@WorkNum"_s, 0}, {u"@PaperNum_In"_s, QString()},
             {u"@TS4_ReportOrNewIns"_s, 12}, {u"@YearsID_In"_s, BooksCompany::kYears}}));
        h.goodsAsLoaded = TransferLines::goodsOfBothSides(lines);
        while (!lines.IsEmpty()) {
            lines.First();
            lines.Delete();
        }
    } else {
        lines.load(DataSet(transferFields()));
    }
    for (const Line &l : e.lines) {
        lines.Append();
        lines.setValue(u"IdMain"_s, h.idMain);
        lines.setValue(u"Id_Stuff"_s, l.goods);
        lines.setValue(u"StuffDesc"_s, u"کالا"_s);
        lines.setValue(u"ValueUnit01"_s, l.quantity);
        lines.setValue(u"ValueUnit02"_s, 0.0);
        lines.setValue(u"Fee"_s, qint64(0));
        lines.setValue(u"Id_Stuff_02"_s, company.detail() ? l.goods : twinOf(company, l.goods));
        lines.setValue(u"StuffDesc_02"_s, u"کالا"_s);
        lines.setValue(u"IDStore"_s, company.detail() ? l.store : 0);
        lines.setValue(u"IDStore_02"_s, company.detail() ? otherStore(company, l.store) : 0);
        lines.Post();
    }
    StuffTransferSave saver(company.ctx());
    if (!saver.save(h, lines)) {
        failure = u"the transfer did not save: "_s + company.takeMessages().join(u" / "_s) + u" "_s
                  + company.errors().join(u" / "_s);
        return false;
    }
    header = h.idMain;
    return true;
}

// A receipt or issue posts the value its rows moved at, the running
// average, between the counterparty and the stock; a count its net
// shortage (a debit on the chosen account) or surplus at quantity × fee,
// rounded half to even a row.
void BooksStores::expect(BooksCompany &company, BooksBook &, const Entry &e, BooksDocument &d)
{
    d.postings.clear();
    d.stockPostings.clear();
    if (!e.postsVoucher || e.kind == kTransfer)
        return;
    // A negative amount (stock at a negative average) posts on the other side.
    const auto post = [&d](qint64 account, qint64 detail, bool debit, qint64 amount) {
        if (amount < 0) {
            debit = !debit;
            amount = -amount;
        }
        d.postings << BooksPosting{account, detail, debit ? amount : 0, debit ? 0 : amount};
    };
    if (formKind(e.kind)) {
        // The value the rows move at, at the running average of the
        // document's date without its own earlier movement, between the
        // counterparty and the store's stock account: a receipt its
        // goods-made account (the first the store keeps of made, in making
        // and bought), an issue its purchase account (the first of bought,
        // in making and made).
        const BooksCompany::Party party = partyOf(company, e);
        const bool receipt = e.kind == kReceipt;
        d.stockPostings << BooksStockPosting{party.account, party.detail, !receipt}
                        << BooksStockPosting{receipt ? company.madeAccount() : company.stockAccount(), 0, receipt};
        return;
    }
    qint64 shortage = 0;
    const DataSet rows = company.db().query(u"SELECT ValueUnit01, Fee FROM RowWorkOnStuff WHERE Id_Main = :h"_s,
                                            {{u"h"_s, d.header}});
    for (const QVariantList &r : rows.allRows()) {
        // A row priced below zero (an average left below zero) is valued at
        // nothing.
        if (r.at(1).toDouble() < 0)
            continue;
        const long double exact = (long double)r.at(0).toDouble() * (long double)r.at(1).toDouble();
        const qint64 value = qint64(std::nearbyint(std::fabs(exact)));   // half to even
        shortage += exact < 0 ? value : -value;
    }
    const qint64 chosen = company.voucherAccounts().at(2);
    if (shortage >= 0) {
        post(chosen, 0, true, shortage);
        post(company.accountOfUnit(kShortageUnit), 0, false, shortage);
    } else {
        post(chosen, 0, false, -shortage);
        post(company.accountOfUnit(kSurplusUnit), 0, true, -shortage);
    }
}

bool BooksStores::enter(BooksCompany &company, BooksBook &book, BooksLog &log, const Entry &e, qint64 editing,
                        QString &failure)
{
    qint64 header = 0;
    const bool saved = formKind(e.kind)   ? enterInForm(company, book, e, editing, header, failure)
                       : e.kind == kCount ? enterCount(company, e, editing, header, failure)
                                          : enterTransfer(company, e, editing, header, failure);
    if (!saved)
        return false;
    BooksDocument *d = nullptr;
    for (BooksDocument *live : book.live(name()))
        if (live->header == header)
            d = live;
    if (!d) {
        BooksDocument fresh;
        fresh.area = name();
        fresh.kind = savedKind(e.kind);
        fresh.header = header;
        fresh.sourceCodes << savedKind(e.kind);
        if (e.kind == kCount)
            fresh.sourceCodes << 62 << 63 << 64;
        d = &book.add(fresh);
    }
    d->postsVoucher = e.postsVoucher && e.kind != kTransfer;
    d->summary = linesText(e);
    expect(company, book, e, *d);
    log.note(u"store document %1: %2"_s.arg(header).arg(d->summary));
    for (auto &entry : m_entries)
        if (entry.first == header) {
            entry.second = e;
            return true;
        }
    m_entries.append({header, e});
    return true;
}

BooksStores::Entry BooksStores::entryOf(qint64 header) const
{
    for (const auto &entry : m_entries)
        if (entry.first == header)
            return entry.second;
    return {};
}

bool BooksStores::remove(BooksCompany &company, BooksDocument &d, BooksLog &log, QString &failure)
{
    // The list hands the goods of both sides to the delete.
    QString goods;
    for (const Line &l : entryOf(d.header).lines) {
        goods += QString::number(l.goods) + u", "_s;
        if (d.kind == kTransfer && !company.detail())
            goods += QString::number(twinOf(company, l.goods)) + u", "_s;
    }
    const bool deleted = DocumentDispatchers(company.ctx(), DocumentDispatchOpeners{})
                             .PRO_Del_ComboAllDoc_WithCase(d.kind, quint32(d.header), false, 1, true, goods);
    const QStringList boxes = company.takeMessages();
    if (!deleted) {
        failure = u"the store document %1 was not deleted: "_s.arg(d.header) + boxes.join(u" / "_s);
        return false;
    }
    d.deleted = true;
    log.note(u"store document %1 deleted"_s.arg(d.header));
    return true;
}

bool BooksStores::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    const QList<BooksDocument *> live = book.live(name());
    const qint64 roll = draw.between(1, 100);
    if (!live.isEmpty() && roll <= 15) {
        BooksDocument &d = *draw.oneOf(live);
        log.note(u"delete store document %1"_s.arg(d.header));
        return remove(company, d, log, failure);
    }
    if (!live.isEmpty() && roll <= 35) {
        BooksDocument &d = *draw.oneOf(live);
        const Entry before = entryOf(d.header);
        // A count is counted again in a new one; the others keep their goods
        // and change quantities and date.
        if (before.kind != kCount) {
            Entry e = drawEntry(company, draw, before.kind);
            e.party = before.party;
            e.store = before.store;
            e.postsVoucher = before.postsVoucher;
            // Half the edits keep the date: an older document changed in
            // place, under the later ones its goods moved in since.
            if (draw.chance(50))
                e.date = before.date;
            for (int i = 0; i < e.lines.size() && i < before.lines.size(); ++i) {
                e.lines[i].goods = before.lines.at(i).goods;
                e.lines[i].store = before.lines.at(i).store;
            }
            while (e.lines.size() < before.lines.size())
                e.lines << before.lines.at(e.lines.size());
            log.note(u"edit store document %1"_s.arg(d.header));
            return enter(company, book, log, e, d.header, failure);
        }
    }
    const int kind = int(draw.oneOf(QList<qint64>{kReceipt, kReceipt, kIssue, kIssue, kCount, kTransfer}));
    log.note(u"new store document of kind %1"_s.arg(kind));
    return enter(company, book, log, drawEntry(company, draw, kind), 0, failure);
}

bool BooksStores::saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                     QString &failure)
{
    // A receipt or issue posts the average of its date as the books stand,
    // posted again whenever a recomputation moves it: saved again, it
    // changes nothing.
    const QList<BooksDocument *> live = book.live(name());
    if (live.isEmpty())
        return false;
    BooksDocument &d = *draw.oneOf(live);
    const Entry e = entryOf(d.header);
    log.note(u"open store document %1 and save it unchanged"_s.arg(d.header));
    if (formKind(e.kind)) {
        useSettingsOf(company, e);
        BooksInvoiceForm open(company, e.kind, d.header);
        open.button("Bit_Save")->click();
        const QStringList boxes = company.takeMessages();
        if (!open.form().lastFinalSaveDone())
            failure = u"the unchanged store document %1 did not save again: "_s.arg(d.header) + boxes.join(u" / "_s);
        return true;
    }
    // A count or transfer opened shows its stored lines; saved, they are
    // stored again as they are.
    qint64 header = 0;
    Entry same = e;
    if (e.kind == kTransfer) {
        if (!enterTransfer(company, same, d.header, header, failure))
            return true;
    } else {
        return false;
    }
    return true;
}
