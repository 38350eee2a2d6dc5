#pragma once

#include "database/procedures/cheques/ChequeMoves.h"
#include "database/procedures/documents/AutoPosting.h"

#include <QHash>
#include <QList>

#include <QString>
#include <QtGlobal>

class Database;
class DataSet;

// Posts a cheque operation whose header the document engine has written, for
// the cheques of a comma list of cheque-line ids, each with the detail
// accounts of its accounts: every cheque moves to its new status, holder
// (with its detail account) and date, gets one movement row under the
// header, and posts its debit and credit row in the header's voucher. Who
// is debited and credited, the texts and the cost centres come from the
// cheque rules every operation form applies; the operation's own account is
// the header's, with its detail account, and it chooses no cost centre or
// project of its own.
//
// The cheques are locked and read again first: a cheque that is no longer
// in a status the operation takes it from (another workstation moved it)
// fails the whole operation with a message naming its number.
class ChequeOperationPosting
{
public:
    ChequeOperationPosting(Database &db, qint64 headerId);

    // withVoucher false moves the cheques and writes their movement rows
    // only. Throws DbError, with the user's words, on a refusal.
    void run(const QString &idList, bool withVoucher);

private:
    struct Header
    {
        qint64 id = 0;
        int kind = 0;
        qint64 voucher = 0;
        QString date;
        AutoPosting::Account account;
        QString accountName;
        QString accountDesc;
        QString explanation;
        int user = 0;
        qint64 years = 0;
    };

    // What one cheque of the operation writes, worked out before anything is.
    struct Planned
    {
        ChequeMoves::Move move;
        QString number;
        AutoPosting::Row debit;
        AutoPosting::Row credit;
    };

    void readHeader();
    DataSet lockedCheques(const QString &idList);
    Planned plan(const DataSet &cheque);
    AutoPosting::Account roleAccount(int role);
    void write(const QList<Planned> &cheques, AutoPosting *voucher);

    Database &m_db;
    Header m_header;
    QHash<int, AutoPosting::Account> m_roles;   // the user's role accounts, read once each
};
