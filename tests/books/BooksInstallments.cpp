/*
 * Walks sale invoices through selling in installments, paying and deleting, and checks the stored
 * plan rows against a model kept in memory. A step draws one action, which drives the
 * application's own save, payment or delete code and then records the result in m_plans and the
 * book. Paying needs a plan that a sale added before, with its rows read back from the database.
 * Plans stay in m_plans after their invoice is deleted, so the methods filter them by the book's
 * live invoices. After an action that succeeds, the database rows are compared with the model, and
 * a difference becomes the step's failure.
 */
#include "BooksInstallments.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksGroupPaymentDialog.h"
#include "BooksInvoices.h"
#include "BooksLog.h"

#include "hub/documents/AccAutoLookup.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcParams.h"
#include "treasury/installments/InstallmentListRules.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/SettlementKinds.h"
#include "treasury/settlement/SettlementLoader.h"
#include "treasury/settlement/SettlementSave.h"
#include "treasury/settlement/group/GroupPaymentModel.h"
#include "treasury/settlement/group/GroupPaymentSave.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSale = 6;
constexpr int kReceivedInstallments = 320001;
constexpr int kCashReceipt = 1101;
// Compared with Id_Status of the plan's rows; a row not yet paid is expected to hold 1.
constexpr int kPaid = 4;

// The invoice date moved on by one month: the plan's first due date.
QString monthLater(const QString &date)
{
    // Reads fixed positions, so the date must be year/month/day with four, two and two digits:
    // 1403/12/05 gives 1404/01/05. The day is copied unchanged and must exist in the next month
    // too; the invoices' area draws days up to 28.
    int year = date.left(4).toInt();
    int month = date.mid(5, 2).toInt() + 1;
    if (month > 12) {
        month = 1;
        ++year;
    }
    return u"%1/%2/%3"_s.arg(year).arg(month, 2, 10, QLatin1Char('0')).arg(date.mid(8, 2));
}

struct Invoice
{
    qint64 voucher = 0;
    QString date;
    QString paper;
    qint64 account = 0;
    qint64 detail = 0;
};

Invoice readInvoice(BooksCompany &company, qint64 header)
{
    const DataSet r = company.db().query(
        u"SELECT ID_Doc, DocDate, PaperNum, Id_Acc, IDTafsili FROM MainWorkOnStuff WHERE id = :h"_s,
        {{u"h"_s, header}});
    Invoice out;
    // An unknown header gives an invoice of zeros and empty texts, not an error; customerOf then
    // finds no customer for it unless one has account and detail 0.
    if (r.IsEmpty())
        return out;
    out.voucher = r.value(u"ID_Doc"_s).toLongLong();
    out.date = r.value(u"DocDate"_s).toString();
    out.paper = r.value(u"PaperNum"_s).toString();
    out.account = r.value(u"Id_Acc"_s).toLongLong();
    out.detail = r.value(u"IDTafsili"_s).toLongLong();
    return out;
}

int customerOf(BooksCompany &company, const Invoice &invoice)
{
    // Account and detail must both match, so customers who share an account and differ in detail
    // stay apart. The index found is what Plan::party keeps; -1 means the invoice's party is not
    // among the customers.
    const QList<BooksCompany::Party> &parties = company.customers();
    for (int i = 0; i < parties.size(); ++i)
        if (parties.at(i).account == invoice.account && parties.at(i).detail == invoice.detail)
            return i;
    return -1;
}

} // namespace

bool BooksInstallments::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    // The second chance is drawn only when the first fails, so deleting gets 15 in 100 of the
    // steps that do not sell, about 8 in 100 of all; the rest pay.
    const bool done = draw.chance(45)   ? sell(company, book, draw, log, failure)
                      : draw.chance(15) ? removeInvoice(company, book, draw, log, failure)
                                        : pay(company, book, draw, log, failure);
    // Compared only after an action that succeeded, because the assignment would otherwise
    // overwrite the action's own failure text. An empty result means that the plans match.
    if (done)
        failure = plansAsWalked(company, book);
    return done && failure.isEmpty();
}

