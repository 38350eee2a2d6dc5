// A stored 500-row sale invoice opened for editing in the invoice form, in a
// company of 1,000,000 invoice rows and 1,000,000 voucher rows
// (InvoiceCompany.h), on SQLite and, with VARDA_TEST_PG set, on PostgreSQL:
// the form's own load (its show on the stored invoice: rows, additions
// lines, header, arithmetic and the row grid; aim: under 150 ms), the
// reload of the same invoice (Bit_ConfigClick alone), and the form's
// construction beside them. Runs on Qt's offscreen platform.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON
//   cmake --build build-rel --target bench_invoice_load
//   QT_QPA_PLATFORM=offscreen VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_invoice_load
#include "InvoiceCompany.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "invoices/InvoiceFormServices.h"
#include "invoices/TForm_BasicWorkStuff.h"
#include "platform/data/MemoryTable.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace bench;

constexpr int kRowsInInvoice = 500;
constexpr int kOpenings = 9;

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// A sale of 500 goods rows with a discount, tax and toll on some, dated on
// the last day of the invoices, made as the save makes one: its header
// and rows.
qint64 storeLargeInvoice(Database &db)
{
    const qint64 id = db.insert(
        QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, PaperNum, DocDate, Id_Acc, YearsID, "
                       "Discount02, Tax02) VALUES (:k, :n, 'L1', :d, :a, 1, 2, 9)"),
        {{QStringLiteral("k"), kSaleKind},
         {QStringLiteral("n"), kInvoices + 1},
         {QStringLiteral("d"), solarDate(kInvoiceDays - 1)},
         {QStringLiteral("a"), kFirstCustomer + 17}},
        QStringLiteral("id"));
    db.beginTransaction();
    for (int i = 0; i < kRowsInInvoice; ++i)
        db.exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, IDStore, Id_Stuff, StuffDesc, ValueUnit01, "
                               "Id_Unit01, Fee, Discount02, Tax02, Toll02) VALUES (:m, :s, :g, :t, :q, 1, :f, :dc, "
                               ":tx, :tl)"),
                {{QStringLiteral("m"), id},
                 {QStringLiteral("s"), kInvoiceStore},
                 {QStringLiteral("g"), (i * 7) % kGoodsItems + 1},
                 {QStringLiteral("t"), QStringLiteral("پیچ %1").arg(i)},
                 {QStringLiteral("q"), 1.0 + i % 5},
                 {QStringLiteral("f"), qint64(10'000 + 37 * i)},
                 {QStringLiteral("dc"), i % 4 == 0 ? 5.0 : 0.0},
                 {QStringLiteral("tx"), i % 3 == 0 ? 9.0 : 0.0},
                 {QStringLiteral("tl"), i % 6 == 0 ? 1.0 : 0.0}});
    db.commit();
    return id;
}

// The form's doors the load touches, over the company's connection.
struct Services
{
    Services(InvoiceCompany &company)
        : env(company.connection(), company.registry(), pro), ctx(company.db(), company.connection(), app),
          services(ctx)
    {
        app.UserID = kUser;
        app.YearsID = 1;
        app.Tarikh_Main = solarDate(kInvoiceDays - 1);
        app.Date4_StartThisYears = solarDate(0);
        env.details() = app;
        env.setErrorReporter([](const std::exception *e, bool, const QString &, const QString &where) {
            std::printf("  error in %s: %s\n", qPrintable(where), e ? e->what() : "");
        });
        ctx.registry = &company.registry();
        bench::printPrompts(ctx.prompts);
        services.env = &env;
        services.settings = [](int, int) {
            TSettingWorkStuff s;
            s.ShowPaperNum = 11;
            s.ChangeDate = 11;
            s.ShowShakhesNameAcc = 11;
            s.ShowDescAcc = 11;
            return s;
        };
        services.stores = [](QComboBox *list) { list->addItem(QStringLiteral("مرکزی"), kInvoiceStore); };
        pro.DetailsApp.AppOptionFolder = options.path() + QLatin1Char('/');
    }

    QTemporaryDir options;
    TForm_Pro pro;
    TAppDetail app;
    HubEnvironment env;
    DocumentEngineContext ctx;
    InvoiceFormServices services;
};

void measure(bool postgres)
{
    InvoiceCompany company(postgres);
    const qint64 invoice = storeLargeInvoice(company.db());
    Services s(company);
    std::vector<double> constructions, opens, reloads;
    int rowsShown = 0;
    for (int i = 0; i < kOpenings; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto form = std::make_unique<TForm_BasicWorkStuff>(s.services);
        form->findChild<QLineEdit *>(QStringLiteral("Ed_Id_InputDoc"))->setText(QString::number(kSaleKind));
        form->findChild<QLineEdit *>(QStringLiteral("Ed_IdMain"))->setText(QString::number(invoice));
        form->findChild<QLineEdit *>(QStringLiteral("Ed_TsEdit"))->setText(QStringLiteral("1"));
        constructions.push_back(msSince(timer));
        timer.restart();
        form->show();
        opens.push_back(msSince(timer));
        rowsShown = form->rows().RecordCount();
        timer.restart();
        form->Bit_ConfigClick();
        reloads.push_back(msSince(timer));
        form->close();
    }
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    std::printf("  %-10s stored %d-row sale opened in the form: median %6.1f ms (aim < 150 ms); %d rows shown\n",
                engine, kRowsInInvoice, medianOf(opens), rowsShown);
    std::printf("  %-10s the same invoice loaded again (Bit_ConfigClick): median %6.1f ms\n", engine,
                medianOf(reloads));
    std::printf("  %-10s the form's construction beside them: median %6.1f ms\n", engine, medianOf(constructions));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    for (bool postgres : engines())
        measure(postgres);
    return 0;
}
