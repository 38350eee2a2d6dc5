/*
 * Opens report windows chosen by a numeric report code. findRow() turns the code and work type
 * into a table row that names the host class, counter, name prefix and caption.
 * PRO_MasterForm_Rep4AccStuff() builds the window from that row and passes the object, dates and
 * code on through the form's edits. A report is added by adding a row, provided its host class is
 * registered.
 */
#include "hub/router/ReportOpener.h"

#include "hub/router/HubForms.h"
#include "hub/router/NamedControls.h"
#include "hub/router/WindowStyle.h"

#include <QWidget>

namespace {

// One family of report codes. A work type of 0 means "any"; code 256 has a
// row per work type because the name and caption depend on it.
struct ReportRow
{
    int code;
    int workType;
    // Looked up in the form registry; several codes may share one host, which then tells them
    // apart by the code written into its edits.
    const char *hostClass;
    // Families that share a counter also share its sequence: opening 252 and then 253 in a new run
    // gives "Form_BalanceAccFinal_1" and "Form_BalanceAccLv_2".
    InstanceCounters::Counter counter;
    const char *namePrefix;
    // UTF-8 text; null keeps the title the form already has.
    const char *caption;
};

// The first match wins, so a row with work type 0 placed above a specific row of the same code
// would hide it.
const ReportRow kReports[] = {
    {0, 0, "TForm_BasicReportAccWith", InstanceCounters::ReportAcc, "Form_ReportAccWithWorkStuff_", "گزارش گردش حساب با جزئیات فاکتور"},
    {1, 0, "TForm_BasicReportAccWith", InstanceCounters::ReportAcc, "Form_ReportAccWithWorkStuff_", "گزارش گردش حساب با جزئیات فاکتور"},
    {255, 0, "TForm_BasicReportAccWith", InstanceCounters::ReportAcc, "Form_ReportAccWithWorkStuff_", "گزارش گردش حساب با جزئیات فاکتور"},
    {5, 0, "TForm_BasicKardexStuff", InstanceCounters::ReportStuff, "Form_KardexStuff_", "گزارش کاردکس کالا"},
    {6, 0, "TForm_BasicKardexStuff", InstanceCounters::ReportStuff, "Form_KardexStuff_", "گزارش کاردکس کالا"},
    {6070, 0, "TForm_BasicKardexStuff", InstanceCounters::ReportStuff, "Form_KardexStuff_", "گزارش کاردکس کالا"},
    {252, 0, "TForm_BasicBalanceAccFinal", InstanceCounters::ReportTotalAcc, "Form_BalanceAccFinal_", "گزارش تراز نامه"},
    {253, 0, "TForm_BasicBalanceAccLv", InstanceCounters::ReportTotalAcc, "Form_BalanceAccLv_", "گزارش تراز آزمایشی"},
    {256, 1, "TForm_BasicReportAcc_Shakhes", InstanceCounters::ReportAccShakhes, "Form_ReportAcc_Shakhes_", "گزارش گردش حساب با شاخص (یکپارچه)"},
    {256, 2, "TForm_BasicReportAcc_Shakhes", InstanceCounters::ReportAccShakhes, "Form_ReportAcc_ShakhesGroup_", "گزارش گردش حساب با شاخص (جداگانه)"},
    {257, 0, "TForm_BasicReportTotalAccKol", InstanceCounters::ReportTotalAcc, "Form_BasicReportTotalAccKol_", "گزارش دفتر کل"},
    {6171, 0, "TForm_BasicReportRemainStorStuff", InstanceCounters::ReportStuff, "Form_ReportRemainStorStuff_", "گزارش موجودی کالا"},
    {25502, 0, "TForm_BasicReportAcc", InstanceCounters::ReportAcc, "Form_ReportAcc_", "گزارش گردش حساب"},
    {4021000, 0, "TForm_BasicBalanceAccLv", InstanceCounters::ReportTotalAcc, "Form_BalanceAccLv_", "وضعیت مانده حساب ها"},
    {4021100, 0, "TForm_BasicReportAccWith_Tafsili", InstanceCounters::ReportTotalAcc, "Form_ReportAccWithWorkStuff4Tafsili_", "گزارش گردش تفصیلی"},
    {4030100, 0, "TForm_BasicRepDoc4CostProject", InstanceCounters::ReportAcc, "Form_RepDoc4CostProject", "گزارش گردش مرکز هزینه یا پروژه"},
    {4030300, 0, "TForm_BasicBalanceCostProjectFinal", InstanceCounters::ReportTotalAcc, "Form_BalanceCostProjectFinal_", "وضعیت مانده مراکز هزینه یا پروژه"},
    {4030400, 0, "TForm_BasicBalanceCostProjectFinal", InstanceCounters::ReportTotalAcc, "Form_BalanceCostProjectFinal_", "تراز مراکز هزینه یا پروژه"},
    {4061300, 0, "TForm_BasicReportTaxSeason169", InstanceCounters::ReportStuff, "Form_ReportTaxSeason169_", "گزارش معاملات فصلی"},
    {4071300, 0, "TForm_BasicKardexStuff", InstanceCounters::ReportStuff, "Form_KardexStuff_", "گزارش گردش عملیات انبار"},
};

// A code-256 request with another work type still gets a unique name, from
// the shared counter, and keeps the form's designed caption.
const ReportRow kShakhesOtherType = {256, 0, "TForm_BasicReportAcc_Shakhes", InstanceCounters::ReportAccShakhes,
                                     "Form_ReportAcc_Shakhes_", nullptr};

// Code 256 with work type 2 finds the row for separate reports, while 256 with 3 matches no row
// and gets the fallback. Code 5 matches with any work type. A code that is not in the table gives
// nullptr.
const ReportRow *findRow(int code, int workType)
{
    for (const ReportRow &r : kReports)
        if (r.code == code && (r.workType == 0 || r.workType == workType))
            return &r;
    return code == kShakhesOtherType.code ? &kShakhesOtherType : nullptr;
}

// Hosts do not all have the same edits, so each value is offered under every name in use and
// writes that find no edit are ignored. The first date goes to "MaskEdit1" and "MaskEdit_01", the
// second to "MaskEdit2" and "MaskEdit_02".
void fillEdits(QWidget *form, quint32 objectId, const QString &date1, const QString &date2, int code, int workType)
{
    const QString work = QString::number(workType);
    const QString codeText = QString::number(code);
    NamedControls::writeEdit(form, QStringLiteral("Ed_IDObject"), QString::number(objectId));
    NamedControls::writeEdit(form, QStringLiteral("Ed_WorkType"), work);
    NamedControls::writeEdit(form, QStringLiteral("Ed_Ts4SumWorkStuff2Acc"), work);
    NamedControls::writeEdit(form, QStringLiteral("Ed_IDInput_4Form"), codeText);
    NamedControls::writeEdit(form, QStringLiteral("Ed_FormNUpMenu"), codeText);
    for (const char *name : {"MaskEdit1", "MaskEdit_01"})
        NamedControls::writeEdit(form, QString::fromLatin1(name), date1);
    for (const char *name : {"MaskEdit2", "MaskEdit_02"})
        NamedControls::writeEdit(form, QString::fromLatin1(name), date2);
}

} // namespace

