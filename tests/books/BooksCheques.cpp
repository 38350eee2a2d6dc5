/*
 * Plays random cheque work through the program's own save, operation and delete services, and
 * works out beside them what should come of it. A step enters, edits or deletes cheque documents,
 * moves cheques by an operation, or writes an opening sheet. Each route leaves the expected
 * voucher rows in a BooksDocument and the expected status, holder and amount in a BooksCheque,
 * which BooksChecks later holds against the database. What the book does not carry is kept in
 * m_entries by header, m_payees by cheque line and m_opening for the headers of opening cheques.
 * These have to be filled before expectEntry runs, since it builds its rows from them.
 */
#include "BooksCheques.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksLog.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentDispatchers.h"
#include "platform/data/MemoryTable.h"
#include "treasury/cheques/ChequeOperationSave.h"
#include "treasury/cheques/OpeningChequeSave.h"
#include "treasury/cheques/PaidEntryRows.h"
#include "treasury/cheques/PaidEntrySave.h"
#include "treasury/cheques/ReceivedEntrySave.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The two values put in a row's Ts4Tafsili: 11 in a company with detail accounts, 12 in one
// without.
constexpr int kYes = 11;
constexpr int kNo = 12;

// Days stop at 28 and months at 11, so the date exists whatever the draw and stays inside 1403.
// Both parts are padded to two digits: month 3 and day 7 give 1403/03/07.
QString drawDate(BooksDraw &draw)
{
    return u"1403/%1/%2"_s.arg(draw.between(1, 11), 2, 10, QLatin1Char('0'))
        .arg(draw.between(1, 28), 2, 10, QLatin1Char('0'));
}

int kindOf(bool received) { return received ? ChequeCodes::kReceivedKind : ChequeCodes::kPaidKind; }

// The user's automatic account of a role with its detail account, as the
// entry forms of either company mode read it.
struct RoleAccount
{
    qint64 acc = 0;
    // Stays 0 in a company without detail accounts.
    qint64 tafsili = 0;
};

RoleAccount roleAccount(BooksCompany &company, int role)
{
    AccAutoLookup lookup(company.ctx());
    if (!company.detail())
        return {qint64(lookup.PRO_GetAccAuto(0, 0, quint32(role), quint32(BooksCompany::kUser), true)), 0};
    // This lookup answers through its arguments. The names and needs are there to satisfy the
    // call; just the two ids are used.
    qint32 acc = 0, tafsili = 0, needs = 0;
    QString accName, tafsiliName;
    lookup.PRO_GetAccAutoNew(role, 0, acc, tafsili, accName, tafsiliName, needs, true);
    return {acc, tafsili};
}

// A document's grid as the entry form opens it (header 0: a new one).
void loadRows(BooksCompany &company, qint64 header, MemoryTable &rows)
{
    // The rows come from the database, not from the walk's record, so an edit starts from what is
    // really stored. picked() calls the same procedure with header 0 and a list of line ids.
    rows.load(company.ctx().caller.call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, header},
                                                                {u"@InpUnitCode"_s, 0},
                                                                {u"@IdInpUnit"_s, 0},
                                                                {u"@IDRow_4Sel"_s, QString()},
                                                                {u"@YearsID_In"_s, BooksCompany::kYears}}));
}

// Appends one cheque to the grid. A received cheque names no payer here, because the payer belongs
// to the document's header; a paid one names its receiver in the row, so one document can pay
// several suppliers.
void typeRow(BooksCompany &company, MemoryTable &rows, bool received, const BooksCheques::Typed &t)
{
    rows.Append();
    rows.setValue(u"WorkDate"_s, t.due);
    // enter() finds the stored line again by this number, so it must not repeat within a document.
    rows.setValue(u"ChekNumber"_s, t.number);
    rows.setValue(u"ChekAccNumber"_s, t.number);
    rows.setValue(u"Fee"_s, t.fee);
    rows.setValue(u"Id_Status"_s, 1);
    if (received) {
        rows.setValue(u"Shakhes"_s, 1);
        rows.setValue(u"AccDesc"_s, u"ملت"_s);
    } else {
        // The receiver as the account picker leaves it.
        const BooksCompany::Party &payee = company.suppliers().at(t.payee);
        rows.setValue(u"Id_Acc"_s, payee.account);
        rows.setValue(u"Shakhes"_s, payee.index);
        rows.setValue(u"AccDesc"_s, payee.name);
        rows.setValue(u"IDTafsili"_s, payee.detail);
        rows.setValue(u"Ts4Tafsili"_s, company.detail() ? kYes : kNo);
    }
    rows.Post();
}

// The payee is an index into the suppliers and needs at least three of them. It is drawn for
// received cheques too, whose postings do not use it.
BooksCheques::Typed drawCheque(BooksDraw &draw, const QString &number)
{
    BooksCheques::Typed t;
    t.fee = draw.fee();
    t.number = number;
    t.due = drawDate(draw);
    t.payee = int(draw.between(0, 2));
    return t;
}

