#include "BooksInvoices.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksInvoiceForm.h"
#include "BooksLog.h"
#include "BooksRowFigures.h"

#include "hub/documents/DocumentDispatchers.h"
#include "invoices/TForm_SaleStuff.h"
#include "invoices/TForm_SaleStuffNew.h"
#include "platform/data/MemoryTable.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSale = 6;
constexpr int kPurchase = 7;
constexpr int kSaleReturn = 15;
constexpr int kPurchaseReturn = 16;
constexpr int kRoundingUnit = 632;

// Pre-invoices and orders post as the sale or the purchase they lead to,
// on a waiting voucher.
constexpr int kSalePreInvoice = 62;
constexpr int kSaleOrder = 63;
constexpr int kPurchasePreInvoice = 72;
constexpr int kPurchaseOrder = 73;

bool saleSide(int kind)
{
    return kind == kSale || kind == kSaleReturn || kind == kSalePreInvoice || kind == kSaleOrder;
}

// The sub-code base of a kind's secondary voucher rows.
int baseOf(int kind)
{
    switch (kind) {
    case kSale:
    case kSalePreInvoice:
    case kSaleOrder:
        return 610;
    case kSaleReturn:
        return 620;
    case kPurchase:
    case kPurchasePreInvoice:
    case kPurchaseOrder:
        return 710;
    default:
        return 720;
    }
}

qint64 truncated(long double v) { return BooksRowFigures::truncated(v); }

// The figures of an invoice worked out row by row and at its foot, toward
// zero, in the order the invoice arithmetic takes them.
struct Figures
{
    qint64 discount = 0;   // row discounts, then the invoice's
    qint64 tax = 0;
    qint64 plus = 0;       // the addition lines
    qint64 minus = 0;      // the deduction lines, the rounding line with them
    qint64 rounding = 0;   // the rounding line
    QList<qint64> lineAmounts;
    qint64 marketerShare = 0;   // of the gross row amounts
    qint64 payable = 0;
    bool discountDropped = false;   // the discount amount was above what was left
};

Figures figuresOf(const BooksInvoices::Entry &e)
{
    Figures f;
    qint64 grid = 0;
    qint64 netGrid = 0;
    for (const BooksInvoices::Row &r : e.rows) {
        const long double p = r.fee;
        const long double q = r.quantity;
        const BooksRowFigures row = BooksRowFigures::of(p, q, r.discountPerUnit, r.discountPercent, r.taxPercent);
        f.discount += row.discount;
        f.tax += row.tax;
        f.marketerShare += truncated(p * q * r.marketerPercent / 100.0L);
        grid += row.total;
        netGrid += truncated(row.net);
    }
    qint64 page = grid;
    const qint64 byPercent = e.discountPercent > 0 ? truncated(page * (long double)e.discountPercent / 100.0L) : 0;
    page -= byPercent;
    const qint64 byAmount = page < e.discountAmount ? 0 : e.discountAmount;
    f.discountDropped = byAmount != e.discountAmount;
    page -= byAmount;
    const qint64 invoiceTax = e.taxPercent > 0 ? truncated(page * (long double)e.taxPercent / 100.0L) : 0;
    page += invoiceTax;
    f.discount += byPercent + byAmount;
    f.tax += invoiceTax;
    // Addition percents are of the rows' totals with tax, deduction
    // percents of their net amounts; neither sees the invoice's foot.
    for (const BooksInvoices::Line &l : e.lines) {
        const qint64 base = l.addition ? grid : netGrid;
        const qint64 amount = l.amount + (l.percent > 0 ? truncated(base * (long double)l.percent / 100.0L) : 0);
        f.lineAmounts << amount;
        (l.addition ? f.plus : f.minus) += amount;
    }
    f.payable = page + f.plus - f.minus;
    if (e.fee4Round > 0) {
        qint64 unit = 1;
        for (int i = 0; i < e.fee4Round; ++i)
            unit *= 10;
        f.rounding = f.payable % unit;
        f.minus += f.rounding;
        f.payable -= f.rounding;
    }
    return f;
}

