#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtGlobal>

class Database;

// The movement rows of cheque operations (RowChekLv02), written and removed
// here only. Each cheque line keeps the operation that moved it last (the
// highest operation header among its movement rows, 0 when none) and that
// movement's financial year, with what the cheque lists show of that
// operation's header (LastOpHeader: its id while it exists, else 0;
// LastOpKind and LastOpDoc: its kind and voucher, 0 without a header). They
// change with the rows, in the caller's transaction; a writer that changes a
// header's kind or voucher shows the header again (showHeaders).
class ChequeMovements
{
public:
    // Writes the movement of one cheque line by an operation; answers the
    // row's id.
    static qint64 add(Database &db, qint64 operation, qint64 line, const QString &date, qint64 years);
    struct Movement
    {
        qint64 operation = 0;
        qint64 line = 0;
        QString date;
        qint64 years = 0;
    };
    // Many movements in one bulk write, stored as add() stores them one by
    // one and in the order given.
    static void addMany(Database &db, const QList<Movement> &movements);
    // Removes every movement row of an operation; the lines it moved last
    // fall back to their latest remaining movement.
    static void removeOperation(Database &db, qint64 operation);
    // An operation that moved a cheque line, as a refusal names it.
    struct Operation
    {
        QString chequeNumber;
        int chequeKind = 0;      // the line's document kind (2 paid, 3 received)
        qint64 header = 0;       // the operation's header
        int kind = 0;            // its kind (0 when its header is gone)
        QString date;
    };
    // The operations that moved the lines `lines` selects (an SQL
    // condition on the line, alias l, over `values`), in line and operation
    // order.
    static QList<Operation> operationsOf(Database &db, const QString &lines, const QVariantMap &values);
    // Sets the latest movement of every cheque line from the movement rows,
    // for rows that were written in bulk around this class.
    static void recountAll(Database &db);
    // The lines whose latest operation is one of the headers `headers`
    // names (an SQL list of ids or a statement selecting them, over
    // `values`) keep that header's kind and voucher as they now are.
    static void showHeaders(Database &db, const QString &headers, const QVariantMap &values);
};
