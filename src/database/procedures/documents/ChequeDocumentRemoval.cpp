/*
 * Deletes cheque documents together with the voucher rows they posted: a whole document, a single
 * line, or the documents whose lines name a given source. Before deleting anything,
 * removeDocument() and removeLine() ask whether operations have moved the cheques concerned, and
 * throw if so. The other routes lead back to removeDocument(): removeLine() calls it when the last
 * line is gone, removeDocumentsOf() for each document it finds. The results count what was
 * removed, 0 meaning nothing was found.
 */
#include "database/procedures/documents/ChequeDocumentRemoval.h"

#include "database/procedures/cheques/ChequeLeaves.h"
#include "database/procedures/cheques/ChequeMovements.h"
#include "database/procedures/documents/DocumentVoucherCleanup.h"
#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

using namespace Qt::Literals::StringLiterals;

// A cheque that operations moved keeps their movement rows and vouchers,
// which name the operation and not the cheque, even once it stands where it
// was received again (returned to its payer and brought back): it is never
// deleted. The refusal names the operations; empty when the lines `lines`
// selects (over `values`) were never moved.
QString ChequeDocumentRemoval::movedChequeRefusal(Database &db, const QString &lines, const QVariantMap &values)
{
    // The condition in lines is SQL text written against the alias l of the cheque rows; its
    // values are bound separately.
    const QList<ChequeMovements::Operation> operations = ChequeMovements::operationsOf(db, lines, values);
    if (operations.isEmpty())
        return {};
    QString text = u"چک شماره "_s + operations.first().chequeNumber + u" در عملیات زیر به کار رفته است:"_s;
    for (const ChequeMovements::Operation &op : operations) {
        // The status is worked out from the operation's kind and the cheque's kind. Without a name
        // for it, the bracketed part is left out.
        const QString status =
            ChequeCodes::statusName(op.chequeKind, ChequeCodes::statusAfterOperation(op.kind));
        text += u"\r"_s + u"عملیات شناسه "_s + QString::number(op.header) + u" تاریخ "_s + op.date;
        if (!status.isEmpty())
            text += u" (به وضعیت "_s + status + u")"_s;
    }
    return text + u"\r\r"_s + u"چک را نمیشود پاک کرد"_s;
}

namespace {

void refuseMovedCheques(Database &db, const QString &lines, const QVariantMap &values)
{
    // Throwing keeps the caller from reaching its first delete.
    if (const QString refusal = ChequeDocumentRemoval::movedChequeRefusal(db, lines, values); !refusal.isEmpty())
        throw DbError(refusal);
}

} // namespace

qint64 ChequeDocumentRemoval::removeDocument(Database &db, qint64 header)
{
    const DataSet head = db.query(u"SELECT ID_Doc, ID_Input FROM MainChek WHERE id = :id"_s, {{u"id"_s, header}});
    if (head.IsEmpty())
        return 0;
    refuseMovedCheques(db, u"l.Id_Main = :header"_s, {{u"header"_s, header}});
    // Voucher and kind are taken from the header now, as the posting cleanup needs them and the
    // header row is deleted at the end.
    const qint64 voucher = head.value(u"ID_Doc"_s).toLongLong();
    const int kind = head.value(u"ID_Input"_s).toInt();
    // The line ids must be collected while the lines exist, because postings are removed line by
    // line before those of the document itself.
    const DataSet lines = db.query(u"SELECT ID FROM RowChekLv01 WHERE Id_Main = :id"_s, {{u"id"_s, header}});
    for (const QVariantList &line : lines.allRows())
        DocumentVoucherCleanup::removeLinePostings(db, voucher, kind, line.at(0).toLongLong(), header);
    DocumentVoucherCleanup::removeChequePostings(db, voucher, kind, header);
    db.exec(u"DELETE FROM RowChekLv01 WHERE Id_Main = :id"_s, {{u"id"_s, header}});
    ChequeLeaves::freeUnwritten(db, header);
    ChequeMovements::removeOperation(db, header);
    db.exec(u"DELETE FROM MainChek WHERE id = :id"_s, {{u"id"_s, header}});
    return 1;
}

qint64 ChequeDocumentRemoval::removeLine(Database &db, qint64 line)
{
    // The left join lets a line whose header is missing be removed as well, with voucher 0 and
    // kind 0.
    const DataSet row = db.query(u"SELECT l.Id_Main, COALESCE(h.ID_Doc, 0) AS ID_Doc, COALESCE(h.ID_Input, 0) AS "
                                   "ID_Input FROM RowChekLv01 l LEFT JOIN MainChek h ON h.id = l.Id_Main "
                                   "WHERE l.ID = :id"_s,
                                 {{u"id"_s, line}});
    if (row.IsEmpty())
        return 0;
    refuseMovedCheques(db, u"l.ID = :line"_s, {{u"line"_s, line}});
    const qint64 header = row.value(u"Id_Main"_s).toLongLong();
    DocumentVoucherCleanup::removeLinePostings(db, row.value(u"ID_Doc"_s).toLongLong(),
                                               row.value(u"ID_Input"_s).toInt(), line, header);
    db.exec(u"DELETE FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, line}});
    ChequeLeaves::freeUnwritten(db, header);
    // A document does not stay without lines. By now the line is deleted, so removeDocument()
    // finds none left and clears what belongs to the header.
    if (db.query(u"SELECT 1 FROM RowChekLv01 WHERE Id_Main = :id"_s, {{u"id"_s, header}}).IsEmpty())
        removeDocument(db, header);
    return 1;
}

qint64 ChequeDocumentRemoval::removeDocumentsOf(Database &db, int sourceCode, qint64 source, qint64 voucher)
{
    // DISTINCT lists a document once even if three of its lines name the source. One matching line
    // is enough for the whole document to go, and voucher 0 searches in every voucher.
    const DataSet headers = db.query(
        u"SELECT DISTINCT m.id FROM MainChek m JOIN RowChekLv01 r ON r.Id_Main = m.id "
          "WHERE r.InpUnit_Code = :code AND r.Id_InpUnit = :source AND (:doc = 0 OR m.ID_Doc = :doc)"_s,
        {{u"code"_s, sourceCode}, {u"source"_s, source}, {u"doc"_s, voucher}});
    // A moved cheque in one of the documents throws out of the loop, so no count is returned.
    qint64 removed = 0;
    for (const QVariantList &row : headers.allRows())
        removed += removeDocument(db, row.value(0).toLongLong());
    return removed;
}
