// Cheque operations of the detail-account mode in a company of 1,000,000
// cheque lines: one clearing document over 1,000 paid cheques of a bank
// (aim: under 10 s) and one collection over 1,000 received cheques (aim:
// under 5 s), each saved through the engine and the operation procedure.
// SQLite, or PostgreSQL with VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_detail_cheque_operations
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_detail_cheque_operations
#include "BenchCompany.h"

#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeDetailOperationSave.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

// Builds a company with a large set of cheques by plain SQL, then has ChequeDetailOperationSave
// save two operations over them and prints how long each took. The order is fixed: company,
// cheques, engine context, then timeOperation twice. idsOf supplies the cheques as id text, read
// before the clock starts. Both operations share one database and one context, so the second runs
// on what the first has left.
constexpr qint64 kCheques = 1'000'000;
constexpr qint64 kVoucherRows = 2'000'000;
// Also the modulus for cheque parties, so 1 + i % kParties stays within the account ids 1 to 2,000
// that fillCheques inserts.
constexpr int kParties = 2'000;
constexpr qint64 kBank = 900'001;
constexpr qint64 kPaidNotes = 900'002;
constexpr qint64 kReceivedNotes = 900'003;
constexpr qint64 kBankDetail = 7'001;
constexpr int kOperationSize = 1'000;

// Parties, the bank and the notes accounts with their detail accounts; the
// cheques in their own documents, half received and half paid, the paid
// ones drawn on the bank, all at status 1.
void fillCheques(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    const auto text = [&db](const QString &e) { return db.dialect().intToText(e); };
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) SELECT i, 100000 + i, 100000 + i, "
                           "'طرف ' || %1 FROM (%2) AS n")
                .arg(text(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), kParties}});
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) VALUES (:b, 1201, 1201, 'بانک ملت'), "
                           "(:p, 2401, 2401, 'اسناد پرداختنی تجاری'), (:r, 1401, 1401, 'اسناد دریافتنی تجاری')"),
            {{QStringLiteral("b"), kBank}, {QStringLiteral("p"), kPaidNotes}, {QStringLiteral("r"), kReceivedNotes}});
    db.exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, IDTafsili, ID_Input) VALUES "
                           "(:u, 2, :p, 8002, 12), (:u, 3, :r, 8003, 12)"),
            {{QStringLiteral("u"), bench::kUser}, {QStringLiteral("p"), kPaidNotes},
             {QStringLiteral("r"), kReceivedNotes}});
    // Even i makes a paid document (ID_Input 2) on the bank, odd i a received one (3) from a
    // party: i = 7 gives party 8, dated 1403/11/17. Months run from 10 to 12 and days from 10 to
    // 27, so two digits come without padding.
    db.exec(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, IDTafsili, DocDate, YearsID) SELECT "
                           "CASE WHEN i % 2 = 0 THEN 2 ELSE 3 END, CASE WHEN i % 2 = 0 THEN :b ELSE 1 + i % %1 END, "
                           "CASE WHEN i % 2 = 0 THEN :bt ELSE 0 END, '1403/' || %2 || '/' || %3, 1 FROM (%4) AS n")
                .arg(kParties)
                .arg(text(QStringLiteral("(10 + i % 3)")), text(QStringLiteral("(10 + i % 18)")), numbers),
            {{QStringLiteral("n"), kCheques}, {QStringLiteral("b"), kBank}, {QStringLiteral("bt"), kBankDetail}});
    // Id_Main takes i itself, so it relies on the documents above having got ids 1 to kCheques.
    // Here only the paid lines, the even ones, name a party: i = 4 gives party 5, cheque 5000004
    // and a fee of 1,004,000. Each chained arg call fills the lowest markers left, so the calls
    // must follow the order %1 to %5.
    db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, Id_Acc, AccDesc, ChekNumber, ChekAccNumber, "
                           "Fee, CommericalType, Id_Status, Id_AccLast, YearsID) SELECT i, '1403/' || %1 || '/' || %2, "
                           "CASE WHEN i % 2 = 0 THEN 1 + i % %3 ELSE 0 END, 'ملت', %4, %4, 1000000 + i % 7000 * 1000, "
                           "1, 1, 0, 1 FROM (%5) AS n")
                .arg(text(QStringLiteral("(10 + i % 12 / 4)")), text(QStringLiteral("(10 + i % 18)")))
                .arg(kParties)
                .arg(text(QStringLiteral("(5000000 + i)")), numbers),
            {{QStringLiteral("n"), kCheques}});
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

// The first cheques of a side, each followed by a comma.
QString idsOf(Database &db, int side)
{
    // side is the ID_Input of the documents, 2 for paid and 3 for received. Ordering by ID before
    // the limit picks the lowest ids of the side, not an arbitrary set.
    const DataSet rows = db.query(QStringLiteral("SELECT l.ID FROM RowChekLv01 l JOIN MainChek m ON m.id = l.Id_Main "
                                                 "WHERE m.ID_Input = :side ORDER BY l.ID")
                                      + db.dialect().limit(kOperationSize),
                                  {{QStringLiteral("side"), side}});
    QString ids;
    // The last id gets a comma too, so the commas equal the ids, which is how timeOperation counts
    // the cheques.
    for (const QVariantList &row : rows.allRows())
        ids += row.at(0).toString() + QLatin1Char(',');
    return ids;
}

void timeOperation(DocumentEngineContext &ctx, const char *engine, const char *what, int kind, const QString &ids,
                   double aim)
{
    ChequeDetailOperationHeader header;
    header.kind = kind;
    header.date = QStringLiteral("1403/12/01");
    header.paperNum = QStringLiteral("1");
    header.account = kBank;
    header.tafsili = kBankDetail;
    header.accountText = QStringLiteral("بانک ملت");
    ChequeDetailOperationSave save(ctx);
    QElapsedTimer q;
    q.start();
    const bool saved = save.save(header, ids);
    // A refusal is printed with its reason and the run goes on. The text behind qPrintable is a
    // temporary that lives only until this statement ends, so it is built inside the call.
    std::printf("  %-10s %s of %lld cheques: %s in %lld ms (aim %.0f)%s\n", engine, what, qint64(ids.count(u',')),
                saved ? "saved" : "REFUSED", q.elapsed(), aim,
                saved ? "" : qPrintable(QStringLiteral(": ") + save.failure()));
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
    // User and year match the AccAuto rows and the documents written by fillCheques.
    app.UserID = bench::kUser;
    app.YearsID = 1;
    app.Tarikh_Main = QStringLiteral("1403/12/01");
    DocumentEngineContext ctx(company.db(), company.connection(), app);
    ctx.registry = &company.registry();
    // Clearing takes the paid side and collection the received side, so no cheque is in both. The
    // aims are in milliseconds.
    timeOperation(ctx, engine, "clearing", 24, idsOf(company.db(), 2), 10000);
    timeOperation(ctx, engine, "collection", 34, idsOf(company.db(), 3), 5000);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, run);
}
