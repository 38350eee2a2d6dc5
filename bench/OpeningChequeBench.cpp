// The received cheques a fiscal period starts with: saving a sheet of 5,000
// cheques with their opening voucher (aim: under 3 s), first as new cheques
// and then again as the stored list, in a company of 200,000 voucher rows.
// SQLite, or PostgreSQL with VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_opening_cheques
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_opening_cheques
#include "BenchCompany.h"

#include "hub/documents/AccAutoLookup.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/OpeningChequeSave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Builds a company with payer accounts, fills an in-memory sheet with cheques and times
// OpeningChequeSave on it twice. Both passes share one MemoryTable: load gives it the shape of
// AC_ConfigFirstCheck's result, the loop appends the cheques, and the save gets a callback that
// refills the same table from the database. The second pass therefore works on what the first one
// left and cannot run alone or before it.
constexpr int kCheques = 5'000;
constexpr int kPayers = 500;
// Lies well above the payer ids 1 to kPayers, so the two inserts into MainAcc cannot collide on
// id.
constexpr qint64 kNotes = 900'002;

void fillAccounts(Database &db)
{
    // The numbers query leaves its upper bound as the parameter n, which the insert binds to
    // kPayers; i becomes the account id that IDAcc_Main refers to later.
    const QString numbers = bench::numbersQuery(db);
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) SELECT i, 100000 + i, 100000 + i, "
                           "'طرف ' || %1 FROM (%2) AS n")
                .arg(db.dialect().intToText(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), kPayers}});
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) VALUES (:t, 1401, 1401, "
                           "'اسناد دریافتنی تجاری')"),
            {{QStringLiteral("t"), kNotes}});
    // Ties role 3 to the notes account for kUser, the same user the roles lambda in run passes to
    // AccAutoLookup.
    db.exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, 3, :t, 11)"),
            {{QStringLiteral("u"), bench::kUser}, {QStringLiteral("t"), kNotes}});
    db.commit();
}

void load(bench::BenchCompany &company, MemoryTable &rows)
{
    rows.load(company.connection().call(QStringLiteral("AC_ConfigFirstCheck"),
                                        {{QStringLiteral("@IDInput_In"), 300301}, {QStringLiteral("@YearsID_In"), 1}}));
}

void run(bool postgres)
{
    bench::BenchCompany company(postgres, 200'000);
    fillAccounts(company.db());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    TAppDetail app;
    app.UserID = bench::kUser;
    app.YearsID = 1;
    app.Tarikh_Main = QStringLiteral("1403/01/01");
    DocumentEngineContext ctx(company.db(), company.connection(), app);
    ctx.registry = &company.registry();
    // Holds ctx by reference, so ctx must outlive every save that uses it.
    const auto roles = [&ctx](int role) {
        return qint64(AccAutoLookup(ctx).PRO_GetAccAuto(0, 0, quint32(role), bench::kUser, true));
    };

    MemoryTable rows;
    // Has to come before the first Append, because the rows are filled by the field names this
    // result brings.
    load(company, rows);
    for (int i = 1; i <= kCheques; ++i) {
        rows.Append();
        rows.setValue(QStringLiteral("ID"), 0);
        rows.setValue(QStringLiteral("Id_Main"), 0);
        // Payers rotate through 1 to 500, ten cheques each: cheque 1 goes to payer 2, cheque 500
        // to payer 1.
        rows.setValue(QStringLiteral("IDAcc_Main"), 1 + i % kPayers);
        rows.setValue(QStringLiteral("NameAcc_Main"), QStringLiteral("طرف %1").arg(1 + i % kPayers));
        // The month is padded to two digits: cheque 1 gives 1403/02/10, cheque 12 gives
        // 1403/01/10.
        rows.setValue(QStringLiteral("WorkDate"), QStringLiteral("1403/%1/10").arg(1 + i % 12, 2, 10, QLatin1Char('0')));
        rows.setValue(QStringLiteral("AccDesc"), QStringLiteral("ملت"));
        rows.setValue(QStringLiteral("ChekNumber"), QString::number(7'000'000 + i));
        rows.setValue(QStringLiteral("Fee"), 1'000'000 + i * 1000);
        rows.setValue(QStringLiteral("Id_Status"), 1);
        rows.Post();
    }
    for (const bool isNew : {true, false}) {
        OpeningChequeSheet sheet;
        sheet.date = QStringLiteral("1403/01/01");
        sheet.isNew = isNew;
        QElapsedTimer t;
        t.start();
        // Any outcome other than Saved is printed as REFUSED, and the loop still goes on to the
        // next pass.
        const bool saved = OpeningChequeSave(ctx, roles).save(sheet, rows, [&] { load(company, rows); })
                           == OpeningChequeSave::Outcome::Saved;
        std::printf("  %-10s %s %d opening cheques with their voucher: %s in %lld ms (aim 3000)\n", engine,
                    isNew ? "new sheet of" : "saved again,", rows.RecordCount(), saved ? "saved" : "REFUSED",
                    t.elapsed());
    }
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, run);
}
