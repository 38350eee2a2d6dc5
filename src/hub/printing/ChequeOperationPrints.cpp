/*
 * Prints the sheet of one cheque operation in two ways that share readOperation for opening and
 * binding the lines. The first picks a fixed template from the kind of the first line and takes
 * its totals from a procedure. The second accepts a kind from the caller, takes the template from
 * the user's settings, adds up the opened lines itself and may show or hide the status text.
 */
#include "hub/printing/ChequeOperationPrints.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/helpers/FieldSums.h"
#include "hub/printing/ChequeSheetLine.h"
#include "hub/printing/PrintRoutine.h"
#include "hub/printing/PrintSettingsLoader.h"
#include "hub/printing/ReportBindings.h"

#include "platform/data/DataSet.h"
#include "platform/report/Report.h"
#include "shared/TAppDetail.h"

#include <QObject>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kComponent = u"frxDB_PaperChekLLv02"_s;
const QString kTail = u"  "_s;
constexpr int kPaidCheques = 2;
constexpr int kReceivedCheques = 3;
constexpr int kStatusCashed = 2;

// Gives 0 for a set that did not open as well as for an empty one, so callers need no test of
// their own. 0 is no known kind, and templateOf answers it with an empty name.
int firstValue(const DataSet &lines, const QString &column)
{
    return lines.Active() && !lines.IsEmpty() ? lines.value(column).toInt() : 0;
}

} // namespace

QString ChequeOperationPrints::templateOf(int kind)
{
    switch (kind) {
    case kPaidCheques: return u"PaperWorkOutChek.fr3"_s;
    case kReceivedCheques: return u"PaperWorkInpChek.fr3"_s;
    default: return {};
    }
}

// Three answers: kind 2 gives true whatever the status, kind 3 with first status 2 gives false,
// and kind 3 with another status gives nullopt, which leaves the text alone.
std::optional<bool> ChequeOperationPrints::statusShown(int kind, int firstStatus)
{
    if (kind != kReceivedCheques)
        return true;
    if (firstStatus == kStatusCashed)
        return false;
    return std::nullopt;
}

DataSet *ChequeOperationPrints::readOperation(QObject &owner, int operationId)
{
    DataSet *lines = DataSetCatalogue(m_routine.environment()).create(&owner, kOperationLinesCode);
    if (!lines)
        return nullptr;
    // The result is not tested, so the returned set may be closed. Callers check Active before
    // they count or sum.
    m_routine.open(*lines, {operationId});
    m_routine.bindings().bind(kComponent, *lines);
    m_routine.bindCompanyHeader();
    return lines;
}

void ChequeOperationPrints::PRO_PrintOneChekLv02(int IdMain_Chek, bool Ts_NoQues4Print)
{
    if (IdMain_Chek <= 0 || !m_routine.printQuestion(Ts_NoQues4Print))
        return;
    HubEnvironment &env = m_routine.environment();
    // The data set belongs to this owner and must outlast the run that prints from it.
    QObject owner;
    DataSet *lines = readOperation(owner, IdMain_Chek);
    if (!lines)
        return;
    const int kind = firstValue(*lines, u"ID_Input"_s);
    const QString countLine =
        ChequeSheetLine::counted(env, u"AV_CountSumChekLv02"_s, IdMain_Chek, ChequeSheetLine::chequeUnit(), kTail);
    const QString path = m_routine.templatePath(templateOf(kind));
    if (path.isEmpty())
        return;
    Report report;
    m_routine.run(report, path, u"PRO_PrintOneChekLv02"_s, [&] {
        PrintRoutine::fillMemo(report, u"Memo_StrFee"_s, countLine);
        m_routine.preview(report);
    });
}

void ChequeOperationPrints::PRO_Print_ChekInLv02(int IdMain_Chek, int ID4_WorkInputInput, bool Ts4_NoQuesInPrint,
                                                 bool TS4_Go2DesignWork)
{
    // A kind alone is enough to go on, because it can select the template without any cheque to
    // read it from.
    if (IdMain_Chek <= 0 && ID4_WorkInputInput <= 0)
        return;
    if (!m_routine.printQuestion(Ts4_NoQuesInPrint, u"برگه عملیات چک چاپ شود"_s))
        return;
    HubEnvironment &env = m_routine.environment();
    QObject owner;
    DataSet *lines = readOperation(owner, IdMain_Chek);
    if (!lines)
        return;
    // The caller's kind wins; the first line is asked only when none was given.
    const int kind = ID4_WorkInputInput > 0 ? ID4_WorkInputInput : firstValue(*lines, u"ID_Input"_s);
    const int firstStatus = firstValue(*lines, u"Id_Status"_s);
    // A closed set counts as 0 cheques and amount 0, so the line can still be built.
    const qint64 amount = lines->Active() ? FieldSums::sumOf(*lines, u"Fee"_s) : 0;
    const QString countLine = ChequeSheetLine::text(lines->Active() ? lines->RecordCount() : 0,
                                                    ChequeSheetLine::chequeUnit(), amount, kTail);
    m_loader.PRO_GetSettingWorkDoc(kind, int(env.details().UserID), m_settings);
    const QString path = m_routine.templatePath(m_settings.PrintFileNameA6);
    if (path.isEmpty())
        return;
    Report report;
    m_routine.run(report, path, u"PRO_Print_ChekInLv02"_s, [&] {
        PrintRoutine::fillMemo(report, u"Memo_StrFee"_s, countLine);
        // The status is set before the designer or preview opens, so both show the same state.
        showStatus(report, kind, firstStatus);
        if (TS4_Go2DesignWork)
            m_routine.design(report);
        else
            m_routine.preview(report);
    });
}

void ChequeOperationPrints::showStatus(Report &report, int kind, int firstStatus) const
{
    // A user's template may lack this text, so a null result is simply passed over.
    ReportObject *status = report.findText(statusObject());
    const std::optional<bool> shown = statusShown(kind, firstStatus);
    if (status && shown)
        status->visible = *shown;
}
