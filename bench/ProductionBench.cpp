// Bills of material and production over a year of 10,000 bills of 20 rows
// and 1,000,000 stock movements: the bill picker opening as a production
// form opens it (the bills read, the list sorted and shown; aim: under
// 200 ms), its search filtering at each typed key (aim: under 20 ms a key),
// and a production of 50 made rows, whose bills derive 1,000 consumed rows,
// saved with its voucher and the stock recomputation (aim: under 500 ms),
// twice over: back-dated by 45 days into the period, where the walk rewrites
// every later kardex row of its goods (some 140,000), and dated on the
// latest day of the period's movements, as a production is recorded day by
// day.
// On SQLite and, with VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_production
//   scripts/with-test-postgres build-bench/bin/bench_production
#include "ProductionCompany.h"

#include "goods/production/MadeStuffRows.h"
#include "goods/production/MadeStuffSave.h"
#include "goods/production/TForm_1Grid_4MainMaterial4Stuff.h"
#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::ProductionCompany;

constexpr int kBillRows = 20;
constexpr int kMadeRows = 50;
constexpr int kSaves = 3;

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// The company's procedures, each call's time added up under its name, to
// show where a save spends its time.
class TimedCalls : public ProcedureCaller
{
public:
    explicit TimedCalls(ProcedureCaller &procedures) : m_procedures(procedures) {}

    DataSet call(const QString &name, const ProcParams &params) override
    {
        QElapsedTimer timer;
        timer.start();
        DataSet answer = m_procedures.call(name, params);
        Spent &spent = m_spent[name];
        spent.ms += double(timer.nsecsElapsed()) / 1e6;
        ++spent.calls;
        return answer;
    }

    void clear() { m_spent.clear(); }

    // The procedures that took more than a fiftieth of the whole, slowest first.
    void print(const char *engine, double whole) const
    {
        std::vector<std::pair<double, QString>> shares;
        for (auto s = m_spent.cbegin(); s != m_spent.cend(); ++s)
            if (s.value().ms > whole / 50)
                shares.emplace_back(s.value().ms, QStringLiteral("%1 (%2 calls)").arg(s.key()).arg(s.value().calls));
        std::sort(shares.rbegin(), shares.rend());
        for (const auto &[ms, what] : shares)
            std::printf("  %-10s   of which %s: %7.1f ms\n", engine, qPrintable(what), ms);
    }

private:
    struct Spent
    {
        double ms = 0;
        int calls = 0;
    };
    ProcedureCaller &m_procedures;
    QHash<QString, Spent> m_spent;
};

const char *engineOf(const ProductionCompany &company)
{
    return company.postgres() ? "PostgreSQL" : "SQLite";
}

// Five openings of the picker, then the search typed key by key into the
// product-code box and into the name box.
void measurePicker(ProductionCompany &company, HubEnvironment &env, DocumentEngineContext &ctx)
{
    bool selected = false;
    TMain1Material4Stuff chosen;
    MadeStuffPickerShow request;
    request.IDInput_In4View = 67001;
    std::vector<double> openings;
    for (int n = 0; n < 5; ++n) {
        TForm_1Grid_4MainMaterial4Stuff picker(env, ctx, selected, chosen);
        QElapsedTimer timer;
        timer.start();
        picker.prepare(request);
        picker.show();
        QApplication::processEvents();
        openings.push_back(msSince(timer));
        if (n < 4)
            continue;
        std::printf("  %-10s bill picker opened on %d bills: median %7.1f ms (aim < 200 ms)\n", engineOf(company),
                    picker.rows().RecordCount(), medianOf(openings));

        std::vector<double> keys;
        std::vector<double> filters;
        const auto type = [&picker, &keys, &filters](const char *box, const QString &text) {
            auto *edit = picker.findChild<QLineEdit *>(QString::fromLatin1(box));
            edit->setFocus();
            edit->clear();
            for (const QChar c : text) {
                QElapsedTimer key;
                key.start();
                edit->insert(QString(c));
                filters.push_back(msSince(key));
                QApplication::processEvents();
                keys.push_back(msSince(key));
            }
        };
        type("Ed_ShakhNum", QStringLiteral("987"));
        type("Ed_Name", QStringLiteral("goods 98"));
        std::printf("  %-10s bill picker search, %zu keys: median %6.2f ms, slowest %6.2f ms a key (aim < 20 ms), "
                    "%d bills left; the filter and the grid's refresh without painting: median %6.2f ms\n",
                    engineOf(company), keys.size(), medianOf(keys), *std::max_element(keys.begin(), keys.end()),
                    picker.rows().RecordCount(), medianOf(filters));
    }
}

