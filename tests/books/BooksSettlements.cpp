/*
 * Settles open sale pre-invoices through the payment form and notes in the book what that must
 * have posted. step() picks pre-invoices of one day and sets the program's date to it; settle()
 * drives the form through OpenSettlement, reads back the payment, its voucher and the sale
 * invoices, and adds a record for the payment and one for each sale. m_settlementOf ties a sale to
 * its payment, and saveAgainUnchanged() uses it to check that such a sale can be neither deleted
 * nor saved again, and that the refusal names the payment.
 */
#include "BooksSettlements.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksLog.h"

#include "hub/documents/DocumentDispatchers.h"
#include "invoices/TForm_SaleStuff.h"
#include "invoices/TForm_SaleStuffNew.h"
#include "invoices/payment/PreInvoicePaymentVoucher.h"
#include "invoices/payment/TForm_1GridMainStufInPayment.h"
#include "invoices/payment/TForm_PaymentAheadFactore.h"
#include "platform/data/Database.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSalePreInvoice = 62;
// The same 6 is written out in the ID_Input queries below, so they must change together.
constexpr int kSale = 6;

// The settlement, cash and card-reader accounts are the chart's fixed
// accounts the settlement posts on by number; the account writer numbers
// the accounts it makes itself, so the walk puts these three in place.
void makeSettlementAccounts(BooksCompany &company)
{
    for (const qint64 id : {PreInvoicePaymentVoucher::kSettlementAccount, PreInvoicePaymentVoucher::kCashAccount,
                            PreInvoicePaymentVoucher::kCardAccount})
        if (company.db().scalar(u"SELECT COUNT(*) FROM MainAcc WHERE id = :i"_s, {{u"i"_s, id}}).toLongLong() == 0)
            company.db().exec(u"INSERT INTO MainAcc (id, CodeAcc, shakhes, nameacc) VALUES (:i, :i, :i, :n)"_s,
                              {{u"i"_s, id}, {u"n"_s, u"حساب %1"_s.arg(id)}});
}

// The settlement form with the pre-invoice picker the program wires to it;
// the picker takes the pre-invoices the walk hands it, one each time.
class OpenSettlement
{
public:
    // The form and the picker meet through company: the form asks for a picker through s.picker,
    // the hook below stands in for its modal showing and picks from m_toChoose, and s.chosen hands
    // the form the shared document record. The hook captures this, so it must not outlive the
    // object.
    explicit OpenSettlement(BooksCompany &company) : m_company(company)
    {
        m_picker = std::make_unique<TForm_1GridMainStufInPayment>(company.accounts(), company.records().documents,
                                                                  nullptr);
        company.pickers().TForm_1GridMainStufInPayment.showModal = [this](const PaymentPickerShow &r) {
            // Cleared first, so that a pre-invoice the picker does not list leaves the flag down,
            // and s.chosen returns null and not the previous choice.
            m_company.selectFlag() = false;
            m_picker->prepare(r);
            // Each opening uses up one queued id, found or not. The empty test comes first because
            // takeFirst() needs a list that holds something.
            if (!m_toChoose.isEmpty() && m_picker->rows().Locate(u"id"_s, m_toChoose.takeFirst()))
                m_picker->chooseOne();
        };
        PreInvoicePaymentServices s(company.ctx());
        s.accAuto = [&company](int unit) { return quint32(company.accountOfUnit(unit)); };
        s.picker = [&company](int left, int top, const QString &start, const QString &end, int kind, int work) {
            company.pickers().PRO_Views_SaleInPayment(left, top, start, end, kind, work);
        };
        s.chosen = [&company]() -> const TMain1WorkStuff * {
            return company.selectFlag() ? &company.records().documents.Main1WorkStuff : nullptr;
        };
        s.printPayment = [](quint32, quint32, bool) {};
        s.printAward = [](quint32, bool, bool) {};
        m_form = std::make_unique<TForm_PaymentAheadFactore>(std::move(s));
        m_form->show();
        // Makes the form the active window from within the program, so that keyboard focus does
        // not hang on a window manager.
        QApplication::setActiveWindow(m_form.get());
    }
    ~OpenSettlement()
    {
        // The form goes first, while the picker it can open still exists. The hook is cleared
        // before the picker it uses is destroyed, because company lives on.
        m_form.reset();
        m_company.pickers().TForm_1GridMainStufInPayment.showModal = nullptr;
        m_picker.reset();
    }

