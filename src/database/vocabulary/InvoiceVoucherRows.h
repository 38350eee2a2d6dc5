#pragma once

#include "database/vocabulary/StoreAccountRoles.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

// The automatic voucher rows of one invoice, worked out from its totals,
// its parties, its store's posting accounts and the user's automatic
// accounts, without touching the database. Both company modes post the same
// rows: the plain form hands in ledger accounts, the database builder of the
// detail mode the parties' detail accounts beside their group accounts.
//
// Every voucher it makes balances: where a sale posts its goods value, the
// value is the one the other rows leave (payable + discount + deductions −
// tax − additions), so rials that row truncation dropped from the payable
// cannot leave the voucher short. A store document's counterparty carries
// the value its rows moved at in stock, as its stock row does; a sale's and
// a sale return's cost-of-sale pair the value their rows moved at.
class InvoiceVoucherRows
{
public:
    struct Account
    {
        qint64 acc = 0;
        qint64 tafsili = 0;
        bool isSet() const { return acc > 0; }
    };

    struct Addition
    {
        Account account;
        QString RowDesc;
        qint64 AllFeePluss = 0;
        qint64 AllFeeMinus = 0;
    };

    struct Input
    {
        int kind = 0;
        bool separation = false;         // SeparationDoc4Acc 11
        Account counterparty;
        qint64 cost = 0;                 // the counterparty rows' cost centre and project
        qint64 project = 0;
        Account marketer;                // none without an account or detail account
        QString marketerCaption;         // the marketer check box's caption
        QString marketerName;
        qint64 Fee_FinalForPayment = 0;
        qint64 Fee_AllDiscount = 0;
        qint64 Fee4_AllTax = 0;
        qint64 Fee_SallerCent = 0;
        qint64 Fee_AllPluss = 0;
        qint64 Fee_AllMinus = 0;
        // Fee_AllAVGInGrid truncated toward zero; for the kinds that post
        // their stock value (postsStockValue) the value their rows moved at
        // in stock.
        qint64 averageCost = 0;
        QList<Addition> additions;
        QString counterpartyText;        // descriptions built by the caller
        QString fullText;
        QString discountCaption;         // CaptionItem.CentGet
        QString taxCaption;              // CaptionItem.TaxGet
        StoreAccountRoles::AccountSet store{};
    };

    // The automatic-account units a mode reads for the roles a store leaves
    // unset.
    struct Units
    {
        int value = 0;
        int marketerShare = 0;
        int discount = 0;
        int tax = 0;
    };
    static Units plainUnits(int kind);
    static Units detailUnits(int kind);

    struct Row
    {
        Account account;
        QString RowDesc;
        qint64 RialBed = 0;
        qint64 RialBes = 0;
        int InpUnit_Code = 0;
        bool counterpartySide = false;   // carries the invoice's cost centre and project
    };

    struct Result
    {
        QList<Row> rows;
        QString error;                   // the Persian reason no voucher could be made
        bool ok() const { return error.isEmpty(); }
    };

    using AutoAccount = std::function<Account(int unit)>;

    InvoiceVoucherRows(const Units &units, AutoAccount autoAccount);

    Result build(const Input &in) const;

    // The value the goods value row carries: what balances the other rows.
    static qint64 balancingValue(const Input &in);
    // The rows of the voucher that carry the stock value: the cost-of-sale
    // pair of a sale or sale return, every row of a store receipt or issue.
    Result stockValueRows(const Input &in) const;
    // The accounts those rows post to, whatever the value.
    QList<Account> stockValueAccounts(const Input &in) const;
    // Sales, sale returns, store receipts and issues post the value their
    // rows moved at in stock, at the running average of their date (the
    // cost-of-sale pair of a sale or return, the whole voucher of a store
    // document): their stock is recomputed before their voucher.
    static bool postsStockValue(int kind);

private:
    class Builder;

    Units m_units;
    AutoAccount m_autoAccount;
};