bool BooksInstallments::sell(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    QList<BooksDocument *> open;
    // The payable must be above zero because the principal is drawn from 1 up to it, and the
    // customer must be found because settle indexes the customers with it. An invoice settled
    // already is passed over, so it gets no second plan here.
    for (BooksDocument *d : book.live(u"invoices"_s))
        if (d->kind == kSale && d->postsVoucher && !d->settled && d->payable > 0
            && customerOf(company, readInvoice(company, d->header)) >= 0)
            open << d;
    // Having nothing to sell is no failure: the step counts as done and the plans are still
    // compared.
    if (open.isEmpty()) {
        log.note(u"no open sale invoice to sell in installments"_s);
        return true;
    }
    BooksDocument &invoice = *draw.oneOf(open);
    Plan plan;
    plan.invoice = invoice.header;
    plan.party = customerOf(company, readInvoice(company, invoice.header));
    // Half of the plans cover the whole payable, the others a part of it, down to a single rial.
    plan.principal = draw.chance(50) ? invoice.payable : draw.between(1, invoice.payable);
    const int count = int(draw.between(1, 4));
    const QString percent = draw.oneOf(QStringList{u"0"_s, u"1.5"_s, u"2"_s, u"3"_s});
    // The profit comes from InstallmentPlan itself, so the later sum check shows whether the saved
    // rows add up to it, not whether its formula is right.
    plan.total = plan.principal + InstallmentPlan::profit(plan.principal, InstallmentPlan::percentOf(percent),
                                                         quint16(count));
    log.note(u"sell invoice %1 of %2 in %3 installments of %4 at %5 percent a month"_s.arg(invoice.header)
                 .arg(invoice.payable)
                 .arg(count)
                 .arg(plan.principal)
                 .arg(percent));
    // The figures go in as text, as the page's edits hold them. plan.header is still 0 here;
    // settle needs only the plan's invoice and party.
    if (!settle(company, plan, QString::number(plan.principal), QString::number(count), percent, false, failure))
        return false;
    // The save hands back no plan number, so it is looked up by the invoice the rows point to, the
    // highest being the newest. Without rows MAX is null, which reads as 0 and is reported below.
    plan.header = company.db()
                      .scalar(u"SELECT MAX(Id_Main) FROM RowChekLv01 WHERE InpUnit_Code = :k AND Id_InpUnit = :h"_s,
                              {{u"k"_s, kSale}, {u"h"_s, invoice.header}})
                      .toLongLong();
    if (plan.header <= 0) {
        failure = u"the installment plan of invoice %1 was saved without rows"_s.arg(invoice.header);
        return false;
    }
    readRows(company, plan);
    // The invoice's settlement stands: the invoices' area leaves it as it is.
    invoice.settled = true;
    // The plan enters the book as a document that posts no voucher, its header being an id of
    // MainChek and not of the invoices' table.
    BooksDocument d;
    d.area = name();
    d.kind = kReceivedInstallments;
    d.header = plan.header;
    d.chequeHeader = true;
    d.postsVoucher = false;
    d.sourceCodes << kReceivedInstallments;
    d.summary = u"installment plan %1 of invoice %2"_s.arg(plan.header).arg(invoice.header);
    book.add(d);
    // Kept only now, after the save and the lookup succeeded, so a failed sale leaves no plan to
    // compare or pay.
    m_plans << plan;
    return true;
}

