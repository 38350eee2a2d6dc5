#pragma once

#include "hub/documents/DocumentHeader.h"
#include "platform/data/MemoryTable.h"

#include <QString>
#include <functional>
#include <optional>

// Everything an entry form hands the final save of its document: the header
// (named as the save's arguments are), the rows and the switches. The form
// reads its edits into the header before the call and writes the shown
// values back afterwards. The rows live in memory tables with cached updates;
// each comes with the writer that stores one changed row.
struct FinalSaveRequest : DocumentHeader
{
    // Rows
    MemoryTable *MemTableEh_Work = nullptr;
    MemoryTable::Writer RowWriter;
    // Set, it stores every change of the rows at once in place of RowWriter
    // (in the order MemoryTable::changes gives them), so that new rows go in
    // one bulk write; it throws to refuse them.
    using ChangesWriter = std::function<void(const QList<MemoryTable::Change> &changes)>;
    ChangesWriter RowsWriter;
    MemoryTable *MemTb_4Detail01WorkStuff = nullptr;
    MemoryTable::Writer DetailWriter;
    MemoryTable *MemTb_4Detail02WorkStuff = nullptr;   // a purchase order's cars
    MemoryTable::Writer Detail02Writer;
    MemoryTable *MemTableEh4_WorkSubRow = nullptr;
    MemoryTable::Writer SubRowWriter;
    bool TS4_WorkOn_MemTable = true;

    // The form's callbacks
    std::function<bool()> PRO_SaveRowDoc;                       // writes the voucher rows
    std::function<bool(bool)> PRO_CalculateFeeRow_WorkStuff;    // recomputes the current row
    std::function<void()> PRO_StatusObject_AfterSaveDoc;        // the after-save step with the form's controls

    // Switches
    bool Ts4_SaveDoc = true;
    bool Ts4_FullRowDoc = true;
    bool TS4_GoTo_ManageObject = true;
    bool TS4_MultiSave = false;
    bool TS4GoTo_StatusObject_AfterSaveDoc = true;
    int PrintAfterSave_In = 0;
    int PrintCount_In = 0;
    int ShowPrint_In = 0;
    QString IDStuff_4UpDateRemain;
    int DocType_Doc = 0;

    // What the save shows on the form (unset: leave the edit as it is)
    struct Shown
    {
        std::optional<QString> Edt_IDWokInput;
        std::optional<QString> Edt_PaperNum;
        std::optional<QString> Edt_IdMain;
        std::optional<QString> Edt_DecisiveNum;
    } shown;
};
