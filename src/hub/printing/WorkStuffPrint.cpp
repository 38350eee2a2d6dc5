/*
 * Runs a document print from settings to paper. The values of one request travel in a Call, which
 * takeSettings() completes before the data chain uses it; the chain then stays alive through the
 * passes, because the bound data sets belong to it. Each pass loads its own report, fills the
 * memos and sends the result to preview or printer. Failures are handled at different levels:
 * missing data ends the request, a missing template ends the passes, and a failed copy or log row
 * is reported while the work goes on.
 */
#include "hub/printing/WorkStuffPrint.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/accounts/AccountRecord.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/CounterSlipPrints.h"
#include "hub/printing/PrintPrompts.h"
#include "hub/printing/PrintRoutine.h"
#include "hub/printing/TSettingWorkStuff.h"
#include "hub/printing/WorkStuffDataChain.h"
#include "hub/printing/WorkStuffMemos.h"

#include "platform/data/DataSet.h"
#include "platform/report/Report.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSale = 6;
constexpr int kDesignDocument = -1;

QString now()
{
    return QTime::currentTime().toString(u"hh:mm:ss.zzz"_s);
}

} // namespace

void WorkStuffPrint::trace(const QString &line) const
{
    // Calling an empty std::function would throw, so the test is what makes tracing optional.
    if (m_trace)
        m_trace(line);
}

void WorkStuffPrint::PRO_PrintOneWorkStuff(int IdMain_In, int IDInputWork_In, int ShowRemainAcc_In,
                                           int ShowPreview_In, int PrintCount_In, bool TS4_Go2DesignWork,
                                           bool Ts4_GetSettingWorkStuff, const QString &PrintFileName4Pr)
{
    Call call{IdMain_In, IDInputWork_In, ShowRemainAcc_In, ShowPreview_In, PrintCount_In};
    // Has to come before the chain runs, since showRemain decides which account the balances are
    // read for.
    takeSettings(call, Ts4_GetSettingWorkStuff);
    // Replaces the caller's document number, so the chain runs its usual steps and binds the data
    // sets for the designer too.
    if (TS4_Go2DesignWork)
        call.idMain = kDesignDocument;
    trace(u"Pr01: "_s + now());
    WorkStuffDataChain chain(m_routine, [this](const QString &label) { trace(label + now()); });
    // A partly opened chain is not used: any step number short of kComplete stops the request
    // before the print question.
    if (chain.run(call.idMain, call.kind, call.showRemain) != WorkStuffDataChain::kComplete) {
        m_routine.tell(dataFailedText(), u"خطای ارتباط"_s, u"بستن"_s, mtError);
        return;
    }
    if (!goesAhead(TS4_Go2DesignWork))
        return;
    if (TS4_Go2DesignWork) {
        design(PrintFileName4Pr);
        return;
    }
    printPasses(call, chain);
    // Reached whether or not the passes printed anything, for example when no printer is named or
    // a template is missing. A refused question or a design request has returned earlier.
    if (call.kind == kSale)
        m_slips.PRO_PrintPaper4TouchGroupStuff(call.idMain, quint16(call.showPreview), false);
}

void WorkStuffPrint::takeSettings(Call &call, bool load)
{
    if (load && m_loadSettings) {
        m_loadSettings(call.kind, m_routine.environment().details().UserID);
        // A 0 from the caller means "use the setting", while any other value wins: a caller's 11
        // stays 11 whatever the settings hold. These two defaults apply only when the settings
        // were loaded by this call.
        if (call.showRemain == 0)
            call.showRemain = m_settings.ShowRemainAcc;
        if (call.showPreview == 0)
            call.showPreview = m_settings.ShowPreview;
    }
    // Applied even without loading, so the count then comes from what the shared settings object
    // already holds.
    if (call.copies < 1)
        call.copies = m_settings.PrintCount;
}

bool WorkStuffPrint::goesAhead(bool design)
{
    trace(u"Ts4_CanPrint: "_s + now());
    // The order matters: design and the no-question setting are tested first, so the user is asked
    // only when neither applies.
    const bool ahead = design || m_settings.ShowPrint == kNoQuestion
        || m_routine.devices().prompts->ask(questionText(), u"چاپ"_s, u"بله"_s, u"خیر"_s);
    if (ahead)
        trace(u"Ts4_CanPrint: True_ "_s + now());
    return ahead;
}

void WorkStuffPrint::design(const QString &fileName)
{
    const QString path = m_routine.templatePath(fileName);
    if (path.isEmpty())
        return;
    Report report;
    m_routine.run(report, path, u"PRO_PrintOneWorkStuff"_s, [&] { m_routine.design(report); });
}

void WorkStuffPrint::printPasses(const Call &call, WorkStuffDataChain &chain)
{
    // The position in this list fixes the pass number, 1 for A4 up to 4 for Legal, which appears
    // in the trace line.
    const QList<std::pair<QString, QString>> sizes{{m_settings.PrintFileNameA4, m_settings.PrinterFileNameA4},
                                                   {m_settings.PrintFileNameA5, m_settings.PrinterFileNameA5},
                                                   {m_settings.PrintFileNameA6, m_settings.PrinterFileNameA6},
                                                   {m_settings.PrintFileNameLegal, m_settings.PrinterFileNameLegal}};
    for (int pass = 0; pass < sizes.size(); ++pass) {
        const QString printer = sizes.at(pass).second.trimmed();
        // A blank printer name, spaces included, switches that size off and moves on to the next
        // one. This differs from a missing template, which ends the loop: if A4 has a printer but
        // no template, A5 is not tried.
        if (printer.isEmpty())
            continue;
        if (!printPass(pass + 1, sizes.at(pass).first, printer, call, chain))
            return;
    }
}

