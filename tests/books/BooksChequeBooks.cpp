/*
 * Drives random work on the banks' cheque books through CheckBookSheets and keeps its own record
 * of each leaf in m_leaves. A step either makes a book or changes one leaf, and the record is
 * altered after the service has answered as expected; a change that has to be refused leaves it
 * alone. The whole CheckBook table is then compared with that record. The cheque on a leaf is
 * looked up in BooksBook each time, so what the cheques area writes or deletes is seen without a
 * call between the two areas.
 */
#include "BooksChequeBooks.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksLog.h"

#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/Database.h"
#include "treasury/cheques/CheckBookSheets.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kDate = u"1403/02/01"_s;

CheckBookSheets sheets(BooksCompany &company)
{
    return CheckBookSheets(company.db(), company.connection(), BooksCompany::kUser, [](quint16) { return true; });
}

// The live paid cheque written on a leaf; none while the leaf is free.
const BooksCheque *chequeOn(BooksBook &book, qint64 leaf)
{
    // The pointer goes into the book's own container, so it must not be kept past a change to the
    // cheques.
    for (const BooksCheque &c : std::as_const(book.cheques()))
        if (c.leaf == leaf && !c.deleted)
            return &c;
    return nullptr;
}

} // namespace

bool BooksChequeBooks::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log, QString &failure)
{
    // The condition reads as (no leaves, or a 30 percent draw). The first half matters to
    // changeLeaf, which draws from m_leaves and needs at least one entry.
    const bool done = m_leaves.isEmpty() || draw.chance(30) ? makeBook(company, draw, log, failure)
                                                            : changeLeaf(company, book, draw, log, failure);
    // Skipped after a failed change, because the result of the comparison would overwrite the
    // reason already in failure.
    if (done)
        failure = leavesAsWalked(company, book);
    return done && failure.isEmpty();
}

bool BooksChequeBooks::makeBook(BooksCompany &company, BooksDraw &draw, BooksLog &log, QString &failure)
{
    const qint64 bank = draw.oneOf(company.banks());
    const int count = int(draw.between(1, 6));
    // Now and then a book overlapping a serial of the bank's books made before.
    QList<qint64> made;
    for (auto it = m_leaves.cbegin(); it != m_leaves.cend(); ++it)
        if (it.value().bank == bank)
            made << it.value().serial.toLongLong();
    const bool overlapping = !made.isEmpty() && draw.chance(20);
    // Going back at most count - 1 keeps the drawn serial inside the range: with 4 leaves and
    // serial 880002, a draw of 3 starts at 879999 and ends on 880002.
    const qint64 first = overlapping ? draw.oneOf(made) - qint64(draw.between(0, count - 1)) : m_nextSerial;
    log.note(u"cheque book on bank %1: %2 leaves from %3%4"_s.arg(bank).arg(count).arg(first).arg(
        overlapping ? u", overlapping a book made before"_s : QString()));
    // An engaged result means refusal and names the serial in the way; an empty one means the book
    // was made.
    const auto used = sheets(company).create({bank, 0}, {first, count}, kDate);
    if (overlapping) {
        if (!used)
            failure = u"a cheque book from %1 on bank %2 was made over serials a book holds already"_s.arg(first).arg(
                bank);
        return failure.isEmpty();
    }
    if (used) {
        failure = u"the cheque book from %1 on bank %2 was refused for serial %3"_s.arg(first).arg(bank).arg(
            used->serial);
        return false;
    }
    // One counter serves all banks and moves past a book once it is made, so a fresh range meets
    // no serial made earlier.
    m_nextSerial += count;
    const DataSet rows = company.db().query(
        u"SELECT Id, SerialCheck FROM CheckBook WHERE Id_Acc = :b ORDER BY Id"_s, {{u"b"_s, bank}});
    // The ids are given by the database, so they are read back; the serial range leaves out the
    // bank's earlier books.
    for (const QVariantList &r : rows.allRows()) {
        const qint64 serial = r.at(1).toString().toLongLong();
        if (serial >= first && serial < first + count)
            m_leaves.insert(r.at(0).toLongLong(), Leaf{bank, r.at(1).toString(), CheckBookSheets::kUsable});
    }
    return true;
}