// An invoice sold in installments deleted from its list: its plan goes
// with it, paid installments too; what was paid on them stays, the cash
// receipts of their own that the customer's payments are.
bool BooksInstallments::removeInvoice(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                      QString &failure)
{
    // The invoices' own step passes over settled invoices, so it does not draw these. The contains
    // test lists an invoice once even if several plans name it, which keeps the draw even.
    QList<BooksDocument *> sold;
    for (BooksDocument *d : book.live(u"invoices"_s))
        for (const Plan &plan : std::as_const(m_plans))
            if (plan.invoice == d->header && !sold.contains(d))
                sold << d;
    if (sold.isEmpty()) {
        log.note(u"no invoice sold in installments to delete"_s);
        return true;
    }
    BooksDocument &invoice = *draw.oneOf(sold);
    log.note(u"delete invoice %1, sold in installments"_s.arg(invoice.header));
    // This marks the invoice's document deleted by itself; what is left to mark here is the plan's
    // document.
    if (!BooksInvoices::removeInvoice(company, invoice, log, failure))
        return false;
    // This area's live documents are plans and cash receipts alike; the test of the kind leaves
    // the receipts live, so their postings are still expected. The entry in m_plans stays and is
    // skipped from now on, as its invoice is no longer live.
    for (BooksDocument *d : book.live(name()))
        for (const Plan &plan : std::as_const(m_plans))
            if (plan.invoice == invoice.header && d->kind == kReceivedInstallments && d->header == plan.header)
                d->deleted = true;
    return true;
}

// The settlement of the plan's invoice through the settlement's save, with
// the plan built from the page's edits, or as the dialog loads it again.
// The invoice is saved already and stays as it is: its final save is the
// invoice's own, unchanged.
bool BooksInstallments::settle(BooksCompany &company, Plan &plan, const QString &amount, const QString &count,
                               const QString &percent, bool again, QString &failure)
{
    const Invoice invoice = readInvoice(company, plan.invoice);
    const BooksCompany::Party &party = company.customers().at(plan.party);
    // The model keeps pointers to these two locals, so they must live until the save below has
    // returned.
    quint32 invoiceId = quint32(plan.invoice);
    quint32 voucherId = quint32(invoice.voucher);
    SettlementModel m;
    TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
    h.InpUnit_Code_WorkStuff2Payment = kSale;
    h.Fee_Final = company.db()
                      .scalar(u"SELECT FeePayable FROM MainWorkOnStuff WHERE id = :h"_s, {{u"h"_s, plan.invoice}})
                      .toLongLong();
    h.AccName = party.name;
    h.Edt_4IDACC = QString::number(party.account);
    h.Edt_4PaperNum = invoice.paper;
    h.Bit_4FinalSave = [] { return true; };
    h.Point2_IDMain_4Work_OnIt = &invoiceId;
    h.Point2_IDMnDoc_4Work_OnIt = &voucherId;
    h.IDMainWorkStuff_WorkStuff2Payment = invoiceId;
    h.IDMnDoc_4UseInSave = voucherId;
    h.Ts_4NewDoc = false;
    m.Caption4Item_In.WorkCaption = SettlementKinds::invoiceCaption(kSale);
    m.DocDate4_WorkStuff = invoice.date;
    m.MaskDate4_WorkDoc = invoice.date;
    m.accountCaption = party.name + u" - "_s;
    m.setKinds();
    // A repeated save takes the installments from the database and ignores the amount, count and
    // percent, which are then empty. A first save builds them from the edits, the first falling
    // due one month after the invoice's date.
    if (again) {
        SettlementLoader(company.connection()).load(m);
    } else {
        InstallmentPlan::Edits edits{amount, count, percent, monthLater(invoice.date)};
        m.MemTable4_Installment = InstallmentPlan(company.dates()).build(edits, {0, party.account, party.detail});
        m.Ed_InstallmentProfitCent = edits.percent;
    }
    SettlementSave::Hooks hooks;
    // The hook looks up the account bound to a unit for the test user. It holds the company by
    // reference, which is sound because the hooks are used only within this call.
    hooks.accAuto = [&company](int unit) {
        return qint64(AccAutoLookup(company.ctx()).PRO_GetAccAuto(0, 0, quint32(unit), quint32(BooksCompany::kUser),
                                                                  true));
    };
    const SettlementSave::Outcome outcome = SettlementSave(company.ctx(), company.dates(), hooks).save(m);
    // Collected before the outcome is judged, since a refusal is explained by the message boxes it
    // raised.
    const QStringList boxes = company.takeMessages();
    if (outcome != SettlementSave::Outcome::Saved) {
        failure = u"the installment settlement of invoice %1 was not saved: "_s.arg(plan.invoice)
                  + boxes.join(u" / "_s);
        return false;
    }
    return true;
}

