/*
 * Runs the account picker over detail accounts that come from one of two stored procedures.
 * prepareFor() stores the request, calls the records object with id 0 and hands a translated
 * PickRequest to TForm_1GridAcc; loadRows() picks the procedure by the IDSP_4View of the stored
 * request. pickRow() keeps the search text and reads the chosen id through the same records
 * object.
 */
#include "accounts/TForm_1GridTafsili.h"

#include "accounts/AnalysisRowDelegate.h"
#include "hub/HubEnvironment.h"
#include "hub/records/DetailAccountRecords.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

TForm_1GridTafsili::TForm_1GridTafsili(AccountHub &hub, DetailAccountRecords &records, QWidget *parent)
    : TForm_1GridAcc(hub, parent), m_records(records)
{
    setObjectName(u"Form_1GridTafsili"_s);
    setWindowTitle(u"انتخاب تفصیلی"_s);
    DBGridEh_View->setItemDelegate(
        new AnalysisRowDelegate([](int, int visible) { return AnalysisRowLook::pickerRow(visible); }, DBGridEh_View));
}

// Carries over only the values listed here. The procedure choice, group, unit, account and input
// stay in DetailsFormShow, where loadRows() reads them.
AccountHub::PickRequest TForm_1GridTafsili::asPickRequest(const TafsiliPickerShow &show)
{
    AccountHub::PickRequest r;
    r.left = show.Left_In;
    r.top = show.Top_In;
    r.subAcc = quint16(show.SubAcc_4View);
    r.level = quint16(show.LvAcc_4View);
    r.parent = quint32(show.IdUpAcc_4View);
    r.visible = show.VisableRow_4View;
    r.multiSelect = show.TS4MultiSelected_4View;
    r.keyText = show.keyText;
    return r;
}

void TForm_1GridTafsili::prepareFor(const TafsiliPickerShow &request)
{
    // Has to come before the base class call, since loadRows() depends on it.
    DetailsFormShow = request;
    m_records.PRO_Get_1Tafsili_Of_MainTafsili(0);
    TForm_1GridAcc::prepareFor(asPickRequest(request));
}

void TForm_1GridTafsili::showFor(const TafsiliPickerShow &request)
{
    prepareFor(request);
    exec();
}

DataSet TForm_1GridTafsili::loadRows(const AccountHub::PickRequest &r)
{
    const HubEnvironment &env = hub().environment();
    // This branch does not use r: sub-account, level, parent and visibility have no effect on the
    // document list, which depends on unit, user, account, input and year.
    if (DetailsFormShow.IDSP_4View == kDocumentList)
        return hub().environment().connection().call(u"AV_MainTafsili_4Custom"_s,
                                                      {{u"@IDUnit_AccAuto_In"_s, DetailsFormShow.IDUnit_AccAuto_4View},
                                                       {u"@IdUser_In"_s, env.details().UserID},
                                                       {u"@IDAcc_In"_s, DetailsFormShow.IDAcc_4View},
                                                       {u"@IDInput_In"_s, DetailsFormShow.IDInput_4In},
                                                       {u"@ID4_Inp"_s, kCustomMarker},
                                                       {u"@IDYears_In"_s, env.details().YearsID}});
    return hub().environment().connection().call(u"Av_MainTafsili"_s,
                                                  {{u"@id_In"_s, 0},
                                                   {u"@IdGroup_In"_s, DetailsFormShow.IdGroup_4View},
                                                   {u"@SubAcc_In"_s, r.subAcc},
                                                   {u"@LvAcc_In"_s, r.level},
                                                   {u"@IdUpAcc_In"_s, r.parent},
                                                   {u"@VisableRow_In"_s, r.visible},
                                                   {u"@IDYears_In"_s, env.details().YearsID}});
}

void TForm_1GridTafsili::pickRow(int id)
{
    // At most one edit has the focus. When it is elsewhere, as in the grid, LastText4Search keeps
    // its earlier text.
    for (QLineEdit *edit : {Ed_ShakhNum, Ed_Name, Ed_CodeNum})
        if (edit->hasFocus())
            LastText4Search = edit->text();
    m_records.PRO_Get_1Tafsili_Of_MainTafsili(id);
}

void TForm_1GridTafsili::editRow(qint64 id)
{
    hub().analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(false, quint32(id), QString());
}
