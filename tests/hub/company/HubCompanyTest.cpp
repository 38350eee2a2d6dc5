#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "database/engine/DatabaseServer.h"
#include "shared/InstallationSettings.h"
#include "shared/TForm_Pro.h"
#include "hub/TForm_1Con.h"
#include "hub/TForm_1View.h"
#include "platform/data/EngineTest.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/QtPrinters.h"

#include <QProgressBar>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct Hub
{
    TForm_Pro pro;
    ProcedureRegistry registry;
    std::unique_ptr<TForm_1Con> con;
    std::unique_ptr<TForm_1View> view;
    QStringList errors;
    int boxed = 0;

    Hub()
    {
        registerDatabaseProcedures(registry);
        con = std::make_unique<TForm_1Con>(registry);
        view = std::make_unique<TForm_1View>(pro, *con);
        view->environment().setErrorReporter(
            [this](const std::exception *, bool box, const QString &english, const QString &) {
                errors << english;
                boxed += box ? 1 : 0;
            });
    }
};

// ---------------------------------------------------------------- shared state

TEST(HubObject, PickerBufferIsClearedButTheFlagStays)
{
    Hub hub;
    hub.view->IDArray_4SelecedRow[1] = 7;
    hub.view->IDArray_4SelecedRow[1000] = 9;
    hub.view->NameArray_4SelectedRow[500] = QStringLiteral("x");
    hub.view->SelectNewRow_From_ViewForms = true;
    hub.view->PRO_SetZero4_IDArraySelectRow();
    for (int i = 1; i <= TForm_1View::kSelectionSize; ++i) {
        ASSERT_EQ(hub.view->IDArray_4SelecedRow[i], 0);
        ASSERT_TRUE(hub.view->NameArray_4SelectedRow[i].isEmpty());
    }
    EXPECT_TRUE(hub.view->SelectNewRow_From_ViewForms);
    EXPECT_TRUE(TForm_1View::RRO_FuncNull(false));
    EXPECT_TRUE(TForm_1View::RRO_FuncNull(true));
}

TEST(HubObject, SharedFormsAreMadeInOrderWhileTheBarAdvances)
{
    Hub hub;
    QTemporaryDir dir;
    hub.pro.DetailsApp.LogApp = dir.path() + QLatin1Char('/');
    QStringList made;
    std::vector<std::unique_ptr<QWidget>> owned;
    for (const QString &name : TForm_1View::sharedFormClasses().mid(0, 12))
        hub.view->registerSharedForm(name, [name, &made, &owned] {
            made << name;
            owned.push_back(std::make_unique<QWidget>());
            return owned.back().get();
        });
    QProgressBar bar;
    QList<int> seen;
    QObject::connect(&bar, &QProgressBar::valueChanged, [&seen](int v) { seen << v; });
    EXPECT_FALSE(hub.view->PRO_CreateAllForm4Run(&bar));
    EXPECT_EQ(made, TForm_1View::sharedFormClasses().mid(0, 12));
    EXPECT_EQ(seen, (QList<int>{6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 100}));
    QWidget *first = hub.view->sharedForm(QStringLiteral("TForm_BasicAll"));
    ASSERT_NE(first, nullptr);
    // The thirteenth form's subsystem registered none: it is left out, not faked.
    EXPECT_EQ(hub.view->sharedForm(QStringLiteral("TForm_MasterSaleStuff")), nullptr);

    hub.view->PRO_CreateAllForm4Run(&bar);
    EXPECT_NE(hub.view->sharedForm(QStringLiteral("TForm_BasicAll")), first);
}

// ---------------------------------------------------------------- company details and periods

class HubCompanyData : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        CompanySchema::upgrade(db());
        hub = std::make_unique<Hub>();
        hub->con->Connection_Sql.setSettings(db().settings());
        hub->con->Connection_Sql.open();
    }
    void TearDown() override
    {
        hub.reset();
        EngineTest::TearDown();
    }
    DataSet call(const QString &name, const ProcParams &params) { return hub->con->Connection_Sql.call(name, params); }
    void addPeriod(const QString &start, const QString &finish, int status)
    {
        call(QStringLiteral("AA_CreateEdit_YearsTb"),
             {{QStringLiteral("@ID_In"), 0}, {QStringLiteral("@YearsID"), 999999}, {QStringLiteral("@YearsID_Old"), 0},
              {QStringLiteral("@StartD"), start}, {QStringLiteral("@FinishD"), finish}, {QStringLiteral("@UserID"), 1},
              {QStringLiteral("@StatusYears"), 1}, {QStringLiteral("@WorkID"), 55},
              {QStringLiteral("@ID4Inp"), 58251397}});
        if (status != 1)
            db().exec(QStringLiteral("UPDATE YearsTb SET StatusYears = :s WHERE StartD = :d"),
                      {{QStringLiteral("s"), status}, {QStringLiteral("d"), start}});
    }

    std::unique_ptr<Hub> hub;
};