// The work type passed here does not affect the answer: the rows for 256 and its fallback name the
// same host, and all other rows accept any work type. A new row that gives one code different
// hosts would break this.
QString ReportOpener::hostClassFor(int code)
{
    const ReportRow *row = findRow(code, 1);
    return row ? QString::fromLatin1(row->hostClass) : QString();
}

// An unknown code has an empty host and is refused without asking the registry.
bool ReportOpener::isAvailable(int code) const
{
    const QString host = hostClassFor(code);
    return !host.isEmpty() && m_forms.registry().has(host);
}

// Returns nullptr for an unknown code or an unregistered host, before any counter moves. Otherwise
// the window is named, filled and styled first and shown last, so the report's values are in place
// when it appears.
QWidget *ReportOpener::PRO_MasterForm_Rep4AccStuff(quint32 Id4_AccStuff_4Show, const QString &DocDate01_4Rep,
                                                   const QString &DocDate02_4Rep, int IDInput_4Form,
                                                   int ID4_WorkType, quint16 Border4SystemMenu,
                                                   quint16 Border4Minimize, quint16 Border4Maximize,
                                                   quint16 FormBorderStyle, int FormNUpMenu)
{
    Q_UNUSED(FormNUpMenu);   // the menu-code edit receives the report code
    const ReportRow *row = findRow(IDInput_4Form, ID4_WorkType);
    if (!row || !isAvailable(IDInput_4Form))
        return nullptr;
    const QString host = QString::fromLatin1(row->hostClass);
    m_forms.registry().sharedInstance(host);   // the class's own instance exists before any copy
    QWidget *form = m_forms.registry().newInstance(host);
    const quint16 number = m_forms.counters().next(row->counter);
    // The name is set before recordCreated(), which stores a copy of it.
    form->setObjectName(QString::fromLatin1(row->namePrefix) + QString::number(number));
    if (row->caption)
        form->setWindowTitle(QString::fromUtf8(row->caption));
    m_forms.recordCreated(form);
    // The work type is written even when the row accepts any, since the form may still depend on
    // it.
    fillEdits(form, Id4_AccStuff_4Show, DocDate01_4Rep, DocDate02_4Rep, IDInput_4Form, ID4_WorkType);
    // The border and its buttons come from the caller here, not from the report's row.
    WindowStyle::applyBorder(form, FormBorderStyle);
    WindowStyle::applyBorderIcons(form, Border4SystemMenu, Border4Minimize, Border4Maximize);
    WindowStyle::applyCommonLook(form);
    m_forms.presenter().showModeless(form);
    form->setFocus();
    return form;
}
