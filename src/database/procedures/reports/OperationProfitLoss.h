#pragma once

#include "platform/data/DataSet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Database;
class ProcedureContext;

// The profit and loss by operation (AV_ProfitLossFinal) and the accounts
// behind each operation (AV_ProfitLossAccounts).
//
// The accounts of an operation, by its UnitID, are the distinct accounts of
// one posting column of every store, or the cost accounts:
//   6  sales            Store.IDAcc4BesInSale
//   7  purchases        Store.IdAcc4InpLv01_Buy
//   12 sale discounts   Store.IDAcc4DisCountSale, not where it is the store's
//                       sales or sale-return account
//   13 purchase discounts Store.IDAcc4DisCountBuy, not where it is the
//                       store's purchase or purchase-return account
//   15 sale returns     Store.IDAcc4ReSale, not where it is the store's sales
//                       or sale-discount account
//   16 purchase returns Store.IDACC4ReBuy, not where it is the store's
//                       purchase or purchase-discount account
//   53 costs            CostAccGroup.Id_Acc
// Any other UnitID has no account list: the answer then has no columns.
// A list has Id_Acc, NameAcc, Shakhes and CodeAcc, in code order.
//
// The statement, from @StartDate to @EndDate of the period @YearsID_In,
// over the live vouchers without those that close the period, one line an
// operation (WorkDoStr the effect, WorkName, WorkFee, WorkDo, UnitID):
//   WorkDo 1 "+"  فروش (6)                      credit less debit of its accounts
//   WorkDo 2 "-"  برگشت از فروش (15)            debit less credit
//   WorkDo 2 "-"  تخفیفات فروش (12)             debit less credit
//   WorkDo 8 "="  فروش خالص (0)                 the three above
//   WorkDo 2 "-"  بهای تمام شده کالای فروش رفته (0)  debit less credit of the
//                 stores' cost-of-sale accounts (IdAcc4Final_Sale)
//   WorkDo 8 "="  سود ناخالص (0)
//   WorkDo 2 "-"  هزینه ها (53)                 debit less credit of the cost accounts
//   WorkDo 9 "="  سود (زیان) عملیات (0)
//   WorkDo 5 "بی تاثیر" خرید (7), برگشت از خرید (16), تخفیفات خرید (13): the
//                 debits of the purchase accounts on purchase rows (kind 7),
//                 the credits of the return accounts on purchase-return rows
//                 (kind 16) and the credits less debits of the discount
//                 accounts; bought goods reach the result only through the
//                 cost of what is sold.
// Each account counts with its branch once, in the first operation that
// lists it.
class OperationProfitLoss
{
public:
    static constexpr int kSales = 6;
    static constexpr int kPurchases = 7;
    static constexpr int kSaleDiscounts = 12;
    static constexpr int kPurchaseDiscounts = 13;
    static constexpr int kSaleReturns = 15;
    static constexpr int kPurchaseReturns = 16;
    static constexpr int kCosts = 53;

    static QStringList parameters();
    static DataSet run(ProcedureContext &c);
    static DataSet accounts(ProcedureContext &c);

    explicit OperationProfitLoss(Database &db) : m_db(db) {}
    DataSet statement(const QString &from, const QString &to, int years);
    // Empty (no columns) for a UnitID without a list.
    DataSet accountsOf(int unitId);
    QList<qint64> accountIdsOf(int unitId);

private:
    Database &m_db;
};
