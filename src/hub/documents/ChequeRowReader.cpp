/*
 * Copies one cheque-line row into a flat record, column by column, through a RowReader laid over
 * the row. It never moves the DataSet, so the caller must already stand on the wanted row. Apart
 * from IDRow, columns ending in Row go to Lv01_ fields, and those ending in Mn go to Mn_ fields.
 */
#include "hub/documents/ChequeRowReader.h"

#include "hub/helpers/RowReader.h"

TMainAndRow_ChekLv01 ChequeRowReader::read(const DataSet &row)
{
    const RowReader r(row);
    TMainAndRow_ChekLv01 c;
    c.ID_Row = r.whole("IDRow");
    c.Id_Main = r.whole("IDMain");
    c.WorkDate = r.text("WorkDate");
    c.Lv01_IdAcc = r.whole("IDAccRow");
    c.Lv01_IdTafsili = r.whole("IDTafsiliRow");
    c.Lv01_AccDesc = r.text("AccDescRow");
    c.Lv01_Name = r.text("AccRow");
    c.Lv01_NameTafsili = r.text("TafsiliRow");
    c.Lv01_Shakhes = r.whole("Lv01_Shakhes");
    c.Lv01_ShakhesTafsili = r.whole("Lv01_ShakhesTafsili");
    c.ChekNumber = r.text("ChekNumber");
    c.SayyadNum = r.text("SayyadNum");
    c.Fee = r.whole("Fee");
    c.Lv01_Explanation = r.text("ExpRow");
    // Narrowed to 16 bits, so a value past 65535 would wrap: 65537 would arrive as 1, the status
    // that DocumentDispatchers takes as free to edit or delete.
    c.Id_Status = quint16(r.whole("Id_Status"));
    c.ID_Input = qint32(r.whole("ID_Input"));
    c.Str_Status = r.text("Str_Status");
    c.ID_Doc = r.whole("ID_Doc");
    c.DocDate = r.text("DocDate");
    c.PaperNum = r.text("PaperNum");
    c.Mn_IdAcc = r.whole("IDAccMn");
    c.Mn_IdTafsili = r.whole("IDTafsiliMn");
    c.Mn_AccDesc = r.text("AccDescMn");
    c.Mn_Explanation = r.text("ExpMn");
    c.Mn_Name = r.text("AccMn");
    c.Mn_NameTafsili = r.text("TafsiliMn");
    c.Mn_Shakhes = r.whole("Mn_Shakhes");
    c.Mn_ShakhesTafsili = r.whole("Mn_ShakhesTafsili");
    c.Id_AccLast = r.whole("Id_AccLast");
    // The word order differs between column and field here, as it does for Name_AccLastTafsili
    // below.
    c.Id_TafsiliLast = r.whole("Id_AccLastTafsili");
    c.CommericalType = int(r.whole("CommericalType"));
    c.CommericalType_Str = r.text("CommericalType_Str");
    c.Name_AccLast = r.text("Name_AccLast");
    c.Name_TafsiliLast = r.text("Name_AccLastTafsili");
    c.Id_CreateUser = qint16(r.whole("Id_CreateUser"));
    c.Id_EditUser = qint16(r.whole("Id_EditUser"));
    c.CreateDate = r.text("CreateDate");
    c.EditDate = r.text("EditDate");
    return c;
}