// The cheques as the picker hands them to an operation, in the order
// picked.
QList<ChequeLine> picked(BooksCompany &company, const QList<BooksCheque *> &cheques)
{
    QString ids;
    for (const BooksCheque *c : cheques)
        ids += QString::number(c->line) + u","_s;
    const DataSet rows = company.ctx().caller.call(u"AC_ConfigChekLv01"_s,
                                                   {{u"@IdMain"_s, 0},
                                                    {u"@InpUnitCode"_s, 0},
                                                    {u"@IdInpUnit"_s, 0},
                                                    {u"@IDRow_4Sel"_s, ids},
                                                    {u"@YearsID_In"_s, BooksCompany::kYears}});
    // The outer loop runs over the cheques and the inner one over the rows, which puts the lines
    // in the order picked whatever order the procedure answers in. A cheque it does not return
    // adds no line.
    QList<ChequeLine> lines;
    for (const BooksCheque *c : cheques)
        for (const QVariantList &row : rows.allRows())
            if (row.at(rows.fieldIndex(u"ID"_s)).toLongLong() == c->line)
                lines << ChequeLine::fromRow([&rows, &row](const QString &column) {
                    // A column the result lacks is handed on as an empty value; without the test
                    // the row would be read at -1.
                    const int i = rows.fieldIndex(column);
                    return i < 0 ? QVariant() : row.at(i);
                });
    return lines;
}

// The operations a cheque's status allows where it is picked: in an
// operation form, or ticked on a list whose panel offers a few more.
QList<qint64> allowedOperations(const BooksCheque &c, ChequeRules::Entry entry)
{
    // The candidates depend on the side, and ChequeRules then keeps those open to the cheque's
    // status and entry. An empty answer is how operate() knows to pass a cheque over. Each number
    // listed here has a case in expectOperation, and a new one needs its own there.
    const QList<qint64> side = c.received ? QList<qint64>{32, 134, 234, 33, 35, 36, 30} : QList<qint64>{24, 25, 20};
    QList<qint64> out;
    for (qint64 operation : side)
        if (ChequeRules::allowedFrom(int(operation), c.status, entry))
            out << operation;
    return out;
}

} // namespace

// The reference rows of a cheque document: for every cheque it holds the
// notes account of the cheque's type against the payer (received) or the
// receiver (paid), whatever has become of the cheque since.
void BooksCheques::expectEntry(BooksCompany &company, BooksBook &book, BooksDocument &d) const
{
    // The entry must be stored under this header beforehand; a missing one would silently read as
    // a default entry.
    const Entry &e = m_entries[d.header];
    // The rows are built anew each time, so the method can be called after every edit or deletion
    // without piling up old figures.
    d.postings.clear();
    QStringList text;
    for (const BooksCheque &c : std::as_const(book.cheques())) {
        if (c.document != d.header || c.deleted)
            continue;
        // The type is the cheque's own, not the document's. The two part when a document is given
        // another type after operations moved one of its cheques.
        const RoleAccount notes = roleAccount(company, ChequeCodes::notesRole(kindOf(e.received), c.type));
        if (e.received) {
            const BooksCompany::Party &payer = company.customers().at(e.party);
            // A received cheque of 500 makes 500 debit on the notes account and 500 credit on the
            // payer. The payer is the same for all the document's lines.
            d.postings << BooksPosting{notes.acc, notes.tafsili, c.fee, 0}
                       << BooksPosting{payer.account, payer.detail, 0, c.fee};
        } else {
            // Each line has its own receiver: cheques of 300 and 700 to two suppliers debit them
            // 300 and 700 and credit the notes account twice. The receiver is read by line from
            // m_payees, where a line not yet stored would read as supplier 0.
            const BooksCompany::Party &payee = company.suppliers().at(m_payees.value(c.line));
            d.postings << BooksPosting{payee.account, payee.detail, c.fee, 0}
                       << BooksPosting{notes.acc, notes.tafsili, 0, c.fee};
        }
        text << u"%1:%2"_s.arg(c.line).arg(c.fee);
    }
    d.summary = u"%1 party %2 type %3 %4 [%5]"_s.arg(e.received ? u"received"_s : u"paid"_s)
                    .arg(e.party)
                    .arg(e.type)
                    .arg(e.date, text.join(u", "_s));
}

// Saves the grid through the entry service of the document's side. The header goes in as 0 for a
// new document and comes out as the id it was given; nothing in the book or in m_entries changes
// here, so both enter() and saveAgainUnchanged() can use it.
bool BooksCheques::save(BooksCompany &company, const Entry &e, qint64 &header, MemoryTable &rows, QString &failure)
{
    // An edit hands the save the voucher its stored header names; a new document has none and
    // passes 0.
    const qint64 voucher =
        header > 0 ? company.db().scalar(u"SELECT ID_Doc FROM MainChek WHERE id = :h"_s, {{u"h"_s, header}}).toLongLong()
                   : 0;
    const auto account = [&company](int role) { return roleAccount(company, role).acc; };
    const auto tafsili = [&company](int role) { return roleAccount(company, role).tafsili; };
    bool saved = false;
    if (e.received) {
        const BooksCompany::Party &payer = company.customers().at(e.party);
        ReceivedEntryHeader h;
        h.headerId = header;
        h.voucherId = voucher;
        h.date = e.date;
        h.paperNum = e.paperNum;
        h.payer = payer.account;
        h.payerTafsili = payer.detail;
        h.payerName = payer.name;
        h.explanation = u"چک دریافتی"_s;
        h.commercialType = e.type;
        // commercialType carries the drawn type in both company modes, while the header's own type
        // follows it only in a company with detail accounts and is 1 otherwise.
        h.headerCommercialType = company.detail() ? e.type : 1;
        ReceivedEntrySave entry(company.ctx(), account);
        // The detail company's mode has to be set before save() is called, and it needs the detail
        // half of each role account besides the account itself.
        if (company.detail())
            entry.postInDatabase(tafsili);
        saved = entry.save(h, rows) == ReceivedEntrySave::Outcome::Saved;
        // enter() files the entry, the book's document and its cheques under this id.
        header = h.headerId;
    } else {
        PaidEntryHeader h;
        h.headerId = header;
        h.voucherId = voucher;
        h.date = e.date;
        h.paperNum = e.paperNum;
        // The bank stands where a received document has its payer; the receivers are in the rows.
        h.bank = company.banks().at(e.bank);
        h.bankName = u"بانک"_s;
        h.explanation = u"چک پرداختی"_s;
        h.commercialType = e.type;
        h.headerCommercialType = company.detail() ? e.type : 1;
        PaidEntrySave entry(company.ctx(), account);
        if (company.detail())
            entry.postInDatabase(tafsili);
        saved = entry.save(h, rows) == PaidEntrySave::Outcome::Saved;
        header = h.headerId;
    }
    // Any outcome other than Saved counts as a failure, with the messages and errors gathered into
    // one text.
    if (!saved)
        failure = u"the cheque document did not save: "_s + company.takeMessages().join(u" / "_s) + u" "_s
                  + company.errors().join(u" / "_s);
    return saved;
}

