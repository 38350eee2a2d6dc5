/*
 * Runs the stored procedures that build a document's voucher rows, each method handing its
 * arguments to the shared run(). The building happens in the database; all that is learned here is
 * whether the call threw. The 0 that the methods return only says that the procedure came back, so
 * a caller hears of a failure through the exception alone.
 */
#include "hub/documents/DatabaseVoucherBuilders.h"

#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/SaveTrace.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"
#include "platform/data/ProcedureCaller.h"

void DatabaseVoucherBuilders::run(const QString &procedure, const ProcParams &params, const QString &logText)
{
    try {
        m_ctx.caller.call(procedure, params);
    } catch (const std::exception &e) {
        // With no reporting door set the failure goes unlogged, but it is still rethrown.
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, false, QString(), logText);
        // The bare throw keeps the exception's own type. Swallowing it would let the builders
        // return 0 for rows that were never written.
        throw;
    }
}

int DatabaseVoucherBuilders::Pro_CreateDocFromWorkStuff(int IdMain_In)
{
    const SaveTrace trace(m_ctx.trace);
    trace.line(QStringLiteral("Start Func Pro_CreateDocFromWorkStuff: ") + QString::number(IdMain_In) + m_ctx.app.Tarikh_Main);
    run(QStringLiteral("AA_CreateDocFromWorkStuff"), {{QStringLiteral("@IdMain_In"), IdMain_In}},
        QStringLiteral("Create RowDoc For WorkStuff"));
    // Reached only when run() did not throw, so a Start line without its End line in the trace
    // marks a failed build.
    trace.line(QStringLiteral("End Func Pro_CreateDocFromWorkStuff: ") + QString::number(IdMain_In) + m_ctx.app.Tarikh_Main);
    return 0;
}

int DatabaseVoucherBuilders::Pro_CreateDocFromMainCheck(int IdMain_In, int SaveDoc4Work, int OnlyAutoAcc2Doc,
                                                        int OnlyWorkAcc2Doc)
{
    run(QStringLiteral("AA_CreateDocFromMainCheck"),
        {{QStringLiteral("@IdMain_In"), IdMain_In},
         {QStringLiteral("@SaveDoc4Work"), SaveDoc4Work},
         {QStringLiteral("@OnlyAutoAcc2Doc"), OnlyAutoAcc2Doc},
         {QStringLiteral("@OnlyWorkAcc2Doc"), OnlyWorkAcc2Doc}},
        QString());
    return 0;
}

int DatabaseVoucherBuilders::Pro_CreateDocFromMainCheck_Lv02(int IdMain_In, const QString &IDRowCheck_Lv01,
                                                             int SaveDoc4Work, int OnlyAutoAcc2Doc, int OnlyWorkAcc2Doc)
{
    run(QStringLiteral("AA_CreateDocFromMainCheck_Lv02"),
        {{QStringLiteral("@IdMain_In"), IdMain_In},
         {QStringLiteral("@IDRowCheck_Lv01"), IDRowCheck_Lv01},
         {QStringLiteral("@SaveDoc4Work"), SaveDoc4Work},
         {QStringLiteral("@OnlyAutoAcc2Doc"), OnlyAutoAcc2Doc},
         {QStringLiteral("@OnlyWorkAcc2Doc"), OnlyWorkAcc2Doc}},
        QString());
    return 0;
}
