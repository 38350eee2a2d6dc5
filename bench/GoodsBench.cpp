// The goods of a company of 200,000 items: the goods picker's search as the
// user types a name word by word, a code and a barcode (aim: under 15 ms a
// key), and the opening stock of a store of 5,000 goods saved with its
// recomputation and voucher row (aim: under 2 s). SQLite, or PostgreSQL with
// VARDA_TEST_PG set and "postgres" as the argument.
#include "BenchDatabase.h"

#include "goods/GoodsPickerSearch.h"
#include "goods/OpeningStockSave.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/TransactionScope.h"
#include "shared/TAppDetail.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Fills a company with goods by SQL, then times two jobs on it: searching the picker's list one
// key at a time, and saving the opening stock of store 1. The picker's list is read once into a
// MemoryTable that the typeKeys calls share. The stock rows come from a procedure, get made-up
// quantities and fees, and go to OpeningStockSave. fill has to run first, since both jobs read
// what it inserts.
constexpr qint64 kGoods = 200'000;
constexpr qint64 kStoreGoods = 5'000;

// Goods 1 .. kGoods with names of three words, codes and barcodes; the first
// kStoreGoods are stocked in store 1, the rest in store 2.
void fill(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    const QString text = db.dialect().intToText(QStringLiteral("i"));
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO Store (KeyNum, name) VALUES (1, 'مرکزی'), (2, 'شعبه')"));
    // The name goes by i % 4 and ends in i, so i = 123456 is a 'پنیر سفید' item. Up to i = 5,000
    // the store is 1 and from 5,001 it is 2, written both as comma-wrapped text and as a number.
    // One arg call replaces both %2 markers.
    db.exec(QStringLiteral("INSERT INTO MainStuff (code, shakhes, name, IDStore, CodeAnbar4Stuff01, SubStuff, Lv_Stuff) "
                           "SELECT i, i, CASE i % 4 WHEN 0 THEN 'پنیر سفید ' WHEN 1 THEN 'شیر کم چرب ' "
                           "WHEN 2 THEN 'ماست چکیده ' ELSE 'کره حیوانی ' END || %1, "
                           "CASE WHEN i <= %2 THEN ',1,' ELSE ',2,' END, CASE WHEN i <= %2 THEN 1 ELSE 2 END, 1, 3 "
                           "FROM (%3) AS n")
                .arg(text)
                .arg(kStoreGoods)
                .arg(numbers),
            {{QStringLiteral("n"), kGoods}});
    // The barcode is 626 followed by the row's id, not its code; the 626199999 typed in
    // pickerSearch is the barcode of id 199999.
    db.exec(QStringLiteral("INSERT INTO DetailStuff (Id_Stuff, Barcode, RespectUnit) "
                           "SELECT id, '626' || %1, 12 FROM MainStuff")
                .arg(db.dialect().intToText(QStringLiteral("id"))));
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values: six times give the fourth smallest. An empty list gives 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.at(v.size() / 2);
}

