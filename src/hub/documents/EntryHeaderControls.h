#pragma once

#include <QString>
#include <QWidget>

// The header controls and switches an entry form hands its header key
// handlers. A form that lacks a control leaves it empty; the handlers test
// the class of each before touching it. In the detail-account handler the
// account edits hold the detail-account edits (id, index code, name) and the
// group edit and the cost-centre and project name edits are given as well.
struct EntryHeaderControls
{
    QWidget *FormObj = nullptr;
    QWidget *Edt_PaperNum = nullptr;
    QWidget *MaskDate = nullptr;
    QWidget *Edt_IDAcc = nullptr;       // also Edt_IDAccTafsili
    QWidget *Edt_Shakh = nullptr;       // also Edt_ShakhTafsili
    QWidget *Edt_Name = nullptr;        // also Edt_NameTafsili
    QWidget *Edt_DescAcc = nullptr;
    QWidget *Edt_Explan = nullptr;
    QWidget *Final_Edt = nullptr;
    QWidget *Edt_IdMain = nullptr;
    QWidget *Lab_ViewAccFee = nullptr;
    QWidget *DBGrid_Work = nullptr;
    QWidget *Bit_Save = nullptr;
    QString MainTable_Name;
    int ID_InputDocNew = 0;
    bool Ts_NewWork = false;
    quint16 SubAcc_Value = 0;

    QWidget *Edt_SallerName = nullptr;
    QWidget *Edt_SallerID = nullptr;
    QWidget *Edt_SallerShakhes = nullptr;
    QWidget *Edt_SallerDesc = nullptr;
    QWidget *Lab_SallerRemain = nullptr;
    QWidget *Lab_Tel = nullptr;
    QWidget *Lab_Address = nullptr;

    bool TS4_NewWork_InDoc = false;
    bool TS4_Work4Stuff = false;
    bool TS4_RunOnKeyDown_NextGrid = false;
    bool TS4_ShowCustomizeAccStuff = false;
    QString IDAcc_StrIn_4Custome;
    quint16 ID4SP_4InCustome = 0;
    int IDInputIn_4Custome = 0;
    int YearsIDIn_4Custome = 0;
    // The character typed with the key, where the picker's search starts;
    // empty: the character of the key code.
    QString keyText;

    QWidget *Edt_IDSeller = nullptr;
    QWidget *Edt_ShakhesSeller = nullptr;
    QWidget *Edt_NameSeller = nullptr;
    QWidget *Edt_AddressSeller = nullptr;
    QWidget *Lab_ViewSellerFee = nullptr;
    QWidget *Edt_IDBuyer = nullptr;
    QWidget *Edt_ShakhesBuyer = nullptr;
    QWidget *Edt_NameBuyer = nullptr;
    QWidget *Edt_AddressBuyer = nullptr;
    QWidget *Lab_ViewBuyerrFee = nullptr;
    QWidget *Edt_CostCentral = nullptr;
    QWidget *Edt_ProjectCentral = nullptr;

    // Detail-account handler only.
    QWidget *Edt_IDAcc4GroupAccTafsili = nullptr;
    QWidget *Edt_NameCostCentral = nullptr;
    QWidget *Edt_NameProjectCentral = nullptr;
};

// The edits one account lookup writes and the controls around them.
struct HeaderLookupTarget
{
    QWidget *Ed_IdAcc = nullptr;
    QWidget *Ed_Shak = nullptr;
    QWidget *Ed_Name = nullptr;
    QWidget *Edt_DescAcc = nullptr;
    QWidget *Label_ViewAccFee = nullptr;
    QWidget *PriorObj = nullptr;
    QWidget *NextObj = nullptr;
    QWidget *Lab_Tel = nullptr;
    QWidget *Lab_Address = nullptr;
    QWidget *Edt_CostCentral = nullptr;
    QWidget *Edt_ProjectCentral = nullptr;
    int kindCode = 0;
};
