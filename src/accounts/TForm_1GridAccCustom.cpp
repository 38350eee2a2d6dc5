/*
 * Offers a restricted list of accounts, chosen by role and user, in a frameless picker. The
 * request's source selects one of two procedures; another source gives an empty list. The search
 * options are kept in the shared settings beside those of the general picker, in fields of their
 * own. When the visible window is activated again and its work code is 11, the rows are reloaded
 * before the base class handles the event.
 */
#include "accounts/TForm_1GridAccCustom.h"

#include "accounts/AccountPickerSettings.h"
#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/PickerSearchSettings.h"
#include "accounts/AccountGridColumn.h"

#include <QEvent>

namespace {

// The two values of the request's source that loadRows knows; they decide which procedure is
// called and which parameters it gets.
constexpr int kRoleList = 11;
constexpr int kUserList = 12;

} // namespace

TForm_1GridAccCustom::TForm_1GridAccCustom(AccountHub &hub, QWidget *parent) : AccountPickerBase(hub, parent)
{
    setObjectName(QStringLiteral("Form_1GridAccCustom"));
    setWindowTitle(QStringLiteral("حساب ها"));
    // Adds to the flags already set, so the window type chosen by the base class is kept.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    buildUi({accountGridColumn("Tick", QString(), 24, true, true), accountGridColumn("shakhes", QStringLiteral("شاخص"), 70),
             accountGridColumn("nameacc", QStringLiteral("نام"), 300), accountGridColumn("CodeAcc", QStringLiteral("کد"), 120)},
            QStringLiteral("جابجابی بین شاخص و نام = Ctrl+Q"));
    resize(640, 560);
}

// Both procedures get the mapped role, the user and the current period; the role list also gets
// the document kind. A request with role 1152 is sent as 1153, and other roles go through
// unchanged.
DataSet TForm_1GridAccCustom::loadRows(const AccountHub::PickRequest &r)
{
    const int period = hub().environment().details().YearsID;
    // The sales-settlement role reads the card-and-bank list.
    const int role = r.role == 1152 ? 1153 : r.role;
    ProcedureCaller &caller = hub().environment().connection();
    // The id list is passed as text, and only its first 50 characters.
    if (r.source == kRoleList)
        return caller.call(QStringLiteral("AV_MainAcc_4Custom"),
                           {{QStringLiteral("@IDUnit_AccAuto_In"), role}, {QStringLiteral("@IdUser_In"), r.user},
                            {QStringLiteral("@IDAcc_In"), r.idList.left(50)}, {QStringLiteral("@IDInput_In"), r.documentKind},
                            {QStringLiteral("@ID4_Inp"), 995522}, {QStringLiteral("@IDYears_In"), period}});
    if (r.source == kUserList)
        return caller.call(QStringLiteral("AV_MainAcc_4Acc4User"),
                           {{QStringLiteral("@InpUnitCode_In"), role}, {QStringLiteral("@IdUser_In"), r.user},
                            {QStringLiteral("@SubAcc_In"), 1}, {QStringLiteral("@IDAcc_In"), r.idList.left(50)},
                            {QStringLiteral("@IDYears_In"), period}});
    // For any other source the result has no rows but still names its columns, so fields such as
    // nameacc and CodeAcc can be found in it.
    return DataSet({QStringLiteral("IdAcc"), QStringLiteral("ID"), QStringLiteral("shakhes"), QStringLiteral("nameacc"),
                    QStringLiteral("CodeAcc"), QStringLiteral("StrShakhes"), QStringLiteral("StrCodeAcc"),
                    QStringLiteral("SearchName")});
}

// As in the general picker, only the codes 32 and 22 mean off, so a setting that holds neither
// reads as on.
void TForm_1GridAccCustom::readSettings(int &column, bool &allDetails, bool &smart) const
{
    const TAppDetail &d = const_cast<TForm_1GridAccCustom *>(this)->hub().environment().details();
    column = d.ID4SearchItem_AccCustom;
    allDetails = d.ID4GroupSearch_AllAccCustom != 32;
    smart = d.ID4_AISearchAllAccCustom != 22;
}

void TForm_1GridAccCustom::writeSettings(int column, bool allDetails, bool smart)
{
    // Takes the complete current settings and changes only this picker's fields, so that storing
    // them carries the general picker's options along unchanged.
    PickerSearchSettings s = AccountPickerSettings::fromState(hub().environment());
    // 31 and 32 are the codes that readSettings turns back into the flag: true is written as 31
    // and reads as true, since it is not 32.
    const int group = allDetails ? 31 : 32;
    if (column == s.ID4SearchItem_AccCustom && group == s.ID4GroupSearch_AllAccCustom)
        return;
    s.ID4SearchItem_AccCustom = column;
    s.ID4GroupSearch_AllAccCustom = group;
    s.ID4_AISearchAllAccCustom = smart ? 21 : 22;
    AccountPickerSettings::store(hub().environment(), s, kSettingsCode);
}

// Only writes a trace line, and only when a trace function has been set; calling an empty
// std::function would throw.
void TForm_1GridAccCustom::onUpKey()
{
    if (traceLine)
        traceLine(QStringLiteral("GridAccCus: 04"));
}

// Coming back to the picker from another window shows fresh rows.
bool TForm_1GridAccCustom::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && isVisible() && TS4WorkGridSelect == 11)
        reload();
    return AccountPickerBase::event(e);
}
