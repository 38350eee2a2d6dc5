/*
 * Fills a database with bulk inserts and leaves it ready to measure once the constructor returns.
 * Each insert numbers its rows by i and works out keys, dates and quantities from it, so the
 * tables fit together by arithmetic alone. Later tables point at earlier ones by these numbers,
 * which holds only while the generated ids run from 1 without gaps. The stock walk then follows
 * the inserts.
 */
#pragma once

// A production company of one year for the production benchmarks: 1,000
// goods (1 to 100 made, the rest bought) in two stores with their posting
// accounts, 9,000 purchase and sale documents of 100 rows, 10,000 bills of
// material and 10,000 productions of nine consumed rows each, all walked
// into the kardex (1,000,000 stock movements), and a year of wage and
// overhead vouchers. The rows per bill are the caller's.
#include "BenchDatabase.h"

#include <QElapsedTimer>
#include <cstdio>

namespace bench {

class ProductionCompany : public BenchDatabase
{
public:
    static constexpr int kGoods = 1000;
    static constexpr int kMadeGoods = 100;      // goods 1 to 100 are made, the rest bought
    // 9,000 * 100 document rows, 10,000 made rows and 10,000 * 9 consumed rows add up to the
    // 1,000,000 movements.
    static constexpr int kDocuments = 9000;
    static constexpr int kRowsPerDocument = 100;
    static constexpr int kProductions = 10000;  // and as many bills
    static constexpr int kComponents = 9;       // consumed rows of a production
    static constexpr qint64 kBuyAccount = 5101;
    static constexpr qint64 kMadeAccount = 5103;

    // The base class has to set up m_db before fill can use it; that time is not in the printed
    // figure, as the timer starts afterwards. The SQL divides by billRows, so it must be at least
    // 1.
    ProductionCompany(bool postgres, const QString &tag, int billRows)
        : BenchDatabase(postgres, tag), m_billRows(billRows)
    {
        QElapsedTimer timer;
        timer.start();
        fill();
        // Needs the rows of fill in place: fill itself writes nothing to StuffKardex.
        recomputeStock(0, 1);
        const qint64 moves = m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM StuffKardex")).toLongLong();
        std::printf("  company of %lld stock movements built and posted in %lld ms\n", moves, timer.elapsed());
    }

    // Bill b (1 to 10,000) makes goods (b - 1) % 100 + 1; its rows are
    // consecutive bought goods.
    static qint64 madeGoodsOf(qint64 bill) { return (bill - 1) % kMadeGoods + 1; }

private:
    void exec(const QString &sql) { m_db->exec(sql); }

