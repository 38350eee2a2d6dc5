// The sales list (TForm_Ed_WorkStuff) searching a company of 1,000,000
// invoice rows (InvoiceCompany.h) as its view button does: AV_ReportWorkStuff
// with the list's search parameters, the rows put in the list's table and
// their totals worked out. Each key's median over several searches: by
// invoice number, voucher, paper number or date (aim: under 50 ms each), by
// a row's amount (aim: under 100 ms) and by a word of the row description
// (aim: under 300 ms). On SQLite and, with VARDA_TEST_PG set, on PostgreSQL.
// The list part is the time after the procedure.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_invoice_list
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_invoice_list
#include "InvoiceCompany.h"

#include "invoices/list/WorkStuffListRules.h"
#include "invoices/repricing/WorkStuffPriceList.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace bench;
using namespace Qt::Literals::StringLiterals;
using SearchType = WorkStuffListRules::SearchType;

// BENCH_SEARCHES runs each search that many times (7 when unset) and
// BENCH_SEARCH only the searches whose name holds it, for a profile of one.
int searchCount()
{
    const int asked = qEnvironmentVariableIntValue("BENCH_SEARCHES");
    return asked > 0 ? asked : 7;
}

struct Search
{
    const char *name;
    SearchType type;
    QList<QString> keys;   // taken in turn, so no search repeats the one before
    int aimMs;
};

void measure(bool postgres)
{
    InvoiceCompany company(postgres);
    const Search searches[] = {
        {"invoice number", SearchType::Id, {u"123457"_s, u"98766"_s, u"201"_s}, 50},
        {"voucher", SearchType::DocNum, {u"54321"_s, u"777"_s, u"99998"_s}, 50},
        {"paper number", SearchType::PaperNum, {u"P123457"_s, u"P98766"_s, u"P201"_s}, 50},
        {"date", SearchType::Date, {solarDate(150), solarDate(20), solarDate(299)}, 50},
        {"row amount", SearchType::RowFee, {u"123456"_s, u"5000"_s, u"200998"_s}, 100},
        {"description word", SearchType::RowDesc, {u"31415"_s, u"2718"_s, u"پیچ 4999"_s}, 300},
    };
    const int count = searchCount();
    const QString only = qEnvironmentVariable("BENCH_SEARCH");
    for (const Search &s : searches) {
        if (!QString::fromLatin1(s.name).contains(only))
            continue;
        std::vector<double> times;
        std::vector<double> procedure;
        std::vector<double> list;   // the rows put in the list and worked out
        QList<int> found;
        for (int i = 0; i < count; ++i) {
            const QString key = s.keys.at(i % s.keys.size());
            QElapsedTimer timer;
            timer.start();
            const DataSet read = company.connection().call(
                QStringLiteral("AV_ReportWorkStuff"), WorkStuffListRules::searchParams(s.type, key, kSaleKind, 1));
            const qint64 procedureNs = timer.nsecsElapsed();
            procedure.push_back(double(procedureNs) / 1e6);
            MemoryTable rows;
            rows.load(read);
            WorkStuffPriceList::computeRows(rows);
            rows.First();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            list.push_back(double(timer.nsecsElapsed() - procedureNs) / 1e6);
            if (i < s.keys.size())
                found << rows.RecordCount();
        }
        QStringList counts;
        for (int f : found)
            counts << QString::number(f);
        std::printf("  %-10s search by %-16s: median %7.1f ms (procedure %7.1f ms, list %5.1f ms), worst %7.1f ms, "
                    "rows found %s (aim < %d ms)\n",
                    postgres ? "PostgreSQL" : "SQLite", s.name, medianOf(times), medianOf(procedure), medianOf(list),
                    *std::max_element(times.begin(), times.end()), qPrintable(counts.join(u'/')), s.aimMs);
    }
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, measure);
}
