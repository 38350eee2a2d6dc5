/*
 * Plays a user's work on hand-typed vouchers: it enters, edits, deletes and re-saves them, and
 * keeps the book's expectation in step. A step draws its action, and for a new or edited voucher
 * also balanced rows, which enter types into the real form through OpenVoucher. After the save,
 * the voucher id is read back from the form and the same rows become the document's expected
 * postings. Messages are taken from the company after each save or delete, to judge a refusal or
 * to explain a failure.
 */
#include "BooksVouchers.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksLog.h"

#include "accounts/TForm_CreateDoc.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentDispatchers.h"
#include "platform/data/MemoryTable.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A typed voucher's rows: some debits and the credits that balance them.
QList<BooksVouchers::Row> drawRows(BooksCompany &company, BooksDraw &draw)
{
    // Debits are drawn first and their total is then shared out among the credits, so the rows
    // balance by construction. The same account may be drawn for more than one row.
    QList<BooksVouchers::Row> rows;
    const int debits = int(draw.between(1, 2));
    const int credits = int(draw.between(1, 2));
    qint64 total = 0;
    for (int i = 0; i < debits; ++i) {
        const qint64 amount = draw.fee();
        rows << BooksVouchers::Row{draw.oneOf(company.voucherAccounts()), amount, 0};
        total += amount;
    }
    qint64 left = total;
    for (int i = 0; i < credits; ++i) {
        // Each earlier credit leaves at least 1 for every credit after it, and the last takes the
        // remainder. With a total of 900 and two credits, the first is drawn from 1 to 899; if it
        // is 300, the last is 600. Two credits therefore need a total of at least 2.
        const qint64 amount = i == credits - 1 ? left : draw.between(1, left - (credits - 1 - i));
        rows << BooksVouchers::Row{draw.oneOf(company.voucherAccounts()), 0, amount};
        left -= amount;
    }
    return rows;
}

bool holdsDocumentsPostings(BooksCompany &company, qint64 voucher)
{
    return company.db()
               .scalar(u"SELECT COUNT(*) FROM RowDoc WHERE Id_Main = :v AND Id_InpUnit > 0"_s, {{u"v"_s, voucher}})
               .toLongLong()
           > 0;
}

// Opens the voucher form on a new voucher when editing is 0, or on an existing one when it is that
// voucher's id, and owns the form until it goes out of scope. The id and the edit flag are filled
// in before the form is shown and Bit_Edit or Bit_New is clicked.
class OpenVoucher
{
public:
    OpenVoucher(BooksCompany &company, qint64 editing)
    {
        m_form = std::make_unique<TForm_CreateDoc>(company.voucherServices());
        edit("Ed_IdMain")->setText(QString::number(editing));
        edit("Ed_TsEdit")->setText(editing > 0 ? u"1"_s : u"0"_s);
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        button(editing > 0 ? "Bit_Edit" : "Bit_New")->click();
    }
    TForm_CreateDoc &form() { return *m_form; }
    // findChild answers null for a name the form does not have, and callers use the result at
    // once, so names must match the form's object names exactly.
    QLineEdit *edit(const char *name) const { return m_form->findChild<QLineEdit *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return m_form->findChild<QPushButton *>(QLatin1String(name)); }

private:
    std::unique_ptr<TForm_CreateDoc> m_form;
};

} // namespace

bool BooksVouchers::enter(BooksCompany &company, BooksBook &book, BooksLog &log, const QList<Row> &typed,
                          const QString &date, qint64 editing, QString &failure)
{
    OpenVoucher open(company, editing);
    MemoryTable &rows = open.form().rows();
    // An edit opens on an existing voucher, so whatever rows the form holds are cleared first and
    // the typed ones replace them all.
    while (!rows.IsEmpty()) {
        rows.First();
        rows.Delete();
    }
    for (const Row &r : typed) {
        rows.Append();
        // The row names its account as the picker leaves it: id and index.
        AccountRecord &account = company.ctx().accounts->record();
        // The record is reached by reference and loaded anew for each row, so its index must be
        // read after this call.
        account.loadAccount(r.account);
        rows.setValue(u"Id_Acc"_s, r.account);
        rows.setValue(u"Shakhes"_s, account.Main1Acc.ShakhesAcc);
        rows.setValue(u"RowDesc"_s, u"سند دستی"_s);
        rows.setValue(u"RialBed"_s, r.debit);
        rows.setValue(u"RialBes"_s, r.credit);
        rows.Post();
    }
    open.edit("MaskDate")->setText(date);
    open.edit("Ed_Explan")->setText(u"سند دستی"_s);
    open.button("Bit_Save")->click();
    const QStringList boxes = company.takeMessages();
    const qint64 voucher = open.form().DetailsThisDoc.IDDoc_4Work_OnIt;
    // An id of 0 or less counts as not saved, and an edit must come back under the id it was
    // opened with; another id would mean a second voucher.
    if (voucher <= 0 || (editing > 0 && voucher != editing)) {
        failure = u"the voucher form did not save: "_s + boxes.join(u" / "_s);
        return false;
    }
    BooksDocument *d = nullptr;
    for (BooksDocument *live : book.live(name()))
        if (live->header == voucher)
            d = live;
    // A new voucher has no live document in the book yet and gets one here; an edited one keeps
    // its document.
    if (!d) {
        BooksDocument fresh;
        fresh.area = name();
        fresh.header = voucher;
        fresh.ownVoucher = true;
        fresh.sourceCodes << 0;
        d = &book.add(fresh);
    }
    // The old postings go first, or an edit would leave the previous rows expected beside the new
    // ones.
    d->postings.clear();
    QStringList text;
    for (const Row &r : typed) {
        d->postings << BooksPosting{r.account, 0, r.debit, r.credit};
        text << u"%1: %2/%3"_s.arg(r.account).arg(r.debit).arg(r.credit);
    }
    d->summary = date + u" "_s + text.join(u"; "_s);
    log.note(u"voucher %1: %2"_s.arg(voucher).arg(d->summary));
    return true;
}