// The usable leaves of the document's bank as the paid entry offers them,
// a few of them written out (due date, receiver, amount) and the rest left
// empty, which the save drops. Answers the cheques written, their numbers
// the leaves' serials; none when the bank has no usable leaf.
QList<BooksCheques::Typed> BooksCheques::onLeaves(BooksCompany &company, BooksDraw &draw, const Entry &e,
                                                   MemoryTable &rows, BooksLog &log)
{
    // The leaves are asked of the database, not of the cheque books area, so leaves made, voided
    // or deleted there take effect here without the two areas sharing a record.
    const DataSet leaves = company.ctx().caller.call(u"ACAv_CheckBook"_s, {{u"@IdAcc_In"_s, company.banks().at(e.bank)},
                                                                          {u"@IDTafsili_In"_s, 0},
                                                                          {u"@IdSource_In"_s, 0},
                                                                          {u"@IdStatus_In"_s, 5},
                                                                          {u"@IdWork"_s, 1470}});
    const RoleAccount notes = roleAccount(company, ChequeCodes::notesRole(ChequeCodes::kPaidKind, e.type));
    // The loop below takes the offered leaves to be rows 1 to offered, which holds because the
    // grid of a new document is loaded before any cheque is typed.
    const int offered = PaidEntryRows(rows).fillFromSheets(leaves, notes.acc, e.type);
    QList<Typed> written;
    for (int pos = 1; pos <= offered; ++pos) {
        // The second half forces the last row when nothing has been written yet: with three leaves
        // and rows 1 and 2 passed over, row 3 is written whatever its draw. So the answer is empty
        // only if no leaf was offered.
        if (!draw.chance(40) && !(pos == offered && written.isEmpty()))
            continue;
        rows.setRecNo(pos);
        // The number is the one already in the leaf's row; taking a fresh one would part the
        // cheque from its leaf's serial.
        Typed t = drawCheque(draw, rows.value(u"ChekNumber"_s).toString());
        const BooksCompany::Party &payee = company.suppliers().at(t.payee);
        // The row was put there by fillFromSheets, so it is edited in place, where typeRow
        // appends.
        rows.Edit();
        rows.setValue(u"WorkDate"_s, t.due);
        rows.setValue(u"Fee"_s, t.fee);
        rows.setValue(u"Id_Acc"_s, payee.account);
        rows.setValue(u"Shakhes"_s, payee.index);
        rows.setValue(u"AccDesc"_s, payee.name);
        rows.setValue(u"IDTafsili"_s, payee.detail);
        rows.setValue(u"Ts4Tafsili"_s, company.detail() ? kYes : kNo);
        rows.Post();
        written << t;
    }
    if (offered > 0)
        log.note(u"   on the leaves of bank %1: %2 of %3 offered written"_s.arg(company.banks().at(e.bank))
                     .arg(written.size())
                     .arg(offered));
    return written;
}