bool WorkStuffPrint::printPass(int pass, const QString &fileName, const QString &printer, const Call &call,
                               WorkStuffDataChain &chain)
{
    const QString path = m_routine.templatePath(fileName);
    trace(u"ForPrint_%1 _Printer: %2 _File: %3 _T:%4"_s.arg(pass).arg(printer, path, now()));
    if (path.isEmpty())
        return false;
    Report report;
    // The memos must be filled before output, because the preview and the copies are made from the
    // report as it stands then. The result below says that the template was found, not that
    // printing succeeded.
    m_routine.run(report, path, u"PRO_PrintOneWorkStuff"_s, [&] {
        trace(u"LoadFromFile: "_s + now());
        fillMemos(report, call, chain);
        output(report, printer, call);
    });
    return true;
}

void WorkStuffPrint::fillMemos(Report &report, const Call &call, WorkStuffDataChain &chain)
{
    const TAppDetail &app = m_routine.environment().details();
    WorkStuffMemos::Figures figures;
    figures.kind = call.kind;
    figures.captionSet = app.basicSetting(TAppDetail::kCaptionSetSetting);
    figures.showRemain = call.showRemain;
    figures.today = app.Tarikh_Main;
    // The same test guards the balance texts in WorkStuffMemos::of(), so the figures left at 0
    // here are not written when it fails.
    if (call.showRemain == WorkStuffMemos::kShowRemain) {
        trace(u"PRO_GetNum_StatusBedBesAcc: "_s + now());
        BoxAccountPrompts silent;   // reading a balance asks nothing
        AccountRecord account(m_routine.environment(), silent);
        account.PRO_GetStr_StatusBedBesAcc(quint32(chain.accountId()), u"1300/01/01"_s, u"1500/01/01"_s, 1, 0);
        // Read after the call above, which works out the balance on the local account object.
        // fillFigures() adds the other sums and does not overwrite this one.
        figures.accountBalance = account.RemainAcc4Out;
        chain.fillFigures(figures);
        trace(u"Pro_ConvertToAlpha: "_s + now());
    }
    for (const WorkStuffMemos::Memo &memo : WorkStuffMemos::of(figures, chain.captions()))
        PrintRoutine::fillMemo(report, memo.first, memo.second);
}

// A preview is logged once it closes; a failing preview ends the pass with
// its dialog. Each copy is printed and logged on its own: a failing copy is
// reported without a box and the next one still prints.
void WorkStuffPrint::output(Report &report, const QString &printer, const Call &call)
{
    HubEnvironment &env = m_routine.environment();
    // Preview ignores the number of copies: it is shown once per pass and writes one log row.
    if (call.showPreview == kPreview) {
        trace(u"ShowPreview_In: "_s + now());
        m_routine.preview(report);
        logPrint(call.idMain);
        return;
    }
    trace(u"PrintCount_In: %1 _T:%2"_s.arg(call.copies).arg(now()));
    for (int copy = 0; copy < call.copies; ++copy) {
        try {
            // Chosen anew for each copy and inside the try, so a failure to find a printer is
            // reported for that copy like a failed print.
            const QString chosen = m_routine.installedOrDefault(printer);
            trace(u"PrintOptions.Printer: "_s + chosen);
            m_routine.printCopy(report, chosen);
            logPrint(call.idMain);
        } catch (const std::exception &error) {
            // The copy number is reported from 1, so the first copy, index 0, appears as copy 1.
            env.reportError(&error, false, u"Printing copy %1 of document %2 failed"_s.arg(copy + 1).arg(call.idMain),
                            u"PRO_PrintOneWorkStuff"_s);
        }
    }
}

void WorkStuffPrint::logPrint(int idMain)
{
    HubEnvironment &env = m_routine.environment();
    const TAppDetail &app = env.details();
    // Catches its own errors, so output() does not report a copy that printed well as failed
    // merely because its log row could not be written.
    try {
        DataSet log;
        log.setProcedure(u"AU_UpDatePrint4WorkStuff"_s);
        log.setCaller(&env.connection());
        log.setCommandTimeout(DataSetCatalogue::kCommandTimeoutSeconds);
        log.Parameters()
            .add(u"@Date4Print_In"_s, app.Tarikh_Main)
            .add(u"@IDUser4Print_In"_s, app.UserID)
            .add(u"@IDMain_In"_s, idMain)
            .add(u"@IDWork"_s, kPrintLogWork);
        log.Open();
        trace(u"DataSP_AU_UpDatePrint4WorkStuff.Open: "_s + now());
    } catch (const std::exception &error) {
        env.reportError(&error, false, u"Cannot record the print of document %1"_s.arg(idMain),
                        u"AU_UpDatePrint4WorkStuff"_s);
    }
}
