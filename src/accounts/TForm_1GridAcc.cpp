/*
 * Supplies the general account picker with its columns, its rows and its remembered search
 * options; the base class builds the grid from them. Rows come from the AV_MainAcc procedure,
 * filtered by the pick request and the current period. The options live in the shared application
 * state as numeric codes, which are translated to and from flags here.
 */
#include "accounts/TForm_1GridAcc.h"

#include "database/vocabulary/AccountCodes.h"
#include "accounts/AccountPickerSettings.h"
#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/PickerSearchSettings.h"
#include "accounts/AccountGridColumn.h"

TForm_1GridAcc::TForm_1GridAcc(AccountHub &hub, QWidget *parent) : AccountPickerBase(hub, parent)
{
    setObjectName(QStringLiteral("Form_1GridAcc"));
    setWindowTitle(QStringLiteral("انتخاب حساب"));
    buildUi({accountGridColumn("Tick", QString(), 24, true, true), accountGridColumn("shakhes", QStringLiteral("شاخص"), 70),
             accountGridColumn("nameacc", QStringLiteral("نام"), 300), accountGridColumn("CodeAcc", QStringLiteral("کد"), 120),
             accountGridColumn("NameUpOnly", QStringLiteral("سرگروه"), 200)},
            QStringLiteral("جابجابی بین شاخص، نام و کد = Ctrl+Q"));
    resize(980, 725);
}

// Id and index go in as 0, so the narrowing comes from the request's level, parent, visibility and
// the other fields passed on.
DataSet TForm_1GridAcc::loadRows(const AccountHub::PickRequest &r)
{
    return hub().environment().connection().call(
        QStringLiteral("AV_MainAcc"),
        {{QStringLiteral("@IdAcc_In"), 0}, {QStringLiteral("@ShakhesAcc_In"), 0}, {QStringLiteral("@SubAcc_In"), r.subAcc},
         {QStringLiteral("@LvAcc_In"), r.level}, {QStringLiteral("@IdUpAcc_In"), r.parent},
         {QStringLiteral("@ShowGroupAcc_In"), 2}, {QStringLiteral("@VisableRow_In"), r.visible},
         {QStringLiteral("@ShowAllCol"), AccountCodes::kShowAllCol}, {QStringLiteral("@Ts4Tafsili_In"), r.tafsili},
         {QStringLiteral("@IDYears_In"), hub().environment().details().YearsID}});
}

void TForm_1GridAcc::readSettings(int &column, bool &allDetails, bool &smart) const
{
    // hub() is called through a non-const pointer, hence the cast; the details are only read.
    const TAppDetail &d = const_cast<TForm_1GridAcc *>(this)->hub().environment().details();
    column = d.ID4SearchItem_AllAcc;
    // Only 32 switches this off, and only 22 the smart search; any other stored number, such as 0,
    // reads as on.
    allDetails = d.ID4GroupSearch_AllAcc != 32;
    smart = d.ID4_AISearchAllAcc != 22;
}

void TForm_1GridAcc::writeSettings(int column, bool allDetails, bool smart)
{
    // Starts from the present settings, because the same structure also holds the other picker's
    // fields and is stored as a whole.
    PickerSearchSettings s = AccountPickerSettings::fromState(hub().environment());
    const int group = allDetails ? 31 : 32;
    const int ai = smart ? 21 : 22;
    // Nothing is stored when all three values are unchanged.
    if (column == s.ID4SearchItem_AllAcc && group == s.ID4GroupSearch_AllAcc && ai == s.ID4_AISearchAllAcc)
        return;
    s.ID4SearchItem_AllAcc = column;
    s.ID4GroupSearch_AllAcc = group;
    s.ID4_AISearchAllAcc = ai;
    AccountPickerSettings::store(hub().environment(), s, kSettingsCode);
}
