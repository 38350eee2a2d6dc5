#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <QtGlobal>

class Database;

// The delivery details of the invoices of a date range: listed with their
// counterparty and marketer (AvAc_MainWorkStuff_4Details), and written back
// one invoice at a time (AU_MainWorkStuff_4Details): the due date, car
// number, receiver, driver, distributor and description. Each write takes
// the invoice header's next edit number while it still has the one the list
// read, as the invoice's own save does; an invoice saved meanwhile refuses
// the write, so that a save of several invoices in one transaction lands
// whole or not at all.
class InvoiceDetails
{
public:
    struct Range
    {
        QString from;
        QString to;
        int kind = 0;
        qint64 period = 0;
    };

    struct Details
    {
        qint64 id = 0;
        qint64 editVersion = -1;    // as listed; below 0 takes any
        QString workDate;
        QString carNumber;
        QString transferee;
        qint64 driver = 0;
        QString driverName;
        qint64 distribution = 0;
        QString explanation;
    };

    explicit InvoiceDetails(Database &db) : m_db(db) {}

    DataSet list(const Range &range) const;
    // Throws DbError when the invoice was saved meanwhile or is gone.
    void write(const Details &details) const;

    static QString changedText();

private:
    Database &m_db;
};