void BooksInstallments::readRows(BooksCompany &company, Plan &plan) const
{
    plan.rows.clear();
    const DataSet rows = company.db().query(
        u"SELECT ID, WorkDate, Fee, Id_AccLast FROM RowChekLv01 WHERE Id_Main = :m ORDER BY ID"_s,
        {{u"m"_s, plan.header}});
    for (const QVariantList &r : rows.allRows())
        plan.rows << Installment{r.at(0).toLongLong(), r.at(1).toString(), r.at(2).toLongLong(), 1,
                                 r.at(3).toLongLong(), QString()};
}

// The installment list's line of an installment as F6 hands it over, with
// whether the list asks first (the line is paid already); none when the
// list does not offer it.
std::optional<InstallmentPaymentHandOver> BooksInstallments::listedLine(BooksCompany &company, qint64 line,
                                                                        bool &askFirst) const
{
    // Every status is asked for because a paid installment must be found too, to be paid once
    // more. The wide date range keeps a due date from hiding a line.
    InstallmentListRules::Filter filter;
    filter.kind = kReceivedInstallments;
    filter.status = InstallmentListRules::kEveryStatus;
    filter.from = u"1300/01/01"_s;
    filter.to = u"1499/12/29"_s;
    filter.yearsId = BooksCompany::kYears;
    ProcParams p;
    InstallmentListRules::fillParameters(p, filter);
    MemoryTable lines;
    lines.load(company.ctx().caller.call(InstallmentListRules::listProcedure(), p));
    // The list carries the row's id plus one: installment 57 stands there as 58. If the column is
    // missing the index is negative, no line matches and the caller reports the installment as not
    // offered.
    const int id = lines.fieldIndex(u"IDPluss_4WorkCheck"_s);
    for (int pos = 0; pos < lines.RecordCount(); ++pos)
        if (id >= 0 && MemoryTable::wholeNumberOf(lines.valueAt(pos, id)) - 1 == line)
            return InstallmentListRules::handOverOf(lines, pos, kReceivedInstallments, askFirst);
    return std::nullopt;
}

