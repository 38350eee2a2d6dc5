/*
 * Fills a database with a few goods, openings and documents, and gives the stock report tests one
 * way to ask and to read the answers. A test describes its question in an Ask, report() turns it
 * into the procedure's parameters, and ids() and of() pick items and figures out of the result.
 * Derived fixtures add documents after this SetUp and must repost the ledger again before they
 * read.
 */
#pragma once

#include "database/goods/StockLedgerTest.h"

using namespace Qt::Literals::StringLiterals;

// A small store worked by hand. Store 3 holds, in period 1:
//
//   tea   (group "نوشیدنی")  opening 2 at 900
//         1403/01/05 purchase 10 at 1000       12 at 11,800   983.3333
//         1403/02/01 sale 4                      8 at  7,867   983.375
//         1403/03/01 purchase 4 at 1300,        12 at 13,067  1088.9167
//                    400 discount on the row    (net of the discount: 12,667, 1055.5833)
//   rice  inactive, opening 5 at 100, never moved
//   haul  a service of the store
// and store 4 holds oil (bought 7 at 50), which store 3 never lists.
class StockReportsFixture : public StockLedgerTest
{
protected:
    void SetUp() override
    {
        StockLedgerTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        db().exec(u"INSERT INTO Store (KeyNum, name) VALUES (3, 'انبار مرکزی'), (4, 'انبار دو')"_s);
        // The group comes first because tea stores its id as parent.
        drinks = goods(u"نوشیدنی"_s, 100, 0, 3, 2);
        tea = goods(u"چای"_s, 101, drinks, 3, 1);
        rice = goods(u"برنج"_s, 102, 0, 3, 1);
        haul = goods(u"حمل"_s, 103, 0, 3, 1);
        oil = goods(u"روغن"_s, 201, 0, 4, 1);
        db().exec(u"UPDATE MainStuff SET Lv_Stuff = 2 WHERE id = :t"_s, {{u"t"_s, tea}});
        // Rice is left out when visible is 1 and listed when it is 0.
        db().exec(u"UPDATE MainStuff SET VisableRow = 2 WHERE id = :r"_s, {{u"r"_s, rice}});
        db().exec(u"UPDATE MainStuff SET ID_StuffService = 2 WHERE id = :h"_s, {{u"h"_s, haul}});
        opening(tea, 2, 900);
        opening(rice, 5, 100);
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, MinStoreUnit01, MaxStoreUnit01) VALUES (:t, 5, 20)"_s,
                  {{u"t"_s, tea}});
        // The third price is far from the others, so it would show if it slipped into the first or
        // second price column.
        db().exec(u"INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) VALUES (:t, 1, 1500), (:t, 2, 1400), (:t, 3, 9)"_s,
                  {{u"t"_s, tea}});
        ledger->document(7, u"1403/01/05"_s, {{tea, 10, 1000}});
        // The 2000 is the selling price; stock goes out at the average, 4 × 983.3333 = 3,933,
        // which leaves 7,867.
        ledger->document(6, u"1403/02/01"_s, {{tea, 4, 2000}});
        const qint64 discounted = ledger->document(7, u"1403/03/01"_s, {{tea, 4, 1300}});
        // Written before the repost, and found by document id, which reaches the document's single
        // row.
        db().exec(u"UPDATE RowWorkOnStuff SET Discount01 = 400 WHERE Id_Main = :m"_s, {{u"m"_s, discounted}});
        ledger->document(7, u"1403/01/06"_s, {{oil, 7, 50}});
        ledger->repostAll();
    }

    // Returns the new id. The code is stored in both code and shakhes; up is 0 for goods without a
    // group.
    qint64 goods(const QString &name, int code, qint64 up, int store, int sub)
    {
        return db().insert(u"INSERT INTO MainStuff (code, shakhes, name, ID_Up, CodeAnbar4Stuff01, SubStuff) "
                           "VALUES (:c, :c, :n, :u, :s, :sub)"_s,
                           {{u"c"_s, code}, {u"n"_s, name}, {u"u"_s, up}, {u"s"_s, store}, {u"sub"_s, sub}},
                           u"id"_s);
    }

    // The opening quantity is also written as the current stock, for period 1 only.
    void opening(qint64 id, double quantity, qint64 fee)
    {
        db().exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstStoreUnit01, FirstFeeUnit01, "
                  "NowStoreUnit01) VALUES (:g, 1, :q, :f, :q)"_s,
                  {{u"g"_s, id}, {u"q"_s, quantity}, {u"f"_s, fee}});
    }

    // The defaults ask for store 3 over the whole of period 1. Designated initialisers must follow
    // the order of these fields.
    struct Ask
    {
        int level = 0;
        // A store number at level 0, the id of a goods group at level 1.
        qint64 up = 3;
        QString end = u"1403/12/29"_s;
        QString start = u"1403/01/01"_s;
        // Basis 1 values the discounted purchase at 5,200, bases 2 to 5 at 4,800.
        int typeFee = 1;
        int visible = 1;
    };

    DataSet report(const QString &procedure, const Ask &a)
    {
        return connection->call(procedure, {{u"@SubStuff"_s, 0},
                                            {u"@LvStuff"_s, a.level},
                                            {u"@IdUpStuff"_s, a.up},
                                            {u"@StartDate"_s, a.start},
                                            {u"@EndDate"_s, a.end},
                                            {u"@ID4_TypeFee"_s, a.typeFee},
                                            {u"@VisableRow_In"_s, a.visible},
                                            {u"@YearsID_In"_s, 1}});
    }

    // Takes the set by value, so callers can pass a const one and still have it walked. The first
    // column must be the item's id.
    static QList<qint64> ids(DataSet rows)
    {
        QList<qint64> out;
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.value(rows.fieldNames().at(0)).toLongLong();
        return out;
    }

    // An item that is not listed gives an invalid QVariant, which reads as 0; where 0 is expected,
    // check ids() as well.
    static QVariant of(DataSet rows, qint64 id, const QString &field)
    {
        for (rows.First(); !rows.Eof(); rows.Next())
            if (rows.value(rows.fieldNames().at(0)).toLongLong() == id)
                return rows.value(field);
        return {};
    }

    qint64 drinks = 0, tea = 0, rice = 0, haul = 0, oil = 0;
};
