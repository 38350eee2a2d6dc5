// The seasonal report of sales and purchases (TForm_ReportTaxSeason169)
// over a company of 1,000,000 invoice rows (InvoiceCompany.h): AV_TaxSeason169
// as the form's view button calls it, for the whole period and for the first
// season, over every party and over the goods item chosen (aim: under 1 s
// each). The median of several runs. On SQLite and, with VARDA_TEST_PG set,
// on PostgreSQL.
//
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_tax_season
#include "InvoiceCompany.h"

#include "ManyVoucherRows.h"
#include "platform/data/DataSet.h"

#include <cstdio>
#include <vector>

namespace {

using namespace bench;
using namespace Qt::Literals::StringLiterals;

int runCount()
{
    const int asked = qEnvironmentVariableIntValue("BENCH_RUNS");
    return asked > 0 ? asked : 5;
}

struct Choice
{
    const char *name;
    QString from;
    QString to;
    qint64 goods;
};

void measure(bool postgres)
{
    InvoiceCompany company(postgres);
    const Choice choices[] = {
        {"whole period", u"1403/01/01"_s, u"1403/12/30"_s, 0},
        {"first season", u"1403/01/01"_s, u"1403/03/31"_s, 0},
        {"one goods item", u"1403/01/01"_s, u"1403/12/30"_s, 17},
    };
    for (const Choice &c : choices) {
        std::vector<double> times;
        qsizetype parties = 0;
        qint64 payable = 0;
        for (int i = 0; i < runCount(); ++i) {
            DataSet answer;
            times.push_back(1000.0 * seconds([&] {
                answer = company.connection().call(
                    u"AV_TaxSeason169"_s, {{u"@IDStuff_In"_s, c.goods},
                                           {u"@IDAcc_In"_s, 0},
                                           {u"@IDInput_In"_s, kSaleKind},
                                           {u"@IDSaller_In"_s, 0},
                                           {u"@Date01_In"_s, c.from},
                                           {u"@Date02_In"_s, c.to},
                                           {u"@Ts4SumWorkStuff2Acc_In"_s, 0},
                                           {u"@YearsID_In"_s, 1}});
            }));
            parties = answer.RecordCount();
            payable = 0;
            const int field = answer.fieldIndex(u"SumFeePure"_s);
            for (const QVariantList &row : answer.allRows())
                payable += row.at(field).toLongLong();
        }
        std::printf("  %-10s seasonal report, %-14s: median %7.1f ms, %lld parties, payable %lld (aim < 1000 ms)\n",
                    postgres ? "PostgreSQL" : "SQLite", c.name, medianOf(times), qint64(parties), payable);
    }
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, measure);
}
