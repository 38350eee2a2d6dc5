/*
 * Lists cheques through a stored procedure, shows the result in a modal picker and takes the
 * chosen line back. PRO_Views_ChekLv01 fills View_ChekLv01 and opens the picker only when there is
 * something to list; while it is open, the picker answers through PRO_RowChek_2_Variant, which
 * raises the account hub's selection flag and has the document records read the line. The caller
 * then learns from the flag whether a choice was made.
 */
#include "hub/pickers/ChequePicker.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/records/DocumentHeaderRecords.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

void ChequePicker::showError(const QString &text) const
{
    m_accounts.prompts().tell(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

void ChequePicker::PRO_Views_ChekLv01(quint16 Left_ChekViewFrm, quint16 Top_ChekViewFrm, int InpOrOut,
                                      quint16 Id_Status, quint32 Id_Main, quint32 IdAcc_LastWorkChek,
                                      quint32 IdAcc_Bank4OutChek, const QString &WorkDate01,
                                      const QString &WorkDate02, const QString &DocDate01, const QString &DocDate02,
                                      int Lv01_IdAcc, const QString &DateLastWork01, const QString &DateLastWork02,
                                      quint32 Id_TafsiliLastWorkChek, quint32 IdTafsili4OutChek, int Lv01_IdTafsili)
{
    m_accounts.SelectNewRow_From_ViewForms = false;
    m_accounts.PRO_SetZero4_IDArraySelectRow();
    // Emptied before the call, so a query that throws leaves no list of an earlier search behind
    // and PRO_RowChek_2_Variant then refuses to choose.
    View_ChekLv01 = DataSet();
    try {
        // The quint32 ids are widened to qint64, which holds all their values: an id such as
        // 3000000000 stays positive, where a 32-bit signed parameter could not carry it.
        View_ChekLv01 = m_env.connection().call(u"AV_ViewChekLv01_Picker"_s,
                                                       {{u"@InpOrOut"_s, InpOrOut},
                                                        {u"@Id_Status"_s, Id_Status},
                                                        {u"@Id_Main"_s, qint64(Id_Main)},
                                                        {u"@IdAcc_LastWorkChek"_s, qint64(IdAcc_LastWorkChek)},
                                                        {u"@IdAcc_Bank4OutChek"_s, qint64(IdAcc_Bank4OutChek)},
                                                        {u"@WorkDate01"_s, WorkDate01},
                                                        {u"@WorkDate02"_s, WorkDate02},
                                                        {u"@DocDate01"_s, DocDate01},
                                                        {u"@DocDate02"_s, DocDate02},
                                                        {u"@Lv01_IdAcc"_s, Lv01_IdAcc},
                                                        {u"@DateLastWork01"_s, DateLastWork01},
                                                        {u"@DateLastWork02"_s, DateLastWork02},
                                                        {u"@Id_TafsiliLastWorkChek"_s, qint64(Id_TafsiliLastWorkChek)},
                                                        {u"@IdTafsili4OutChek"_s, qint64(IdTafsili4OutChek)},
                                                        {u"@Lv01_IdTafsili"_s, Lv01_IdTafsili}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Listing the cheques failed"_s, u"PRO_Views_ChekLv01"_s);
        return;
    }
    if (View_ChekLv01.IsEmpty()) {
        showError(u"چک ثبت نشده است"_s);
        View_ChekLv01 = DataSet();
        return;
    }
    if (!TForm_1GridChek_Lv01.registered()) {
        m_env.reportError(nullptr, false, u"The picker TForm_1GridChek_Lv01 is not registered"_s,
                          u"PRO_Views_ChekLv01"_s);
        return;
    }
    if (TForm_1GridChek_Lv01.closeIfShowing)
        TForm_1GridChek_Lv01.closeIfShowing();
    // Lowered a second time because closing a picker that was still showing comes in between; the
    // new show has to begin with the flag down, or a cancelled picker would look like a choice.
    m_accounts.SelectNewRow_From_ViewForms = false;
    TForm_1GridChek_Lv01.showModal({Left_ChekViewFrm, Top_ChekViewFrm, InpOrOut});
}

void ChequePicker::PRO_RowChek_2_Variant(int IDRow_In)
{
    if (View_ChekLv01.IsEmpty()) {
        showError(u"هیچ چکی انتخاب نشده"_s);
        return;
    }
    // Flag and record are both set before the picker closes, so they are in place when showModal
    // returns to the opener.
    m_accounts.SelectNewRow_From_ViewForms = true;
    m_documents.PRO_Get_1MainRowChek(IDRow_In, 0);
    if (TForm_1GridChek_Lv01.closeIfShowing)
        TForm_1GridChek_Lv01.closeIfShowing();
}
