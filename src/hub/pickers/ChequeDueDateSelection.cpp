/*
 * Copies the selected rows of a grid into a memory table and opens the due-date form on them.
 * PRO_RaisSelected drives the steps in a fixed order: trim the column names, load the table from a
 * procedure, append the selected rows, return the grid to its row, show the form, close the table.
 * The table is filled only for the length of that call, so the form has to take its rows while
 * PRO_ShowForm runs.
 */
#include "hub/pickers/ChequeDueDateSelection.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/router/FormRequest.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"

#include <QApplication>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// The main form's menu item the due-date form is opened for.
QObject *dueDateMenuItem()
{
    // The first top-level window that holds the item wins; when none does, the request goes out
    // with a null sender.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (QObject *item = top->findChild<QObject *>(u"N_Up_1030900"_s))
            return item;
    return nullptr;
}

void copyNamed(MemoryTable &into, const QString &field, const MemoryTable &grid, const QString &column)
{
    if (!column.isEmpty())
        into.setValue(field, grid.value(column));
}

} // namespace

// Fees of 0 and 500 give 500, and 300 and 500 give 300. With only the first column named, its
// value stands even when it is 0 or negative.
qint64 ChequeDueDateSelection::feeOf(const MemoryTable &grid, const Columns &c)
{
    const qint64 first = MemoryTable::wholeNumberOf(grid.value(c.ColumnFee01));
    if (!c.ColumnFee01.isEmpty() && !c.ColumnFee02.isEmpty() && first <= 0)
        return MemoryTable::wholeNumberOf(grid.value(c.ColumnFee02));
    return first;
}

// Loads the procedure's answer into the memory table, whose fields collect() then writes by name,
// so collect() may run only after this has answered true.
bool ChequeDueDateSelection::openChain()
{
    try {
        MemTable4_WorkRaisSelect.Close();
        DataSP4_WorkRaisSelect = m_env.connection().call(u"AC_ConfigChekLv01"_s,
                                                         {{u"@IdMain"_s, 0},
                                                          {u"@InpUnitCode"_s, 3051010},
                                                          {u"@IdInpUnit"_s, 0},
                                                          {u"@IDRow_4Sel"_s, QString()},
                                                          {u"@YearsID_In"_s, int(m_env.details().YearsID)}});
        MemTable4_WorkRaisSelect.load(DataSP4_WorkRaisSelect);
        return true;
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Preparing the due-date selection failed"_s, u"PRO_RaisSelected"_s);
        return false;
    }
}

bool ChequeDueDateSelection::collect(int InpOrOutGrid, DBGridEh &grid, const Columns &c)
{
    MemoryTable &rows = *grid.table();
    MemoryTable &into = MemTable4_WorkRaisSelect;
    // The first row that fails ends the walk. Rows posted before it stay in the table, but the
    // false answer keeps the form from opening on a partial selection.
    for (int recNo : grid.selectedRecNos()) {
        try {
            // Values are read from the table's current row, so the grid's own cursor moves with
            // each selected row; the caller puts it back.
            rows.setRecNo(recNo);
            into.Append();
            copyNamed(into, u"Id_Main"_s, rows, c.Column4_IdMnDoc_4Edit);
            into.setValue(u"Id_Acc"_s, InpOrOutGrid);
            into.setValue(u"Shakhes"_s, 0);
            into.setValue(u"IDAcc_Main"_s, 0);
            into.setValue(u"Id_Status"_s, 1);
            copyNamed(into, u"InpUnit_Code"_s, rows, c.Column4_InpUnitCode_4Edit);
            copyNamed(into, u"Id_InpUnit"_s, rows, c.Column4_IdMnInpUnit_4Edit);
            copyNamed(into, u"Free4_IntCol02"_s, rows, c.Column4_IDRowDoc_4Edit);
            into.setValue(u"WorkDate"_s, rows.value(c.ColumnDate).toString());
            into.setValue(u"Fee"_s, feeOf(rows, c));
            into.Post();
        } catch (const std::exception &e) {
            // Drops the row that Append began, so it is not left half filled.
            into.Cancel();
            m_env.reportError(&e, true, u"Collecting a selected row failed"_s, u"PRO_RaisSelected"_s);
            return false;
        }
    }
    return true;
}

void ChequeDueDateSelection::openDueDateForm()
{
    FormRequest request;
    request.SenderObj = dueDateMenuItem();
    request.ID_Form4Show = kDueDateForm;
    m_accounts.PRO_ShowForm(request);
}

void ChequeDueDateSelection::PRO_RaisSelected(int InpOrOutGrid, DBGridEh *DBGrid4Rais, const Columns &given)
{
    if (!DBGrid4Rais || !DBGrid4Rais->table())
        return;
    // The names are trimmed in a copy because the caller's are const. feeOf and copyNamed test
    // them with isEmpty, and a name made of blanks would otherwise count as a real column.
    Columns c = given;
    for (QString *name : {&c.ColumnFee01, &c.ColumnFee02, &c.ColumnDate, &c.Column4_InpUnitCode_4Edit,
                          &c.Column4_IdMnInpUnit_4Edit, &c.Column4_IdMnDoc_4Edit, &c.Column4_IDRowDoc_4Edit})
        *name = name->trimmed();
    MemoryTable &rows = *DBGrid4Rais->table();
    // Switched off before collect() moves the cursor through the selection. The early return
    // stands above this line, so it needs no matching EnableControls.
    rows.DisableControls();
    // The selection is tested first, so with nothing selected the procedure is not called and no
    // form opens.
    if (DBGrid4Rais->selectedRowCount() > 0 && openChain()) {
        const int current = rows.RecNo();
        const bool collected = collect(InpOrOutGrid, *DBGrid4Rais, c);
        // Done before the form opens, and after a failed collection too, so the user's row is
        // current again in both cases; a record number of 0 or less is not restored.
        if (current > 0)
            rows.setRecNo(current);
        if (collected)
            openDueDateForm();
    }
    rows.EnableControls();
    MemTable4_WorkRaisSelect.Close();
    DataSP4_WorkRaisSelect = DataSet();
}