// Enters a new document (editing 0) or changes a stored one. The work goes in three parts: the
// grid is altered, it is saved, and then the book is brought to the same state. The book is left
// untouched until the save has succeeded, so a failed save leaves the last good figures.
bool BooksCheques::enter(BooksCompany &company, BooksBook &book, BooksLog &log, BooksDraw &draw, const Entry &e,
                         qint64 editing, QString &failure)
{
    MemoryTable rows;
    loadRows(company, editing, rows);
    QHash<qint64, qint64> fees;     // the fee each stored cheque keeps, by line
    QList<qint64> removed;
    QList<Typed> added;
    // An edit changes the amounts of the cheques still at their start,
    // takes some of them off with F8, and adds new ones.
    for (int pos = rows.RecordCount(); pos >= 1 && editing > 0; --pos) {
        // The rows are visited from the last to the first, because a deletion shifts those after
        // it: taking off row 2 of 3 leaves row 1, the next to visit, where it was.
        rows.setRecNo(pos);
        const qint64 line = MemoryTable::wholeNumberOf(rows.value(u"ID"_s));
        qint64 fee = MemoryTable::wholeNumberOf(rows.value(u"Fee"_s));
        // A cheque an operation has moved elsewhere keeps its amount and its place; it still
        // passes to fees below with the fee read from the grid.
        if (MemoryTable::wholeNumberOf(rows.value(u"Id_Status"_s)) == ChequeCodes::WithCashBox) {
            // The last row is not taken off, so an edit cannot empty a document. Deleting a whole
            // document is left to removeLine.
            if (rows.RecordCount() > 1 && draw.chance(20)) {
                rows.Delete();
                removed << line;
                continue;
            }
            if (draw.chance(40)) {
                fee = draw.fee();
                rows.Edit();
                rows.setValue(u"Fee"_s, fee);
                rows.Post();
            }
        }
        fees.insert(line, fee);
    }
    // A new paid document is written now and then on the usable leaves of
    // its bank's cheque books, as the form offers them.
    if (editing == 0 && !e.received && draw.chance(50))
        added = onLeaves(company, draw, e, rows, log);
    // An edit adds one cheque in about 30 of 100 cases and otherwise none. A new document gets one
    // to three typed cheques, unless onLeaves has already written some.
    const int count = editing > 0 ? (draw.chance(30) ? 1 : 0) : added.isEmpty() ? int(draw.between(1, 3)) : 0;
    for (int i = 0; i < count; ++i) {
        added << drawCheque(draw, nextNumber());
        typeRow(company, rows, e.received, added.last());
    }
    qint64 header = editing;
    // Leaving here keeps m_entries and the book as they were before the attempt.
    if (!save(company, e, header, rows, failure))
        return false;
    // For an edit this replaces the old date and type; it has to come before expectEntry, which
    // reads the entry back by header.
    m_entries.insert(header, e);
    BooksDocument *d = nullptr;
    for (BooksDocument *live : book.live(name()))
        if (live->header == header && live->kind == kindOf(e.received))
            d = live;
    // An edit finds its document among the live ones and keeps it; a new header gets a document of
    // its own. The pointer is to the book's element, so the changes below reach the book.
    if (!d) {
        BooksDocument fresh;
        fresh.area = name();
        fresh.kind = kindOf(e.received);
        fresh.header = header;
        fresh.chequeHeader = true;
        fresh.sourceCodes << fresh.kind;
        d = &book.add(fresh);
    }
    for (auto it = fees.cbegin(); it != fees.cend(); ++it)
        book.cheques()[it.key()].fee = it.value();
    // The cheque stays in the book marked as deleted, and goneLines lets BooksChecks see that
    // neither its line nor its voucher rows remain.
    for (qint64 line : removed) {
        book.cheques()[line].deleted = true;
        d->goneLines << line;
    }
    // The new cheques by their numbers; each starts at its notes account.
    const DataSet stored = company.db().query(
        u"SELECT ID, ChekNumber, IdCheckBook FROM RowChekLv01 WHERE Id_Main = :h"_s, {{u"h"_s, header}});
    for (const Typed &t : std::as_const(added)) {
        // The save gives the lines their ids, so the new ones are told from the document's older
        // lines by cheque number.
        for (const QVariantList &r : stored.allRows()) {
            if (r.at(1).toString() != t.number)
                continue;
            BooksCheque c;
            c.line = r.at(0).toLongLong();
            c.document = header;
            c.received = e.received;
            c.type = e.type;
            c.fee = t.fee;
            // Links the cheque to the leaf it was written on. BooksChequeBooks looks for this id
            // to tell whether a leaf may be deleted or voided; a cheque typed without a leaf is
            // not meant to match one.
            c.leaf = r.at(2).toLongLong();
            const RoleAccount notes = roleAccount(company, ChequeCodes::notesRole(kindOf(e.received), e.type));
            c.holder = notes.acc;
            c.holderDetail = notes.tafsili;
            book.cheques().insert(c.line, c);
            // Stored ahead of expectEntry, which debits the receiver it finds under this line.
            m_payees.insert(c.line, t.payee);
        }
    }
    // The cheques still at their start take the document's type; one that
    // operations moved and brought back keeps its own, and its holder.
    for (BooksCheque &c : book.cheques())
        if (c.document == header && !c.deleted && c.status == ChequeCodes::WithCashBox && !c.moved) {
            // When a document goes from type 1 to type 3, such a cheque is then expected on the
            // notes account of type 3, both as its holder and in the document's rows.
            c.type = e.type;
            const RoleAccount notes = roleAccount(company, ChequeCodes::notesRole(kindOf(e.received), e.type));
            c.holder = notes.acc;
            c.holderDetail = notes.tafsili;
        }
    // Comes last, once amounts, removals, types and receivers are settled, since all of them enter
    // the rows.
    expectEntry(company, book, *d);
    log.note(u"cheque document %1: %2"_s.arg(header).arg(d->summary));
    return true;
}

