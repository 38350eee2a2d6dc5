#pragma once

#include <QString>
#include <QtGlobal>

// One row of the invoice list as the tax actions read it: the invoice's
// identity and parties, its totals (whole rials), and what the tax system
// said of it last.
struct TaxListRow
{
    QString WorkName;
    qint64 Id_WokInput = 0;
    QString DocDate;
    qint64 IdMain = 0;
    int ID_Input = 0;
    QString NameAcc;
    QString SalerMelliCode;
    int AccStatusType = 1;
    QString MelliCode;
    QString PostCode;
    QString AccDesc;
    QString Mn_Explanation;
    qint64 SumFeeTrueRow = 0;
    qint64 SumFeeDisCount = 0;
    qint64 SumFeeTax = 0;
    qint64 SumFeeToll_Row = 0;
    qint64 FeePure = 0;
    QString TaxID;
    QString TaxReferenceNumber;
    int TaxReferenceStatus = 0;
    qint64 CancelId_WokInput = 0;
    QString TaxResult;
};

// A goods row of AV_ReportTaxRowWorkStuff.
struct TaxGoodsRow
{
    QString StuffDesc;
    QString TaxStuffID;
    double ValueUnit01 = 0;
    QString TaxCode4StuffUnit;
    double Fee = 0;
    qint64 FeeRow = 0;
    qint64 FeeDisCount = 0;
    double Row_Tax02 = 0;
    qint64 FeeTax = 0;
    qint64 FinalFeeRow = 0;
};

// The list's four choices of the tax invoice, each a code from 1.
struct TaxInvoiceChoices
{
    int inty = 1; // 1 full, 2 seller and goods only
    int inp = 1;  // pattern: 1 sale … 4 contractor … 7 export
    int ins = 1;  // subject: 1 main, 2 correction, 3 cancellation, 4 return
    int setm = 1; // 1 cash, 2 credit
};
