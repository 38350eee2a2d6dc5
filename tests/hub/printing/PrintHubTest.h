#pragma once

#include "hub/HubDatabaseTest.h"
#include "hub/printing/PrintFakes.h"
#include "hub/printing/PrintHub.h"
#include "hub/printing/TSettingWorkDoc.h"
#include "hub/printing/TSettingWorkStuff.h"

#include <QTemporaryDir>

#include <memory>

// A print hub over the test database as the print tests open it: user 3 on
// 1403/05/20, a fresh print folder holding the shipped templates the cases
// need, two printers, recorded prompts and the output and rights of the
// test's choice.
template <class Output, class Rights = AdminRights>
class PrintHubTest : public HubDatabaseTest
{
protected:
    // Copies the templates into a fresh "Print" folder and names it, the
    // user and the day in the application's details; false when a template
    // is missing.
    bool openPrintFolder(const QStringList &templates)
    {
        if (!m_dir.isValid() || !installPrintTemplates(m_dir.path(), templates))
            return false;
        TAppDetail &app = pro().DetailsApp;
        app.PrintFolder = m_dir.filePath(QStringLiteral("Print/"));
        app.UserID = 3;
        app.Tarikh_Main = QStringLiteral("1403/05/20");
        return true;
    }

    void openHub()
    {
        hub = std::make_unique<PrintHub>(env(), stuffSettings, docSettings, &rights,
                                         PrintDevices{&output, &printers, &prompts, nullptr});
    }

    // With reportsFail set, every error report a case leaves fails it.
    void TearDown() override
    {
        if (reportsFail)
            for (const Report &report : std::as_const(reports))
                ADD_FAILURE() << report.text.toStdString();
        HubDatabaseTest::TearDown();
    }

    bool reportsFail = false;
    QTemporaryDir m_dir;
    TSettingWorkStuff stuffSettings;
    TSettingWorkDoc docSettings;
    Rights rights;
    FakePrinters printers;
    Output output;
    RecordingPrompts prompts;
    std::unique_ptr<PrintHub> hub;
};
