#pragma once

#include "database/vouchers/VoucherToolsFixture.h"

// A small company worked by hand for the statements: one account of each
// kind in its group, a rent expense booked on a sub-account, an opening
// voucher, the period's closing voucher and a row of the next period.
//
//   period 1  1403/01/01  V0 opening   صندوق bed 1,000,000   سرمایه bes 1,000,000
//             1403/02/01  V1           صندوق bed 600,000     فروش bes 600,000
//             1403/03/01  V2           بهای کالا bed 250,000  بستانکاران bes 250,000
//             1403/04/01  V3           اجاره bed 100,000      صندوق bes 100,000
//             1403/12/29  V4 closing   فروش bed 600,000, بهای کالا bes 250,000,
//                                      اجاره bes 100,000, سود انباشته bes 250,000
//   period 2  1404/01/10  V5           صندوق bed 50,000      فروش bes 50,000
//
// Before the closing the period's result is a profit of 250,000.
class StatementsCompany : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        nextYears = int(db().insert(QStringLiteral("INSERT INTO YearsTb (YearsID, StartD, FinishD) VALUES (2, "
                                                   "'1404/01/01', '1404/12/29')"),
                                    {}, QStringLiteral("id")));
        cash = account(QStringLiteral("صندوق"), 1, VoucherBooks::kPermanent, 101);
        payables = account(QStringLiteral("بستانکاران"), 3, VoucherBooks::kPermanent, 301);
        capital = account(QStringLiteral("سرمایه"), 5, VoucherBooks::kPermanent, 501);
        retained = account(QStringLiteral("سود انباشته"), 5, VoucherBooks::kPermanent, 502);
        sales = account(QStringLiteral("فروش"), 6, VoucherBooks::kTemporary, 601);
        cost = account(QStringLiteral("بهای کالا"), 7, VoucherBooks::kTemporary, 701);
        expenses = account(QStringLiteral("هزینه های اداری"), 8, VoucherBooks::kTemporary, 801);
        rent = account(QStringLiteral("اجاره"), 8, VoucherBooks::kTemporary, 80101);
        db().exec(QStringLiteral("UPDATE MainAcc SET ID_Up = :up, Lv_Acc = 2 WHERE id = :id"),
                  {{QStringLiteral("up"), expenses}, {QStringLiteral("id"), rent}});
        db().exec(QStringLiteral("UPDATE MainAcc SET SubAcc = 2 WHERE id = :id"), {{QStringLiteral("id"), expenses}});

        const qint64 v0 = books->voucher(years, {QStringLiteral("1403/01/01"), 0, 11, 11});
        pair(v0, cash, capital, 1000000);
        pair(books->voucher(years, {QStringLiteral("1403/02/01")}), cash, sales, 600000);
        pair(books->voucher(years, {QStringLiteral("1403/03/01")}), cost, payables, 250000);
        pair(books->voucher(years, {QStringLiteral("1403/04/01")}), rent, cash, 100000);
        const qint64 v4 = books->voucher(years, {QStringLiteral("1403/12/29")});
        books->row(v4, sales, 600000, 0);
        books->row(v4, cost, 0, 250000);
        books->row(v4, rent, 0, 100000);
        books->row(v4, retained, 0, 250000);
        db().exec(QStringLiteral("UPDATE MainDoc SET Ts4Closed = 1 WHERE id = :id"), {{QStringLiteral("id"), v4}});
        pair(books->voucher(nextYears, {QStringLiteral("1404/01/10")}), cash, sales, 50000);
    }

    qint64 account(const QString &name, int group, int statusType, qint64 code)
    {
        const qint64 id = books->account(name, statusType, code);
        db().exec(QStringLiteral("UPDATE MainAcc SET KeyNumGroup = :g WHERE id = :id"),
                  {{QStringLiteral("g"), group}, {QStringLiteral("id"), id}});
        return id;
    }

    void pair(qint64 voucher, qint64 debit, qint64 credit, qint64 amount)
    {
        books->row(voucher, debit, amount, 0);
        books->row(voucher, credit, 0, amount);
    }

    int nextYears = 0;
    qint64 cash = 0, payables = 0, capital = 0, retained = 0, sales = 0, cost = 0, expenses = 0, rent = 0;
};
