#pragma once

#include "hub/HubDatabaseTest.h"

#include "database/goods/StockLedger.h"
#include "reports/goods/StockReportServices.h"
#include "shared/TAppDetail.h"

#include <QTemporaryDir>
#include <memory>

// A company for the stock report windows: user 3 in period 1 (1403), store
// 3 "انبار مرکزی" and a ledger that writes goods documents into it.
class StockReportFormFixture : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &app = env().details();
        app.UserID = 3;
        app.YearsID = 1;
        app.Date4_StartThisYears = QStringLiteral("1403/01/01");
        app.Date4_EndThisYears = QStringLiteral("1403/12/30");
        app.Tarikh_Main = QStringLiteral("1403/06/01");
        app.AppOptionFolder = options.path() + QStringLiteral("/");
        app.DataBaseName = QStringLiteral("DBVarda1");
        db().exec(QStringLiteral("INSERT INTO Store (KeyNum, name) VALUES (3, 'انبار مرکزی')"));
        ledger = std::make_unique<StockLedger>(db(), env().connection());
    }

    // A goods node of store 3 (sub 2: a group).
    qint64 goods(const QString &name, int code, qint64 up = 0, int sub = 1)
    {
        return db().insert(QStringLiteral("INSERT INTO MainStuff (code, shakhes, name, ID_Up, CodeAnbar4Stuff01, "
                                          "SubStuff) VALUES (:c, :c, :n, :u, 3, :sub)"),
                           {{QStringLiteral("c"), code},
                            {QStringLiteral("n"), name},
                            {QStringLiteral("u"), up},
                            {QStringLiteral("sub"), sub}},
                           QStringLiteral("id"));
    }

    // The services every stock window takes: the routed requests and the
    // goods edited are kept, the store picker answers store 3.
    StockReportServices baseServices(const QString &exportFile)
    {
        StockReportServices s;
        s.report.env = &env();
        s.report.route = [this](const FormRequest &r) { routed << r; };
        s.report.exportChooser = [this, exportFile](const QString &, const QString &, const QString &) {
            return options.filePath(exportFile);
        };
        s.pickStore = [this](const QPoint &, const QString &) { return store; };
        s.editGoods = [this](quint32 id) { edited << qint64(id); };
        return s;
    }

    QTemporaryDir options;
    std::unique_ptr<StockLedger> ledger;
    std::optional<StockReportServices::Picked> store = StockReportServices::Picked{3, QStringLiteral("انبار مرکزی"), 0};
    QList<FormRequest> routed;
    QList<qint64> edited;
};
