// The shop counter: building the touch pages for fifteen groups of 300
// goods each (aim: under 300 ms), one relayout of their buttons on a
// resize (aim: under 20 ms), and loading 50,000 goods into the scale table
// (aim: under 2 s). The pages are built on Qt's offscreen platform from
// goods held in memory; the scale load runs on SQLite, or PostgreSQL with
// VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_counter
//   QT_QPA_PLATFORM=offscreen VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_counter
#include "BenchCompany.h"

#include "invoices/counter/TouchPanel.h"
#include "invoices/counter/TouchPanelSource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <cstdio>

namespace {

constexpr int kGroups = 15;
constexpr int kGoodsPerGroup = 300;
constexpr qint64 kScaleGoods = 50'000;
constexpr int kRuns = 5;

// Fifteen main groups of 300 goods each, without a database.
class HeldGoods : public TouchPanelSource
{
public:
    HeldGoods() : TouchPanelSource(nullptr) {}

    QList<Group> groups() override
    {
        QList<Group> out;
        for (int g = 1; g <= kGroups; ++g)
            out << Group{QStringLiteral("گروه لمسی %1").arg(g), 11, g};
        return out;
    }

    QList<Goods> goods(qint64 goodsGroup) override
    {
        QList<Goods> out;
        for (int i = 1; i <= kGoodsPerGroup; ++i)
            out << Goods{goodsGroup * 1000 + i, QStringLiteral("کالای %1").arg(i)};
        return out;
    }
};

void timeTouchPages()
{
    HeldGoods source;
    std::vector<double> builds, relayouts;
    for (int run = 0; run < kRuns; ++run) {
        QTabWidget pages;
        pages.resize(1000, 600);
        QElapsedTimer t;
        t.start();
        TouchPanel::build(pages, TouchPanel::Twin::Plain, source, [](QAbstractButton *) {},
                          [](const std::exception &, bool) {});
        builds.push_back(double(t.nsecsElapsed()) / 1e6);
        for (int columns : {7, 8}) {
            QElapsedTimer r;
            r.start();
            TouchPanel::placeButtons(pages, columns);
            relayouts.push_back(double(r.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("  touch pages of %d groups of %d goods built: median %.1f ms (aim 300)\n", kGroups, kGoodsPerGroup,
                bench::medianOf(builds));
    std::printf("  one relayout of their %d buttons: median %.1f ms (aim 20)\n", kGroups * kGoodsPerGroup,
                bench::medianOf(relayouts));
}

// 50,000 goods with a scale number and a price at level 1.
void fillScaleGoods(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    const auto text = [&db](const QString &e) { return db.dialect().intToText(e); };
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainStuff (id, name, SubStuff, Lv_Stuff, code) VALUES (1, 'گروه', 2, 1, 1)"));
    db.exec(QStringLiteral("INSERT INTO MainStuff (id, name, SubStuff, Lv_Stuff, ID_Up, code) SELECT 1 + i, "
                           "'کالای ' || %1, 1, 2, 1, 1 + i FROM (%2) AS n")
                .arg(text(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), kScaleGoods}});
    db.exec(QStringLiteral("INSERT INTO DetailStuff (Id_Stuff, Num4Tozin) SELECT 1 + i, i FROM (%1) AS n").arg(numbers),
            {{QStringLiteral("n"), kScaleGoods}});
    db.exec(QStringLiteral("INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) SELECT 1 + i, 1, 1000 * i FROM (%1) AS n")
                .arg(numbers),
            {{QStringLiteral("n"), kScaleGoods}});
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

void timeScaleLoad(bool postgres)
{
    bench::BenchDatabase company(postgres, QStringLiteral("scale"));
    fillScaleGoods(company.db());
    std::vector<double> loads;
    qint64 loaded = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        loaded = company.connection().call(QStringLiteral("Rilo_Ins2Tozin"), {{QStringLiteral("@LvFee_In"), 1}}).Expr1();
        loads.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-10s %lld goods loaded into the scale table: median %.0f ms (aim 2000)\n",
                postgres ? "PostgreSQL" : "SQLite", loaded, bench::medianOf(loads));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    timeTouchPages();
    for (bool postgres : bench::engines())
        timeScaleLoad(postgres);
    return 0;
}
