#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/procedures/documents/DocumentVoucherCleanup.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QVariantMap chequeHeaderValues(ProcedureContext &c)
{
    return {{u"doc"_s, c.int64(u"@ID_Doc"_s)},
            {u"date"_s, nonNullText(c.text(u"@DocDate"_s))},
            {u"paper"_s, nonNullText(c.text(u"@PaperNum"_s))},
            {u"acc"_s, c.int64(u"@Id_Acc"_s)},
            {u"tafsili"_s, c.int64(u"@IDTafsili_In"_s)},
            {u"desc"_s, nonNullText(c.text(u"@AccDesc"_s))},
            {u"explan"_s, nonNullText(c.text(u"@Explanation"_s))},
            {u"commercial"_s, c.integer(u"@CommericalType"_s)},
            {u"workUser"_s, c.int64(u"@Id_WorkUser"_s)},
            {u"kind"_s, c.integer(u"@ID_Input"_s)},
            {u"profit"_s, c.real(u"@ProfitCent_In"_s)},
            {u"user"_s, c.int64(u"@IdUser"_s)}};
}

// The number within the kind is taken when the save commits.
qint64 createChequeHeader(ProcedureContext &c)
{
    const int years = c.integer(u"@YearsID_In"_s);
    const int kind = c.integer(u"@ID_Input"_s);
    QVariantMap v = chequeHeaderValues(c);
    v.insert(u"years"_s, years);
    v.insert(u"number"_s, 0);
    const qint64 id = c.db().insert(
        u"INSERT INTO MainChek (ID_Input, ID_Doc, DocDate, PaperNum, Id_Acc, IDTafsili, AccDesc, Explanation, "
          "CommericalType, Id_WorkUser, ProfitCent, YearsID, ID4_UnYr, Id_CreateUser, Id_EditUser) VALUES (:kind, "
          ":doc, :date, :paper, :acc, :tafsili, :desc, :explan, :commercial, :workUser, :profit, :years, :number, "
          ":user, :user)"_s,
        v, u"id"_s);
    Database &db = c.db();
    DocumentNumbers::nextAtCommit(db, u"MainChek:%1"_s.arg(kind), years,
                                  u"SELECT MAX(ID4_UnYr) FROM MainChek WHERE YearsID = :years AND ID_Input = :kind"_s,
                                  {{u"kind"_s, kind}}, [&db, id](int number) {
                                      db.exec(u"UPDATE MainChek SET ID4_UnYr = :number WHERE id = :id"_s,
                                              {{u"number"_s, number}, {u"id"_s, id}});
                                  });
    return id;
}

qint64 editChequeHeader(ProcedureContext &c, qint64 id)
{
    QVariantMap v = chequeHeaderValues(c);
    v.insert(u"id"_s, id);
    const qint64 changed = c.db().exec(
        u"UPDATE MainChek SET ID_Input = :kind, ID_Doc = :doc, DocDate = :date, PaperNum = :paper, Id_Acc = :acc, "
          "IDTafsili = :tafsili, AccDesc = :desc, Explanation = :explan, CommericalType = :commercial, "
          "Id_WorkUser = :workUser, ProfitCent = :profit, Id_EditUser = :user WHERE id = :id"_s,
        v);
    return changed > 0 ? id : 0;
}

DataSet aaCreateEditMainChek(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@id"_s);
    return DataSet::expr1(id <= 0 ? createChequeHeader(c) : editChequeHeader(c, id));
}

// A cheque, cash or bank header with its first line and its account's name
// and index. Detail accounts have no table of their own yet, so their name
// and index read empty.
DataSet avViewChek4Lv01(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT m.id AS Id_Main, m.ID_Doc, m.DocDate, m.PaperNum, m.Id_Acc AS Mn_IdAcc, "
          "m.IDTafsili AS Mn_IdTafsili, m.AccDesc AS Mn_AccDesc, m.Explanation AS Mn_Explanation, "
          "COALESCE(a.nameacc, '') AS Mn_Name, '' AS Mn_NameTafsili, COALESCE(a.shakhes, 0) AS Mn_Shakhes, "
          "0 AS Mn_ShakhesTafsili, m.CommericalType, "
          "m.ID_Input, m.ID4_UnYr, r.ID AS IDRow, r.Fee, r.Id_Acc AS Rw_IdAcc FROM MainChek m "
          "LEFT JOIN MainAcc a ON a.id = m.Id_Acc "
          "LEFT JOIN RowChekLv01 r ON r.Id_Main = m.id AND r.ID = (SELECT MIN(x.ID) FROM RowChekLv01 x "
          "WHERE x.Id_Main = m.id AND (:row = 0 OR x.ID = :row)) "
          "WHERE (:main = 0 OR m.id = :main) AND (:row = 0 OR m.id = (SELECT y.Id_Main FROM RowChekLv01 y "
          "WHERE y.ID = :row)) ORDER BY m.id"_s,
        {{u"row"_s, c.int64(u"@IDRow_In"_s)}, {u"main"_s, c.int64(u"@IDMain_In"_s)}});
}

// With a header id the whole document goes (its postings, lines and header);
// with a line id only that line.
DataSet adDel1ChekLv01(ProcedureContext &c)
{
    const qint64 header = c.int64(u"@ID_MainChek"_s);
    if (header <= 0) {
        return DataSet::expr1(c.db().exec(u"DELETE FROM RowChekLv01 WHERE ID = :id"_s,
                                          {{u"id"_s, c.int64(u"@ID_RowChekLv01"_s)}}) > 0 ? 1 : 0);
    }
    const DataSet head = c.db().query(u"SELECT ID_Doc, ID_Input FROM MainChek WHERE id = :id"_s, {{u"id"_s, header}});
    if (head.IsEmpty())
        return DataSet::expr1(0);
    DocumentVoucherCleanup::removePostings(c.db(), head.value(u"ID_Doc"_s).toLongLong(),
                                           head.value(u"ID_Input"_s).toInt(), header);
    c.db().exec(u"DELETE FROM RowChekLv01 WHERE Id_Main = :id"_s, {{u"id"_s, header}});
    c.db().exec(u"DELETE FROM RowChekLv02 WHERE Id_Main = :id"_s, {{u"id"_s, header}});
    c.db().exec(u"DELETE FROM MainChek WHERE id = :id"_s, {{u"id"_s, header}});
    return DataSet::expr1(1);
}

} // namespace

void registerChequeHeaderProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEdit_MainChek"_s,
                 {u"@id"_s, u"@ID_Doc"_s, u"@DocDate"_s, u"@PaperNum"_s, u"@Id_Acc"_s, u"@IDTafsili_In"_s,
                  u"@AccDesc"_s, u"@Explanation"_s, u"@CommericalType"_s, u"@Id_WorkUser"_s, u"@ID_Input"_s,
                  u"@ProfitCent_In"_s, u"@YearsID_In"_s, u"@IdUser"_s, u"@Id_Work"_s},
                 aaCreateEditMainChek);
    registry.add(u"AV_ViewChek_4Lv01"_s, {u"@IDRow_In"_s, u"@IDMain_In"_s}, avViewChek4Lv01);
    registry.add(u"AD_Del1ChekLv01"_s, {u"@ID_RowChekLv01"_s, u"@ID_MainChek"_s, u"@Force2Del"_s, u"@Del_WhatPart"_s},
                 adDel1ChekLv01);
}