// The pair an operation posts for a cheque and where it leaves the cheque:
// the account the cheque leaves (a received cheque in collection leaves the
// collection account, whatever bank it went to) against the one it goes to.
void BooksCheques::expectOperation(BooksCompany &company, int operation, qint64 formAccount, qint64 formDetail,
                                   BooksCheque &c, BooksDocument &d) const
{
    using namespace ChequeCodes;
    // The notes account follows the cheque's own type, so a cheque brought back returns to the
    // account it first stood on even if its document has changed type.
    const RoleAccount notes = roleAccount(company, notesRole(kindOf(c.received), c.type));
    const RoleAccount collection = roleAccount(company, InCollectionAccount);
    const RoleAccount bounced = roleAccount(company, BouncedCheques);
    const Entry &e = m_entries[c.document];
    // By default the cheque leaves the account that holds it now, so this has to be read before
    // the holder is changed at the end.
    RoleAccount leaving{c.holder, c.holderDetail};
    if (c.received && c.status == InCollection)
        leaving = collection;
    RoleAccount to;
    int status = 0;
    // A received cheque of 500 sent by 32 debits the collection account and credits its notes
    // account. Collected by 234 it debits the bank kept in c.bank and credits the collection
    // account, which is then back where it was.
    switch (operation) {
    case 32:
        to = collection;
        status = InCollection;
        break;
    case 234:
        to = {c.bank, 0};
        status = Collected;
        break;
    case 134:
    case 33:
        to = {formAccount, formDetail};
        // Collected while in collection, the money is at the bank it went to.
        if (operation == 134 && c.status == InCollection)
            to = {c.bank, 0};
        status = operation == 33 ? Endorsed : Collected;
        break;
    // The account is worked out from the role here too, not taken from the form, so a wrong
    // account in the header would show as a difference.
    case 35:
        to = bounced;
        status = Bounced;
        break;
    // The payer comes from the document the cheque was entered with, as operations keep no party
    // of their own.
    case 36:
        to = {company.customers().at(e.party).account, company.customers().at(e.party).detail};
        status = ReturnedToPayer;
        break;
    case 30:
        to = notes;
        status = WithCashBox;
        break;
    // A paid cheque of 300 that is collected debits its notes account and credits the bank its
    // document was drawn on.
    case 24:
        to = {company.banks().at(e.bank), 0};
        status = Collected;
        break;
    // From its start, this turns the entry round: the notes account is debited and the receiver is
    // credited again.
    case 25:
        to = {company.suppliers().at(m_payees.value(c.line)).account,
              company.suppliers().at(m_payees.value(c.line)).detail};
        status = Bounced;
        break;
    case 20:
        to = notes;
        status = WithCashBox;
        break;
    default:
        break;
    }
    if (c.received) {
        // The cheque goes to the debit account and leaves the credit one.
        d.postings << BooksPosting{to.acc, to.tafsili, c.fee, 0} << BooksPosting{leaving.acc, leaving.tafsili, 0, c.fee};
    } else {
        // A paid cheque leaves the debit account and goes to the credit one.
        d.postings << BooksPosting{leaving.acc, leaving.tafsili, c.fee, 0} << BooksPosting{to.acc, to.tafsili, 0, c.fee};
    }
    // The cheque is changed after its rows are made, because the choice of accounts above depends
    // on its old status.
    c.status = status;
    c.holder = to.acc;
    c.holderDetail = to.tafsili;
    // Sent for collection, the cheque is held by the bank it went to.
    if (operation == 32) {
        // The rows went to the collection account, but the holder is the bank. c.bank is kept
        // apart because a later 134 or 234 has to name the same bank.
        c.holder = formAccount;
        c.holderDetail = 0;
        c.bank = formAccount;
    }
}