// Applies each longer prefix of the text in turn, as typing would: 123456 is searched as 1, 12,
// 123 and so on, giving six timings. The text must not be empty, because the result of max_element
// is dereferenced for the slowest time.
void typeKeys(MemoryTable &rows, GoodsPickerSearch::Column column, const QString &text, bool allParticulars)
{
    GoodsPickerSearch search(rows);
    std::vector<double> times;
    for (int n = 1; n <= text.size(); ++n) {
        QElapsedTimer t;
        t.start();
        search.apply(column, text.left(n), allParticulars, true);
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("  \"%s\" (%s): %d keys, median %.2f ms, slowest %.2f ms, %d rows left\n", qPrintable(text),
                allParticulars ? "all particulars" : "name or number", int(text.size()), median(times),
                *std::max_element(times.begin(), times.end()), rows.RecordCount());
    // The table is shared by the calls in pickerSearch, so each ends by applying the search with
    // no text, after the count of rows left has been printed.
    search.apply(column, QString(), allParticulars, true);
}

void pickerSearch(bench::BenchDatabase &company)
{
    QElapsedTimer t;
    t.start();
    MemoryTable rows;
    rows.load(company.connection().call(
        QStringLiteral("AV_MainStuffNew"),
        {{QStringLiteral("@IdStuff"), 0},       {QStringLiteral("@ShakhesStuff"), 0}, {QStringLiteral("@SubStuff"), 0},
         {QStringLiteral("@LvStuff"), 0},       {QStringLiteral("@IdUpStuff"), 0},    {QStringLiteral("@IDStore_In"), QString()},
         {QStringLiteral("@VisableRow_In"), 0}, {QStringLiteral("@IDUser_In"), 7},    {QStringLiteral("@RemainStuff_In"), 0},
         {QStringLiteral("@YearsID_In"), 1},    {QStringLiteral("@Ts4AVGFloat"), 0},  {QStringLiteral("@DateUse01"), QString()},
         {QStringLiteral("@DateUse02"), QString()}}));
    // Prepared before a key is timed, so this cost goes into the printed reading time and not into
    // the first key.
    for (const char *field : {"name", "SearchName", "StrShakhes", "StrCodeStuff"})
        rows.prepareTextSearch(rows.fieldIndex(QString::fromLatin1(field)));
    std::printf("picker list of %d goods read in %lld ms\n", rows.RecordCount(), t.elapsed());
    typeKeys(rows, GoodsPickerSearch::ByName, QStringLiteral("پنیر 1999"), false);
    typeKeys(rows, GoodsPickerSearch::ByName, QStringLiteral("ماست چکیده 777"), false);
    typeKeys(rows, GoodsPickerSearch::ByCode, QStringLiteral("123456"), false);
    typeKeys(rows, GoodsPickerSearch::ByName, QStringLiteral("626199999"), true);
}

void openingStockSave(bench::BenchDatabase &company)
{
    TAppDetail app;
    app.UserID = 7;
    app.YearsID = 1;
    DocumentEngineContext ctx(company.db(), company.connection(), app);
    ctx.registry = &company.registry();
    const qint64 account = company.db().insert(
        QStringLiteral("INSERT INTO MainAcc (nameacc, CodeAcc) VALUES ('موجودی کالا', 11301)"), {}, QStringLiteral("id"));

    MemoryTable rows;
    // Asks for store 1, the one fill gave the first 5,000 goods and the one named again in the
    // request below.
    rows.load(company.connection().call(QStringLiteral("AC_ConfigFirstRemainValueStuff"),
                                        {{QStringLiteral("@Id_StuffUp_In"), 0},
                                         {QStringLiteral("@Id_Store_In"), 1},
                                         {QStringLiteral("@YearsID_In"), 1},
                                         {QStringLiteral("@WorkID_In"), OpeningStockSave::kOperation}}));
    int n = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Quantities cycle from 1.5 to 7.5 and fees climb from 1000: the ninth row, n = 8, gets
        // 2.5 and 1008. n rises in the fee line, so the quantity must be set first.
        rows.setValue(QStringLiteral("FirstStoreUnit01"), 1.5 + n % 7);
        rows.setValue(QStringLiteral("FirstFeeUnit01"), 1000 + n++);
        rows.Post();
    }
    OpeningStockSave::Request r;
    r.rows = &rows;
    r.storeKey = 1;
    r.totalStoreKey = 1;
    r.accountId = account;
    r.voucherDate = QStringLiteral("1403/01/01");
    QElapsedTimer t;
    t.start();
    OpeningStockSave(ctx).save(r);
    std::printf("opening stock of %d goods saved with recomputation and voucher row in %lld ms\n", n, t.elapsed());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // No argument, or anything but exactly "postgres", runs SQLite.
    const bool postgres = argc > 1 && QByteArray(argv[1]) == "postgres";
    {
        bench::BenchDatabase company(postgres, QStringLiteral("goods"));
        QElapsedTimer t;
        t.start();
        fill(company.db());
        std::printf("company of %lld goods built in %lld ms\n", kGoods, t.elapsed());
        pickerSearch(company);
        openingStockSave(company);
    }
    return 0;
}
