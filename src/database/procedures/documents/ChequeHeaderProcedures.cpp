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

// A cheque, cash or bank header with its first line and its account's name
// and index. Detail accounts have no table of their own yet, so their name
// and index read empty.
DataSet avViewChek4Lv01(ProcedureContext &c)
{
    return c.db().query(
        p("SELECT m.id AS Id_Main, m.ID_Doc, m.DocDate, m.PaperNum, m.Id_Acc AS Mn_IdAcc, "
          "m.IDTafsili AS Mn_IdTafsili, m.AccDesc AS Mn_AccDesc, m.Explanation AS Mn_Explanation, "
          "COALESCE(a.nameacc, '') AS Mn_Name, '' AS Mn_NameTafsili, COALESCE(a.shakhes, 0) AS Mn_Shakhes, "
          "0 AS Mn_ShakhesTafsili, m.CommericalType, "
          "m.ID_Input, m.ID4_UnYr, r.ID AS IDRow, r.Fee, r.Id_Acc AS Rw_IdAcc FROM MainChek m "
          "LEFT JOIN MainAcc a ON a.id = m.Id_Acc "
          "LEFT JOIN RowChekLv01 r ON r.Id_Main = m.id AND r.ID = (SELECT MIN(x.ID) FROM RowChekLv01 x "
          "WHERE x.Id_Main = m.id AND (:row = 0 OR x.ID = :row)) "
          "WHERE (:main = 0 OR m.id = :main) AND (:row = 0 OR m.id = (SELECT y.Id_Main FROM RowChekLv01 y "
          "WHERE y.ID = :row)) ORDER BY m.id"),
        {{p("row"), c.int64(p("@IDRow_In"))}, {p("main"), c.int64(p("@IDMain_In"))}});
}

// With a header id the whole document goes (its postings, lines and header);
// with a line id only that line.
DataSet adDel1ChekLv01(ProcedureContext &c)
{
    const qint64 header = c.int64(p("@ID_MainChek"));
    if (header <= 0) {
        return DataSet::expr1(c.db().exec(p("DELETE FROM RowChekLv01 WHERE ID = :id"),
                                          {{p("id"), c.int64(p("@ID_RowChekLv01"))}}) > 0 ? 1 : 0);
    }
    const DataSet head = c.db().query(p("SELECT ID_Doc, ID_Input FROM MainChek WHERE id = :id"), {{p("id"), header}});
    if (head.IsEmpty())
        return DataSet::expr1(0);
    DocumentVoucherCleanup::removePostings(c.db(), head.value(p("ID_Doc")).toLongLong(),
                                           head.value(p("ID_Input")).toInt(), header);
    c.db().exec(p("DELETE FROM RowChekLv01 WHERE Id_Main = :id"), {{p("id"), header}});
    c.db().exec(p("DELETE FROM RowChekLv02 WHERE Id_Main = :id"), {{p("id"), header}});
    c.db().exec(p("DELETE FROM MainChek WHERE id = :id"), {{p("id"), header}});
    return DataSet::expr1(1);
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
    registry.add(p("AD_Del1ChekLv01"), {p("@ID_RowChekLv01"), p("@ID_MainChek"), p("@Force2Del"), p("@Del_WhatPart")},
                 adDel1ChekLv01);
}