// An open installment paid from the cash box; now and then one paid
// already, which the list asks about first: "خیر" pays nothing, "بله" pays
// it once more.
bool BooksInstallments::pay(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    QSet<qint64> live;
    for (const BooksDocument *d : book.live(u"invoices"_s))
        live.insert(d->header);
    // Holds indexes of plan and row. The loop's condition leaves out the rows of plans whose
    // invoice was deleted, so these are neither paid nor paid again.
    QList<QPair<int, int>> open, paid;   // plan, row
    for (int p = 0; p < m_plans.size(); ++p)
        for (int r = 0; r < m_plans.at(p).rows.size() && live.contains(m_plans.at(p).invoice); ++r)
            (m_plans.at(p).rows.at(r).status == kPaid ? paid : open) << QPair<int, int>{p, r};
    // With no open installment a paid one is always taken; with both kinds, in 25 of 100 draws.
    // The test below therefore holds only when both lists are empty.
    const bool again = !paid.isEmpty() && (open.isEmpty() || draw.chance(25));
    if (open.isEmpty() && !again) {
        log.note(u"no open installment to pay"_s);
        return true;
    }
    company.bindPaymentAccounts();
    const QPair<int, int> chosen = draw.oneOf(again ? paid : open);
    // References into m_plans, through which the payment is written back at the end; nothing here
    // adds or removes plans or rows, so they stay valid.
    Plan &plan = m_plans[chosen.first];
    Installment &due = plan.rows[chosen.second];
    const BooksCompany::Party &party = company.customers().at(plan.party);
    const Invoice invoice = readInvoice(company, plan.invoice);
    bool askFirst = false;
    const std::optional<InstallmentPaymentHandOver> listed = listedLine(company, due.line, askFirst);
    if (!listed) {
        failure = u"the installment list does not offer installment %1 of plan %2 to pay"_s.arg(due.line).arg(
            plan.header);
        return false;
    }
    // The list must ask exactly when the model holds the installment as paid. Either mismatch is a
    // failure: a missing question or a needless one.
    if (askFirst != again) {
        failure = again ? u"the installment list pays installment %1, paid already, without asking"_s.arg(due.line)
                        : u"the installment list asks before paying installment %1, which is open"_s.arg(due.line);
        return false;
    }
    // Refusing leaves the model untouched, so the comparison after the step proves that the rows
    // did not change either.
    if (again && draw.chance(30)) {
        log.note(u"installment %1 of plan %2 is paid already: the list asks, answered \"خیر\""_s.arg(due.line).arg(
            plan.header));
        return true;
    }
    // An amount below the fee still turns the installment paid: 200000 paid on a fee of 500000
    // gives status 4, the row keeps its fee of 500000, and the receipt posts 200000.
    const qint64 amount = draw.chance(60) ? due.fee : draw.between(1, due.fee);
    log.note(u"pay installment %1 of plan %2 (%3 due %4%7): %5 from the cash box on %6"_s.arg(due.line)
                 .arg(plan.header)
                 .arg(due.fee)
                 .arg(due.due)
                 .arg(amount)
                 .arg(invoice.date)
                 .arg(again ? u", paid already"_s : QString()));
    // The group payment as the installment list's F6 hands it the row.
    GroupPaymentModel m;
    // The payment is dated by the invoice and not by the clock, so a run does not depend on the
    // day it is made.
    m.today = invoice.date;
    TPaymentGroupHandOver &h = m.handOver;
    h.ID_InputDocMain = kReceivedInstallments;
    h.TS4_ShowErrorFalseFeePayment = 11;
    h.InpOut_Id4_WorkStuff = quint32(plan.header);
    h.InpOut_PaperNumber = invoice.paper;
    h.InpOut_Fee_Final = due.fee;
    h.FeeFinalLastWorkInEditMode = due.fee;
    BooksGroupPaymentDialog::handParty(m, party);
    h.DocDate4_WorkStuff = invoice.date;
    h.DocDate2_WorkDate = due.due;
    h.InpOut_4Explan = u"پرداخت قسط_ "_s;
    // Taken from the list's line and not from the model, so a wrong id handed over would show in
    // the rows' states afterwards.
    h.IDRow4_SelInstallment = listed->IDRow4_SelInstallment;
    BooksGroupPaymentDialog::show(company, m);
    // Showing the dialog fills the payment rows, so the search comes after it. The first cash box
    // gets the amount; the other rows stay as they were shown.
    GroupPaymentRow *cash = nullptr;
    for (GroupPaymentRow &r : m.paymentGroup)
        if (r.isCash() && !cash)
            cash = &r;
    if (!cash) {
        failure = u"the group payment of installment %1 lists no cash box"_s.arg(due.line);
        return false;
    }
    cash->Fee = amount;
    // Copied before the save, so that the expected postings do not depend on what the save does to
    // the rows.
    const qint64 box = cash->Id_Acc;
    const qint64 boxDetail = cash->IDTafsili;
    const GroupPaymentSave::Outcome outcome = GroupPaymentSave(company.ctx(), company.dates(), {}).save(m);
    const QStringList boxes = company.takeMessages();
    if (outcome != GroupPaymentSave::Outcome::Saved) {
        failure = u"the payment of installment %1 was not saved: "_s.arg(due.line) + boxes.join(u" / "_s);
        return false;
    }
    // The payment is the newest cash receipt.
    const qint64 header =
        company.db().scalar(u"SELECT MAX(id) FROM MainChek WHERE ID_Input = :k"_s, {{u"k"_s, kCashReceipt}}).toLongLong();
    // The model changes only after a save that succeeded. Paying a paid installment again leaves
    // its status at 4, but adds another receipt to the book.
    due.status = kPaid;
    due.holder = box;
    due.paidOn = invoice.date;
    BooksDocument d;
    d.area = name();
    d.kind = kCashReceipt;
    d.header = header;
    d.chequeHeader = true;
    d.sourceCodes << kCashReceipt;
    // The cash box is debited and the customer credited with the amount paid, not with the fee, so
    // the two postings balance for a part payment too.
    d.postings << BooksPosting{box, boxDetail, amount, 0}
               << BooksPosting{party.account, party.detail, 0, amount};
    d.summary = u"payment of installment %1 of plan %2: %3"_s.arg(due.line).arg(plan.header).arg(amount);
    book.add(d);
    return true;
}

