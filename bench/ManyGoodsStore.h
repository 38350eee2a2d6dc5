#pragma once

// A store of 200,000 goods items and 1,000,000 stock movements for the
// stock benchmarks: 10,000 purchase and sale documents of 100 rows dated
// over the first ten months of 1403, one in ten items with a minimum
// stock, the kardex posted. The first half of the documents moves every
// item, the second half items 1 to 150,000 only, so that from the sixth
// month on a quarter of the goods stand still.
#include "BenchDatabase.h"

#include "platform/data/ProcParams.h"

#include <QElapsedTimer>
#include <cstdio>

namespace bench {

class ManyGoodsStore : public BenchDatabase
{
public:
    static constexpr int kGoods = 200000;
    static constexpr int kMovingLate = 150000;   // the goods the second half of the documents moves
    static constexpr int kDocuments = 10000;
    static constexpr int kRowsPerDocument = 100;
    static constexpr int kLimitedEvery = 10;     // every tenth item has a minimum stock
    static constexpr int kStoreKey = 1;

    ManyGoodsStore(bool postgres, const QString &tag) : BenchDatabase(postgres, tag)
    {
        QElapsedTimer timer;
        timer.start();
        fill();
        recomputeStock();
        std::printf("  %d goods and %d stock movements made and posted in %lld ms\n", kGoods,
                    kDocuments * kRowsPerDocument, timer.elapsed());
    }

    // The parameters of the stock reports over the whole store, from start
    // to the end of the year at the invoice price basis.
    static ProcParams storeParams(const QString &start, int subStuff)
    {
        return {{QStringLiteral("@SubStuff"), subStuff},
                {QStringLiteral("@LvStuff"), 0},
                {QStringLiteral("@IdUpStuff"), kStoreKey},
                {QStringLiteral("@StartDate"), start},
                {QStringLiteral("@EndDate"), QStringLiteral("1403/12/29")},
                {QStringLiteral("@ID4_TypeFee"), 1},
                {QStringLiteral("@VisableRow_In"), 1},
                {QStringLiteral("@YearsID_In"), 1}};
    }

private:
    // Document d is a purchase (odd) or a sale (even); row i of the
    // documents moves 1 to 3 units of item i × 7 mod 200,000 + 1 in the
    // first half and of item i × 7 mod 150,000 + 1 in the second.
    void fill()
    {
        const auto mod = [](const QString &a, int n) { return QStringLiteral("(%1 - (%1) / %2 * %2)").arg(a).arg(n); };
        const int half = kDocuments * kRowsPerDocument / 2;
        m_db->beginTransaction();
        m_db->exec(QStringLiteral("INSERT INTO MainStuff (id, name, shakhes, code, CodeAnbar4Stuff01, SubStuff, "
                                  "Lv_Stuff) SELECT i, 'goods', i, i, %1, 1, 3 FROM (%2) AS n")
                       .arg(kStoreKey)
                       .arg(series(kGoods)));
        m_db->exec(QStringLiteral("INSERT INTO DetailStuff (Id_Stuff, MinStoreUnit01) SELECT i, 1000 FROM (%1) AS n "
                                  "WHERE %2 = 0")
                       .arg(series(kGoods), mod(QStringLiteral("i"), kLimitedEvery)));
        m_db->exec(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                  "SELECT CASE WHEN %1 = 1 THEN 7 ELSE 6 END, %2, 1 FROM (%3) AS n")
                       .arg(mod(QStringLiteral("i"), 2), dateOf(QStringLiteral("(i - 1) * 300 / %1").arg(kDocuments)),
                            series(kDocuments)));
        m_db->exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) "
                                  "SELECT (i - 1) / %1 + 1, CASE WHEN i <= %2 THEN %3 ELSE %4 END + 1, 1 + %5, "
                                  "1000 + %6 FROM (%7) AS n")
                       .arg(kRowsPerDocument)
                       .arg(half)
                       .arg(mod(QStringLiteral("i * 7"), kGoods), mod(QStringLiteral("i * 7"), kMovingLate),
                            mod(QStringLiteral("i"), 3), mod(QStringLiteral("i"), 500),
                            series(kDocuments * kRowsPerDocument)));
        m_db->exec(QStringLiteral("INSERT INTO Store (KeyNum, name, VisableRow, Creator) VALUES (%1, 'one', 1, 1)")
                       .arg(kStoreKey));
        m_db->commit();
        settle(*m_db);
    }
};

} // namespace bench
