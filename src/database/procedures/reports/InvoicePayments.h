#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <QtGlobal>

class Database;
class ProcedureContext;

// The invoices of one kind with what was paid against each
// (AV_ReportPayment4WorkStuff).
//
// The invoices are those of kind @IDInput_In in period @YearsID_In, dated
// @DocDate01 to @DocDate02 (and due @WorkDate01 to @WorkDate02), narrowed
// by header @IdMain, counterparty @IdAcc_In, marketer @IDSaller, print
// counter @Ts4Print_In, settlement state @IdStatus_In and entering user
// @IdCreateUser_In wherever those are not 0 or empty; by date, number and
// id.
//
// FeePure is the invoice's payable amount as the invoice lists show it: the
// amount stored on the header, worked out with the invoice arithmetic
// (InvoicePayable) where none is stored.
//
// The paid amount is what the invoice's settlement wrote against it: the
// lines of the settlement documents that name the invoice (RowChekLv01
// with InpUnit_Code the invoice's kind and Id_InpUnit its id), split by the
// kind of their document: cash 1101/1102 (AllSum4Cash), card or bank
// 1151/1152/1153 (AllSum4Bank), cheques received 3 or paid 2
// (AllSum4Check) and other accounts 1111/1112 (AllSum4Other). AllPayment
// is their total. An installment plan's rows are no payment: they are
// what is still owed. The remaining amount is the reader's to work out.
class InvoicePayments
{
public:
    struct Paid
    {
        qint64 cash = 0;
        qint64 bank = 0;
        qint64 cheque = 0;
        qint64 other = 0;

        qint64 total() const;
        // Adds the amount of a line of a settlement document of that kind;
        // a kind that is no means of payment adds nothing.
        void add(int documentKind, qint64 amount);
    };

    explicit InvoicePayments(Database &db) : m_db(db) {}

    DataSet run(const ProcedureContext &c);

private:
    Database &m_db;
};