QString figuresText(const BooksInvoices::Entry &e)
{
    QStringList rows;
    for (const BooksInvoices::Row &r : e.rows)
        rows << u"g%1 s%2 %3×%4 -%5% -%6 +%7%"_s.arg(r.goods)
                    .arg(r.store)
                    .arg(r.quantity)
                    .arg(r.fee)
                    .arg(r.discountPercent)
                    .arg(r.discountPerUnit)
                    .arg(r.taxPercent);
    QStringList lines;
    for (const BooksInvoices::Line &l : e.lines)
        lines << u"%1a%2 %3+%4%"_s.arg(l.addition ? u"+"_s : u"-"_s).arg(l.account).arg(l.amount).arg(l.percent);
    for (int i = 0; i < e.rows.size() && e.marketer >= 0; ++i)
        rows[i] += u" m%1%"_s.arg(e.rows.at(i).marketerPercent);
    return u"kind %1 party %2 %3 [%4] foot -%5 -%6% +%7% lines [%8] round %9"_s.arg(e.kind)
               .arg(e.party)
               .arg(e.date, rows.join(u"; "_s))
               .arg(e.discountAmount)
               .arg(e.discountPercent)
               .arg(e.taxPercent)
               .arg(lines.join(u"; "_s))
               .arg(e.fee4Round)
           + (e.marketer >= 0 ? u" marketer %1"_s.arg(e.marketer) : QString())
           + (e.postsVoucher ? QString() : u" no voucher"_s);
}

// The addition and deduction lines as the panel keeps them: the lines of a
// loaded invoice are replaced by the entry's.
void putLines(BooksCompany &company, BooksInvoiceForm &open, const BooksInvoices::Entry &e)
{
    MemoryTable &lines = open.form().additions();
    if (!lines.Active())
        return;
    while (!lines.IsEmpty()) {
        lines.First();
        lines.Delete();
    }
    const bool detail = company.detail();
    for (const BooksInvoices::Line &l : e.lines) {
        lines.Append();
        lines.setValue(u"Id_Acc"_s, company.lineAccounts().at(l.account));
        lines.setValue(u"RowDesc"_s, l.addition ? u"هزینه حمل"_s : u"کسورات"_s);
        lines.setValue(l.addition ? u"PlusFee"_s : u"MinusFee"_s, l.amount);
        lines.setValue(l.addition ? u"PlusCent"_s : u"MinusCent"_s, l.percent);
        if (detail) {
            lines.setValue(u"Id_Acc02"_s, open.edit("Ed_IDAcc4GroupTafsili")->text().toLongLong());
            lines.setValue(u"Ts4Tafsili02"_s, 11);
            lines.setValue(u"IdTafsili02"_s, open.edit("Ed_IDTafsili")->text().toLongLong());
        }
        lines.Post();
    }
}

} // namespace

BooksInvoices::Entry BooksInvoices::drawEntry(BooksCompany &company, BooksDraw &draw, int kind) const
{
    Entry e;
    e.kind = kind;
    e.party = int(draw.between(0, 2));
    e.date = u"1403/%1/%2"_s.arg(draw.between(1, 11), 2, 10, QLatin1Char('0')).arg(draw.between(1, 28), 2, 10,
                                                                                      QLatin1Char('0'));
    e.store = draw.oneOf(company.storeKeys());
    const int count = int(draw.between(1, 3));
    for (int i = 0; i < count; ++i) {
        Row r;
        r.goods = draw.oneOf(company.goods());
        r.store = company.detail() ? draw.oneOf(company.storeKeys()) : e.store;
        r.quantity = draw.quantity();
        r.fee = draw.fee();
        // Keep a line within about 10^12 rials.
        while (r.fee * r.quantity > 1.0e12)
            r.fee /= 10;
        if (draw.chance(30))
            r.discountPercent = double(draw.between(1, 40)) / (draw.chance(50) ? 1.0 : 4.0);
        if (draw.chance(20))
            r.discountPerUnit = draw.between(0, r.fee / 4);
        if (draw.chance(30))
            r.taxPercent = double(draw.oneOf(QList<qint64>{9, 10, 3}));
        e.rows << r;
    }
    if (draw.chance(25))
        e.discountPercent = double(draw.between(1, 20));
    if (draw.chance(25))
        e.discountAmount = draw.between(1, 5000);
    if (draw.chance(25))
        e.taxPercent = double(draw.oneOf(QList<qint64>{9, 10}));
    const int lines = draw.chance(30) ? int(draw.between(1, 2)) : 0;
    for (int i = 0; i < lines; ++i) {
        Line l;
        l.account = int(draw.between(0, company.lineAccounts().size() - 1));
        l.addition = draw.chance(50);
        if (draw.chance(50))
            l.amount = draw.between(1, 200000);
        else
            l.percent = double(draw.between(1, 12));
        e.lines << l;
    }
    // Deductions past the invoice's amount would make a payable below zero,
    // which only the plain twin refuses: the walk keeps to invoices both
    // twins take.
    if (figuresOf(e).payable < 0)
        e.lines.clear();
    if (draw.chance(25))
        e.fee4Round = int(draw.between(1, 3));
    // The detail twin's marketer is a detail account of its own group; the
    // walk gives marketers to the plain company's invoices.
    if (!company.detail() && draw.chance(25)) {
        e.marketer = int(draw.between(0, company.marketers().size() - 1));
        for (Row &r : e.rows)
            r.marketerPercent = double(draw.between(0, 8));
    }
    e.postsVoucher = !draw.chance(10);
    return e;
}

