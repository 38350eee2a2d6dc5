#pragma once

#include <QString>
#include <functional>

class CounterSlipPrints;
class PrintRoutine;
class Report;
class WorkStuffDataChain;
struct TSettingWorkStuff;

// The invoice and store-document print (PRO_PrintOneWorkStuff): the
// document's data (WorkStuffDataChain), the print question, then one pass
// for each paper size (A4, A5, A6, Legal) whose printer the kind's settings
// name, each on its own template and printer, previewed once or printed in
// the set number of copies, with one print-log row for every preview and
// copy. A sale then prints its touch-group paper. A design request opens
// the named template in the designer on an empty document instead.
class WorkStuffPrint
{
public:
    static constexpr int kPrintLogWork = 98521;
    static constexpr int kPreview = 11;
    static constexpr int kNoQuestion = 10;
    static QString dataFailedText() { return QStringLiteral("خطا در دریافت داده ها برای چاپ"); }
    static QString questionText() { return QStringLiteral("فاکتور چاپ شود"); }

    using LoadSettings = std::function<void(int kind, int user)>;
    using Trace = std::function<void(const QString &line)>;

    WorkStuffPrint(PrintRoutine &routine, TSettingWorkStuff &settings, LoadSettings loadSettings,
                   CounterSlipPrints &slips)
        : m_routine(routine), m_settings(settings), m_loadSettings(std::move(loadSettings)), m_slips(slips)
    {
    }

    // Where the stage lines go (the main form's trace list); unset drops them.
    void setTrace(Trace trace) { m_trace = std::move(trace); }

    void PRO_PrintOneWorkStuff(int IdMain_In, int IDInputWork_In, int ShowRemainAcc_In, int ShowPreview_In,
                               int PrintCount_In, bool TS4_Go2DesignWork, bool Ts4_GetSettingWorkStuff,
                               const QString &PrintFileName4Pr);

private:
    struct Call
    {
        int idMain = 0;
        int kind = 0;
        int showRemain = 0;
        int showPreview = 0;
        int copies = 0;
    };

    void takeSettings(Call &call, bool load);
    bool goesAhead(bool design);
    void design(const QString &fileName);
    void printPasses(const Call &call, WorkStuffDataChain &chain);
    // One paper size; false when its template is missing, which ends the passes.
    bool printPass(int pass, const QString &fileName, const QString &printer, const Call &call,
                   WorkStuffDataChain &chain);
    void fillMemos(Report &report, const Call &call, WorkStuffDataChain &chain);
    void output(Report &report, const QString &printer, const Call &call);
    void logPrint(int idMain);
    void trace(const QString &line) const;

    PrintRoutine &m_routine;
    TSettingWorkStuff &m_settings;
    LoadSettings m_loadSettings;
    CounterSlipPrints &m_slips;
    Trace m_trace;
};
