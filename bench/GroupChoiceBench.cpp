// A group choice of 1,000 goods in the goods picker filling 1,000 lines of
// a new sale invoice: each item read through the hub's goods records from
// a company of 1,000 priced goods, its row filled and computed with the
// invoice totals after it (aim: under 1 s). SQLite, or PostgreSQL with
// VARDA_TEST_PG set and "postgres" as the argument.
//
//   cmake --build build-bench --target bench_group_choice
//   build-bench/bin/bench_group_choice [postgres]
#include "BenchDatabase.h"

#include "hub/HubEnvironment.h"
#include "hub/records/GoodsRecords.h"
#include "invoices/arithmetic/InvoiceFormArithmetic.h"
#include "invoices/lines/InvoiceRowTable.h"
#include "invoices/lines/StuffLineFlow.h"
#include "shared/TForm_Pro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cstdio>

namespace {

constexpr int kGoods = 1000;

// Goods 1 .. kGoods, each with a unit and its four price levels.
void fill(Database &db)
{
    const bool pg = db.dialect().isPostgres();
    const QString numbers = pg ? QStringLiteral("SELECT i FROM generate_series(1, :n) AS g(i)")
                               : QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g "
                                                "WHERE i < :n) SELECT i FROM g");
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO Store (KeyNum, name) VALUES (1, 'مرکزی')"));
    db.exec(QStringLiteral("INSERT INTO MainStuff (code, shakhes, name, IDStore, CodeAnbar4Stuff01, SubStuff, Lv_Stuff) "
                           "SELECT i, i, 'کالا ' || %1, ',1,', 1, 1, 3 FROM (%2) AS n")
                .arg(db.dialect().intToText(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), kGoods}});
    db.exec(QStringLiteral("INSERT INTO DetailStuff (Id_Stuff, RespectUnit) SELECT id, 12 FROM MainStuff"));
    for (int level = 1; level <= 4; ++level)
        db.exec(QStringLiteral("INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) SELECT id, :l, 1000 * id + :l "
                               "FROM MainStuff"),
                {{QStringLiteral("l"), level}});
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

// The foot edits and labels the invoice arithmetic writes into.
void addFoot(QWidget &form)
{
    auto *layout = new QVBoxLayout(&form);
    for (const char *name : {"Ed_Discount01", "Ed_Discount02", "Ed_Tax02", "Ed_Fee_Final"}) {
        auto *e = new QLineEdit(&form);
        e->setObjectName(QLatin1String(name));
        layout->addWidget(e);
    }
    for (const char *name : {"Label_SumDisCount_Fee", "Label_SumTax_Fee", "Lab_FeePluss", "Lab_FeeMinus"}) {
        auto *l = new QLabel(&form);
        l->setObjectName(QLatin1String(name));
        layout->addWidget(l);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool postgres = argc > 1 && QByteArray(argv[1]) == "postgres";
    bench::BenchDatabase company(postgres, QStringLiteral("groupchoice"));
    fill(company.db());

    TForm_Pro pro;
    HubEnvironment env(company.connection(), company.registry(), pro);
    env.details().UserID = 7;
    env.details().YearsID = 1;
    bool selectFlag = false;
    GoodsRecords goods(env, selectFlag);

    QWidget form;
    addFoot(form);
    MemoryTable rows;
    MemoryTable lines;
    openInvoiceRows(rows);
    lines.load(DataSet(QStringList{QStringLiteral("ID"), QStringLiteral("Id_Acc"), QStringLiteral("PlusCent"),
                                   QStringLiteral("PlusFee"), QStringLiteral("MinusCent"), QStringLiteral("MinusFee"),
                                   QStringLiteral("Fee_CentPlus"), QStringLiteral("Fee_CentMinus"),
                                   QStringLiteral("AllFeePluss"), QStringLiteral("AllFeeMinus")}));
    TDetails4ThisWorkSale totals;
    TSettingThisWorkStuff settings;
    InvoiceFormArithmetic::Form f;
    f.form = &form;
    f.rows = &rows;
    f.lines = &lines;
    f.names = &InvoiceTwinNames::plain();
    f.totals = &totals;
    f.settings = &settings;
    f.report = [](const std::exception &e, const QString &) { std::fprintf(stderr, "error: %s\n", e.what()); };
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
    choice.selectNewRow = true;
    for (int id = 1; id <= kGoods; ++id)
        choice.ids << id;
    StuffLineFlow::TouchParent parent;
    QElapsedTimer timer;
    timer.start();
    flow.run(choice, parent, {});
    const qint64 elapsed = timer.elapsed();
    std::printf("%s: group choice of %d goods filled %d lines with their computation in %lld ms (aim < 1000 ms); "
                "invoice total %lld\n",
                postgres ? "PostgreSQL" : "SQLite", kGoods, rows.RecordCount() - 1, elapsed,
                static_cast<long long>(totals.Fee_FinalForPayment));
    return 0;
}
