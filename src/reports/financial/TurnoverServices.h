#pragma once

#include "reports/common/ReportFormServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class DBGridEh;
class MemoryTable;

// The user's voucher report settings the account turnover reads on showing
// and after a template is chosen (PRO_GetDayDate4Report with 1 and the
// template names of SettingWorkDoc).
struct TurnoverSettings
{
    qint16 startDays = 0;    // StartDay4Report_Doc
    qint16 endDays = 0;      // EndDay4Report_Doc
    QString PrintReport01;
    QString PrintReport02;
    QString PrintReport03;
    // SettingWorkStuff.ShowUnit02 = 11: the invoices show the main unit.
    bool showMainUnit = true;
};

// A floating detail account as its picker or its record gives it.
struct DetailAccountChoice
{
    qint64 id = 0;          // 0: none chosen
    QString name;
    QString code;           // the account's code, as the picker shows it
    QString index;          // its index number (shakhes)
};

// What the account-turnover family reaches outside itself, besides the
// report base's services. A hook left empty does nothing.
struct TurnoverServices
{
    ReportFormServices report;

    std::function<TurnoverSettings()> settings;
    // PRO_Ed_4AllDoc: the row's source kind, source id, voucher and row.
    std::function<void(int kind, quint32 source, quint32 voucher, quint32 row)> editDocument;
    // PRO_CreateEditAcc_From_WorkAcc.
    std::function<void(bool create, quint32 account)> editAccount;
    // PRO_PrintOneDoc with the final number and voucher id, in preview.
    std::function<void(int decisiveNum, quint32 voucher)> showVoucher;
    // PRO_PrintReportDoc4Acc (plain) or PRO_PrintReportAccWithWorkStuff.
    std::function<void(bool withGoods, const MemoryTable &rows, const QString &accountName, const QString &range,
                       const QString &templateFile, bool design)>
        print;
    // PRO_RaisSelected with 1 over the grid showing.
    std::function<void(DBGridEh *grid)> averageSelected;
    // The template file chosen in the open dialog (its full path), empty
    // when none was; unset, the dialog itself.
    std::function<QString(QWidget *parent, const QString &folder)> chooseTemplate;
    // PRO_Views_MainTafsili over every detail account (active ones only
    // unless allRows), the key typed starting its search; the one chosen.
    std::function<DetailAccountChoice(bool allRows, const QString &keyText)> pickDetailAccount;
    // PRO_Get_1Tafsili_Of_MainTafsili.
    std::function<DetailAccountChoice(qint64 id)> readDetailAccount;
    // The main form's clock text (Label_Time).
    std::function<QString()> clockText;
};