    // Enter in the grid's empty row opens the picker, which takes the pre-invoice.
    void choose(qint64 preInvoice)
    {
        // Queued before the key is sent, because the picker opens and chooses inside keyClick().
        m_toChoose << preInvoice;
        QTest::keyClick(m_form->findChild<QWidget *>(u"DBGrid_Payment"_s), Qt::Key_Return);
    }
    void pay(qint64 cash, qint64 card)
    {
        m_form->findChild<QLineEdit *>(u"Ed_FeeCash"_s)->setText(QString::number(cash));
        m_form->findChild<QLineEdit *>(u"Ed_FeeBank"_s)->setText(QString::number(card));
    }
    TForm_PaymentAheadFactore &form() { return *m_form; }

private:
    BooksCompany &m_company;
    std::unique_ptr<TForm_1GridMainStufInPayment> m_picker;
    std::unique_ptr<TForm_PaymentAheadFactore> m_form;
    QList<qint64> m_toChoose;
};

} // namespace

bool BooksSettlements::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    // The open sale pre-invoices of one day, that day's counter.
    QMap<QString, QList<BooksDocument *>> byDay;
    // The area name is the one BooksRepricing gives its documents; of its kinds, the sale
    // pre-invoices with something left to pay are taken.
    for (BooksDocument *d : book.live(u"pre-invoices"_s))
        if (d->kind == kSalePreInvoice && !d->settled && d->payable > 0)
            byDay[company.db().scalar(u"SELECT DocDate FROM MainWorkOnStuff WHERE id = :h"_s, {{u"h"_s, d->header}})
                      .toString()]
                << d;
    if (byDay.isEmpty()) {
        log.note(u"no open sale pre-invoice to settle"_s);
        return true;
    }
    const QString day = draw.oneOf(byDay.keys());
    QList<BooksDocument *> chosen = byDay.value(day);
    // Drops some at random but keeps at least one, which settle() needs when it calls first().
    while (chosen.size() > 1 && draw.chance(50))
        chosen.removeAt(int(draw.between(0, chosen.size() - 1)));
    // The date is put back whether or not the settlement succeeded, so that later steps do not run
    // under the pre-invoices' day.
    const QString today = company.app().Tarikh_Main;
    company.app().Tarikh_Main = day;
    const bool done = settle(company, book, chosen, draw, log, failure);
    company.app().Tarikh_Main = today;
    return done;
}

