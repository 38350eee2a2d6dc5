#pragma once

#include "hub/documents/DocumentRecords.h"

#include <QtGlobal>
#include <functional>

class QWidget;
struct DocumentEngineContext;
struct TMainMade1Stuff;
struct TMainAndRow_ChekLv01;

// PRO_FillForm_FromEditMain for the cheque, cash and bank kinds, the invoice
// and store kinds and the bill-of-material and production kinds: the header
// controls of an entry form filled from a stored header, then the
// counterparty's phone-book details. A control is written only when it is of
// the class its value needs.
class EntryFormFiller
{
public:
    struct Controls
    {
        QWidget *Edt_IdMain = nullptr;
        QWidget *Edt_IDWokInput = nullptr;
        QWidget *Edt_PaperNum = nullptr;
        QWidget *MaskDate = nullptr;
        QWidget *Edt_IDAcc = nullptr;
        QWidget *Edt_Shakhes = nullptr;
        QWidget *Edt_NameAcc = nullptr;
        QWidget *Edt_DescAcc = nullptr;
        QWidget *Edt_Explan = nullptr;
        QWidget *Edt_Trans = nullptr;
        QWidget *Edt_CarNum = nullptr;
        QWidget *Edt_IDSallerOrCostTieCreate = nullptr;
        QWidget *Edt_Ts4Print = nullptr;
        QWidget *Edt_IdStatus = nullptr;
        QWidget *MaskEdit_Payment = nullptr;
        QWidget *Check_Payment = nullptr;
        QWidget *Object4IDDoc = nullptr;
        QWidget *Lab_Tel = nullptr;
        QWidget *Lab_Address = nullptr;
        QWidget *Lab_ViewAccFee = nullptr;
        QWidget *Edt_DisCount01 = nullptr;
        QWidget *Edt_DisCount02 = nullptr;
        QWidget *Edt_Tax02 = nullptr;
        QWidget *Edt_SallerName = nullptr;
        QWidget *RzCheckBox_Saller = nullptr;
        QWidget *Edt_DriverCarID = nullptr;
        QWidget *Edt_DriverCarName = nullptr;
        QWidget *RzCheckBox_DriverCar = nullptr;
        QWidget *Edt_DistributionID = nullptr;
        QWidget *Edt_DistributionName = nullptr;
        QWidget *RzCheckBox_Distribution = nullptr;
        QWidget *Edt_IdCostCentral = nullptr;
        QWidget *Edt_NameCostCentral = nullptr;
        QWidget *Edt_IdProjectCentral = nullptr;
        QWidget *Edt_NameProjectCentral = nullptr;
        QWidget *Edt_IDTafsili = nullptr;
        QWidget *Edt_ShakhesTafsili = nullptr;
        QWidget *Edt_NameTafsili = nullptr;
        QWidget *Edt_CommericalType4Work = nullptr;
    };

    explicit EntryFormFiller(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // TS4IsNotCopyWork false copies the document: its id and serial number
    // are left out.
    void PRO_FillForm_FromEditMain(const Controls &c, qint64 IDMain_4Work_OnIt, int ID_InputDoc,
                                   const std::function<void(bool)> &PRO_FeeFinal_4WorkOnStuff, bool TS4IsNotCopyWork);
    // The goods-document header the last fill read (empty before one).
    const TMain1WorkStuff &Main1WorkStuff() const { return m_workStuff; }

private:
    qint64 fillCheque(const Controls &c, qint64 id, int kind, bool notCopy);
    qint64 fillWorkStuff(const Controls &c, qint64 id, bool notCopy);
    void fillCounterparty(const Controls &c, const TMain1WorkStuff &r);
    static void fillCentres(const Controls &c, const TMain1WorkStuff &r);
    static void fillPeople(const Controls &c, const TMain1WorkStuff &r);
    static void fillAmounts(const Controls &c, const TMain1WorkStuff &r);
    void showBalance(QWidget *label, qint64 account);
    bool fillProduction(const Controls &c, qint64 id, int kind, bool notCopy);
    static void fillProductionIds(const Controls &c, qint64 id, bool notCopy);
    void fillMaterial(const Controls &c, qint64 id, bool notCopy);
    void fillMade(const Controls &c, qint64 id, int kind, bool notCopy);
    void fillMadeByReceipt(const Controls &c, qint64 id, bool notCopy);
    static void fillMadeHeader(const Controls &c, const TMainMade1Stuff &r, qint64 id, bool notCopy);
    void fillContact(const Controls &c, qint64 account);

    DocumentEngineContext &m_ctx;
    TMain1WorkStuff m_workStuff;
};