// The reference voucher of an invoice: the counterparty owes or is owed
// the payable; the value, discount and tax accounts take the rest.
void BooksInvoices::expect(BooksCompany &company, const Entry &e, BooksDocument &d) const
{
    const Figures f = figuresOf(e);
    d.payable = f.payable;
    d.postings.clear();
    d.stockPostings.clear();
    if (!e.postsVoucher)
        return;
    const BooksCompany::Party party =
        (saleSide(e.kind) ? company.customers() : company.suppliers()).at(e.party);
    const bool detail = company.detail();
    // A purchase and its return take the goods side from the store's stock
    // role; a sale and its return keep their own value accounts.
    const bool stockSide = e.kind == kPurchase || e.kind == kPurchaseReturn;
    const qint64 valueAccount = stockSide ? company.stockAccount() : company.accountOfUnit(e.kind);
    const qint64 discountAccount =
        company.accountOfUnit(detail ? baseOf(e.kind) + 2 : (saleSide(e.kind) ? 12 : 13));
    const qint64 taxAccount = company.accountOfUnit(detail ? baseOf(e.kind) + 3 : (saleSide(e.kind) ? 9 : 10));
    // Debit-side kinds: the counterparty owes (sale, purchase return).
    const bool partyDebit = e.kind == kSale || e.kind == kPurchaseReturn || e.kind == kSalePreInvoice
                            || e.kind == kSaleOrder;
    const auto post = [&d](qint64 account, qint64 detailAccount, bool debit, qint64 amount) {
        d.postings << BooksPosting{account, detailAccount, debit ? amount : 0, debit ? 0 : amount};
    };
    post(party.account, party.detail, partyDebit, f.payable);
    // The value account takes what the counterparty, the discount, the tax
    // and the lines leave, so that the voucher balances: for a sale that is
    // the gross amount whenever no row's truncation drops a rial.
    post(valueAccount, 0, !partyDebit, f.payable + f.discount + f.minus - f.tax - f.plus);
    post(discountAccount, 0, partyDebit, f.discount);
    post(taxAccount, 0, !partyDebit, f.tax);
    // A deduction stands on the counterparty's side, an addition on the
    // value's.
    for (int i = 0; i < e.lines.size(); ++i)
        post(company.lineAccounts().at(e.lines.at(i).account), 0, e.lines.at(i).addition ? !partyDebit : partyDebit,
             f.lineAmounts.at(i));
    post(company.accountOfUnit(kRoundingUnit), 0, partyDebit, f.rounding);
    // A sale moves the value its rows left stock at to the cost of sales; a
    // return brings the value it came back at into stock. The stock side is
    // the store's goods-made account, else its account of goods in making,
    // else its purchase account: the walk's stores keep a goods-made one.
    if (e.kind == kSale || e.kind == kSaleReturn) {
        const bool sale = e.kind == kSale;
        d.stockPostings << BooksStockPosting{company.costOfSalesAccount(), 0, sale}
                        << BooksStockPosting{company.madeAccount(), 0, !sale};
    }
    // The marketer's share is a cost of the sale or the purchase, owed to
    // the marketer; a return takes it back.
    if (e.marketer >= 0) {
        const bool returned = e.kind == kSaleReturn || e.kind == kPurchaseReturn;
        post(company.accountOfUnit(saleSide(e.kind) ? 61 : 71), 0, !returned, f.marketerShare);
        post(company.marketers().at(e.marketer).account, 0, returned, f.marketerShare);
    }
}

// The settings of the invoice's kind an invoice is entered under: an invoice
// saved again is saved under the ones it was entered with, not those of the
// kind's last invoice.
void BooksInvoices::useSettingsOf(BooksCompany &company, const Entry &e)
{
    TSettingWorkStuff &s = company.settingsOf(e.kind);
    s.SaveFromGrid = 11;
    s.ShowPaperNum = 11;
    s.ChangeDate = 11;
    s.ShowShakhesNameAcc = 11;
    s.ShowCentFinal = 11;
    s.ShowTaxFinal = 11;
    s.ShowCentRow = 11;
    s.ShowTaxRow = 11;
    s.ShowDefaultStoreKeyNum = 11;
    s.DefaultStoreKeyNum = e.store;
    s.SaveDoc4Work = e.postsVoucher ? 11 : 10;
    s.ShowMinusPluss = 11;
    s.Fee4Round = e.fee4Round;
    s.ShowSeller = 11;
    s.ShowSellerRow = 11;
}