bool BooksSettlements::settle(BooksCompany &company, BooksBook &book, const QList<BooksDocument *> &preInvoices,
                              BooksDraw &draw, BooksLog &log, QString &failure)
{
    makeSettlementAccounts(company);
    qint64 total = 0;
    QStringList names;
    for (const BooksDocument *p : preInvoices) {
        total += p->payable;
        names << QString::number(p->header);
    }
    // All in cash, all by card, or a random split. The card takes the rest, so the two add up to
    // the total: of 500, 120 in cash leaves 380 by card.
    const qint64 cash = draw.chance(30) ? total : draw.chance(30) ? 0 : draw.between(0, total);
    log.note(u"settle pre-invoices %1 of %2: %3 in cash, %4 by card"_s.arg(names.join(u", "_s), company.app().Tarikh_Main)
                 .arg(cash)
                 .arg(total - cash));
    OpenSettlement open(company);
    for (const BooksDocument *p : preInvoices)
        open.choose(p->header);
    open.pay(cash, total - cash);
    const bool saved = open.form().save();
    const QStringList boxes = company.takeMessages();
    if (!saved) {
        failure = u"the settlement of pre-invoices %1 (%2 rials) was not saved: "_s.arg(names.join(u", "_s)).arg(total)
                  + boxes.join(u" / "_s);
        return false;
    }
    // The form starts the next payment once one is saved: the payment and
    // its voucher are read from what it settled.
    const qint64 payment = company.db()
                               .scalar(u"SELECT MAX(ID_Main) FROM Payment4Sale WHERE IDMainWorkStuff = :p"_s,
                                       {{u"p"_s, preInvoices.first()->header}})
                               .toLongLong();
    // A sale invoice points back to its pre-invoice through IdReference. The first one stands for
    // the others here, as a single payment record is written for them together.
    const qint64 voucher = company.db()
                               .scalar(u"SELECT ID_Doc FROM MainWorkOnStuff WHERE ID_Input = 6 AND IdReference = :p"_s,
                                       {{u"p"_s, preInvoices.first()->header}})
                               .toLongLong();
    // The book's records move as it grows: the pre-invoices are marked
    // before the new records are added.
    for (BooksDocument *p : preInvoices)
        p->settled = true;
    // Collected here and added after the loop, which still reads the pre-invoices through pointers
    // into the book. If a sale invoice is missing, none of the new records is added.
    QList<BooksDocument> added;
    BooksDocument paid;
    paid.area = name();
    paid.kind = TForm_PaymentAheadFactore::kKind;
    paid.header = voucher;
    paid.ownVoucher = true;
    paid.sourceCodes << PreInvoicePaymentVoucher::kCashCode << PreInvoicePaymentVoucher::kCardCode;
    const auto post = [](BooksDocument &d, qint64 account, qint64 debit, qint64 credit) {
        d.postings << BooksPosting{account, 0, debit, credit};
    };
    // With 120 in cash and 380 by card, the settlement account is credited 120 and 380. The sales
    // below debit it with their payables, which sum to the same 500, so the payment and its sales
    // together leave it at zero. A share of 0 still gets its pair of postings.
    post(paid, PreInvoicePaymentVoucher::kCashAccount, cash, 0);
    post(paid, PreInvoicePaymentVoucher::kSettlementAccount, 0, cash);
    post(paid, PreInvoicePaymentVoucher::kCardAccount, total - cash, 0);
    post(paid, PreInvoicePaymentVoucher::kSettlementAccount, 0, total - cash);
    paid.summary = u"settlement %1 of pre-invoices %2"_s.arg(payment).arg(names.join(u", "_s));
    added << paid;
    for (const BooksDocument *p : preInvoices) {
        const qint64 sale = company.db()
                                .scalar(u"SELECT id FROM MainWorkOnStuff WHERE ID_Input = 6 AND IdReference = :p"_s,
                                        {{u"p"_s, p->header}})
                                .toLongLong();
        if (sale <= 0) {
            failure = u"the settlement %1 made no sale invoice of pre-invoice %2"_s.arg(payment).arg(p->header);
            return false;
        }
        BooksDocument made;
        made.area = name();
        made.kind = kSale;
        made.header = sale;
        made.sourceCodes << kSale;
        for (int i = 1; i <= 7; ++i)
            made.sourceCodes << 610 + i;
        // No form showed a figure for this sale, so both take the pre-invoice's payable, which the
        // settlement must carry over unchanged.
        made.payable = p->payable;
        made.shownPayable = p->payable;
        post(made, PreInvoicePaymentVoucher::kSettlementAccount, p->payable, 0);
        post(made, company.accountOfUnit(PreInvoicePaymentVoucher::kSaleUnit), 0, p->payable);
        // Its cost, as a sale saved from its form posts it.
        made.stockPostings << BooksStockPosting{company.costOfSalesAccount(), 0, true}
                           << BooksStockPosting{company.madeAccount(), 0, false};
        made.summary = u"sale invoice of pre-invoice %1 settled by %2"_s.arg(p->header).arg(payment);
        added << made;
        m_settlementOf.insert(sale, payment);
        log.note(u"pre-invoice %1 settled into sale invoice %2 for %3"_s.arg(p->header).arg(sale).arg(p->payable));
    }
    for (const BooksDocument &d : added)
        book.add(d);
    return true;
}