// A new production of 50 bills, one made row of quantity 3 each (50 made
// goods), dated on the day given and saved through the hub's final save;
// series tells the saves of one call from those of another by their bills.
void measureSave(ProductionCompany &company, DocumentEngineContext &ctx, TimedCalls &calls, const QString &date,
                 const char *dated, int series)
{
    std::vector<double> times;
    qint64 consumed = 0;
    for (int n = series * kSaves; n < (series + 1) * kSaves; ++n) {
        MemoryTable rows;
        rows.load(DataSet(MadeStuffRows::fieldNames()));
        MadeStuffRows made(rows);
        for (int r = 0; r < kMadeRows; ++r) {
            const qint64 bill = 1 + qint64(n) * kMadeRows + r * 97;
            const qint64 goods = ProductionCompany::madeGoodsOf(bill);
            made.appendEmptyRow();
            made.takePicked({bill, goods, goods, QStringLiteral("made %1").arg(goods), QStringLiteral("unit"),
                             40000.5, 1 + goods % 2});
            rows.setValue(QStringLiteral("ValueUnit01"), 3.0);
            rows.Post();
        }
        MadeStuffHeader header;
        header.date = date;
        header.explanation = QStringLiteral("bench");
        calls.clear();
        QElapsedTimer timer;
        timer.start();
        const MadeStuffSave::Outcome outcome = MadeStuffSave(ctx).save(header, rows);
        times.push_back(msSince(timer));
        if (outcome != MadeStuffSave::Outcome::Saved) {
            std::printf("  the production was not saved (outcome %d)\n", int(outcome));
            return;
        }
        consumed = company.db()
                       .scalar(QStringLiteral("SELECT COUNT(*) FROM RowSubMadeStuff WHERE ID_MainMadeStuff = :m"),
                               {{QStringLiteral("m"), header.idMain}})
                       .toLongLong();
    }
    std::printf("  %-10s production of %d made rows, %lld consumed rows, %s %s, saved with voucher and "
                "recomputation: median %7.1f ms of %d (aim < 500 ms)\n",
                engineOf(company), kMadeRows, consumed, dated, qPrintable(date), medianOf(times), kSaves);
    calls.print(engineOf(company), times.back());
}

void measure(bool postgres)
{
    ProductionCompany company(postgres, QStringLiteral("bills"), kBillRows);
    TForm_Pro pro;
    HubEnvironment env(company.connection(), company.registry(), pro);
    TAppDetail &app = env.details();
    app.UserID = 1;
    app.YearsID = 1;
    app.Tarikh_Main = QStringLiteral("1403/09/15");
    TimedCalls calls(company.connection());
    DocumentEngineContext ctx(company.db(), calls, app);
    ctx.registry = &company.registry();
    ctx.prompts.message = [](const QString &text, const QString &, const QString &, int) {
        std::printf("  message: %s\n", qPrintable(text));
        return 1;
    };
    measurePicker(company, env, ctx);
    const QString latest = company.db().scalar(QStringLiteral("SELECT MAX(DocDate) FROM StuffKardex")).toString();
    measureSave(company, ctx, calls, QStringLiteral("1403/09/15"), "back-dated by 45 days", 0);
    measureSave(company, ctx, calls, latest, "dated on the latest day of the movements", 1);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (bool postgres : bench::engines())
        measure(postgres);
    return 0;
}
