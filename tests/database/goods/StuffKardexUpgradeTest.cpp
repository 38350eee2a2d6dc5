#include "database/CompanySchema.h"
#include "database/goods/StockLedger.h"
#include "platform/data/EngineTest.h"
#include "platform/data/SchemaRunner.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

namespace {

// The last schema whose kardex has no row number within a walk key.
constexpr int kLastUnnumbered = 111;

// A kardex row as a company kept it before the upgrade; the rows of one
// walk key are written in the order listed.
struct OldRow
{
    int years;
    qint64 goods;
    const char *date;
    qint64 idMain;
    int source;
    qint64 workRow;
    qint64 remainQty;
    qint64 remainValue;
    double average;
    int expectedNo;
};

// Written in no walking order: two periods, goods mixed, and the
// components of one goods item under one made row sharing their key, the
// later written the later walked.
const OldRow kRows[] = {
    {1, 20, "1403/05/01", 9, 1, 90, 40000, 400000, 10, 0},
    {1, 10, "1403/02/01", 5, 3, 51, 30000, 360000, 12, 0},
    {1, 10, "1403/02/01", 5, 3, 51, 10000, 120000, 12, 1},
    {1, 10, "1403/01/01", 4, 1, 41, 50000, 600000, 12, 0},
    {2, 10, "1404/01/01", 7, 1, 71, 20000, 260000, 13, 0},
    {1, 10, "1403/02/01", 5, 2, 50, 60000, 720000, 12, 0},
    {1, 10, "1403/02/01", 5, 3, 51, 5000, 60000, 12, 2},
    {1, 20, "1403/05/01", 9, 3, 91, 35000, 350000, 10.5, 0},
    {1, 20, "1403/05/01", 9, 3, 91, 30000, 300000, 10.25, 1},
};

class StuffKardexUpgradeTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        QList<SchemaRunner::Script> older;
        for (const SchemaRunner::Script &script : CompanySchema::scripts())
            if (script.version <= kLastUnnumbered)
                older << script;
        SchemaRunner(db()).apply(older);
    }

    void writeOldRows()
    {
        for (const OldRow &r : kRows)
            db().exec(QStringLiteral("INSERT INTO StuffKardex (YearsID, Id_Stuff, DocDate, IdMain, SourceKind, "
                                     "WorkRowid, ID_Input, IDStore, CostRule, InpQty, OutQty, Qty02, OwnFee, "
                                     "InpRowFee, OutRowFee, RemainQty, RemainQty02, RemainRowFee, AvgFee, PairRowid) "
                                     "VALUES (:y, :g, :d, :m, :s, :w, 67002, 3, 3, 0, 7, -2, 11, 0, 84, :q, 4, :v, "
                                     ":a, 8)"),
                      {{QStringLiteral("y"), r.years},
                       {QStringLiteral("g"), r.goods},
                       {QStringLiteral("d"), QString::fromLatin1(r.date)},
                       {QStringLiteral("m"), r.idMain},
                       {QStringLiteral("s"), r.source},
                       {QStringLiteral("w"), r.workRow},
                       {QStringLiteral("q"), r.remainQty},
                       {QStringLiteral("v"), r.remainValue},
                       {QStringLiteral("a"), r.average}});
    }

    // Every column of every row, in walking order.
    QStringList kardex()
    {
        const DataSet rows = db().query(QStringLiteral(
            "SELECT YearsID, Id_Stuff, DocDate, IdMain, SourceKind, WorkRowid, SameKeyNo, ID_Input, IDStore, "
            "CostRule, InpQty, OutQty, Qty02, OwnFee, InpRowFee, OutRowFee, RemainQty, RemainQty02, RemainRowFee, "
            "AvgFee, PairRowid FROM StuffKardex "
            "ORDER BY YearsID, Id_Stuff, DocDate, IdMain, SourceKind, WorkRowid, SameKeyNo"));
        return StockLedger::asText(rows);
    }

    static QStringList expected()
    {
        QList<const OldRow *> sorted;
        for (const OldRow &r : kRows)
            sorted << &r;
        std::sort(sorted.begin(), sorted.end(), [](const OldRow *a, const OldRow *b) {
            return std::make_tuple(a->years, a->goods, QByteArray(a->date), a->idMain, a->source, a->workRow,
                                   a->expectedNo)
                < std::make_tuple(b->years, b->goods, QByteArray(b->date), b->idMain, b->source, b->workRow,
                                  b->expectedNo);
        });
        QStringList out;
        for (const OldRow *r : std::as_const(sorted))
            // The own fee of 11 rials is kept in ten-thousandths of a rial.
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|67002|3|3|0|7|-2|110000|0|84|%8|4|%9|%10|8")
                       .arg(r->years)
                       .arg(r->goods)
                       .arg(QString::fromLatin1(r->date))
                       .arg(r->idMain)
                       .arg(r->source)
                       .arg(r->workRow)
                       .arg(r->expectedNo)
                       .arg(r->remainQty)
                       .arg(r->remainValue)
                       .arg(r->average);
        return out;
    }
};

// A company's kardex comes through the upgrade with every value it had,
// the rows of one walk key numbered in the order they were written.
TEST_P(StuffKardexUpgradeTest, TheKardexKeepsItsRowsAndNumbersTheRowsOfOneKey)
{
    writeOldRows();
    CompanySchema::upgrade(db());
    EXPECT_EQ(kardex(), expected());
}

VARDA_ON_BOTH_ENGINES(StuffKardexUpgradeTest);

} // namespace
