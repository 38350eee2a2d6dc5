// The group operations of the cheque lists in a company of 1,000,000 cheque
// lines (half received, half paid) and 2,000,000 voucher rows: collecting
// 1,000 received cheques in one pass (aim: under 5 s) and clearing 1,000
// paid cheques, one operation document each (aim: under 10 s). The saves
// run as the lists' panels run them. SQLite, or PostgreSQL with
// VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_cheque_group_operations
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_cheque_group_operations
#include "BenchCompany.h"

#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeOperationSave.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr qint64 kCheques = 1'000'000;
constexpr qint64 kVoucherRows = 2'000'000;
constexpr int kPayers = 2'000;
constexpr qint64 kBank = 900'001;
constexpr qint64 kNotes = 900'002;
constexpr qint64 kPaidNotes = 900'003;
constexpr int kRunSize = 1'000;

// Odd documents are received cheques, even ones paid cheques from the bank;
// every cheque at status 1 with no holder, as the entry forms leave them.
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
                           "(:t, 1401, 1401, 'اسناد دریافتنی تجاری'), (:p, 2401, 2401, 'اسناد پرداختنی تجاری')"),
            {{QStringLiteral("b"), kBank}, {QStringLiteral("t"), kNotes}, {QStringLiteral("p"), kPaidNotes}});
    // Gives the bench user one notes account for each side: unit 3 for received cheques and unit 2
    // for paid ones. The role lookup in run asks for this same user.
    db.exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, 3, :t, 11), "
                           "(:u, 2, :p, 11)"),
            {{QStringLiteral("u"), bench::kUser}, {QStringLiteral("t"), kNotes}, {QStringLiteral("p"), kPaidNotes}});
    // Kinds alternate, which gives 500,000 documents of each: document 1 is kind 3 on payer 1 + 1
    // % 2,000 = 2, and document 2 is kind 2 on the bank.
    db.exec(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) SELECT CASE WHEN i % 2 = 1 "
                           "THEN 3 ELSE 2 END, CASE WHEN i % 2 = 1 THEN 1 + i % %1 ELSE :b END, "
                           "'1403/' || %2 || '/' || %3, 1 FROM (%4) AS n")
                .arg(kPayers)
                .arg(text(QStringLiteral("(10 + i % 3)")), text(QStringLiteral("(10 + i % 18)")), numbers),
            {{QStringLiteral("n"), kCheques}, {QStringLiteral("b"), kBank}});
    // Line i names document i, so MainChek ids must run from 1 without gaps. Only paid cheques get
    // a payee in Id_Acc; received ones get 0, their payer being in the header. The first arg call
    // fills %1 to %4 together, which leaves %5 for kPayers. The space in "i % 2" matters: without
    // it Qt would take the modulus for a place marker.
    db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, AccDesc, ChekNumber, ChekAccNumber, "
                           "Fee, CommericalType, Id_Status, YearsID) SELECT i, '1403/' || %1 || '/' || %2, "
                           "CASE WHEN i % 2 = 1 THEN 0 ELSE 1 + i % %5 END, 'ملت', %3, %3, "
                           "1000000 + i % 7000 * 1000, 1, 1, 1 FROM (%4) AS n")
                .arg(text(QStringLiteral("(10 + i % 12 / 4)")), text(QStringLiteral("(10 + i % 18)")),
                     text(QStringLiteral("(5000000 + i)")), numbers)
                .arg(kPayers),
            {{QStringLiteral("n"), kCheques}});
    db.commit();
    // The statistics are gathered after the commit, so the timed queries are planned for the
    // filled tables.
    db.execDdl(QStringLiteral("ANALYZE"));
}

