// A group choice of 1,000 goods in the goods picker filling 1,000 lines of
// a new sale invoice: each item read through the hub's goods records from
// a company of 1,000 priced goods, its row filled and computed with the
// invoice totals after it (aim: under 1 s). SQLite, or PostgreSQL with
// VARDA_TEST_PG set and "postgres" as the argument.
//
//   cmake --build build-bench --target bench_group_choice
//   build-bench/bin/bench_group_choice [postgres]
#include "PricedGoods.h"
#include "InvoiceFootStandIn.h"

#include "hub/HubEnvironment.h"
#include "hub/records/GoodsRecords.h"
#include "invoices/arithmetic/InvoiceFormArithmetic.h"
#include "invoices/lines/InvoiceRowTable.h"
#include "invoices/lines/StuffLineFlow.h"
#include "shared/TForm_Pro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int kGoods = 1000;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool postgres = argc > 1 && QByteArray(argv[1]) == "postgres";
    bench::BenchDatabase company(postgres, QStringLiteral("groupchoice"));
    bench::fillPricedGoods(company.db(), kGoods);
    company.db().exec(QStringLiteral("INSERT INTO DetailStuff (Id_Stuff, RespectUnit) SELECT id, 12 FROM MainStuff"));

    TForm_Pro pro;
    HubEnvironment env(company.connection(), company.registry(), pro);
    env.details().UserID = 7;
    env.details().YearsID = 1;
    bool selectFlag = false;
    GoodsRecords goods(env, selectFlag);

    bench::InvoiceFootStandIn foot;
    MemoryTable rows;
    MemoryTable lines;
    openInvoiceRows(rows);
    lines.load(DataSet(QStringList{QStringLiteral("ID"), QStringLiteral("Id_Acc"), QStringLiteral("PlusCent"),
                                   QStringLiteral("PlusFee"), QStringLiteral("MinusCent"), QStringLiteral("MinusFee"),
                                   QStringLiteral("Fee_CentPlus"), QStringLiteral("Fee_CentMinus"),
                                   QStringLiteral("AllFeePluss"), QStringLiteral("AllFeeMinus")}));
    InvoiceFormArithmetic::Form f = foot.over(rows, lines);
    InvoiceFormArithmetic arithmetic(f);

    GoodsLineFill::Context context;
    context.kind = 6;
    context.autoFeeStuff = 11;
    context.whatLvFee4Stuff = 1;
    StuffLineFlow::Hooks hooks;
    hooks.readGoods = [&goods](quint32 id) {
        goods.loadGoods(id, 0, QString(), QString());
        return goods.Main1Stuff.IDStuff == id && id != 0;
    };
    hooks.readScaleGoods = hooks.readGoods;
    hooks.calculateRow = [&arithmetic] { return arithmetic.PRO_Calculate_FeeRow(true); };
    hooks.addNullRow = [&rows] {
        if (rows.state() != MemoryTable::State::Browse)
            rows.Post();
        rows.Append();
        rows.setValue(QStringLiteral("Fee"), 0);
        rows.Post();
    };
    hooks.addNullRow();
    StuffLineFlow flow(rows, goods.Main1Stuff, goods.Details1Stuff, context, hooks);

    StuffLineFlow::Choice choice;
    // A group choice leaves the single-choice flag down and the ids in order.
    for (int id = 1; id <= kGoods; ++id)
        choice.ids << id;
    StuffLineFlow::TouchParent parent;
    QElapsedTimer timer;
    timer.start();
    flow.run(choice, parent, {});
    const qint64 elapsed = timer.elapsed();
    long long rowsTotal = 0;
    for (rows.First(); !rows.Eof(); rows.Next())
        rowsTotal += rows.value(QStringLiteral("Fee")).toLongLong();
    std::printf("%s: group choice of %d goods filled %d lines with their computation in %lld ms (aim < 1000 ms); "
                "prices total %lld, payable %lld\n",
                postgres ? "PostgreSQL" : "SQLite", kGoods, rows.RecordCount() - 1, elapsed, rowsTotal,
                static_cast<long long>(foot.totals.Fee_FinalForPayment));
    return 0;
}
