/*
 * Drives random cash and bank sheets through the program's own save and delete calls, and records
 * beside them the postings the walk expects. A step deletes lines, edits a sheet or enters a new
 * one; entering loads the line table, changes it, saves it, then reads the new line ids back from
 * the database. Each sheet is remembered by header id, and the expected postings are rebuilt from
 * that memory, not from the voucher rows. So the remembered sheet has to be updated before the
 * postings are worked out.
 */
#include "BooksCashBank.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksLog.h"

#include "hub/documents/DocumentDispatchers.h"
#include "platform/data/MemoryTable.h"
#include "treasury/cash/CashSheetSave.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kYes = 11;
constexpr int kNo = 12;

// Kinds 1102 and 1152 fall to the other side: payments, which credit the cash box or bank.
bool receipt(int kind) { return kind == 1101 || kind == 1151; }
bool bankSheet(int kind) { return kind == 1151 || kind == 1152; }

// Days stop at 28 and months at 11, so each date drawn exists in the calendar. Both parts are
// padded to two digits: month 3 and day 7 give 1403/03/07.
QString drawDate(BooksDraw &draw)
{
    return u"1403/%1/%2"_s.arg(draw.between(1, 11), 2, 10, QLatin1Char('0'))
        .arg(draw.between(1, 28), 2, 10, QLatin1Char('0'));
}

// The accounts a line may name: the customers, the suppliers and a ledger
// account of expenses.
QList<BooksCompany::Party> counters(BooksCompany &company)
{
    // A line stores its counter-account as an index into this list, so the order has to stay the
    // same between calls. With two customers and three suppliers, 0 and 1 are customers, 2 to 4
    // suppliers and 5 the expenses.
    BooksCompany::Party expenses;
    expenses.account = company.voucherAccounts().at(2);
    expenses.index = u"6103"_s;
    expenses.name = u"هزینه های اداری"_s;
    return company.customers() + company.suppliers() + QList<BooksCompany::Party>{expenses};
}

// A new sheet passes header 0, and its lines are appended to the table this leaves.
void loadLines(BooksCompany &company, qint64 header, MemoryTable &lines)
{
    lines.load(company.ctx().caller.call(u"AC_ConfigChekLv01"_s, {{u"@IdMain"_s, header},
                                                                 {u"@InpUnitCode"_s, 0},
                                                                 {u"@IdInpUnit"_s, 0},
                                                                 {u"@IDRow_4Sel"_s, QString()},
                                                                 {u"@YearsID_In"_s, BooksCompany::kYears}}));
}

// A line as the sheet's grid leaves it once its account is picked and its
// amount typed.
void typeLine(BooksCompany &company, MemoryTable &lines, int kind, const QString &date,
              const BooksCashBank::Line &l, const QString &marker)
{
    const BooksCompany::Party p = counters(company).at(l.counter);
    lines.Append();
    lines.setValue(u"WorkDate"_s, date);
    lines.setValue(u"Id_Acc"_s, p.account);
    lines.setValue(u"Shakhes"_s, p.index);
    lines.setValue(u"AccDesc"_s, p.name);
    lines.setValue(u"IDTafsili"_s, p.detail);
    // The column is set only where the loaded table has it; the value tells whether the account
    // picked carries a detail account.
    if (lines.fieldIndex(u"Ts4Tafsili"_s) >= 0)
        lines.setValue(u"Ts4Tafsili"_s, p.detail > 0 ? kYes : kNo);
    lines.setValue(u"Fee"_s, l.fee);
    // The marker is how enter() finds the stored row again after the save, when the line has its
    // id.
    lines.setValue(u"Explanation"_s, marker);
    lines.setValue(u"Id_Status"_s, 1);
    lines.setValue(u"CommericalType"_s, 1);
    lines.setValue(u"InpUnit_Code"_s, kind);
    lines.setValue(u"Id_InpUnit"_s, 0);
    lines.Post();
}

// The braces evaluate left to right, so the counter-account is drawn before the amount.
BooksCashBank::Line drawLine(BooksCompany &company, BooksDraw &draw)
{
    return {int(draw.between(0, counters(company).size() - 1)), draw.fee()};
}

} // namespace