bool BooksInvoices::enter(BooksCompany &company, BooksBook &book, BooksLog &log, const Entry &e, qint64 editing,
                          QString &failure)
{
    useSettingsOf(company, e);
    BooksInvoiceForm open(company, e.kind, editing);
    InvoiceFormBase &form = open.form();
    const BooksCompany::Party party = (saleSide(e.kind) ? company.customers() : company.suppliers()).at(e.party);
    if (company.detail()) {
        open.edit("Ed_IDAcc4GroupTafsili")->setText(QString::number(party.account));
        open.edit("Ed_Ts4Tafsili_GroupTafsili")->setText(u"11"_s);
        open.edit("Ed_IDTafsili")->setText(QString::number(party.detail));
        open.edit("Ed_NameTafsili")->setText(party.name);
    } else {
        open.edit("Ed_IDACC")->setText(QString::number(party.account));
        open.edit("Ed_Shakh")->setText(party.index);
        open.edit("Ed_Name")->setText(party.name);
        const bool marketer = e.marketer >= 0;
        open.edit("Ed_SallerID")->setText(marketer ? QString::number(company.marketers().at(e.marketer).account) : u"0"_s);
        open.edit("Ed_SallerName")->setText(marketer ? company.marketers().at(e.marketer).name : QString());
        if (auto *stores = open.named<QComboBox>("RzCombo_DefaultStoreKeyNum"))
            stores->setCurrentIndex(stores->findData(e.store));
    }
    open.edit("MaskDate")->setText(e.date);
    MemoryTable &rows = form.rows();
    const QList<int> existing = BooksInvoiceForm::goodsRowNumbers(rows);
    for (int i = 0; i < e.rows.size(); ++i) {
        if (i < existing.size()) {
            rows.setRecNo(existing.at(i));
        } else {
            rows.Last();
            if (rows.value(u"Id_Stuff"_s).toLongLong() > 0) {
                open.button("Bit_AddNullRow")->click();
                rows.Last();
            }
        }
        BooksInvoiceForm::putRow(company, rows, e.rows.at(i));
        form.PRO_FeeFinalWork(true);
    }
    if (editing <= 0)
        putLines(company, open, e);
    open.edit("Ed_Discount01")->setText(QString::number(e.discountAmount));
    open.edit("Ed_Discount02")->setText(QString::number(e.discountPercent));
    open.edit("Ed_Tax02")->setText(QString::number(e.taxPercent));
    form.PRO_FeeFinalWork(true);
    open.button("Bit_Save")->click();
    const QStringList boxes = company.takeMessages();
    if (!form.lastFinalSaveDone()) {
        failure = u"the invoice form did not save: "_s + boxes.join(u" / "_s) + u" "_s + company.errors().join(u" / "_s);
        return false;
    }
    const qint64 header = form.DetailsThisWorkStuff.IDMain_4Work_OnIt;
    BooksDocument *d = nullptr;
    for (BooksDocument *live : book.live(name()))
        if (live->header == header)
            d = live;
    if (!d) {
        BooksDocument fresh;
        fresh.area = name();
        fresh.kind = e.kind;
        fresh.header = header;
        fresh.sourceCodes << e.kind;
        for (int i = 1; i <= 7; ++i)
            fresh.sourceCodes << baseOf(e.kind) + i;
        d = &book.add(fresh);
    }
    d->postsVoucher = e.postsVoucher;
    d->shownPayable = form.Details4Sale.Fee_FinalForPayment;
    d->summary = figuresText(e);
    expect(company, e, *d);
    log.note(u"invoice %1: %2 payable %3 (shown %4)"_s.arg(header).arg(d->summary).arg(d->payable).arg(d->shownPayable));
    // The form drops a discount amount above what is left and stores none:
    // the saved invoice keeps no such discount.
    Entry saved = e;
    if (droppedDiscount(e))
        saved.discountAmount = 0;
    bool replaced = false;
    for (auto &entry : m_entries)
        if (entry.first == header) {
            entry.second = saved;
            replaced = true;
        }
    if (!replaced)
        m_entries.append({header, saved});
    return true;
}

