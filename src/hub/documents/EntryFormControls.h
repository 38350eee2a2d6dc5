#pragma once

#include <QString>
#include <QWidget>

class DataSet;
class MemoryTable;

// The controls an entry form hands the engine, by their roles. A form that
// lacks one leaves it empty (or passes any other widget); the engine tests
// the class of each before it touches it.
struct EntryFormControls
{
    QWidget *FormObj = nullptr;
    QWidget *Panel_ForDoc = nullptr;    // header edits and rows grid; also Panel_Doc
    QWidget *Panel_ForApp = nullptr;    // the buttons
    QWidget *MaskDate = nullptr;        // date: a line edit with an input mask
    QWidget *Edt_PaperNum = nullptr;
    QWidget *Edt_Shakh = nullptr;
    QWidget *DBGrid_4Doc = nullptr;
    QWidget *Bit_Exit = nullptr;
    QWidget *Bit_Print = nullptr;
    QWidget *Bit_Save = nullptr;
    QWidget *Bit_Cancel = nullptr;
    QWidget *Bit_Edit = nullptr;
    QWidget *Bit_New = nullptr;
    QWidget *Bit_Config = nullptr;      // reload; also Bit_ConfigWork
    QWidget *Bit_AddNullRow = nullptr;
    QWidget *Bit_FeeRowAndFinal = nullptr;
    QWidget *Bitt_MinusPluss = nullptr;
    QWidget *Label_ReView = nullptr;
    QWidget *Label_CaptWorkerAcc = nullptr;
    QWidget *Label_DescAcc = nullptr;
    QWidget *Label_AlphaFee = nullptr;
    QWidget *FocusObj = nullptr;
    QWidget *Group_CustomeCode = nullptr;
    QWidget *Check4_AccDoc = nullptr;
    QWidget *Check4_1RowDoc = nullptr;
    QWidget *Ed_Explan = nullptr;
    MemoryTable *MemTable_Doc = nullptr;
    DataSet *AdoDataSet_Doc = nullptr;
};

// The document state an entry form owns and the engine changes.
struct EntryDocumentState
{
    bool Ts_NewDoc = false;
    qint64 IDDoc_4Work = 0;
    QString TableName;
    int ID_Input = 0;
    bool Details4ThisWork_Ts4NewWork = false;
};