// Each line: the cash box or bank against the line's account, debited on a
// receipt.
void BooksCashBank::expect(BooksCompany &company, BooksDocument &d) const
{
    // In a const method this lookup yields a copy, a default sheet when the header is unknown, and
    // the reference keeps that copy alive.
    const Sheet &s = m_sheets[d.header];
    const qint64 own = bankSheet(s.kind) ? company.banks().at(s.bank) : company.cashBox();
    // Starting from nothing lets this run again after each edit or deletion. A receipt with lines
    // of 500 and 300 gives four postings: two debits on the cash box, which sum to 800, and a
    // credit of 500 and of 300 on the counter-accounts.
    d.postings.clear();
    QStringList text;
    for (auto it = s.lines.cbegin(); it != s.lines.cend(); ++it) {
        const BooksCompany::Party p = counters(company).at(it.value().counter);
        const qint64 fee = it.value().fee;
        if (receipt(s.kind))
            d.postings << BooksPosting{own, 0, fee, 0} << BooksPosting{p.account, p.detail, 0, fee};
        else
            d.postings << BooksPosting{p.account, p.detail, fee, 0} << BooksPosting{own, 0, 0, fee};
        text << u"%1: c%2 %3"_s.arg(it.key()).arg(it.value().counter).arg(fee);
    }
    d.summary = u"kind %1 %2 [%3]"_s.arg(s.kind).arg(s.date, text.join(u", "_s));
}

// The header goes in as 0 for a new sheet and comes back as the saved id; on a failure it is left
// as it was.
bool BooksCashBank::save(BooksCompany &company, const Sheet &sheet, qint64 &header, MemoryTable &lines,
                         QString &failure)
{
    CashSheetHeader h;
    h.kind = sheet.kind;
    h.detailMode = company.detail();
    h.isNew = header <= 0;
    h.headerId = header;
    // An existing sheet hands its present voucher's id to the save; a new one has none and passes
    // 0.
    h.voucherId = header > 0 ? company.db()
                                   .scalar(u"SELECT ID_Doc FROM MainChek WHERE id = :h"_s, {{u"h"_s, header}})
                                   .toLongLong()
                             : 0;
    h.date = sheet.date;
    h.paperNum = sheet.paperNum;
    h.account = bankSheet(sheet.kind) ? company.banks().at(sheet.bank) : company.cashBox();
    // Bank 0 takes index 6202 and bank 1 takes 6203, next after the cash box's 6201.
    h.accountIndex = bankSheet(sheet.kind) ? QString::number(6202 + sheet.bank) : u"6201"_s;
    h.accountName = bankSheet(sheet.kind) ? u"بانک"_s : u"صندوق ریالی"_s;
    h.explanation = u"برگه"_s;
    if (CashSheetSave(company.ctx()).save(h, lines) != CashSheetSave::Outcome::Saved) {
        failure = u"the cash or bank sheet did not save: "_s + company.takeMessages().join(u" / "_s) + u" "_s
                  + company.errors().join(u" / "_s);
        return false;
    }
    header = h.headerId;
    return true;
}

// The sheet comes by value, so a failed save leaves the remembered one as it stood.
bool BooksCashBank::enter(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, Sheet sheet,
                          qint64 editing, QString &failure)
{
    MemoryTable lines;
    loadLines(company, editing, lines);
    QList<qint64> removed;
    // Going from the last line to the first keeps the positions still to visit unmoved by a
    // deletion. A new sheet skips the loop.
    for (int pos = lines.RecordCount(); pos >= 1 && editing > 0; --pos) {
        lines.setRecNo(pos);
        const qint64 id = MemoryTable::wholeNumberOf(lines.value(u"ID"_s));
        // The last line left is kept, so an edit cannot empty a sheet; only removeLine() does
        // that.
        if (lines.RecordCount() > 1 && draw.chance(20)) {
            lines.Delete();
            removed << id;
            sheet.lines.remove(id);
            continue;
        }
        if (draw.chance(40)) {
            sheet.lines[id].fee = draw.fee();
            lines.Edit();
            lines.setValue(u"Fee"_s, sheet.lines[id].fee);
            lines.Post();
        }
    }
    QList<QPair<QString, Line>> added;
    const int count = editing > 0 ? (draw.chance(30) ? 1 : 0) : int(draw.between(1, 3));
    for (int i = 0; i < count; ++i) {
        added.append({u"سطر %1"_s.arg(i + 1), drawLine(company, draw)});
        typeLine(company, lines, sheet.kind, sheet.date, added.last().second, added.last().first);
    }
    // Lines typed with the same marker as a stored one are told apart by
    // the ids that were there before.
    const QList<qint64> before = sheet.lines.keys();
    qint64 header = editing;
    if (!save(company, sheet, header, lines, failure))
        return false;
    const DataSet stored = company.db().query(
        u"SELECT ID, Explanation FROM RowChekLv01 WHERE Id_Main = :h ORDER BY ID"_s, {{u"h"_s, header}});
    for (const auto &a : std::as_const(added))
        for (const QVariantList &r : stored.allRows()) {
            const qint64 id = r.at(0).toLongLong();
            if (r.at(1).toString() == a.first && !before.contains(id) && !sheet.lines.contains(id)) {
                sheet.lines.insert(id, a.second);
                break;
            }
        }
    // This has to come before expect(), which reads the sheet from here.
    m_sheets.insert(header, sheet);
    BooksDocument *d = nullptr;
    // An edited sheet keeps its entry in the book, so the lines it lost earlier stay listed as
    // gone.
    for (BooksDocument *live : book.live(name()))
        if (live->header == header)
            d = live;
    if (!d) {
        BooksDocument fresh;
        fresh.area = name();
        fresh.kind = sheet.kind;
        fresh.header = header;
        fresh.chequeHeader = true;
        fresh.sourceCodes << sheet.kind;
        // The pointer leads into the book's own list and is used only until this method returns,
        // before another document is added.
        d = &book.add(fresh);
    }
    d->goneLines << removed;
    expect(company, *d);
    log.note(u"sheet %1: %2"_s.arg(header).arg(d->summary));
    return true;
}