// Moves one to three cheques by one operation. The cheque and the operation are drawn from what
// ChequeRules allows, the header is filled as that operation needs, and the book follows once the
// save has succeeded.
bool BooksCheques::operate(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    // The plain company's cheques are moved from the operation forms or
    // from a list's panel, the detail company's from the panel, which posts
    // through the database.
    const ChequeRules::Entry entry =
        company.detail() || draw.chance(50) ? ChequeRules::Entry::Group : ChequeRules::Entry::Form;
    // These point into the book's cheques and stay good through the method, which adds a document
    // but no cheque.
    QList<BooksCheque *> movable;
    for (BooksCheque &c : book.cheques())
        if (!c.deleted && !allowedOperations(c, entry).isEmpty())
            movable << &c;
    // With nothing to move the step counts as done, not as failed.
    if (movable.isEmpty())
        return true;
    BooksCheque &c = *draw.oneOf(movable);
    const int operation = int(draw.oneOf(allowedOperations(c, entry)));
    ChequeOperationHeader h;
    h.operation = operation;
    h.date = drawDate(draw);
    h.paperNum = QString::number(draw.between(1, 99));
    h.explanation = u"عملیات"_s;
    h.entry = entry;
    h.writer = company.detail() ? ChequeOperationHeader::Writer::Database : ChequeOperationHeader::Writer::Rows;
    const Entry &e = m_entries[c.document];
    // 36 and 30 have no case here: the header names no account for them, and expectOperation takes
    // theirs from the document's payer and the cheque's notes account.
    switch (operation) {
    case 32:
        h.account = draw.oneOf(company.banks());
        break;
    case 234:
        h.account = c.bank;
        break;
    // From collection the money goes to the bank the cheque was sent to. From any other status it
    // goes to the cash box or to a drawn bank, with even chances.
    case 134:
        h.account = c.status == ChequeCodes::InCollection ? c.bank
                    : draw.chance(50)                     ? company.cashBox()
                                                          : draw.oneOf(company.banks());
        break;
    // Endorsing hands the cheque to a supplier, whose detail account has to go along for the
    // expected rows to name it.
    case 33: {
        const BooksCompany::Party &receiver = draw.oneOf(company.suppliers());
        h.account = receiver.account;
        h.detailAccount = receiver.detail;
        h.accountName = receiver.name;
        break;
    }
    case 35:
        h.account = roleAccount(company, ChequeCodes::BouncedCheques).acc;
        h.detailAccount = roleAccount(company, ChequeCodes::BouncedCheques).tafsili;
        break;
    // Both sides of a paid cheque's collection, 24 and its return by 20, name the bank of the
    // document it was written in.
    case 24:
    case 20:
        h.account = company.banks().at(e.bank);
        break;
    case 25:
        h.account = company.suppliers().at(m_payees.value(c.line)).account;
        h.detailAccount = company.suppliers().at(m_payees.value(c.line)).detail;
        break;
    default:
        break;
    }
    // 33 has brought the receiver's name already. The others with an account get a text made from
    // its number, and those without one stay unnamed.
    if (h.accountName.isEmpty() && h.account > 0)
        h.accountName = u"حساب %1"_s.arg(h.account);
    // Each arg fills the lowest placeholder left, so %8, though second in the text, takes the last
    // argument.
    log.note(u"operation %1 (%8) on cheque %2 (status %3, holder %4, fee %5) on %6 to %7"_s.arg(operation)
                 .arg(c.line)
                 .arg(c.status)
                 .arg(c.holder)
                 .arg(c.fee)
                 .arg(h.date)
                 .arg(h.account)
                 .arg(entry == ChequeRules::Entry::Group ? u"list"_s : u"form"_s));
    // Up to two more cheques the same operation takes on the same account:
    // in the same status, of the same bank, drawn on it or paid to the
    // same receiver where the operation names them.
    QList<BooksCheque *> cheques{&c};
    // The draw stands last in the condition, so it is made just for cheques that fit so far. The
    // three tests below are needed because the header holds a single account for all the cheques.
    for (BooksCheque *other : std::as_const(movable)) {
        if (cheques.size() >= 3 || other == &c || other->received != c.received || other->status != c.status
            || !allowedOperations(*other, entry).contains(operation) || !draw.chance(30))
            continue;
        // h.account is the bank of the first cheque, so one sent to another bank cannot go with
        // it.
        if ((operation == 234 || (operation == 134 && c.status == ChequeCodes::InCollection)) && other->bank != c.bank)
            continue;
        if ((operation == 24 || operation == 20) && m_entries[other->document].bank != e.bank)
            continue;
        if (operation == 25 && m_payees.value(other->line) != m_payees.value(c.line))
            continue;
        cheques << other;
        log.note(u"   and cheque %1 (status %2, holder %3, fee %4)"_s.arg(other->line)
                     .arg(other->status)
                     .arg(other->holder)
                     .arg(other->fee));
    }
    ChequeOperationSave save(company.ctx(), [&company](int role) { return roleAccount(company, role).acc; });
    // The operation was drawn from those allowed, so a refusal is a failure. picked() reads the
    // lines from the database as they stand before the operation.
    if (!save.save(h, picked(company, cheques))) {
        failure = u"operation %1 on cheque %2 was refused: %3 %4"_s.arg(operation).arg(c.line).arg(
            save.failure(), company.takeMessages().join(u" / "_s) + company.errors().join(u" / "_s));
        return false;
    }
    // One document covers the operation however many cheques it takes. Its kind is the one
    // ChequeRules gives for the operation, and its voucher rows are looked for under the same
    // number.
    BooksDocument d;
    d.area = name();
    d.kind = ChequeRules::savedKind(operation);
    d.header = save.headerId();
    d.chequeHeader = true;
    d.sourceCodes << d.kind;
    d.summary = u"operation %1 on cheque %2 of %3 and %4 more"_s.arg(operation).arg(c.line).arg(c.fee).arg(
        cheques.size() - 1);
    // Each cheque adds its two rows to the same document, so three cheques make six. The moved
    // mark is not taken back when a cheque returns to its start, and removeLine relies on that.
    for (BooksCheque *moved : std::as_const(cheques)) {
        expectOperation(company, operation, h.account, h.detailAccount, *moved, d);
        moved->moved = true;
    }
    book.add(d);
    return true;
}

// F8 on a cheque list: the line goes with its voucher rows, and its
// document with its last line.
bool BooksCheques::removeLine(BooksCompany &company, BooksBook &book, BooksCheque &c, BooksLog &log, QString &failure)
{
    log.note(u"delete cheque %1 of document %2 from the list"_s.arg(c.line).arg(c.document));
    // An answer of 1 means the line was deleted. The call is the same for a moved cheque; just the
    // answer expected of it differs.
    const int answer = DocumentDispatchers(company.ctx(), DocumentDispatchOpeners{})
                           .PRO_Del4AllCheckCashBank(kindOf(c.received), int(c.line), 0, 0);
    const QStringList boxes = company.takeMessages();
    if (c.moved) {
        // Its operations still name it: the delete is refused, naming them,
        // and nothing changes.
        if (answer == 1) {
            failure = u"the cheque %1, which operations moved, was deleted"_s.arg(c.line);
            return false;
        }
        // A refusal is not enough: the message must hold this sentence, so that one given for
        // another reason is reported as a failure.
        if (!boxes.join(u" "_s).contains(u"چک را نمیشود پاک کرد"_s)) {
            failure = u"the cheque %1, which operations moved, was refused without naming them: "_s.arg(c.line)
                      + boxes.join(u" / "_s);
            return false;
        }
        log.note(u"   refused: operations moved it"_s);
        return true;
    }
    if (answer != 1) {
        failure = u"the cheque %1 was not deleted: "_s.arg(c.line) + boxes.join(u" / "_s);
        return false;
    }
    // Marked first, so that the search below does not count this cheque among those left.
    c.deleted = true;
    bool left = false;
    for (const BooksCheque &other : std::as_const(book.cheques()))
        left = left || (other.document == c.document && !other.deleted);
    for (BooksDocument *d : book.live(name()))
        if (d->header == c.document && d->kind == kindOf(c.received)) {
            // For a document of 300 and 700, deleting the 300 leaves it live with rows for 700;
            // deleting the 700 next finds none left, marks the document deleted and empties its
            // rows.
            d->goneLines << c.line;
            d->deleted = !left;
            expectEntry(company, book, *d);
        }
    return true;
}

