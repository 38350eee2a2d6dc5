/*
 * Lets one form serve two trees, projects and cost centres, by filling in the hooks of
 * AnalysisTreeFormBase. The form code in Ed_FormNUpMenu decides which: group() is worked out from
 * it at each call, and the rows, titles and company switches follow from the group. Rows come from
 * the procedure AV_MainWorkCentral, while editing, deleting and rights go through the hub's
 * analysisTrees(). settingsRestore() has to fill the check boxes from the shared Setting4_Acc
 * before settingsSave() reads them, because the save compares the boxes with that record to see
 * whether anything changed.
 */
#include "accounts/TForm_CreateCostCentral_Tree.h"

#include "database/vocabulary/AccountCodes.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TForm_Pro.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace AnalysisTreeCodes;

namespace {

// The reverse of the "== kYes" tests in showGroupSettings(): a stored value other than kYes shows
// as an empty box and comes back from here as kNo.
int flag(const QCheckBox *box)
{
    return box->isChecked() ? AccountCodes::kYes : AccountCodes::kNo;
}

} // namespace

TForm_CreateCostCentral_Tree::TForm_CreateCostCentral_Tree(AccountHub &hub, QWidget *parent)
    : AnalysisTreeFormBase(hub, parent)
{
    setObjectName(u"Form_CreateCostCentral_Tree"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    buildUi();
    grid()->setObjectName(u"DBGridEh_Tree"_s);
    // This is just the starting value. A different code written into the edit later switches the
    // form to that code's group, since nothing keeps a copy of the group.
    Ed_FormNUpMenu->setText(QString::number(kCostCentreForm));
    buildSettings();
    buildMenu();
    resize(920, 590);
}

// Text that is empty, not a whole number or too large for an int falls back to the cost centres;
// spaces around the number do no harm.
int TForm_CreateCostCentral_Tree::readFormCode() const
{
    bool ok = false;
    const int code = Ed_FormNUpMenu->text().trimmed().toInt(&ok);
    return ok ? code : kCostCentreForm;
}

int TForm_CreateCostCentral_Tree::group() const
{
    return groupOfForm(readFormCode());
}

void TForm_CreateCostCentral_Tree::buildSettings()
{
    auto *layout = new QVBoxLayout(extraPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    RzCheck_Ts4OnlyDoc2SubZeroAcc = new QCheckBox(u"فقط آخرین سطح قابل انتخاب برای سند باشد"_s, extraPanel());
    RzCheck_Ts4OnlyDoc2SubZeroAcc->setObjectName(u"RzCheck_Ts4OnlyDoc2SubZeroAcc"_s);
    RzCheck_Ts4ExpiryDate = new QCheckBox(u"برای ثبت سند تاریخ پایان بررسی شود"_s, extraPanel());
    RzCheck_Ts4ExpiryDate->setObjectName(u"RzCheck_Ts4ExpiryDate"_s);
    // This box gets no text here because its wording depends on the group; showGroupSettings()
    // sets it.
    RzCheck_Ts4ForceUseInAccDoc = new QCheckBox(extraPanel());
    RzCheck_Ts4ForceUseInAccDoc->setObjectName(u"RzCheck_Ts4ForceUseInAccDoc"_s);
    for (QCheckBox *box : {RzCheck_Ts4OnlyDoc2SubZeroAcc, RzCheck_Ts4ExpiryDate, RzCheck_Ts4ForceUseInAccDoc})
        layout->addWidget(box);
}

// The flag after each text is true for the commands that change data and false for those that
// search, report, export or fold the tree.
void TForm_CreateCostCentral_Tree::buildMenu()
{
    addMenuItem(u"ساخت Insert"_s, true, [this] { createOrEdit(true, false); });
    // The second argument asks for a child of the current row instead of a sibling;
    // mayCreateBelow() limits how deep that may go.
    addMenuItem(u"ساخت زير شاخه Shift+Insert"_s, true, [this] { createOrEdit(true, true); });
    addMenuItem(u"جستجو F4"_s, false, [this] { search(); });
    addMenuItem(u"ويرايش F2"_s, true, [this] { createOrEdit(false, false); });
    addMenuItem(u"پاک کردن Del"_s, true, [this] { deleteCurrent(kDelete); });
    addMenuItem(u"* فعال کردن *"_s, true, [this] { setTickedActivity(AccountCodes::kActive); })
        ->setObjectName(u"N_Activate"_s);
    addMenuItem(u"* غیرفعال کردن *"_s, true, [this] { setTickedActivity(AccountCodes::kInactive); })
        ->setObjectName(u"N_Deactivate"_s);
    addMenuItem(u"گزارش اسناد این ردیف Ctrl+F5"_s, false, [this] { reportCurrent(); });
    addMenuItem(u"نمایش همه F5"_s, false, [this] {
        // Filters are cleared before the reload so that the fresh rows all show.
        grid()->dataModel()->clearFilters();
        reload();
    });
    addMenuItem(u"بستن همه گره ها"_s, false, [this] { grid()->dataModel()->collapseAll(); });
    addMenuItem(u"باز کردن همه گره ها"_s, false, [this] { grid()->dataModel()->expandAll(); });
    addMenuItem(u"خروجی به اکسل"_s, false, [this] { exportGrid(); });
}

QString TForm_CreateCostCentral_Tree::nameField() const
{
    return u"FullName"_s;
}

QString TForm_CreateCostCentral_Tree::nameTitle() const
{
    return group() == kProjects ? u"نام پروژه"_s : u"نام مرکز هزینه"_s;
}

// The group is the one argument that varies and the rest are sent as 0, so both trees share the
// same procedure.
DataSet TForm_CreateCostCentral_Tree::fetchRows()
{
    return hub().environment().connection().call(u"AV_MainWorkCentral"_s,
                                                 {{u"@Id4_In"_s, 0},
                                                  {u"@IdGroup4_In"_s, group()},
                                                  {u"@Sub4_In"_s, 0},
                                                  {u"@Lv4_In"_s, 0},
                                                  {u"@IdUp4_In"_s, 0},
                                                  {u"@VisableRow4_In"_s, 0}});
}

// Creating needs right 1 and editing right 2; saveGroupSettings() asks for the same right 2 before
// it writes the switches.
bool TForm_CreateCostCentral_Tree::mayCreateOrEdit(bool create)
{
    return hub().analysisTrees().hasRight(create ? 1 : 2);
}

// With kMaxLevel at 5, a row on level 4 may still get a child and a row on level 5 may not.
bool TForm_CreateCostCentral_Tree::mayCreateBelow(qint64, int level)
{
    return level < kMaxLevel;
}

quint32 TForm_CreateCostCentral_Tree::openEditor(bool create, quint32 id)
{
    return hub().analysisTrees().PRO_ShowFrm4_InsertEdit1MainWorkCentral(create, id, quint32(group()));
}

QString TForm_CreateCostCentral_Tree::deleteQuestion(int) const
{
    return u"ردیف با مشخصات زیر پاک شود"_s;
}

// Deleting shares its service call with other kinds of work: id and work carry the request, and
// the remaining arguments are zero or empty.
int TForm_CreateCostCentral_Tree::callDelete(qint64 id, int work)
{
    return hub().analysisTrees().PRO_CreateEdit_MainWorkCentral(int(id), 0, 0, 0, QString(), 0, 0, 0, QString(), 0,
                                                               work);
}

// Projects read the IdGroup6 fields and cost centres the IdGroup7 ones. The pairing must stay the
// same as in saveGroupSettings(), or opening and closing the form would copy one group's switches
// into the other's.
void TForm_CreateCostCentral_Tree::showGroupSettings()
{
    const TSetting4_Acc &s = hub().Setting4_Acc;
    const bool projects = group() == kProjects;
    setWindowTitle(projects ? u"ساخت یا ویرایش پروژه"_s : u"ساخت یا ویرایش مرکز هزینه"_s);
    RzCheck_Ts4ForceUseInAccDoc->setText(projects ? u"اجباری بودن استفاده در سند برای حساب های مرتبط با پروژه"_s
                                                  : u"اجباری بودن استفاده در سند برای حساب های مرتبط با مرکز هزینه"_s);
    RzCheck_Ts4ExpiryDate->setVisible(projects);
    RzCheck_Ts4OnlyDoc2SubZeroAcc->setChecked(
        (projects ? s.IdGroup6_Ts4OnlyDoc2SubZeroAcc : s.IdGroup7_Ts4OnlyDoc2SubZeroAcc) == AccountCodes::kYes);
    RzCheck_Ts4ExpiryDate->setChecked((projects ? s.IdGroup6_Ts4ExpiryDate : s.IdGroup7_Ts4ExpiryDate)
                                      == AccountCodes::kYes);
    RzCheck_Ts4ForceUseInAccDoc->setChecked(
        (projects ? s.IdGroup6_Ts4ForceUseInAccDoc : s.IdGroup7_Ts4ForceUseInAccDoc) == AccountCodes::kYes);
}

void TForm_CreateCostCentral_Tree::settingsRestore()
{
    Ts4_CanResize = 12;
    // The code is fixed here and settingsSave() uses it again, so the layout is stored under the
    // key it was loaded from even if the edit changes in between.
    FormNUpMenu = readFormCode();
    showGroupSettings();
    hub().environment().pro().PRO_LoadSettingForm(this, quint32(FormNUpMenu));
    Ts4_CanResize = 11;
}

void TForm_CreateCostCentral_Tree::saveGroupSettings()
{
    // Works on a copy, with the references below pointing into it, so the hub's shared record
    // stays untouched until the write has succeeded.
    TSetting4_Acc wanted = hub().Setting4_Acc;
    const bool projects = group() == kProjects;
    int &only = projects ? wanted.IdGroup6_Ts4OnlyDoc2SubZeroAcc : wanted.IdGroup7_Ts4OnlyDoc2SubZeroAcc;
    int &expiry = projects ? wanted.IdGroup6_Ts4ExpiryDate : wanted.IdGroup7_Ts4ExpiryDate;
    int &force = projects ? wanted.IdGroup6_Ts4ForceUseInAccDoc : wanted.IdGroup7_Ts4ForceUseInAccDoc;
    only = flag(RzCheck_Ts4OnlyDoc2SubZeroAcc);
    // The hidden end-date box of the cost centres keeps the stored value.
    if (projects)
        expiry = flag(RzCheck_Ts4ExpiryDate);
    force = flag(RzCheck_Ts4ForceUseInAccDoc);
    // Tested before the right is, so a user who may not edit gets no error on closing a form whose
    // switches were left alone.
    if (wanted == hub().Setting4_Acc)
        return;
    AnalysisTreeServices &services = hub().analysisTrees();
    if (!services.hasRight(2)) {
        hub().prompts().tell(u"شما مجوز ویرایش ندارید\r\rتغییر تنظیمات ذخیره نشد"_s, u"خطا"_s, u"بازگشت"_s,
                             mtError);
        return;
    }
    // The hub takes the new values after a successful write only; otherwise the program would work
    // with switches that are not stored.
    if (services.writeGroupSettings(group(), only, expiry, force))
        hub().Setting4_Acc = wanted;
}

void TForm_CreateCostCentral_Tree::settingsSave()
{
    // The layout is saved first and needs no edit right; a refused change of the switches does not
    // affect it.
    hub().environment().pro().PRO_SaveSettingForm(this, quint32(FormNUpMenu));
    saveGroupSettings();
}