TEST_P(HubCompanyData, CompanyDetailsReplaceTheDefaults)
{
    TAppDetail &app = hub->pro.DetailsApp;
    EXPECT_EQ(app.Employer2_Ts4NewCodeAcc, 0);
    EXPECT_EQ(app.Employer2_Ts4UseTafsili, 0);
    int identityLoads = 0;
    QObject::connect(hub->view.get(), &TForm_1View::companyIdentityLoaded, [&identityLoads] { ++identityLoads; });

    ProcParams p{{QStringLiteral("@Id_In"), 0}, {QStringLiteral("@Name_In"), QStringLiteral("نمونه")},
                 {QStringLiteral("@MelliCode_In"), QStringLiteral("0012345678")},
                 {QStringLiteral("@TaxMemID_In"), QStringLiteral("A1B2C3")},
                 {QStringLiteral("@TaxURLMainOrSanBox_In"), 2},
                 {QStringLiteral("@Ts4NewCodeAcc_In"), 11}, {QStringLiteral("@Ts4UseTafsili_In"), 11},
                 {QStringLiteral("@IDWork"), 85213}};
    call(QStringLiteral("AA_CreateEdit_Employer"), p);
    hub->view->PRO_GetDetailsAV_Employer(1, QString());
    EXPECT_EQ(app.Employer2_TaxURLMainOrSanBox, 2);
    EXPECT_EQ(app.Employer2_MelliCode, QStringLiteral("0012345678"));
    EXPECT_EQ(app.Employer2_TaxMemID, QStringLiteral("A1B2C3"));
    EXPECT_EQ(app.Employer2_Ts4NewCodeAcc, 11);
    EXPECT_EQ(app.Employer2_Ts4UseTafsili, 11);
    EXPECT_EQ(identityLoads, 1);

    // A failed load empties what another company left and is shown in a box.
    hub->con->Connection_Sql.close();
    hub->view->PRO_GetDetailsAV_Employer(1, QString());
    EXPECT_TRUE(app.Employer2_MelliCode.isEmpty());
    EXPECT_EQ(app.Employer2_Ts4UseTafsili, 0);
    EXPECT_EQ(app.Employer2_TaxURLMainOrSanBox, 0);
    EXPECT_EQ(hub->boxed, 1);
    EXPECT_EQ(identityLoads, 1);
}

TEST_P(HubCompanyData, LastPeriodIsAnsweredAndRecorded)
{
    addPeriod(QStringLiteral("1401/01/01"), QStringLiteral("1401/12/29"), 1);
    addPeriod(QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29"), 2);
    addPeriod(QStringLiteral("1403/01/01"), QStringLiteral("1403/12/30"), 1);
    TAppDetail &app = hub->pro.DetailsApp;
    DataSet periods;
    int status = 0;
    QString start, finish;
    const int id = hub->view->PRO_AV_YearsTb(0, 24, 12, app.YearsID, app.YearsShowingID, status, start, finish, periods);
    EXPECT_EQ(periods.RecordCount(), 3);
    EXPECT_EQ(app.YearsShowingID, 3);
    EXPECT_EQ(app.YearsID_LastActive, id);
    EXPECT_EQ(app.YearsID, id);
    EXPECT_EQ(start, QStringLiteral("1403/01/01"));
    EXPECT_EQ(finish, QStringLiteral("1403/12/30"));

    // The login's list leaves the disabled period out; the first row answers the first.
    quint16 first = 0, shown = 0;
    hub->view->PRO_AV_YearsTb(0, 241, 11, first, shown, status, start, finish, periods);
    EXPECT_EQ(periods.RecordCount(), 2);
    EXPECT_EQ(start, QStringLiteral("1401/01/01"));
    EXPECT_EQ(hub->boxed, 0);
}

TEST_P(HubCompanyData, PeriodAccessIsZeroWithoutAnAccessRow)
{
    addPeriod(QStringLiteral("1403/01/01"), QStringLiteral("1403/12/30"), 1);
    const int period = db().scalar(QStringLiteral("SELECT id FROM YearsTb")).toInt();
    EXPECT_GT(hub->view->PRO_AV_YearsUser(1, period, 44), 0);   // the writing user may open it
    EXPECT_EQ(hub->view->PRO_AV_YearsUser(2, period, 44), 0);
    db().exec(QStringLiteral("UPDATE YearsUser SET WorkAble = 2"));
    EXPECT_EQ(hub->view->PRO_AV_YearsUser(1, period, 44), 0);
    hub->con->Connection_Sql.close();
    EXPECT_EQ(hub->view->PRO_AV_YearsUser(1, period, 44), 0);
    EXPECT_EQ(hub->errors.size(), 0);
}

VARDA_ON_BOTH_ENGINES(HubCompanyData);

// ---------------------------------------------------------------- central server

class CentralLink : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        VARDA_REQUIRE_ENGINE(GetParam());
        hub = std::make_unique<Hub>();
        TAppDetail &app = hub->pro.DetailsApp;
        app.DataBaseFolder = dir.path() + QLatin1Char('/');
        app.LogApp = dir.path() + QLatin1Char('/');
        hub->pro.Detail4Sql.Provider4Sql = DatabaseServer::providerOfIndex(2);
        if (GetParam() == QLatin1String("sqlite")) {
            central.CentralServer = DatabaseServer::embeddedServerText();
        } else {
            const ConnectionSettings pg =
                ConnectionSettings::fromPostgresKeywords(QString::fromLocal8Bit(qgetenv("VARDA_TEST_PG")));
            central.CentralServer = QStringLiteral("%1:%2").arg(pg.host).arg(pg.port);
            central.CentralLogin = pg.user;
            central.CentralPassword = pg.password;
        }
        makeCentralDatabase();
        hub->view->centralLink().setSettingsSource([this] { return central; });
        QObject::connect(hub->view.get(), &TForm_1View::traceLine, [this](const QString &l) { trace << l; });
    }
    void TearDown() override
    {
        hub.reset();
        if (server) {
            Database admin(server->namedDatabaseSettings(QStringLiteral("postgres")));
            admin.open();
            admin.execDdl(QStringLiteral("DROP DATABASE IF EXISTS vardamovadian WITH (FORCE)"));
        }
    }

    void makeCentralDatabase()
    {
        server.reset();
        const DatabaseServer s(hub->pro.Detail4Sql.Provider4Sql, central.CentralServer, central.CentralLogin,
                               central.CentralPassword, hub->pro.DetailsApp.DataBaseFolder);
        const bool pg = !s.isEmbedded();
        if (pg) {
            server = std::make_unique<DatabaseServer>(s);
            Database admin(s.namedDatabaseSettings(QStringLiteral("postgres")));
            admin.open();
            admin.execDdl(QStringLiteral("DROP DATABASE IF EXISTS vardamovadian WITH (FORCE)"));
            admin.execDdl(QStringLiteral("CREATE DATABASE vardamovadian"));
        }
        Database db(s.namedDatabaseSettings(QStringLiteral("VardaMovadian")));
        db.open();
        const QString table = pg ? QStringLiteral("VardaAcc.DBDetails") : QStringLiteral("DBDetails");
        if (pg)
            db.execDdl(QStringLiteral("CREATE SCHEMA VardaAcc"));
        db.execDdl(QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY, LastUpDate VARCHAR(20))").arg(table));
        db.exec(QStringLiteral("INSERT INTO %1 VALUES (1, ' 1403/05/01 '), (2, '1402/01/01')").arg(table));
    }

    QTemporaryDir dir;
    InstallationSettings central;
    std::unique_ptr<Hub> hub;
    std::unique_ptr<DatabaseServer> server;
    QStringList trace;
};

