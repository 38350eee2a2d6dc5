// Received cheques in a company of 200,000 cheques and 2,000,000 voucher
// rows: the picker's list for a kind, status and due-date range (aim: under
// 200 ms), its search as the user types over about 50,000 listed cheques
// (aim: under 30 ms a key), and an operation on 500 cheques (aim: under 1 s).
// SQLite, or PostgreSQL with VARDA_TEST_PG set. BENCH_PICKER_ONLY leaves the
// search and the operation out; BENCH_LISTS sets how many times the list is
// read (7), for a profile of the list alone.
//
//   cmake --build build-bench --target bench_cheques
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_cheques
#include "BenchCompany.h"

#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequePickerSearch.h"
#include "treasury/cheques/ChequeOperationSave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 kCheques = 200'000;
constexpr qint64 kVoucherRows = 2'000'000;
constexpr int kPayers = 2'000;
// The three fixed accounts lie far above the payers' ids 1 to 2,000, so the two inserts into
// MainAcc cannot collide.
constexpr qint64 kBank = 900'001;
constexpr qint64 kNotes = 900'002;
constexpr qint64 kCollection = 900'003;
constexpr int kOperationSize = 500;

// Payers, the bank and the notes account; the cheques in their own entry
// documents, due over the year, one in five already at the bank.
void fillCheques(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    const auto text = [&db](const QString &e) { return db.dialect().intToText(e); };
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) SELECT i, 100000 + i, 100000 + i, "
                           "'طرف ' || %1 FROM (%2) AS n")
                .arg(text(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), kPayers}});
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) VALUES (:b, 1201, 1201, 'بانک ملت'), "
                           "(:t, 1401, 1401, 'اسناد دریافتنی تجاری'), (:c, 1501, 1501, 'اسناد در جریان وصول')"),
            {{QStringLiteral("b"), kBank}, {QStringLiteral("t"), kNotes}, {QStringLiteral("c"), kCollection}});
    // Gives the bench user the notes account under unit 3 and the collection account under unit 4.
    // The role lookup in run asks for this same user.
    db.exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, 3, :t, 11), "
                           "(:u, 4, :c, 11)"),
            {{QStringLiteral("u"), bench::kUser}, {QStringLiteral("t"), kNotes}, {QStringLiteral("c"), kCollection}});
    // One header for each cheque. The payer 1 + i % 2,000 stays within the accounts inserted
    // above: header 1,999 gets payer 2,000 and header 2,000 gets payer 1.
    db.exec(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) SELECT 3, 1 + i % %1, "
                           "'1403/' || %2 || '/' || %3, 1 FROM (%4) AS n")
                .arg(kPayers)
                .arg(text(QStringLiteral("(10 + i % 3)")), text(QStringLiteral("(10 + i % 18)")), numbers),
            {{QStringLiteral("n"), kCheques}});
    // Cheque i names header i directly, which needs MainChek ids that run from 1 without gaps. In
    // the month, % and / bind equally from the left, so i = 7 gives 10 + 7 / 4 = 11 and the range
    // is 10 to 12. Every fifth cheque is at status 2 on the bank, the others at status 1 on the
    // notes account. The casts give the bound ids a type: PostgreSQL resolves a CASE whose
    // branches are all untyped parameters to text.
    db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, AccDesc, ChekNumber, ChekAccNumber, Fee, "
                           "CommericalType, Id_Status, Id_AccLast, YearsID) SELECT i, '1403/' || %1 || '/' || %2, "
                           "'ملت', %3, %3, 1000000 + i % 7000 * 1000, 1, CASE WHEN i % 5 = 0 THEN 2 ELSE 1 END, "
                           "CASE WHEN i % 5 = 0 THEN CAST(:b AS INTEGER) ELSE CAST(:t AS INTEGER) END, 1 FROM (%4) AS n")
                .arg(text(QStringLiteral("(10 + i % 12 / 4)")), text(QStringLiteral("(10 + i % 18)")),
                     text(QStringLiteral("(5000000 + i)")), numbers),
            {{QStringLiteral("n"), kCheques}, {QStringLiteral("b"), kBank}, {QStringLiteral("t"), kNotes}});
    db.commit();
    bench::settle(db);
}

// The list the picker asks for, with the picker's columns.
DataSet listed(bench::BenchCompany &company)
{
    // Status 1 keeps four filled cheques in five and month 10 one in three, so about 200,000 * 4/5
    // * 1/3 = 53,333 meet both limits. The range ends on day 29, past day 27, the latest that
    // fillCheques writes.
    return company.connection().call(
        QStringLiteral("AV_ViewChekLv01_Picker"),
        {{QStringLiteral("@InpOrOut"), 3}, {QStringLiteral("@Id_Status"), 1}, {QStringLiteral("@Id_Main"), 0},
         {QStringLiteral("@IdAcc_LastWorkChek"), 0}, {QStringLiteral("@IdAcc_Bank4OutChek"), 0},
         {QStringLiteral("@WorkDate01"), QStringLiteral("1403/10/01")},
         {QStringLiteral("@WorkDate02"), QStringLiteral("1403/10/29")}, {QStringLiteral("@DocDate01"), QString()},
         {QStringLiteral("@DocDate02"), QString()}, {QStringLiteral("@Lv01_IdAcc"), 0},
         {QStringLiteral("@DateLastWork01"), QString()}, {QStringLiteral("@DateLastWork02"), QString()},
         {QStringLiteral("@Id_TafsiliLastWorkChek"), 0}, {QStringLiteral("@IdTafsili4OutChek"), 0},
         {QStringLiteral("@Lv01_IdTafsili"), 0}});
}

