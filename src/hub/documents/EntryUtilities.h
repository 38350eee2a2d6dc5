#pragma once

#include <QString>
#include <QtGlobal>

class QObject;
class QWidget;
struct DocumentEngineContext;

// Small services of document entry that forms and the engine share: the
// uniqueness test of paper numbers and the reset of a header after a save.
class EntryUtilities
{
public:
    explicit EntryUtilities(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // True when the typed paper number may be saved: it is empty, no header
    // of the kind in the fiscal period carries it, or the one that does is
    // the header being edited. The number travels as a bound value, so a
    // number holding quotes is only looked for. The table is one of the
    // program's header tables; extra conditions are not taken.
    bool PRO_TsNoRepeat_PaperNum(QWidget *FormObj, QWidget *Edt_IdMain, QWidget *Edt_PaperNum,
                                 const QString &MainTable_Name, int ID_InputDoc, bool Ts_NewChek);

    // Empties the header edits given, puts today into the date edit, "0" into
    // the balance label and the document-id control and "---" into the
    // telephone and address labels. Any control may be nullptr.
    void PRO_Clean_MainObject_SaveDoc(QObject *Edt_PaperNum, QObject *MaskDate, QObject *Edt_Id_Acc,
                                      QObject *Edt_Shakh, QObject *Edt_Name, QObject *Lab_ViewAccFee,
                                      QObject *Edt_DescAcc, QObject *Edt_Explan, QObject *Object4DocId,
                                      QObject *Lab_4Tel, QObject *Lab_4Address);

private:
    DocumentEngineContext &m_ctx;
};