// One case for all: the central catalog has a fixed name, so parallel cases
// on one PostgreSQL server would trip over each other.
TEST_P(CentralLink, ScriptDateConnectionAndMissingServer)
{
    TForm_1View &view = *hub->view;
    {
        SCOPED_TRACE("read and write the script date");
        EXPECT_EQ(view.PRO_AVDBDetails_LastUpDate(), QStringLiteral("1403/05/01"));
        EXPECT_TRUE(hub->con->ADOConnectionMovadian.Connected());
        EXPECT_EQ(view.PRO_UpDate2DBDetailsInternetServer(QStringLiteral("1403/6/1")), QString());
        EXPECT_EQ(view.PRO_AVDBDetails_LastUpDate(), QStringLiteral("1403/05/01"));
        EXPECT_EQ(view.PRO_UpDate2DBDetailsInternetServer(QStringLiteral("1403/06/01")), QStringLiteral("1403/06/01"));
        EXPECT_EQ(view.PRO_AVDBDetails_LastUpDate(), QStringLiteral("1403/06/01"));
        EXPECT_EQ(trace, (QStringList{QStringLiteral("AVDBDetails: 01"), QStringLiteral("AVDBDetails: 01"),
                                      QStringLiteral("AVDBDetails: 11"), QStringLiteral("AVDBDetails: 01")}));
    }
    {
        SCOPED_TRACE("a kept link is not opened again; a test closes it");
        EXPECT_TRUE(view.PRO_TS4Connect2Movadian(true));
        Database *first = &hub->con->ADOConnectionMovadian.db();
        EXPECT_TRUE(view.PRO_TS4Connect2Movadian(true));
        EXPECT_EQ(&hub->con->ADOConnectionMovadian.db(), first);
        EXPECT_TRUE(view.PRO_TS4Connect2Movadian(false));
        EXPECT_FALSE(hub->con->ADOConnectionMovadian.Connected());
    }
    {
        SCOPED_TRACE("no server set: an empty date after one trace line");
        trace.clear();
        central.CentralServer.clear();
        EXPECT_EQ(view.PRO_AVDBDetails_LastUpDate(), QString());
        EXPECT_EQ(trace, QStringList{QStringLiteral("AVDBDetails: 01")});
        EXPECT_FALSE(view.PRO_TS4Connect2Movadian(false));
    }
}

VARDA_ON_BOTH_ENGINES(CentralLink);

} // namespace
