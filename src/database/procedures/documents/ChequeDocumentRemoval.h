#pragma once

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

class Database;

// Deleting cheque, cash and bank documents and their lines, each with the
// voucher rows it posted and the cheque-book leaves it was written on, in
// the caller's transaction. A cheque that operations moved is never
// deleted: the delete throws the refusal that names the operations.
class ChequeDocumentRemoval
{
public:
    // Why the lines `lines` selects (a condition on RowChekLv01 l, over
    // `values`) may not go; empty when none of them was ever moved.
    static QString movedChequeRefusal(Database &db, const QString &lines, const QVariantMap &values);

    // A whole document: its postings, lines and header. Each line's
    // postings go wherever they are (an opening cheque's are in the opening
    // voucher, under the kind of its sheet). 0 when there is no such
    // document.
    static qint64 removeDocument(Database &db, qint64 header);
    // One line with the voucher rows it posted; the document goes with its
    // last line. 0 when there is no such line.
    static qint64 removeLine(Database &db, qint64 line);
    // Every document whose lines came from the source another document
    // names (its kind or posting sub-code and its id): an invoice's
    // settlement and group payment documents and its installment plan. The
    // voucher id (0: any) narrows them to the documents posted on it.
    // Answers how many went.
    static qint64 removeDocumentsOf(Database &db, int sourceCode, qint64 source, qint64 voucher = 0);
};
