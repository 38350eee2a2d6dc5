#pragma once

#include "platform/data/Database.h"

#include <QString>
#include <QVariantMap>
#include <utility>

// A small trade worked by hand, period 1, for the trade aggregates:
//
//   customers (group 8000): علی 8001, رضا 8002, سارا 8003 (no invoice)
//   supplier 8100, marketer 8200; goods قند 1301, شکر 1302, برنج 1303 (never sold)
//
//   sale 1  1403/03/01  علی, marketer   قند 2 × 1,000   شکر 5 × 300       payable worked out 3,500
//   sale 2  1403/03/02  رضا             قند 5 × 900 + 1 × 1,200            payable stored 5,800 (rows 5,700)
//   sale 3  1403/03/05  علی             شکر 5 × 300     قند 2 × 1,000      payable worked out 3,500
//   sale 4  1403/04/10  رضا             قند 100 × 1,000                    (after March)
//   buy 1   1403/03/03  supplier        قند 50 × 700
//   pre 1   1403/03/04  علی             (sale pre-invoice) stored 1,000, sale 3 made from it
//   pre 2   1403/03/06  علی             (sale pre-invoice) stored 400
//
// Users: مینا 91 made sales 1 and 2 and both pre-invoices, کاوه 92 sale 3,
// sale 4 and the purchase. Sale 1's rows give the marketer 10 percent.
//
// Quantities are in the part unit "عدد"; the rows' whole unit "کارتن"
// carries a tenth of it.
struct TradeFixture
{
    explicit TradeFixture(Database &db) : m_db(db)
    {
        part = insert(QStringLiteral("INSERT INTO StuffUnit (name) VALUES ('عدد')"));
        whole = insert(QStringLiteral("INSERT INTO StuffUnit (name) VALUES ('کارتن')"));
        m_db.exec(QStringLiteral("INSERT INTO MainAcc (id, ID_Up, SubAcc, shakhes, CodeAcc, nameacc) VALUES "
                                 "(8000, 0, 2, 8000, 8000, 'مشتریان'), (8001, 8000, 1, 8001, 8001, 'علی'), "
                                 "(8002, 8000, 1, 8002, 8002, 'رضا'), (8003, 8000, 1, 8003, 8003, 'سارا'), "
                                 "(8100, 0, 1, 8100, 8100, 'فروشنده'), (8200, 0, 1, 8200, 8200, 'بازاریاب')"));
        m_db.exec(QStringLiteral("INSERT INTO MainStuff (id, code, shakhes, name, Lv_Stuff, SubStuff) VALUES "
                                 "(1301, 1301, 1301, 'قند', 3, 1), (1302, 1302, 1302, 'شکر', 3, 1), "
                                 "(1303, 1303, 1303, 'برنج', 3, 1)"));
        sale1 = header(6, 1, QStringLiteral("1403/03/01"), 8001, 8200);
        row(sale1, 1301, 2, 1000);
        row(sale1, 1302, 5, 300);
        sale2 = header(6, 2, QStringLiteral("1403/03/02"), 8002, 0);
        row(sale2, 1301, 5, 900);
        row(sale2, 1301, 1, 1200);
        sale3 = header(6, 3, QStringLiteral("1403/03/05"), 8001, 0);
        row(sale3, 1302, 5, 300);
        row(sale3, 1301, 2, 1000);
        sale4 = header(6, 4, QStringLiteral("1403/04/10"), 8002, 0);
        row(sale4, 1301, 100, 1000);
        buy1 = header(7, 1, QStringLiteral("1403/03/03"), 8100, 0);
        row(buy1, 1301, 50, 700);
        m_db.exec(QStringLiteral("UPDATE RowWorkOnStuff SET SellerCent = 10 WHERE Id_Main = :id"),
                  {{QStringLiteral("id"), sale1}});
        pre1 = header(62, 1, QStringLiteral("1403/03/04"), 8001, 0);
        pre2 = header(62, 2, QStringLiteral("1403/03/06"), 8001, 0);
        m_db.exec(QStringLiteral("INSERT INTO TableK (ID, WorkName, UserName) VALUES (91, 'u91', 'مینا'), "
                                 "(92, 'u92', 'کاوه')"));
        m_db.exec(QStringLiteral("UPDATE MainWorkOnStuff SET Id_CreateUser = CASE WHEN id IN (:a, :b, :c, :d) THEN 91 "
                                 "ELSE 92 END"),
                  {{QStringLiteral("a"), sale1}, {QStringLiteral("b"), sale2}, {QStringLiteral("c"), pre1},
                   {QStringLiteral("d"), pre2}});
        m_db.exec(QStringLiteral("UPDATE MainWorkOnStuff SET IdReference = :pre WHERE id = :id"),
                  {{QStringLiteral("pre"), pre1}, {QStringLiteral("id"), sale3}});
        for (const auto &[id, amount] : {std::pair{sale2, 5800}, std::pair{pre1, 1000}, std::pair{pre2, 400}})
            m_db.exec(QStringLiteral("UPDATE MainWorkOnStuff SET FeePayable = :p WHERE id = :id"),
                      {{QStringLiteral("p"), amount}, {QStringLiteral("id"), id}});
    }

    qint64 insert(const QString &sql, const QVariantMap &params = {})
    {
        return m_db.insert(sql, params, QStringLiteral("id"));
    }

    qint64 header(int kind, int number, const QString &date, qint64 account, qint64 marketer)
    {
        return insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, Id_Acc, IDSaller, "
                                     "YearsID) VALUES (:k, :n, :d, :a, :s, 1)"),
                      {{QStringLiteral("k"), kind},
                       {QStringLiteral("n"), number},
                       {QStringLiteral("d"), date},
                       {QStringLiteral("a"), account},
                       {QStringLiteral("s"), marketer}});
    }

    void row(qint64 invoice, qint64 goods, double quantity, qint64 fee)
    {
        m_db.exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, ValueUnit02, Id_Unit01, "
                                 "Id_Unit02, Fee) VALUES (:m, :s, :q, :w, :pu, :wu, :f)"),
                  {{QStringLiteral("m"), invoice},
                   {QStringLiteral("s"), goods},
                   {QStringLiteral("q"), quantity},
                   {QStringLiteral("w"), quantity / 10},
                   {QStringLiteral("pu"), part},
                   {QStringLiteral("wu"), whole},
                   {QStringLiteral("f"), fee}});
    }

    Database &m_db;
    qint64 part = 0;
    qint64 whole = 0;
    qint64 sale1 = 0, sale2 = 0, sale3 = 0, sale4 = 0, buy1 = 0, pre1 = 0, pre2 = 0;
};
