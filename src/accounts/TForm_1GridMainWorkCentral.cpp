/*
 * Fits the shared account picker to the rows of one group of cost objects. prepareFor() keeps the
 * request in DetailsFormShow and passes the base class a PickRequest made from it; loadRows()
 * needs both, because the group is read from the stored request alone. A chosen id goes through
 * pickRow() to the records object, and the search column and smart switch pass through the hub's
 * settings.
 */
#include "accounts/TForm_1GridMainWorkCentral.h"

#include "accounts/AccountGridColumn.h"
#include "accounts/AccountPickerSettings.h"
#include "accounts/AnalysisRowDelegate.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/records/DetailAccountRecords.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/PickerSearchSettings.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"

#include <QCheckBox>

using namespace Qt::Literals::StringLiterals;

TForm_1GridMainWorkCentral::TForm_1GridMainWorkCentral(AccountHub &hub, DetailAccountRecords &records, QWidget *parent)
    : AccountPickerBase(hub, parent), m_records(records)
{
    setObjectName(u"Form_1GridMainWorkCentral"_s);
    setWindowTitle(u"مرکز هزینه یا پروژه"_s);
    buildUi({accountGridColumn("Tick", QString(), 24, true, true), accountGridColumn("shakhes", u"شاخص"_s, 70),
             accountGridColumn("NameAcc", u"نام"_s, 300), accountGridColumn("CodeAcc", u"شماره"_s, 120),
             accountGridColumn("NameUpOnly", u"سرگروه"_s, 200)},
            u"جابجابی بین شاخص، نام و شماره = Ctrl+Q"_s);
    // Names are always sought among all the particulars.
    RzCheck_GroupSearch->hide();
    DBGridEh_View->setItemDelegate(
        new AnalysisRowDelegate([](int, int visible) { return AnalysisRowLook::pickerRow(visible); }, DBGridEh_View));
    resize(980, 725);
}

void TForm_1GridMainWorkCentral::prepareFor(const WorkCentralPickerShow &request)
{
    // Stored before the base class is called, so that the group is in place whenever loadRows()
    // runs.
    DetailsFormShow = request;
    // Only these two groups set a title; for any other the window keeps the one it has.
    if (request.IdGroup4_View == AnalysisTreeCodes::kProjects)
        setWindowTitle(u"انتخاب پروژه"_s);
    else if (request.IdGroup4_View == AnalysisTreeCodes::kCostCentres)
        setWindowTitle(u"انتخاب مرکز هزینه"_s);
    AccountHub::PickRequest r;
    r.left = request.Left_In;
    r.top = request.Top_In;
    // The casts expect a sub-account and a level from 0 to 65535 and a parent that is not
    // negative.
    r.subAcc = quint16(request.SubAcc4_View);
    r.level = quint16(request.LvAcc4_View);
    r.parent = quint32(request.IdUpAcc4_View);
    r.visible = request.VisableRow4_View;
    r.multiSelect = request.TS4MultiSelected4_View;
    AccountPickerBase::prepareFor(r);
}

void TForm_1GridMainWorkCentral::showFor(const WorkCentralPickerShow &request)
{
    prepareFor(request);
    exec();
}

DataSet TForm_1GridMainWorkCentral::loadRows(const AccountHub::PickRequest &r)
{
    // The id parameter is fixed at 0; the choice of rows rests on the group and the four values of
    // the request.
    return hub().environment().connection().call(u"AV_MainWorkCentral"_s,
                                                  {{u"@Id4_In"_s, 0},
                                                   {u"@IdGroup4_In"_s, DetailsFormShow.IdGroup4_View},
                                                   {u"@Sub4_In"_s, r.subAcc},
                                                   {u"@Lv4_In"_s, r.level},
                                                   {u"@IdUp4_In"_s, r.parent},
                                                   {u"@VisableRow4_In"_s, r.visible}});
}

// The column opens as the account picker left it; the smart search is this
// picker's own.
void TForm_1GridMainWorkCentral::readSettings(int &column, bool &allDetails, bool &smart) const
{
    // This method is const and hub() is called on a non-const object, hence the cast; the details
    // are only read.
    const TAppDetail &d = const_cast<TForm_1GridMainWorkCentral *>(this)->hub().environment().details();
    column = d.ID4SearchItem_AllAcc;
    allDetails = true;
    // Only 22 means off. Any other stored value, 0 included, turns the smart search on.
    smart = d.ID4_AISearchMainWorkCentral != 22;
}

void TForm_1GridMainWorkCentral::writeSettings(int column, bool, bool smart)
{
    // Starting from the present state keeps the settings that are not changed below as they were
    // read.
    PickerSearchSettings s = AccountPickerSettings::fromState(hub().environment());
    const int ai = smart ? 21 : 22;
    // An unchanged pair is not stored again: with 21 remembered and the same column, only
    // switching the smart search off, which gives 22, leads to a write.
    if (column == s.ID4SearchItem_MainWorkCentral && ai == s.ID4_AISearchMainWorkCentral)
        return;
    s.ID4SearchItem_MainWorkCentral = column;
    s.ID4_AISearchMainWorkCentral = ai;
    AccountPickerSettings::store(hub().environment(), s, kSettingsCode);
}

void TForm_1GridMainWorkCentral::pickRow(int id)
{
    m_records.PRO_Get_1MainWorkCentral(id);
}
