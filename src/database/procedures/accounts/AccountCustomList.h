#pragma once

#include <QString>

class DataSet;
class Database;

// The restricted account lists of the custom picker: the accounts a user
// holds for one automatic-voucher role, together with the accounts of an id
// list the caller gives ("12,57" as text), each with every account below it.
// Only active accounts of the period are listed. The id list is read as
// numbers and never becomes part of a query.
class AccountCustomList
{
public:
    struct Request
    {
        int role = 0;
        int user = 0;
        QString idList;
        int subAcc = 0;     // 1: only accounts without sub-accounts
        int period = 0;
    };

    explicit AccountCustomList(Database &db) : m_db(db) {}

    DataSet rows(const Request &r);

private:
    QList<qint64> roots(const Request &r);

    Database &m_db;
};
