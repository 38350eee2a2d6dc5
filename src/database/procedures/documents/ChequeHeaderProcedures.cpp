#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/procedures/documents/DocumentVoucherCleanup.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

namespace {

QString p(const char *name)
{
    return QString::fromLatin1(name);
}

QVariantMap chequeHeaderValues(ProcedureContext &c)
{
    return {{p("doc"), c.int64(p("@ID_Doc"))},
            {p("date"), nonNullText(c.text(p("@DocDate")))},
            {p("paper"), nonNullText(c.text(p("@PaperNum")))},
            {p("acc"), c.int64(p("@Id_Acc"))},
            {p("tafsili"), c.int64(p("@IDTafsili_In"))},
            {p("desc"), nonNullText(c.text(p("@AccDesc")))},
            {p("explan"), nonNullText(c.text(p("@Explanation")))},
            {p("commercial"), c.integer(p("@CommericalType"))},
            {p("workUser"), c.int64(p("@Id_WorkUser"))},
            {p("kind"), c.integer(p("@ID_Input"))},
            {p("profit"), c.real(p("@ProfitCent_In"))},
            {p("user"), c.int64(p("@IdUser"))}};
}

// The number within the kind is taken when the save commits.
qint64 createChequeHeader(ProcedureContext &c)
{
    const int years = c.integer(p("@YearsID_In"));
    const int kind = c.integer(p("@ID_Input"));
    QVariantMap v = chequeHeaderValues(c);
    v.insert(p("years"), years);
    v.insert(p("number"), 0);
    const qint64 id = c.db().insert(
        p("INSERT INTO MainChek (ID_Input, ID_Doc, DocDate, PaperNum, Id_Acc, IDTafsili, AccDesc, Explanation, "
          "CommericalType, Id_WorkUser, ProfitCent, YearsID, ID4_UnYr, Id_CreateUser, Id_EditUser) VALUES (:kind, "
          ":doc, :date, :paper, :acc, :tafsili, :desc, :explan, :commercial, :workUser, :profit, :years, :number, "
          ":user, :user)"),
        v, p("id"));
    Database &db = c.db();
    DocumentNumbers::nextAtCommit(db, p("MainChek:%1").arg(kind), years,
                                  p("SELECT MAX(ID4_UnYr) FROM MainChek WHERE YearsID = :years AND ID_Input = :kind"),
                                  {{p("kind"), kind}}, [&db, id](int number) {
                                      db.exec(p("UPDATE MainChek SET ID4_UnYr = :number WHERE id = :id"),
                                              {{p("number"), number}, {p("id"), id}});
                                  });
    return id;
}

qint64 editChequeHeader(ProcedureContext &c, qint64 id)
{
    QVariantMap v = chequeHeaderValues(c);
    v.insert(p("id"), id);
    const qint64 changed = c.db().exec(
        p("UPDATE MainChek SET ID_Input = :kind, ID_Doc = :doc, DocDate = :date, PaperNum = :paper, Id_Acc = :acc, "
          "IDTafsili = :tafsili, AccDesc = :desc, Explanation = :explan, CommericalType = :commercial, "
          "Id_WorkUser = :workUser, ProfitCent = :profit, Id_EditUser = :user WHERE id = :id"),
        v);
    return changed > 0 ? id : 0;
}

DataSet aaCreateEditMainChek(ProcedureContext &c)
{
    const qint64 id = c.int64(p("@id"));
    return DataSet::expr1(id <= 0 ? createChequeHeader(c) : editChequeHeader(c, id));
}

// One line of a cheque, cash or bank document with its header: the line
// @IDRow_In, or the first line of the header @IDMain_In. Accounts and
// detail accounts come with their names and index numbers, the line's last
// holder too.
DataSet avViewChek4Lv01(ProcedureContext &c)
{
    return c.db().query(
        p("SELECT r.ID AS IDRow, m.id AS IDMain, r.WorkDate, r.Id_Acc AS IDAccRow, r.IDTafsili AS IDTafsiliRow, "
          "r.AccDesc AS AccDescRow, COALESCE(ra.nameacc, '') AS AccRow, COALESCE(rt.nameacc, '') AS TafsiliRow, "
          "COALESCE(ra.shakhes, 0) AS Lv01_Shakhes, COALESCE(rt.shakhes, 0) AS Lv01_ShakhesTafsili, r.ChekNumber, "
          "r.SayyadNum, r.Fee, r.Explanation AS ExpRow, r.Id_Status, m.ID_Input, '' AS Str_Status, m.ID_Doc, "
          "m.DocDate, m.PaperNum, m.Id_Acc AS IDAccMn, m.IDTafsili AS IDTafsiliMn, m.AccDesc AS AccDescMn, "
          "m.Explanation AS ExpMn, COALESCE(a.nameacc, '') AS AccMn, COALESCE(mt.nameacc, '') AS TafsiliMn, "
          "COALESCE(a.shakhes, 0) AS Mn_Shakhes, COALESCE(mt.shakhes, 0) AS Mn_ShakhesTafsili, r.Id_AccLast, "
          "r.ID_AccLastTafsili AS Id_AccLastTafsili, m.CommericalType, '' AS CommericalType_Str, "
          "COALESCE(la.nameacc, '') AS Name_AccLast, COALESCE(lt.nameacc, '') AS Name_AccLastTafsili, "
          "m.Id_CreateUser, m.Id_EditUser, m.CreateDate, m.EditDate, m.ID4_UnYr FROM MainChek m "
          "LEFT JOIN RowChekLv01 r ON r.Id_Main = m.id AND r.ID = (SELECT MIN(x.ID) FROM RowChekLv01 x "
          "WHERE x.Id_Main = m.id AND (:row = 0 OR x.ID = :row)) "
          "LEFT JOIN MainAcc a ON a.id = m.Id_Acc "
          "LEFT JOIN MainTafsili mt ON mt.ID = m.IDTafsili AND m.IDTafsili > 0 "
          "LEFT JOIN MainAcc ra ON ra.id = r.Id_Acc "
          "LEFT JOIN MainTafsili rt ON rt.ID = r.IDTafsili AND r.IDTafsili > 0 "
          "LEFT JOIN MainAcc la ON la.id = r.Id_AccLast AND r.Id_AccLast > 0 "
          "LEFT JOIN MainTafsili lt ON lt.ID = r.ID_AccLastTafsili AND r.ID_AccLastTafsili > 0 "
          "WHERE (:main = 0 OR m.id = :main) AND (:row = 0 OR m.id = (SELECT y.Id_Main FROM RowChekLv01 y "
          "WHERE y.ID = :row)) ORDER BY m.id"),
        {{p("row"), c.int64(p("@IDRow_In"))}, {p("main"), c.int64(p("@IDMain_In"))}});
}

// A whole cheque, cash or bank document: its postings, lines and header.
qint64 deleteChequeDocument(Database &db, qint64 header)
{
    const DataSet head = db.query(p("SELECT ID_Doc, ID_Input FROM MainChek WHERE id = :id"), {{p("id"), header}});
    if (head.IsEmpty())
        return 0;
    DocumentVoucherCleanup::removePostings(db, head.value(p("ID_Doc")).toLongLong(), head.value(p("ID_Input")).toInt(),
                                           header);
    db.exec(p("DELETE FROM RowChekLv01 WHERE Id_Main = :id"), {{p("id"), header}});
    db.exec(p("DELETE FROM RowChekLv02 WHERE Id_Main = :id"), {{p("id"), header}});
    db.exec(p("DELETE FROM MainChek WHERE id = :id"), {{p("id"), header}});
    return 1;
}

// With a header id the whole document goes; with a line id only that line.
DataSet adDel1ChekLv01(ProcedureContext &c)
{
    const qint64 header = c.int64(p("@ID_MainChek"));
    if (header <= 0) {
        return DataSet::expr1(c.db().exec(p("DELETE FROM RowChekLv01 WHERE ID = :id"),
                                          {{p("id"), c.int64(p("@ID_RowChekLv01"))}}) > 0 ? 1 : 0);
    }
    return DataSet::expr1(deleteChequeDocument(c.db(), header));
}

// The document a header id names, or the documents whose lines came from
// the source another document names (its posting sub-code and id). The
// voucher id only narrows a source to the documents posted on it.
DataSet adDel1MainRowCheck(ProcedureContext &c)
{
    const qint64 header = c.int64(p("@IDMainCheck_In"));
    if (header > 0)
        return DataSet::expr1(deleteChequeDocument(c.db(), header));
    const qint64 code = c.int64(p("@InpUnitCode_In"));
    const qint64 source = c.int64(p("@IdInpUnit_In"));
    if (code <= 0 && source <= 0)
        return DataSet::expr1(0);
    const DataSet headers = c.db().query(
        p("SELECT DISTINCT m.id FROM MainChek m JOIN RowChekLv01 r ON r.Id_Main = m.id "
          "WHERE r.InpUnit_Code = :code AND r.Id_InpUnit = :source AND (:doc = 0 OR m.ID_Doc = :doc)"),
        {{p("code"), code}, {p("source"), source}, {p("doc"), c.int64(p("@IDMainDoc_In"))}});
    qint64 removed = 0;
    for (const QVariantList &row : headers.allRows())
        removed += deleteChequeDocument(c.db(), row.value(0).toLongLong());
    return DataSet::expr1(removed);
}

} // namespace

void registerChequeHeaderProcedures(ProcedureRegistry &registry)
{
    registry.add(p("AA_CreateEdit_MainChek"),
                 {p("@id"), p("@ID_Doc"), p("@DocDate"), p("@PaperNum"), p("@Id_Acc"), p("@IDTafsili_In"),
                  p("@AccDesc"), p("@Explanation"), p("@CommericalType"), p("@Id_WorkUser"), p("@ID_Input"),
                  p("@ProfitCent_In"), p("@YearsID_In"), p("@IdUser"), p("@Id_Work")},
                 aaCreateEditMainChek);
    registry.add(p("AV_ViewChek_4Lv01"), {p("@IDRow_In"), p("@IDMain_In")}, avViewChek4Lv01);
    registry.add(p("AD_Del1MainRowCheck"),
                 {p("@IDMainCheck_In"), p("@InpUnitCode_In"), p("@IdInpUnit_In"), p("@IDMainDoc_In")},
                 adDel1MainRowCheck);
    registry.add(p("AD_Del1ChekLv01"), {p("@ID_RowChekLv01"), p("@ID_MainChek"), p("@Force2Del"), p("@Del_WhatPart")},
                 adDel1ChekLv01);
}