    void fill()
    {
        m_db->beginTransaction();
        exec(QStringLiteral("INSERT INTO Store (KeyNum, name, IDACC4CostSalary, IDACC4CostOverHead, "
                            "IdAcc4InpLv01_Buy, IdAcc4InpLv03_TrueCreated) VALUES "
                            "(1, 'one', 51, 52, %1, %2), (2, 'two', 53, 54, %1, %2)")
                 .arg(kBuyAccount)
                 .arg(kMadeAccount));
        exec(QStringLiteral("INSERT INTO MainStuff (id, name, shakhes, code, CodeAnbar4Stuff01) "
                            "SELECT i, 'goods', i, i, 1 + i % 2 FROM (%1) AS n")
                 .arg(series(kGoods)));
        // Odd documents are purchases (7) and even ones sales (6). The day offset (i - 1) * 300 /
        // 9000 runs from 0 to 299, 30 documents to a day.
        exec(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                            "SELECT CASE WHEN i % 2 = 1 THEN 7 ELSE 6 END, %1, 1 FROM (%2) AS n")
                 .arg(dateOf(QStringLiteral("(i - 1) * 300 / %1").arg(kDocuments)), series(kDocuments)));
        // Row 101, for example, falls in document 100 / 100 + 1 = 2 and holds goods 102.
        exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) "
                            "SELECT (i - 1) / %1 + 1, i % %2 + 1, 1 + i % 3, 1000 + i % 500 FROM (%3) AS n")
                 .arg(kRowsPerDocument)
                 .arg(kGoods)
                 .arg(series(kDocuments * kRowsPerDocument)));
        // The goods formula must stay the same as madeGoodsOf, which the benchmarks use to name
        // the goods of a bill.
        exec(QStringLiteral("INSERT INTO MainMaterial4Stuff (Id_Stuff, CostTime, ID_Input, YearsID, DocDate, Fee) "
                            "SELECT (i - 1) % %1 + 1, 60 + i % 120, 67001, 1, %2, 5000 FROM (%3) AS n")
                 .arg(kMadeGoods)
                 .arg(dateOf(QStringLiteral("(i - 1) * 300 / %1").arg(kProductions)), series(kProductions)));
        // The goods run from 101 to 1000, so no bill consumes a made item. With 20 rows a bill,
        // rows 1 to 20 give bill 1 the goods 102 to 121.
        exec(QStringLiteral("INSERT INTO RowMaterial4Stuff (Id_Main, Id_Stuff, Shakhes, StuffDesc, ValueUnit01, Fee, "
                            "Fee4Row) SELECT (i - 1) / %1 + 1, %2 + i % %3 + 1, i, 'part', 2, 1000, 2000 FROM (%4) AS n")
                 .arg(m_billRows)
                 .arg(kMadeGoods)
                 .arg(kGoods - kMadeGoods)
                 .arg(series(kProductions * m_billRows)));
        exec(QStringLiteral("INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID) SELECT 67002, %1, 1 FROM (%2) AS n")
                 .arg(dateOf(QStringLiteral("(i - 1) * 300 / %1").arg(kProductions)), series(kProductions)));
        // Production i has a single made row, using bill i and that bill's goods. As kMadeGoods is
        // even, i and its goods number are both odd or both even, so the store agrees with the one
        // given in MainStuff.
        exec(QStringLiteral("INSERT INTO RowMadeStuff (Id_Main, Id_MainMaterial4Stuff, Id_Stuff, ValueUnit01, Fee, "
                            "Fee4Row, StoreKeyNum) SELECT i, i, (i - 1) % %1 + 1, 3, 5000, 15000, 1 + i % 2 "
                            "FROM (%2) AS n")
                 .arg(kMadeGoods)
                 .arg(series(kProductions)));
        // One made row per production lets the same number serve as both keys: row 10 gives 9 / 9
        // + 1 = 2 for each. The nine rows do not follow m_billRows, so the movement count stays
        // the same for any bill size.
        exec(QStringLiteral("INSERT INTO RowSubMadeStuff (Id_RowMadeStuff, ID_MainMadeStuff, Id_Stuff, ValueUnit01, "
                            "Fee, Fee4Row) SELECT (i - 1) / %1 + 1, (i - 1) / %1 + 1, %2 + i % %3 + 1, 1, 1000, "
                            "1000 FROM (%4) AS n")
                 .arg(kComponents)
                 .arg(kMadeGoods)
                 .arg(kGoods - kMadeGoods)
                 .arg(series(kProductions * kComponents)));
        exec(QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc) SELECT %1, 1, 11 FROM (%2) AS n")
                 .arg(dateOf(QStringLiteral("(i - 1) % 300")), series(3000)));
        // Accounts 51 to 54 are the wage and overhead accounts given to the two stores above; each
        // receives 750 of the 3,000 rows.
        exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed) SELECT i, 51 + i % 4, 100000 FROM (%1) AS n")
                 .arg(series(3000)));
        m_db->commit();
        // Gives the query planner statistics on the filled tables before the stock walk and the
        // measured calls.
        m_db->execDdl(QStringLiteral("ANALYZE"));
    }

    int m_billRows;
};

} // namespace bench
