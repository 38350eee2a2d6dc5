#include "BooksChecks.h"

#include "BooksBook.h"
#include "BooksCompany.h"

#include "database/procedures/documents/RowSourceCondition.h"
#include "database/vocabulary/ChequeCodes.h"
#include "hub/documents/AccAutoLookup.h"
#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString codesOf(const QList<int> &codes)
{
    QStringList out;
    for (int c : codes)
        out << QString::number(c);
    return out.join(u", "_s);
}

QString postingsText(const QMap<QPair<qint64, qint64>, QPair<qint64, qint64>> &p)
{
    QStringList out;
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        out << u"%1/%2: %3 Dr %4 Cr"_s.arg(it.key().first).arg(it.key().second).arg(it.value().first).arg(
            it.value().second);
    return out.join(u"; "_s);
}

} // namespace

// A cheque, cash or bank document or a cheque operation posts, in the
// voucher its header names, exactly the rows its figures make: the rows
// that name it as their document under its kind. A deleted one leaves no
// header, no line and no row, nor does any line taken off it.
void BooksChecks::chequeDocumentsAndTheirVouchers(QStringList &out)
{
    Database &db = m_company.db();
    for (const BooksDocument &d : m_book.documents()) {
        if (!d.chequeHeader)
            continue;
        const QString name = u"%1 %2 (kind %3)"_s.arg(d.area).arg(d.header).arg(d.kind);
        const DataSet rows = db.query(u"SELECT Id_Main, Id_Acc, IDTafsili, RialBed, RialBes FROM RowDoc WHERE "_s
                                          + RowSourceCondition::ofDocument(u"h"_s)
                                          + u" AND InpUnit_Code IN (%1)"_s.arg(codesOf(d.sourceCodes)),
                                      {{u"h"_s, d.header}});
        for (qint64 line : d.goneLines) {
            const qint64 left = db.scalar(u"SELECT COUNT(*) FROM RowDoc WHERE Id_InpUnit = :l AND InpUnit_Code IN (%1)"_s
                                              .arg(codesOf(d.sourceCodes)),
                                          {{u"l"_s, line}})
                                    .toLongLong();
            if (left > 0)
                out << u"line %1 taken off %2 keeps %3 voucher rows"_s.arg(line).arg(name).arg(left);
            if (db.scalar(u"SELECT COUNT(*) FROM RowChekLv01 WHERE ID = :l"_s, {{u"l"_s, line}}).toLongLong() > 0)
                out << u"line %1 taken off %2 is still there"_s.arg(line).arg(name);
        }
        if (d.deleted) {
            if (!rows.allRows().isEmpty())
                out << u"deleted %1 keeps %2 voucher rows"_s.arg(name).arg(rows.allRows().size());
            if (db.scalar(u"SELECT COUNT(*) FROM MainChek WHERE id = :h"_s, {{u"h"_s, d.header}}).toLongLong() > 0)
                out << u"deleted %1 keeps its header"_s.arg(name);
            if (const qint64 lines = db.scalar(u"SELECT COUNT(*) FROM RowChekLv01 WHERE Id_Main = :h"_s,
                                               {{u"h"_s, d.header}})
                                         .toLongLong();
                lines > 0)
                out << u"deleted %1 keeps %2 lines"_s.arg(name).arg(lines);
            continue;
        }
        const qint64 voucher =
            db.scalar(u"SELECT ID_Doc FROM MainChek WHERE id = :h"_s, {{u"h"_s, d.header}}).toLongLong();
        QList<BooksPosting> posted;
        for (const QVariantList &r : rows.allRows()) {
            if (r.at(0).toLongLong() != voucher)
                out << u"%1 has a row in voucher %2, not in its own voucher %3"_s.arg(name)
                           .arg(r.at(0).toLongLong())
                           .arg(voucher);
            posted << BooksPosting{r.at(1).toLongLong(), r.at(2).toLongLong(), r.at(3).toLongLong(),
                                   r.at(4).toLongLong()};
        }
        if (d.postsVoucher
            && db.scalar(u"SELECT COUNT(*) FROM MainDoc WHERE id = :v"_s, {{u"v"_s, voucher}}).toLongLong() == 0)
            out << u"%1 points to no voucher (%2)"_s.arg(name).arg(voucher);
        const auto expected = BooksBook::summed(d.postings);
        const auto actual = BooksBook::summed(posted);
        if (expected != actual)
            out << u"%1 posts [%2], its figures make [%3] (%4)"_s.arg(name, postingsText(actual),
                                                                     postingsText(expected), d.summary);
    }
}