// The roll is tested in bands: to 35 an operation, to 45 a line deleted, to 50 a whole document,
// to 56 an opening sheet, to 70 an edit, above that a new document. A band with nothing to work on
// falls through to the next: with an empty book, a roll of 10 ends in an opening sheet.
bool BooksCheques::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    const qint64 roll = draw.between(1, 100);
    // Operations are left out by their kind. Opening cheques are filed under the ordinary kinds,
    // so m_opening is needed to keep them from the entry form.
    QList<BooksDocument *> entries;
    for (BooksDocument *d : book.live(name()))
        if ((d->kind == ChequeCodes::kReceivedKind || d->kind == ChequeCodes::kPaidKind) && !m_opening.contains(d->header))
            entries << d;
    // Status alone decides here, so cheques that were moved and brought back are in the list too,
    // and removeLine gets to see their deletion refused.
    QList<BooksCheque *> atStart;
    for (BooksCheque &c : book.cheques())
        if (!c.deleted && c.status == ChequeCodes::WithCashBox)
            atStart << &c;
    if (roll <= 35 && !book.cheques().isEmpty())
        return operate(company, book, draw, log, failure);
    if (roll <= 45 && !atStart.isEmpty())
        return removeLine(company, book, *draw.oneOf(atStart), log, failure);
    if (roll <= 50 && !entries.isEmpty()) {
        // A whole document from the list: each of its lines in turn, while
        // every one is still at its start.
        BooksDocument &d = *draw.oneOf(entries);
        QList<BooksCheque *> lines;
        for (BooksCheque &c : book.cheques())
            if (c.document == d.header && !c.deleted)
                lines << &c;
        // One cheque that was moved or is elsewhere ends the step before anything is deleted, so a
        // document is not left half removed.
        for (BooksCheque *c : lines)
            if (c->status != ChequeCodes::WithCashBox || c->moved)
                return true;
        // The pointers hold through the loop, as removeLine marks cheques and takes none out of
        // the book. The call for the last line marks the document deleted.
        for (BooksCheque *c : lines)
            if (!removeLine(company, book, *c, log, failure))
                return false;
        return true;
    }
    if (roll <= 56)
        return enterOpening(company, book, draw, log, failure);
    if (roll <= 70 && !entries.isEmpty()) {
        BooksDocument &d = *draw.oneOf(entries);
        // A copy, so m_entries keeps the old entry if the save fails. Party and bank stay as they
        // were; an edit changes the date and the type.
        Entry e = m_entries.value(d.header);
        if (draw.chance(40))
            e.date = drawDate(draw);
        if (draw.chance(20))
            e.type = int(draw.between(1, 3));
        log.note(u"edit cheque document %1"_s.arg(d.header));
        return enter(company, book, log, draw, e, d.header, failure);
    }
    // Party and bank are both drawn whichever side it is: save() uses the party of a received
    // document and the bank of a paid one.
    Entry e;
    e.received = draw.chance(60);
    e.party = int(draw.between(0, 2));
    e.bank = int(draw.between(0, company.banks().size() - 1));
    e.type = int(draw.between(1, 3));
    e.date = drawDate(draw);
    e.paperNum = QString::number(draw.between(1, 999));
    log.note(u"new %1 cheque document"_s.arg(e.received ? u"received"_s : u"paid"_s));
    return enter(company, book, log, draw, e, 0, failure);
}

// The answer tells whether there was a document to open, not whether it saved; a failed save shows
// in failure alone. The book is left as it is, so any change the save makes to the figures shows
// up in the checks that follow.
bool BooksCheques::saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                      QString &failure)
{
    QList<BooksDocument *> entries;
    for (BooksDocument *d : book.live(name()))
        if ((d->kind == ChequeCodes::kReceivedKind || d->kind == ChequeCodes::kPaidKind) && !m_opening.contains(d->header))
            entries << d;
    if (entries.isEmpty())
        return false;
    BooksDocument &d = *draw.oneOf(entries);
    log.note(u"open cheque document %1 and save it unchanged"_s.arg(d.header));
    MemoryTable rows;
    loadRows(company, d.header, rows);
    // save() writes the header id back, so it is given a copy and not the book's own field.
    qint64 header = d.header;
    save(company, m_entries.value(d.header), header, rows, failure);
    return true;
}