// Every plan of a live invoice holds the rows it was built with, adding up
// to its principal and profit, each open or paid as the walk paid it.
QString BooksInstallments::plansAsWalked(BooksCompany &company, BooksBook &book) const
{
    QSet<qint64> live;
    for (const BooksDocument *d : book.live(u"invoices"_s))
        live.insert(d->header);
    // Differences of all the plans are gathered, not just the first; an empty text means that
    // there are none.
    QStringList out;
    for (const Plan &plan : m_plans) {
        if (!live.contains(plan.invoice))
            continue;
        const DataSet rows = company.db().query(
            u"SELECT ID, Fee, Id_Status, Id_AccLast, DateLastWork FROM RowChekLv01 WHERE Id_Main = :m ORDER BY ID"_s,
            {{u"m"_s, plan.header}});
        qint64 sum = 0;
        QStringList stood;
        QStringList walked;
        // Each row becomes a text of id, fee, status and holder: row 57 of 500000, paid from the
        // account 12, reads 57:500000/4/12.
        for (const QVariantList &r : rows.allRows()) {
            sum += r.at(1).toLongLong();
            stood << u"%1:%2/%3/%4"_s.arg(r.at(0).toLongLong()).arg(r.at(1).toLongLong()).arg(r.at(2).toInt()).arg(
                r.at(3).toLongLong());
        }
        for (const Installment &i : plan.rows)
            walked << u"%1:%2/%3/%4"_s.arg(i.line).arg(i.fee).arg(i.status).arg(i.holder);
        // Needed besides the comparison of rows: the model took its rows from the database after
        // the sale, so rows saved with a wrong sum would still equal it.
        if (sum != plan.total)
            out << u"installment plan %1 of invoice %2 sums to %3, its principal and profit make %4"_s.arg(plan.header)
                       .arg(plan.invoice)
                       .arg(sum)
                       .arg(plan.total);
        // Both lists run by ID, so a missing, added or changed row makes them differ.
        if (stood != walked)
            out << u"installment plan %1 stands [%2], its payments make [%3]"_s.arg(plan.header)
                       .arg(stood.join(u", "_s), walked.join(u", "_s));
    }
    return out.join(u"; "_s);
}

bool BooksInstallments::saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                           QString &failure)
{
    QSet<qint64> live;
    for (const BooksDocument *d : book.live(u"invoices"_s))
        live.insert(d->header);
    QList<int> plans;
    for (int p = 0; p < m_plans.size(); ++p)
        if (live.contains(m_plans.at(p).invoice))
            plans << p;
    // False says that there was nothing to save again. Once a plan is drawn the method returns
    // true even if the save fails, and the failure text alone tells the result.
    if (plans.isEmpty())
        return false;
    Plan &plan = m_plans[draw.oneOf(plans)];
    log.note(u"open the settlement of invoice %1 with plan %2 and save it unchanged"_s.arg(plan.invoice).arg(
        plan.header));
    // The comparison runs against the unchanged model, so the repeated save must keep the rows'
    // ids as well as their fees, states and holders.
    if (settle(company, plan, QString(), QString(), QString(), true, failure))
        failure = plansAsWalked(company, book);
    return true;
}