// Each cheque stands where its operations left it, and the accounts that
// hold cheques by their state hold exactly the cheques in that state: the
// notes of each side and type those at their start, the collection account
// those sent for collection, the bounced account the bounced received ones.
void BooksChecks::chequesFollowTheirStates(QStringList &out)
{
    Database &db = m_company.db();
    QMap<qint64, qint64> held;   // account: the balance its cheques make, on the cheque's side
    const auto roleOf = [this](int role) {
        return qint64(AccAutoLookup(m_company.ctx()).PRO_GetAccAuto(0, 0, quint32(role), quint32(BooksCompany::kUser),
                                                                    true));
    };
    using namespace ChequeCodes;
    const qint64 collection = roleOf(InCollectionAccount);
    const qint64 bounced = roleOf(BouncedCheques);
    for (int side : {kReceivedKind, kPaidKind})
        for (int type : {1, 2, 3})
            held.insert(roleOf(notesRole(side, type)), 0);
    held.insert(collection, 0);
    held.insert(bounced, 0);
    for (const BooksCheque &c : std::as_const(m_book.cheques())) {
        const DataSet row = db.query(u"SELECT Id_Status, Id_AccLast, Fee FROM RowChekLv01 WHERE ID = :l"_s,
                                     {{u"l"_s, c.line}});
        if (c.deleted) {
            if (!row.IsEmpty())
                out << u"deleted cheque %1 is still there"_s.arg(c.line);
            continue;
        }
        if (row.IsEmpty()) {
            out << u"cheque %1 of document %2 is gone"_s.arg(c.line).arg(c.document);
            continue;
        }
        if (row.value(u"Id_Status"_s).toInt() != c.status || row.value(u"Id_AccLast"_s).toLongLong() != c.holder
            || row.value(u"Fee"_s).toLongLong() != c.fee)
            out << u"cheque %1 stands in status %2 held by %3 for %4, its operations make status %5 held by %6 "
                   "for %7"_s.arg(c.line)
                       .arg(row.value(u"Id_Status"_s).toInt())
                       .arg(row.value(u"Id_AccLast"_s).toLongLong())
                       .arg(row.value(u"Fee"_s).toLongLong())
                       .arg(c.status)
                       .arg(c.holder)
                       .arg(c.fee);
        if (c.status == WithCashBox)
            held[roleOf(notesRole(c.received ? kReceivedKind : kPaidKind, c.type))] += c.fee;
        else if (c.received && c.status == InCollection)
            held[collection] += c.fee;
        else if (c.received && c.status == Bounced)
            held[bounced] += c.fee;
    }
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        // Received notes, collection and bounced cheques are debit balances,
        // paid notes credit ones.
        bool paidNotes = false;
        for (int type : {1, 2, 3})
            paidNotes = paidNotes || it.key() == roleOf(notesRole(kPaidKind, type));
        const qint64 balance =
            db.scalar(paidNotes ? u"SELECT COALESCE(SUM(RialBes - RialBed), 0) FROM RowDoc WHERE Id_Acc = :a"_s
                                : u"SELECT COALESCE(SUM(RialBed - RialBes), 0) FROM RowDoc WHERE Id_Acc = :a"_s,
                      {{u"a"_s, it.key()}})
                .toLongLong();
        if (balance != it.value())
            out << u"account %1 holds %2 in cheques, its cheques' states make %3"_s.arg(it.key()).arg(balance).arg(
                it.value());
    }
}

// A voucher whose documents are all deleted goes with them: none is left
// without rows and without a document that names it. (A document whose
// kind posts no voucher, or that posts nothing — a production of goods
// consumed at nothing — may keep an empty header of its own.)
void BooksChecks::noVoucherLeftEmpty(QStringList &out)
{
    const DataSet ds = m_company.db().query(
        u"SELECT id, InpUnit_Code FROM MainDoc WHERE NOT EXISTS (SELECT 1 FROM RowDoc WHERE RowDoc.Id_Main = MainDoc.id) "
        "AND NOT EXISTS (SELECT 1 FROM MainWorkOnStuff w WHERE w.ID_Doc = MainDoc.id) "
        "AND NOT EXISTS (SELECT 1 FROM MainMadeStuff p WHERE p.ID_Doc = MainDoc.id) "
        "AND NOT EXISTS (SELECT 1 FROM MainChek c WHERE c.ID_Doc = MainDoc.id) ORDER BY id"_s);
    for (const QVariantList &r : ds.allRows())
        out << u"voucher %1 (kind %2) is left without rows"_s.arg(r.at(0).toLongLong()).arg(r.at(1).toInt());
}