bool BooksVouchers::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    const QList<BooksDocument *> live = book.live(name());
    // With live vouchers, 1 to 20 deletes one, 21 to 40 edits one and the rest enters a new one.
    // With none, every roll enters a new one.
    const qint64 roll = draw.between(1, 100);
    // Month and day are padded to two digits, so month 3 and day 7 give 1403/03/07. The date is
    // drawn before the action is chosen, so a delete uses up these draws as well.
    const QString date = u"1403/%1/%2"_s.arg(draw.between(1, 11), 2, 10, QLatin1Char('0'))
                             .arg(draw.between(1, 28), 2, 10, QLatin1Char('0'));
    if (!live.isEmpty() && roll <= 20) {
        BooksDocument &d = *draw.oneOf(live);
        log.note(u"delete voucher %1"_s.arg(d.header));
        // A merge may have joined documents' postings into the voucher: the
        // delete is then refused with a message, and the voucher stays.
        const bool holdsDocuments = holdsDocumentsPostings(company, d.header);
        const bool deleted = DocumentDispatchers(company.ctx(), DocumentDispatchOpeners{})
                                 .PRO_Del_ComboAllDoc_WithCase(DocumentDispatchers::kVoucherKind, quint32(d.header),
                                                               false, 1, true, QString());
        const QStringList boxes = company.takeMessages();
        // Here the refusal is the expected result: nothing deleted and exactly one message,
        // carrying the refusal text. The document stays live in the book.
        if (holdsDocuments) {
            if (deleted || boxes.size() != 1 || !boxes.first().contains(u"پاک نمی شود"_s))
                failure = u"the voucher %1 holds documents' postings, yet its delete was not refused with a message: "_s
                              .arg(d.header)
                          + boxes.join(u" / "_s);
            log.note(u"voucher %1 holds documents' postings: not deleted"_s.arg(d.header));
            // The result is read from the failure text, so the caller must pass it in empty.
            return failure.isEmpty();
        }
        if (!deleted) {
            failure = u"the voucher %1 was not deleted: "_s.arg(d.header) + boxes.join(u" / "_s);
            return false;
        }
        // The document is marked and not taken out of the book.
        d.deleted = true;
        return true;
    }
    if (!live.isEmpty() && roll <= 40) {
        BooksDocument &d = *draw.oneOf(live);
        // A voucher a merge joined with documents' postings is theirs too:
        // the walk types its rows anew only in a voucher of typed rows.
        if (holdsDocumentsPostings(company, d.header)) {
            log.note(u"voucher %1 holds documents' postings: not edited"_s.arg(d.header));
            return true;
        }
        log.note(u"edit voucher %1"_s.arg(d.header));
        return enter(company, book, log, drawRows(company, draw), date, d.header, failure);
    }
    log.note(u"new voucher"_s);
    return enter(company, book, log, drawRows(company, draw), date, 0, failure);
}

// False means there was no live voucher to open. True means a save was tried, even one that
// failed, so the caller has to look at the failure text as well.
bool BooksVouchers::saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                       QString &failure)
{
    const QList<BooksDocument *> live = book.live(name());
    if (live.isEmpty())
        return false;
    BooksDocument &d = *draw.oneOf(live);
    log.note(u"open voucher %1 and save it unchanged"_s.arg(d.header));
    OpenVoucher open(company, d.header);
    // Nothing is typed between opening and saving, and the book is left as it was, so its earlier
    // postings remain the expectation for this voucher.
    open.button("Bit_Save")->click();
    const QStringList boxes = company.takeMessages();
    if (open.form().DetailsThisDoc.IDDoc_4Work_OnIt != d.header)
        failure = u"the unchanged voucher %1 did not save again: "_s.arg(d.header) + boxes.join(u" / "_s);
    return true;
}
