/*
 * Adapts the shared settings form to its own row query, read-only columns, in-use test and keys.
 * The base drives the flow and calls back here: readRows and columns while loading, bindingMode
 * while saving, accountMayChange before a bound account is replaced.
 */
#include "accounts/TForm_SettingAccAuto.h"

#include "accounts/AccAutoBindingRule.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDetailAccountCompany = 11;

} // namespace

TForm_SettingAccAuto::TForm_SettingAccAuto(AccAutoSettingServices services, QWidget *parent)
    : TForm_SettingAccAutoBase(std::move(services), FormNUpMenu, parent)
{
    setObjectName(u"Form_SettingAccAuto"_s);
}

int TForm_SettingAccAuto::bindingMode() const
{
    // A setting of 11 gives mode 12; another value, or missing details, gives mode 11. The two 11s
    // are on different scales.
    const bool detailAccounts = m_services.details && m_services.details->Employer2_Ts4UseTafsili == kDetailAccountCompany;
    return detailAccounts ? 12 : 11;
}

DataSet TForm_SettingAccAuto::readRows(int user)
{
    return m_services.connection->call(u"AC_ConfigAccAuto"_s,
                                       {{u"@UserID_In"_s, user}, {u"@IdUnit_In"_s, 0}, {u"@IDInput_In"_s, bindingMode()}});
}

QList<GridColumn> TForm_SettingAccAuto::columns() const
{
    return {readOnlyColumn(u"UserName"_s, u"کاربر"_s, 120), readOnlyColumn(u"UnitName"_s, u"بخش"_s, 220),
            readOnlyColumn(u"NameAcc"_s, u"حساب"_s, 260), readOnlyColumn(u"UserCreateName"_s, u"ایجاد کننده"_s, 120)};
}

bool TForm_SettingAccAuto::accountMayChange()
{
    const qint64 account = rowValue(u"Id_Acc"_s);
    // Only the answer 1 means free. Without the accountFree service the account counts as unused.
    const bool used = m_services.accountFree && m_services.accountFree(account) != 1;
    if (const auto refusal = AccAutoBindingRule::accountChange(AccAutoBindingRule::Form::Plain, used)) {
        showRefusal(refusal->text, refusal->caption, refusal->button);
        return false;
    }
    return true;
}

// Enter picks an account only for a role that has none yet.
bool TForm_SettingAccAuto::enterKey()
{
    if (currentField().compare(u"NameAcc"_s, Qt::CaseInsensitive) != 0)
        return false;
    // An empty grid also reads 0 here, and PRO_SelectAcc then returns at its own check. Enter is
    // consumed in this column even when the role already has an account.
    if (rowValue(u"Id_Acc"_s) == 0)
        PRO_SelectAcc();
    return true;
}

bool TForm_SettingAccAuto::ownGridKey(int key)
{
    if (key != Qt::Key_Insert)
        return false;
    if (m_services.createAccountTree)
        m_services.createAccountTree();
    return true;
}
