#pragma once

#include "hub/documents/EntryFormControls.h"
#include "hub/documents/TemplateGridControls.h"

#include <Qt>
#include <QtGlobal>

struct DocumentEngineContext;

// The form side of the document-entry engine: the states an entry form goes
// through (show, new, edit, cancel, exit, after save), its form keys and the
// browse keys. The rules live in the hub's documents classes; this class
// applies them to the controls the form hands over, each only after the
// class and state test the form contract names.
class EntryFormEngine
{
public:
    explicit EntryFormEngine(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    void PRO_OnShow_InForm_SaveDoc(const EntryFormControls &c, EntryDocumentState &state, bool NewOrEdit,
                                   bool TS4_WorkStuff, int TS4_SelectedAcc_InWorkStuff, bool TS4_CopyDoc);
    void PRO_BitNew_SaveDoc(const EntryFormControls &c, EntryDocumentState &state);
    void PRO_BitEdit_SaveDoc(const EntryFormControls &c, EntryDocumentState &state, qint64 ID_Inp4Edit,
                             bool TS4_WorkStuff);
    bool PRO_BitCancel_SaveDoc(const EntryFormControls &c, int ID4_Input, bool Ts_Ask4Run);
    bool PRO_OnExit_InForm_SaveDoc(const EntryFormControls &c, bool Ts_Ask4Run);
    void PRO_StatusObject_AfterSaveDoc(const EntryFormControls &c, EntryDocumentState &state, int PrintAfterSave_In,
                                       int PrintCount_In, int ShowPrint_In);

    // Form keys (Windows key codes); Key becomes 0 when the engine swallows it.
    void PRO_KeyDown_InForm_SaveDoc(const EntryFormControls &c, EntryDocumentState &state, int &Key,
                                    int TS4_SaveFromGrid);
    // Enter and Down in the date edit move on once the date is accepted; Up
    // goes back.
    void PRO_KeyDown_InMaskDate_SaveDoc(QWidget *MaskObj, QWidget *PriorObj, QWidget *NextObj, int Key);
    // Keys of the row-description template list beside the rows grid.
    void PRO_KeyDown_InDBGridTmp_SaveDoc(const TemplateGridControls &t, int &KeyDown, Qt::KeyboardModifiers Shift);
    // PgUp (33) and PgDn (34) in the browse state.
    void PRO_ReviewDoc(const EntryFormControls &c, EntryDocumentState &state, int Key);

private:
    QWidget *firstFieldOf(const EntryFormControls &c, int kind, int selectedAccInWorkStuff) const;
    void placeCaptions(const EntryFormControls &c, int kind, bool workStuff) const;
    void applyBrowse(const EntryFormControls &c) const;
    void noteEditing(const EntryFormControls &c, const EntryDocumentState &state) const;
    void resetOptions(const EntryFormControls &c) const;
    void focusFirstField(QWidget *focus, QWidget *date) const;
    bool userHas(int kind, int right) const;
    bool isAdministrator() const;
    void trace(const QString &line) const;
    void gr04(const QString &caption) const;
    void saveKey(const EntryFormControls &c, int &Key, int saveFromGrid) const;

    DocumentEngineContext &m_ctx;
};
