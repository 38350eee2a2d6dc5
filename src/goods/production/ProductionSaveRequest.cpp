/*
 * Turns the facts of one document into a filled save request, fixing the ids, the paper number and
 * the shared switches, so that a caller sets only what differs.
 */
#include "goods/production/ProductionSaveRequest.h"

using namespace Qt::Literals::StringLiterals;

FinalSaveRequest ProductionSaveRequest::start() const
{
    const QString firstDate = u"1300/01/01"_s;
    FinalSaveRequest r;
    r.Details4ThisWork_Ts4NewWork = isNew;
    r.Ts_NewDoc = isNew;
    // A new document goes out with both ids 0, whatever idMain and voucherId hold.
    r.IdMain_4Work = isNew ? 0 : idMain;
    r.IDMnDoc_UseInSave = isNew ? 0 : voucherId;
    r.ID_Input = kind;
    r.MaskDate = date;
    // Blanks alone count as empty: "  " becomes "0", while " 12 " becomes "12".
    r.Edt_PaperNum = paperNum.trimmed().isEmpty() ? u"0"_s : paperNum.trimmed();
    r.Edt_IDAcc = QString::number(account);
    r.Edt_DescName = accountDesc;
    r.Edt_Explan = explanation.trimmed();
    r.DatePayment_4WorkStuff = firstDate;
    r.WorkDate02_4In = firstDate;
    r.OrderUse4_In = 11;
    r.CommericalTypeCheck = 1;
    r.TS4_WorkOn_MemTable = true;
    r.TS4_GoTo_ManageObject = true;
    r.TS4_MultiSave = true;
    r.TS4GoTo_StatusObject_AfterSaveDoc = true;
    return r;
}