void run(bool postgres)
{
    bench::BenchCompany company(postgres, kVoucherRows);
    QElapsedTimer t;
    t.start();
    fillCheques(company.db());
    std::printf("  %lld cheques added in %lld ms\n", kCheques, t.elapsed());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";

    std::vector<double> lists, reads;
    MemoryTable rows;
    // A BENCH_LISTS that is not a number reads as 0. The loop's max turns 0 or less into one pass,
    // because the medians need a value and the search and the operation need a filled table.
    const int times = qEnvironmentVariableIsSet("BENCH_LISTS") ? qEnvironmentVariableIntValue("BENCH_LISTS") : 7;
    for (int i = 0; i < std::max(1, times); ++i) {
        // One timer gives two figures: the reading after the call covers the query alone, the one
        // after load covers the query and the table together.
        QElapsedTimer q;
        q.start();
        const DataSet list = listed(company);
        reads.push_back(double(q.nsecsElapsed()) / 1e6);
        rows.load(list);
        lists.push_back(double(q.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-10s picker list of %d cheques: median %.1f ms, of which the query %.1f ms (aim 200)\n", engine,
                rows.RecordCount(), bench::medianOf(lists), bench::medianOf(reads));
    // Kept before any filter is set, since the count printed after the search is of the cheques
    // found and not of those listed.
    const int listedCount = rows.RecordCount();
    if (qEnvironmentVariableIsSet("BENCH_PICKER_ONLY"))
        return;

    ChequePickerSearch::Switches every;
    every.acc01 = every.workDate = every.fee = every.acc02 = true;
    const ChequePickerSearch::Fields fields = ChequePickerSearch::fieldsFor(3);
    std::vector<double> keys;
    const QString typed = QStringLiteral("500123");
    // Five rounds of six keys give 30 timings. The filter is cleared outside the timer, so the
    // first key of each round starts from the full list.
    for (int round = 0; round < 5; ++round) {
        rows.clearFilter();
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            QElapsedTimer q;
            q.start();
            // The text grows as a user would type it: 5, 50, 500 and on to 500123. The last
            // argument is false for the first key and true from the second on, when the text
            // extends the one the rows are already filtered by.
            rows.setFilter(ChequePickerSearch::predicate(rows, typed.left(n), every, fields), n > 1);
            keys.push_back(double(q.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("  %-10s search over %d cheques, every box ticked: median %.2f ms a key, worst %.2f ms (aim 30); "
                "%d found\n",
                engine, listedCount, bench::medianOf(keys),
                *std::max_element(keys.begin(), keys.end()), rows.RecordCount());
    // Without this the operation would draw its cheques from the search hits alone.
    rows.clearFilter();

    TAppDetail app;
    app.UserID = bench::kUser;
    app.YearsID = 1;
    app.Tarikh_Main = QStringLiteral("1403/12/01");
    DocumentEngineContext ctx(company.db(), company.connection(), app);
    ctx.registry = &company.registry();
    QString ids;
    // The ids become one text with a comma after each, such as 12,15, for two cheques. A list
    // shorter than kOperationSize gives a smaller operation, and the printed line count shows it.
    for (int i = 0; i < kOperationSize && i < rows.RecordCount(); ++i)
        ids += rows.valueAt(i, rows.fieldIndex(QStringLiteral("ID"))).toString() + QLatin1Char(',');
    const DataSet chosen = company.connection().call(
        QStringLiteral("AC_ConfigChekLv01"),
        {{QStringLiteral("@IdMain"), 0}, {QStringLiteral("@InpUnitCode"), 0}, {QStringLiteral("@IdInpUnit"), 0},
         {QStringLiteral("@IDRow_4Sel"), ids}, {QStringLiteral("@YearsID_In"), 1}});
    QList<ChequeLine> lines;
    for (const QVariantList &row : chosen.allRows())
        lines << ChequeLine::fromRow([&chosen, &row](const QString &column) {
            // A column the procedure does not return reaches fromRow as a null QVariant; the index
            // of -1 must not be used on the row.
            const int i = chosen.fieldIndex(column);
            return i < 0 ? QVariant() : row.at(i);
        });
    ChequeOperationHeader header;
    header.operation = 32;
    header.date = QStringLiteral("1403/12/01");
    header.paperNum = QStringLiteral("1");
    header.account = kBank;
    header.accountName = QStringLiteral("بانک ملت");
    header.explanation = QStringLiteral("ارسال به بانک");
    // Answers the save's question of which account a role stands for, for the bench user. The
    // lambda holds ctx by reference, so ctx has to outlive the save.
    ChequeOperationSave save(ctx, [&ctx](int role) {
        return qint64(AccAutoLookup(ctx).PRO_GetAccAuto(0, 0, quint32(role), bench::kUser, true));
    });
    // Reading the chosen lines and filling the header stay outside this timing.
    QElapsedTimer q;
    q.start();
    const bool saved = save.save(header, lines);
    // The failure text is a temporary that lives until printf returns. Taking its pointer into a
    // variable beforehand would leave it dangling.
    std::printf("  %-10s operation on %lld cheques: %s in %lld ms (aim 1000)%s\n", engine, qint64(lines.size()),
                saved ? "saved" : "REFUSED", q.elapsed(),
                saved ? "" : qPrintable(QStringLiteral(": ") + save.failure()));
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, run);
}