// Here a refusal is the good outcome: a delete that goes through is a failure, and so is a refusal
// whose messages lack the payment's number. The return value says that the check was made; the
// verdict is in failure.
bool BooksSettlements::refusedDelete(BooksCompany &company, const BooksDocument &made, BooksLog &log,
                                     QString &failure)
{
    log.note(u"delete sale invoice %1, made by settlement %2"_s.arg(made.header).arg(m_settlementOf.value(made.header)));
    const bool deleted = DocumentDispatchers(company.ctx(), DocumentDispatchOpeners{})
                             .PRO_Del_ComboAllDoc_WithCase(kSale, quint32(made.header), false, 1, true, QString());
    const QStringList boxes = company.takeMessages();
    if (deleted)
        failure = u"sale invoice %1, made by settlement %2, was deleted"_s.arg(made.header).arg(
            m_settlementOf.value(made.header));
    else if (!boxes.join(u" "_s).contains(QString::number(m_settlementOf.value(made.header))))
        failure = u"the refused delete of sale invoice %1 does not name settlement %2: "_s.arg(made.header)
                      .arg(m_settlementOf.value(made.header))
                  + boxes.join(u" / "_s);
    return true;
}

bool BooksSettlements::saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                          QString &failure)
{
    QList<BooksDocument *> made;
    // The area also holds the payment records, so the kind is tested to leave just the sale
    // invoices.
    for (BooksDocument *d : book.live(name()))
        if (d->kind == kSale)
            made << d;
    if (made.isEmpty())
        return false;
    const BooksDocument &d = *draw.oneOf(made);
    const qint64 payment = m_settlementOf.value(d.header);
    if (draw.chance(40))
        return refusedDelete(company, d, log, failure);
    log.note(u"open sale invoice %1, made by settlement %2, and save it"_s.arg(d.header).arg(payment));
    auto holder = std::make_unique<QWidget>();
    std::unique_ptr<InvoiceFormBase> form;
    if (company.detail())
        form.reset(new TForm_SaleStuffNew(company.invoiceServices(), holder.get()));
    else
        form.reset(new TForm_SaleStuff(company.invoiceServices(), holder.get()));
    // The kind, the document's id and the edit mark go in before show(), so that they are in place
    // when the form comes up.
    form->findChild<QLineEdit *>(u"Ed_Id_InputDoc"_s)->setText(QString::number(kSale));
    form->findChild<QLineEdit *>(u"Ed_IdMain"_s)->setText(QString::number(d.header));
    form->findChild<QLineEdit *>(u"Ed_TsEdit"_s)->setText(u"1"_s);
    holder->resize(1300, 740);
    holder->show();
    form->show();
    QApplication::setActiveWindow(holder.get());
    // click() runs the connected save before it returns, so the messages and lastFinalSaveDone()
    // read next belong to this attempt.
    form->findChild<QPushButton *>(u"Bit_Save"_s)->click();
    const QStringList boxes = company.takeMessages();
    if (form->lastFinalSaveDone())
        failure = u"sale invoice %1, made by settlement %2, was saved again"_s.arg(d.header).arg(payment);
    else if (!boxes.join(u" "_s).contains(QString::number(payment)))
        failure = u"the refused save of sale invoice %1 does not name settlement %2: "_s.arg(d.header).arg(payment)
                  + boxes.join(u" / "_s);
    // The form must go before holder, its parent: a parent deletes its children, and the smart
    // pointer would then delete the form a second time.
    form.reset();
    holder.reset();
    return true;
}
