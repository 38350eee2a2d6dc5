/*
 * Lists the employees in the shared personnel list frame and leads from a row to the employee
 * editor or the account's turnover report. The constructor builds the grid from the column list,
 * then adds the buttons and menu items; commandKey reaches some of the same methods from the
 * keyboard. New and edit hand over to the employees service and then ask for the list again
 * through Bit_ViewClick. The selected account is taken from ID_Acc, where zero or less counts as
 * no row.
 */
#include "personnel/TForm_Ed_IOPersonal.h"

#include "hub/records/EmployeeRecords.h"
#include "platform/data/ProcParams.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<GridColumn> employeeColumns()
{
    return {GridColumn::of("ShakhesAcc", u"شخص|شاخص حساب"_s, 70, true),
            GridColumn::of("PersonalNum", u"شخص|شماره کارمندی"_s, 110, true),
            GridColumn::of("NameAcc", u"شخص|حساب"_s, 160, true),
            GridColumn::of("MarriedStr", u"تاهل|وضعیت"_s, 60, true),
            GridColumn::of("Sponsorship", u"تاهل|تعداد فرزند"_s, 60, true),
            GridColumn::of("InsuranceNum", u"تامین اجتماعی|شماره"_s, 110, true),
            GridColumn::of("InsuranceHistory", u"تامین اجتماعی|سابقه"_s, 60, true),
            GridColumn::of("CategoryWork", u"جایگاه کاری"_s, 120, true),
            GridColumn::of("ContractStartDate", u"قرارداد|شروع"_s, 75, true),
            GridColumn::of("ContractEndDate", u"قرارداد|پایان"_s, 75, true)};
}

} // namespace

TForm_Ed_IOPersonal::TForm_Ed_IOPersonal(PersonnelServices services, QWidget *parent)
    : PersonnelListFrame(std::move(services), {kCode, kCode, 8020000}, u"جستجو، حذف و ویرایش کارمندان"_s, parent)
{
    setObjectName(u"Form_Ed_IOPersonal"_s);
    buildFrame(employeeColumns());
    addButton(u"Bit_New"_s, u"جديد F6"_s, [this] { Bit_NewClick(); });
    addButton(u"Bit_Edit"_s, u"ويرايش F2"_s, [this] { Bit_EditClick(); });
    // Deleting an employee is not offered: the button stays without a command.
    addButton(u"Bit_Del"_s, u"پاک F8"_s, {});
    addButton(u"Bit_View"_s, u"نمايش F5"_s, [this] { Bit_ViewClick(); });
    addButton(u"Bit_Print"_s, u"چاپ گزارش F11"_s, [this] { Bit_PrintClick(); });
    addButton(u"Bit_PrintContract"_s, u"چاپ حکم قرارداد"_s, {}, false);
    addButton(u"Bit_PrintFish"_s, u"چاپ فیشF11"_s, {}, false);
    m_buttons->addStretch(1);
    addButton(u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    addMenuItem(u"N_Print"_s, u"چاپ گزارش F11"_s, [this] { Bit_PrintClick(); });
    addMenuItem(u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { N_ExportClick(); });
    addMenuItem(u"N_SearchCol"_s, u"جستجوی درون ستونی F4"_s, [this] { N_SearchColClick(); });
    addMenuItem(u"N_AccReport"_s, u"گزارش این حساب Ctrl+F5"_s, [this] { N_AccReportClick(); });
}

void TForm_Ed_IOPersonal::setParameters(ProcParams &params)
{
    // Both values are zero on every call, so the list request does not depend on the current row.
    params.set(u"@ID_Acc_In"_s, 0);
    params.set(u"@PersonalNum_In"_s, qint64(0));
}

void TForm_Ed_IOPersonal::Bit_NewClick()
{
    if (m_services.employees)
        m_services.employees->PRO_ShowFrm_InsertIOPersonal(true, 0);
    Bit_ViewClick();
}

void TForm_Ed_IOPersonal::Bit_EditClick()
{
    // An id of 0 or less opens no editor, and without the employees service nothing opens either;
    // the list is refreshed in both cases.
    const qint64 id = currentWhole(u"ID_Acc"_s);
    if (id > 0 && m_services.employees)
        m_services.employees->PRO_ShowFrm_InsertIOPersonal(false, quint32(id));
    Bit_ViewClick();
}

void TForm_Ed_IOPersonal::N_AccReportClick()
{
    // The turnover report needs an account, so ids below 1 are dropped, and a missing route makes
    // the command do nothing.
    const qint64 id = currentWhole(u"ID_Acc"_s);
    if (id >= 1 && m_services.route)
        m_services.route(kAccountTurnover, u"گزارش حساب"_s, quint32(id));
}

bool TForm_Ed_IOPersonal::commandKey(int key)
{
    switch (key) {
    case Qt::Key_F2: Bit_EditClick(); return true;
    case Qt::Key_F3: N_SearchColClick(); return true;
    case Qt::Key_F6: Bit_NewClick(); return true;
    // Three keys are settled here; for others, such as F5 and F11 from the captions, false reports
    // them as not handled.
    default: return false;
    }
}