// A sheet of the cheques the period starts with, received or paid: the
// sheet holds every opening cheque of its side, and the new ones are typed
// under it. Each cheque is a document of its own posting into the period's
// opening voucher under the sheet's kind.
bool BooksCheques::enterOpening(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                QString &failure)
{
    const bool received = draw.chance(60);
    // The two kinds serve different ends: the voucher rows carry the sheet's kind, while the
    // document is filed in the book under the ordinary kind of its side.
    const int sheetKind = received ? ChequeCodes::kOpeningReceivedKind : ChequeCodes::kOpeningPaidKind;
    MemoryTable rows;
    // Kept as a function because the save is handed it too and may load the same grid again.
    const auto load = [&company, &rows, sheetKind] {
        rows.load(company.ctx().caller.call(u"AC_ConfigFirstCheck"_s,
                                            {{u"@IDInput_In"_s, sheetKind}, {u"@YearsID_In"_s, BooksCompany::kYears}}));
    };
    load();
    struct Opening
    {
        Entry entry;
        Typed typed;
    };
    QList<Opening> added;
    const int count = int(draw.between(1, 2));
    for (int i = 0; i < count; ++i) {
        Opening o;
        o.entry.received = received;
        o.entry.party = int(draw.between(0, 2));
        o.entry.bank = int(draw.between(0, company.banks().size() - 1));
        // The cheque's entry has the same date as the sheet, the first day of the year, while its
        // due date is drawn.
        o.entry.date = u"1403/01/01"_s;
        o.typed = drawCheque(draw, nextNumber());
        const BooksCompany::Party &payer = company.customers().at(o.entry.party);
        const BooksCompany::Party &payee = company.suppliers().at(o.typed.payee);
        rows.Append();
        // The line and its document have no ids yet; both are read back after the save by cheque
        // number.
        rows.setValue(u"ID"_s, 0);
        rows.setValue(u"Id_Main"_s, 0);
        // The account the cheque's document stands on: the payer of a received cheque, the bank of
        // a paid one. The receiver of a paid cheque goes in Id_Acc below.
        rows.setValue(u"IDAcc_Main"_s, received ? payer.account : company.banks().at(o.entry.bank));
        rows.setValue(u"NameAcc_Main"_s, received ? payer.name : u"بانک"_s);
        rows.setValue(u"AccDesc_Main"_s, received ? payer.name : u"بانک"_s);
        rows.setValue(u"WorkDate"_s, o.typed.due);
        rows.setValue(u"AccDesc"_s, received ? u"ملت"_s : payee.name);
        rows.setValue(u"ChekNumber"_s, o.typed.number);
        rows.setValue(u"Fee"_s, o.typed.fee);
        rows.setValue(u"Id_Acc"_s, received ? 0 : payee.account);
        rows.setValue(u"Id_Status"_s, 1);
        rows.Post();
        added << o;
    }
    OpeningChequeSheet sheet;
    sheet.kind = sheetKind;
    sheet.date = u"1403/01/01"_s;
    sheet.paperNum = u"1"_s;
    sheet.explanation = u"مانده اول دوره"_s;
    sheet.isNew = true;
    log.note(u"opening sheet %1 with %2 new cheques"_s.arg(sheetKind).arg(count));
    const auto account = [&company](int role) { return roleAccount(company, role).acc; };
    // The grid holds the opening cheques stored earlier as well as the new ones, and goes to the
    // save whole.
    const OpeningChequeSave::Outcome outcome = OpeningChequeSave(company.ctx(), account).save(sheet, rows, load);
    // The sheet names no detail account: a company that keeps floating
    // detail accounts refuses it for parties that take one, as every party
    // of the walk does, and nothing is written.
    if (company.detail()) {
        const QStringList boxes = company.takeMessages();
        // In this company the refusal is the pass, and it must be this very outcome; a sheet that
        // saves or fails otherwise is reported. The method returns without putting the new cheques
        // in the book.
        if (outcome != OpeningChequeSave::Outcome::PartyNeedsDetail)
            failure = u"the opening sheet %1 of a company with floating detail accounts was not refused for its "
                      "party without a detail account"_s.arg(sheetKind);
        else
            log.note(u"   refused: "_s + boxes.join(u" / "_s).section(u'\r', 0, 0));
        return failure.isEmpty();
    }
    if (outcome != OpeningChequeSave::Outcome::Saved) {
        failure = u"the opening sheet %1 did not save: "_s.arg(sheetKind) + company.takeMessages().join(u" / "_s)
                  + u" "_s + company.errors().join(u" / "_s);
        return false;
    }
    // Every cheque of the sheet gets a document of its own, so two new cheques add two documents
    // to the book.
    for (const Opening &o : std::as_const(added)) {
        // The search runs over all stored cheques, not one document, so the number has to be
        // unique among them.
        const DataSet stored = company.db().query(u"SELECT ID, Id_Main FROM RowChekLv01 WHERE ChekNumber = :n"_s,
                                                  {{u"n"_s, o.typed.number}});
        if (stored.IsEmpty()) {
            failure = u"opening cheque %1 was not stored"_s.arg(o.typed.number);
            return false;
        }
        BooksCheque c;
        c.line = stored.value(u"ID"_s).toLongLong();
        c.document = stored.value(u"Id_Main"_s).toLongLong();
        c.received = received;
        c.fee = o.typed.fee;
        // No type is typed on the sheet, and the cheque is expected on the notes account of type
        // 1.
        const RoleAccount notes = roleAccount(company, ChequeCodes::notesRole(kindOf(received), 1));
        c.holder = notes.acc;
        c.holderDetail = notes.tafsili;
        book.cheques().insert(c.line, c);
        m_payees.insert(c.line, o.typed.payee);
        m_entries.insert(c.document, o.entry);
        // Keeps step() and saveAgainUnchanged() from opening this header in the entry form.
        m_opening.insert(c.document);
        BooksDocument d;
        d.area = name();
        d.kind = kindOf(received);
        d.header = c.document;
        d.chequeHeader = true;
        // Unlike in enter(), the source code differs from the document's kind; with the ordinary
        // kind BooksChecks would look for the rows under the wrong number.
        d.sourceCodes << sheetKind;
        // The rows are worked out on the document the book keeps, not on the local d, which the
        // later changes would not reach.
        BooksDocument &kept = book.add(d);
        expectEntry(company, book, kept);
        log.note(u"opening cheque %1 of header %2: %3"_s.arg(c.line).arg(c.document).arg(c.fee));
    }
    return true;
}
