#pragma once

#include "platform/data/DataSet.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class Database;
class ProcedureContext;
class ProcedureRegistry;

// The customer club's reports over the invoices of one kind (the sale
// invoices) of a period and a date range whose description carries a
// mobile number, as the club's contact card writes it there with the
// buyer's name.
//
// AV_WorkStuff_PhoneInDesc lists those invoices one by one, oldest first:
// the number (PhoneNumber, and PhoneNumber02 as it is read out), the
// invoice's number, date, description, payable amount (FeePure_WorkStuff,
// the figure its voucher posts) and voucher, its header id and kind, and
// the number's total over the range (SumFeePure4ThisPhonNum), which the
// amount range filters on.
//
// AV_WorkStuff_PhoneSumFee sums them per number, the largest total first:
// the count of invoices and the total, each also as a percent of all the
// listed invoices (two decimals), and the points of the total for the base
// amount: the whole times the base goes into it (a base below 1 counts
// as 1).
class CustomerClub
{
public:
    struct Request
    {
        qint64 base = 1;
        int kind = 0;
        QString from, to;
        int years = 0;

        // All but the base, which only the summary takes.
        static Request fromContext(const ProcedureContext &c);
    };

    explicit CustomerClub(Database &db) : m_db(db) {}

    DataSet invoices(const Request &request);
    DataSet summary(const Request &request);

    // The first mobile number in the text: eleven digits starting with 09,
    // Persian and Arabic-Indic digits read as digits, not part of a longer
    // run of digits; empty when there is none.
    static QString mobileIn(const QString &text);
    // The number in groups as it is read out: "0912-345-6789".
    static QString spoken(const QString &mobile);

    static void registerProcedures(ProcedureRegistry &registry);

private:
    struct Invoice
    {
        qint64 id = 0;
        int kind = 0;
        qint64 number = 0;
        QString date;
        QString description;
        qint64 voucher = 0;
        QString mobile;
        qint64 payable = 0;
    };
    QList<Invoice> read(const Request &request);

    Database &m_db;
};