bool BooksInvoices::removeInvoice(BooksCompany &company, BooksDocument &d, BooksLog &log, QString &failure)
{
    QString goods;
    const DataSet rows = company.db().query(
        u"SELECT Id_Stuff FROM RowWorkOnStuff WHERE Id_Main = :h AND Id_Stuff > 0 ORDER BY id"_s, {{u"h"_s, d.header}});
    for (const QVariantList &r : rows.allRows())
        goods += QString::number(r.at(0).toLongLong()) + u", "_s;
    const bool deleted = DocumentDispatchers(company.ctx(), DocumentDispatchOpeners{})
                             .PRO_Del_ComboAllDoc_WithCase(d.kind, quint32(d.header), false, 1, true, goods);
    const QStringList boxes = company.takeMessages();
    if (!deleted) {
        failure = u"the invoice %1 was not deleted: "_s.arg(d.header) + boxes.join(u" / "_s);
        return false;
    }
    d.deleted = true;
    log.note(u"invoice %1 deleted"_s.arg(d.header));
    return true;
}

bool BooksInvoices::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    const QList<BooksDocument *> live = open(book);
    const qint64 roll = draw.between(1, 100);
    if (!live.isEmpty() && roll <= 15) {
        BooksDocument &d = *draw.oneOf(live);
        log.note(u"delete invoice %1"_s.arg(d.header));
        return removeInvoice(company, d, log, failure);
    }
    if (!live.isEmpty() && roll <= 35) {
        BooksDocument &d = *draw.oneOf(live);
        Entry before;
        for (const auto &entry : m_entries)
            if (entry.first == d.header)
                before = entry.second;
        // An edit keeps the invoice's goods rows and changes their figures,
        // the foot and the date.
        Entry e = drawEntry(company, draw, d.kind);
        e.party = before.party;
        e.store = before.store;
        // The lines stay as the invoice was saved: the walk does not drive
        // the lines panel's own delete.
        e.lines = before.lines;
        e.fee4Round = before.fee4Round;
        e.marketer = before.marketer;
        for (int i = 0; i < e.rows.size() && i < before.rows.size(); ++i) {
            e.rows[i].goods = before.rows.at(i).goods;
            e.rows[i].store = before.rows.at(i).store;
        }
        while (e.rows.size() < before.rows.size())
            e.rows << before.rows.at(e.rows.size());
        // The kept deductions may exceed the new figures; such an edit keeps
        // the figures the invoice has, as a payable below zero is refused.
        if (figuresOf(e).payable < 0)
            e = before;
        log.note(u"edit invoice %1"_s.arg(d.header));
        return enter(company, book, log, e, d.header, failure);
    }
    const int kind = drawKind(draw);
    log.note(u"new invoice of kind %1"_s.arg(kind));
    return enter(company, book, log, drawEntry(company, draw, kind), 0, failure);
}

int BooksInvoices::drawKind(BooksDraw &draw) const
{
    return int(draw.oneOf(QList<qint64>{kPurchase, kPurchase, kSale, kSale, kSaleReturn, kPurchaseReturn}));
}

BooksInvoices::Entry *BooksInvoices::entryOf(qint64 header)
{
    for (auto &entry : m_entries)
        if (entry.first == header)
            return &entry.second;
    return nullptr;
}

QList<BooksDocument *> BooksInvoices::open(BooksBook &book) const
{
    QList<BooksDocument *> out;
    for (BooksDocument *d : book.live(name()))
        if (!d->settled)
            out << d;
    return out;
}

bool BooksInvoices::saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                       QString &failure)
{
    const QList<BooksDocument *> live = open(book);
    if (live.isEmpty())
        return false;
    BooksDocument &d = *draw.oneOf(live);
    log.note(u"open invoice %1 and save it unchanged"_s.arg(d.header));
    saveUnchanged(company, d, failure);
    return true;
}

bool BooksInvoices::droppedDiscount(const Entry &e) { return figuresOf(e).discountDropped; }

void BooksInvoices::saveUnchanged(BooksCompany &company, BooksDocument &d, QString &failure)
{
    if (const Entry *entry = entryOf(d.header))
        useSettingsOf(company, *entry);
    BooksInvoiceForm open(company, d.kind, d.header);
    open.button("Bit_Save")->click();
    const QStringList boxes = company.takeMessages();
    if (!open.form().lastFinalSaveDone())
        failure = u"the unchanged invoice %1 did not save again: "_s.arg(d.header) + boxes.join(u" / "_s);
}