// A leaf voided, a void leaf made usable again, or a leaf deleted; one
// that carries a cheque stays, and is voided only once its cheque came back.
bool BooksChequeBooks::changeLeaf(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                                  QString &failure)
{
    const qint64 id = draw.oneOf(m_leaves.keys());
    Leaf &leaf = m_leaves[id];
    const BooksCheque *carried = chequeOn(book, id);
    if (draw.chance(25)) {
        log.note(u"delete leaf %1 (serial %2) of bank %3"_s.arg(id).arg(leaf.serial).arg(leaf.bank));
        // Here the refusal is the right answer, and the leaf stays in m_leaves.
        if (carried) {
            if (sheets(company).remove(id))
                failure = u"leaf %1 (serial %2), which carries cheque %3, was deleted"_s.arg(id).arg(leaf.serial).arg(
                    carried->line);
            return failure.isEmpty();
        }
        if (!sheets(company).remove(id)) {
            failure = u"leaf %1 (serial %2), which carries no cheque, was not deleted"_s.arg(id).arg(leaf.serial);
            return false;
        }
        m_leaves.remove(id);
        return true;
    }
    const int target = leaf.status == CheckBookSheets::kVoid ? CheckBookSheets::kUsable : CheckBookSheets::kVoid;
    log.note(u"leaf %1 (serial %2) of bank %3 to status %4"_s.arg(id).arg(leaf.serial).arg(leaf.bank).arg(target));
    // Only voiding is held back by a carried cheque; a void leaf goes back to usable whatever it
    // carries.
    if (target == CheckBookSheets::kVoid && carried && carried->status != ChequeCodes::Bounced) {
        if (sheets(company).setStatus(id, target, kDate))
            failure = u"leaf %1 (serial %2), which carries cheque %3 in status %4, was voided"_s.arg(id)
                          .arg(leaf.serial)
                          .arg(carried->line)
                          .arg(carried->status);
        return failure.isEmpty();
    }
    if (!sheets(company).setStatus(id, target, kDate)) {
        failure = u"leaf %1 (serial %2) did not take status %3"_s.arg(id).arg(leaf.serial).arg(target);
        return false;
    }
    leaf.status = target;
    return true;
}

// Both lists run by ascending id, the query by its ORDER BY and the map by its key order, so they
// compare as they are. A leaf without a cheque shows document 0 on both sides.
QString BooksChequeBooks::leavesAsWalked(BooksCompany &company, BooksBook &book) const
{
    QStringList stood;
    const DataSet rows = company.db().query(
        u"SELECT Id, Id_Acc, SerialCheck, CheckBookStatus, IdMain4MainCheck FROM CheckBook ORDER BY Id"_s);
    for (const QVariantList &r : rows.allRows())
        stood << u"%1: bank %2 serial %3 status %4 cheque %5"_s.arg(r.at(0).toLongLong())
                     .arg(r.at(1).toLongLong())
                     .arg(r.at(2).toString())
                     .arg(r.at(3).toInt())
                     .arg(r.at(4).toLongLong());
    QStringList walked;
    for (auto it = m_leaves.cbegin(); it != m_leaves.cend(); ++it) {
        const BooksCheque *carried = chequeOn(book, it.key());
        walked << u"%1: bank %2 serial %3 status %4 cheque %5"_s.arg(it.key())
                      .arg(it.value().bank)
                      .arg(it.value().serial)
                      .arg(it.value().status)
                      .arg(carried ? carried->document : 0);
    }
    if (stood == walked)
        return QString();
    // A leaf that differs shows up twice, once as it stands and once as walked; the text is cut at
    // eight entries.
    QStringList changed;
    for (const QString &s : stood)
        if (!walked.contains(s))
            changed << u"stands "_s + s;
    for (const QString &w : walked)
        if (!stood.contains(w))
            changed << u"walked "_s + w;
    return u"the cheque books' leaves differ from the walk's: "_s + changed.mid(0, 8).join(u"; "_s);
}