// The first cheques of a side, as the list hands its ticked rows over.
QList<ChequeLine> chequesOf(bench::BenchCompany &company, int kind)
{
    // The order by ID makes the choice repeatable: both engines take the lowest kRunSize ids of
    // the kind, and a repeated run on the same data takes them again.
    const DataSet ids = company.db().query(
        QStringLiteral("SELECT l.ID FROM RowChekLv01 l JOIN MainChek m ON m.id = l.Id_Main WHERE m.ID_Input = :k "
                       "ORDER BY l.ID LIMIT %1")
            .arg(kRunSize),
        {{QStringLiteral("k"), kind}});
    QString list;
    for (const QVariantList &row : ids.allRows())
        list += row.at(0).toString() + QLatin1Char(',');
    // The ids go in as one text with a comma after each, and the full lines come back in a single
    // call, not one query for each cheque.
    const DataSet chosen = company.connection().call(
        QStringLiteral("AC_ConfigChekLv01"),
        {{QStringLiteral("@IdMain"), 0}, {QStringLiteral("@InpUnitCode"), 0}, {QStringLiteral("@IdInpUnit"), 0},
         {QStringLiteral("@IDRow_4Sel"), list}, {QStringLiteral("@YearsID_In"), 1}});
    QList<ChequeLine> lines;
    for (const QVariantList &row : chosen.allRows())
        lines << ChequeLine::fromRow([&chosen, &row](const QString &column) {
            // A column missing from the result is passed on as a null QVariant, because an index
            // of -1 must not reach the row.
            const int i = chosen.fieldIndex(column);
            return i < 0 ? QVariant() : row.at(i);
        });
    return lines;
}

// Both measurements share this header and differ only in the operation code. The Group entry marks
// them as coming from a list and not from a single form.
ChequeOperationHeader headerOf(int operation, qint64 account)
{
    ChequeOperationHeader h;
    h.operation = operation;
    h.date = QStringLiteral("1403/12/01");
    h.paperNum = QStringLiteral("1");
    h.account = account;
    h.accountName = QStringLiteral("بانک ملت");
    h.explanation = QStringLiteral("گروهی");
    h.entry = ChequeRules::Entry::Group;
    return h;
}

void run(bool postgres)
{
    bench::BenchCompany company(postgres, kVoucherRows);
    QElapsedTimer t;
    t.start();
    fillCheques(company.db());
    std::printf("  %lld cheques added in %lld ms\n", kCheques, t.elapsed());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";

    TAppDetail app;
    app.UserID = bench::kUser;
    app.YearsID = 1;
    app.Tarikh_Main = QStringLiteral("1403/12/01");
    // The registry is not a constructor argument, so it is set by hand before a save is built on
    // this context.
    DocumentEngineContext ctx(company.db(), company.connection(), app);
    ctx.registry = &company.registry();
    // Shared by both measurements. It holds ctx by reference, so the saves that use it must not
    // outlive ctx.
    const auto roles = [&ctx](int role) {
        return qint64(AccAutoLookup(ctx).PRO_GetAccAuto(0, 0, quint32(role), bench::kUser, true));
    };

    // Read before the timer starts. These are kind 3 cheques and the later ones kind 2, so the
    // first operation does not touch the cheques of the second.
    const QList<ChequeLine> received = chequesOf(company, 3);
    QElapsedTimer q;
    q.start();
    ChequeOperationSave collect(ctx, roles);
    // The whole list goes into one save under one header, so the result is a single yes or no for
    // all the cheques.
    const bool collected = collect.save(headerOf(134, kBank), received);
    std::printf("  %-10s collecting %lld received cheques in one pass: %s in %lld ms (aim 5000)\n", engine,
                qint64(received.size()), collected ? "saved" : "REFUSED", q.elapsed());

    const QList<ChequeLine> paid = chequesOf(company, 2);
    int stored = 0;
    // Restarted after the paid cheques are read, so that the reading is left out of the second
    // figure too.
    q.restart();
    // Each cheque gets its own save object, header and one-line list. A refusal does not stop the
    // loop, it only leaves stored unchanged, so a count below the number of cheques shows how many
    // were refused. The aim of 10,000 ms over 1,000 cheques allows 10 ms for each document.
    for (const ChequeLine &line : paid) {
        ChequeOperationSave pass(ctx, roles);
        stored += pass.save(headerOf(24, kBank), {line}) ? 1 : 0;
    }
    std::printf("  %-10s clearing %lld paid cheques, one document each: %d stored in %lld ms (aim 10000)\n", engine,
                qint64(paid.size()), stored, q.elapsed());
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, run);
}