// F8 in the cash and bank search: the line goes with its voucher rows, and
// its sheet with its last line.
bool BooksCashBank::removeLine(BooksCompany &company, BooksBook &, BooksDocument &d, qint64 line, BooksLog &log,
                               QString &failure)
{
    log.note(u"delete line %1 of sheet %2 from the search"_s.arg(line).arg(d.header));
    // Only an answer of 1 counts as deleted; with another answer the walk's record is left
    // untouched.
    const int answer =
        DocumentDispatchers(company.ctx(), DocumentDispatchOpeners{}).PRO_Del4AllCheckCashBank(d.kind, int(line), 0, 0);
    const QStringList boxes = company.takeMessages();
    if (answer != 1) {
        failure = u"the line %1 was not deleted: "_s.arg(line) + boxes.join(u" / "_s);
        return false;
    }
    Sheet &s = m_sheets[d.header];
    s.lines.remove(line);
    d.goneLines << line;
    // With its last line gone the document drops out of live(), so later steps cannot pick it, and
    // expect() leaves it no postings.
    d.deleted = s.lines.isEmpty();
    expect(company, d);
    return true;
}

bool BooksCashBank::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    const QList<BooksDocument *> live = book.live(name());
    // Rolls 1 to 20 delete one line, 21 to 28 all lines of a sheet, 29 to 50 edit one and the rest
    // enter a new one. With no live sheet, a new one is entered whatever the roll.
    const qint64 roll = draw.between(1, 100);
    if (!live.isEmpty() && roll <= 20) {
        BooksDocument &d = *draw.oneOf(live);
        const QList<qint64> ids = m_sheets.value(d.header).lines.keys();
        return removeLine(company, book, d, draw.oneOf(ids), log, failure);
    }
    if (!live.isEmpty() && roll <= 28) {
        BooksDocument &d = *draw.oneOf(live);
        // The ids are a separate list, so removeLine() may take lines out of the remembered sheet
        // while the loop runs.
        for (qint64 line : m_sheets.value(d.header).lines.keys())
            if (!removeLine(company, book, d, line, log, failure))
                return false;
        return true;
    }
    if (!live.isEmpty() && roll <= 50) {
        BooksDocument &d = *draw.oneOf(live);
        Sheet s = m_sheets.value(d.header);
        if (draw.chance(40))
            s.date = drawDate(draw);
        log.note(u"edit sheet %1"_s.arg(d.header));
        return enter(company, book, draw, log, s, d.header, failure);
    }
    Sheet s;
    s.kind = int(draw.oneOf(QList<qint64>{1101, 1102, 1151, 1152}));
    // The bank is drawn for cash sheets too, but is read only for kinds 1151 and 1152.
    s.bank = int(draw.between(0, company.banks().size() - 1));
    s.date = drawDate(draw);
    s.paperNum = QString::number(draw.between(1, 999));
    log.note(u"new sheet of kind %1"_s.arg(s.kind));
    return enter(company, book, draw, log, s, 0, failure);
}

// The result tells whether there was a sheet to save; a save that failed shows only in the failure
// text. Neither the remembered sheet nor the book changes, so the postings expected before must
// still hold afterwards.
bool BooksCashBank::saveAgainUnchanged(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                       QString &failure)
{
    const QList<BooksDocument *> live = book.live(name());
    if (live.isEmpty())
        return false;
    BooksDocument &d = *draw.oneOf(live);
    log.note(u"open sheet %1 and save it unchanged"_s.arg(d.header));
    MemoryTable lines;
    loadLines(company, d.header, lines);
    qint64 header = d.header;
    save(company, m_sheets.value(d.header), header, lines, failure);
    return true;
}
