#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <QtGlobal>

class Database;

// The seen stamps of voucher rows: one stamp a user and row, kept until the
// user removes that stamp. Storing one stamp never touches another, so a
// stamp removed in a turnover stays removed and the user's other stamps of
// the account stay as they were.
class SeenStamps
{
public:
    struct Stamp
    {
        qint64 user = 0;
        qint64 account = 0;
        qint64 row = 0;
        QString date;
        QString time;
    };

    explicit SeenStamps(Database &db) : m_db(db) {}

    // The columns of ACAv_UserViewRowDoc, without rows.
    static DataSet none();
    // A user's stamps set in the turnover of an account, by voucher row:
    // IDUser, IDAcc, IDRowDoc, Date4Sel, Time4Sel, ID_Input.
    DataSet of(qint64 user, qint64 account);
    // Refuses a stamp without a user or of a row that is no voucher row.
    void store(const Stamp &stamp);
    void remove(qint64 user, qint64 row);

private:
    Database &m_db;
};
