#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

namespace {

QString p(const char *name)
{
    return QString::fromLatin1(name);
}

QVariantMap headerValues(ProcedureContext &c)
{
    return {{p("day"), c.integer(p("@DayNum_In"))},
            {p("dayNum"), c.integer(p("@DocDayNum_In"))},
            {p("date"), nonNullText(c.text(p("@DocDate_In")))},
            {p("explan"), nonNullText(c.text(p("@Explanation_In")))},
            {p("docType"), c.integer(p("@DocType_In"))},
            {p("user"), c.integer(p("@Id_WorkUser_In"))},
            {p("status"), c.integer(p("@Ts4StatusDoc_In"))},
            {p("kind"), c.integer(p("@InpUnit_Code_In"))}};
}

// A voucher without a number of its own gets the next one of the year when
// the save commits; until then it holds 0.
qint64 createVoucher(ProcedureContext &c)
{
    const int years = c.integer(p("@YearsID_In"));
    const int number = c.integer(p("@ID4_UnYr_In"));
    QVariantMap v = headerValues(c);
    v.insert(p("number"), qMax(number, 0));
    v.insert(p("decisive"), c.integer(p("@DecisiveNum_In")));
    v.insert(p("reference"), c.integer(p("@IdReference_In")));
    v.insert(p("decisiveFlag"), c.integer(p("@Decisive_In")));
    v.insert(p("groupNum"), c.integer(p("@GroupNum_In")));
    v.insert(p("years"), years);
    const qint64 id = c.db().insert(
        p("INSERT INTO MainDoc (ID4_UnYr, DecisiveNum, IdReference, DayNum, DocDayNum, DocDate, Explanation, "
          "Decisive, DocType, GroupNum, Id_CreateUser, Id_EditUser, Ts4StatusDoc, YearsID, InpUnit_Code) "
          "VALUES (:number, :decisive, :reference, :day, :dayNum, :date, :explan, :decisiveFlag, :docType, "
          ":groupNum, :user, :user, :status, :years, :kind)"),
        v, p("id"));
    if (number <= 0) {
        Database &db = c.db();
        DocumentNumbers::nextAtCommit(db, p("MainDoc"), years,
                                      p("SELECT MAX(ID4_UnYr) FROM MainDoc WHERE YearsID = :years"), {},
                                      [&db, id](int assigned) {
                                          db.exec(p("UPDATE MainDoc SET ID4_UnYr = :number WHERE id = :id"),
                                                  {{p("number"), assigned}, {p("id"), id}});
                                      });
    }
    return id;
}

// An edit keeps the number, the final number and the print state of the
// voucher: the engine passes 0 for them and must not wipe them.
qint64 editVoucher(ProcedureContext &c)
{
    const qint64 id = c.int64(p("@id_In"));
    QVariantMap v = headerValues(c);
    v.insert(p("id"), id);
    const qint64 changed = c.db().exec(
        p("UPDATE MainDoc SET DayNum = :day, DocDayNum = :dayNum, DocDate = :date, Explanation = :explan, "
          "DocType = :docType, Id_EditUser = :user, Ts4StatusDoc = :status, InpUnit_Code = :kind, "
          "EditDate = CURRENT_TIMESTAMP WHERE id = :id"),
        v);
    return changed > 0 ? id : 0;
}

DataSet aaCreateEditMainDoc(ProcedureContext &c)
{
    const int work = c.integer(p("@Work_ID"));
    if (work == 1)
        return DataSet::expr1(createVoucher(c));
    if (work == 2)
        return DataSet::expr1(editVoucher(c));
    return DataSet::expr1(0);
}

DataSet aaDelSomeRowDoc(ProcedureContext &c)
{
    return DataSet::expr1(c.db().exec(p("DELETE FROM RowDoc WHERE Id_Main = :main AND InpUnit_Code = :kind "
                                        "AND (:unit = 0 OR Id_InpUnit = :unit)"),
                                      {{p("main"), c.int64(p("@Id_Main"))},
                                       {p("kind"), c.int64(p("@InpUnit_Code"))},
                                       {p("unit"), c.int64(p("@Id_InpUnit"))}}));
}

// A voucher with a final number goes only when forced (151).
DataSet aaDel1Doc(ProcedureContext &c)
{
    const qint64 id = c.int64(p("@ID_MainDoc"));
    const qint64 decisive =
        c.db().scalar(p("SELECT DecisiveNum FROM MainDoc WHERE id = :id"), {{p("id"), id}}).toLongLong();
    if (decisive > 0 && c.integer(p("@Force2Del")) != 151)
        return DataSet::expr1(0);
    c.db().exec(p("DELETE FROM RowDoc WHERE Id_Main = :id"), {{p("id"), id}});
    return DataSet::expr1(c.db().exec(p("DELETE FROM MainDoc WHERE id = :id"), {{p("id"), id}}) > 0 ? 1 : 0);
}

// Voucher headers of the period by the given filters; 0 or an empty text
// filters nothing.
DataSet avViewMainDoc(ProcedureContext &c)
{
    return c.db().query(
        p("SELECT id AS Id, ID4_UnYr, DecisiveNum, DayNum, DocDayNum, DocDate, Explanation, Decisive, DocType, "
          "GroupNum, Id_CreateUser, Id_EditUser, Ts4Print, Ts4StatusDoc, InpUnit_Code FROM MainDoc "
          "WHERE YearsID = :years AND (:id1 = 0 OR id >= :id1) AND (:id2 = 0 OR id <= :id2) "
          "AND (:dn1 = 0 OR DecisiveNum >= :dn1) AND (:dn2 = 0 OR DecisiveNum <= :dn2) "
          "AND (:day1 = 0 OR DayNum >= :day1) AND (:day2 = 0 OR DayNum <= :day2) "
          "AND (:date1 = '' OR DocDate >= :date1) AND (:date2 = '' OR DocDate <= :date2) "
          "AND (:docType = 0 OR DocType = :docType) AND (:creator = 0 OR Id_CreateUser = :creator) "
          "AND (:editor = 0 OR Id_EditUser = :editor) AND (:printed = 0 OR Ts4Print = :printed) ORDER BY id"),
        {{p("years"), c.int64(p("@YearsID_In"))},
         {p("id1"), c.int64(p("@IDDoc01"))},
         {p("id2"), c.int64(p("@IDDoc02"))},
         {p("dn1"), c.int64(p("@DecesiveNum_Doc01"))},
         {p("dn2"), c.int64(p("@DecesiveNum_Doc02"))},
         {p("day1"), c.int64(p("@DayNum01"))},
         {p("day2"), c.int64(p("@DayNum02"))},
         {p("date1"), nonNullText(c.text(p("@DocDate01")).trimmed())},
         {p("date2"), nonNullText(c.text(p("@DocDate02")).trimmed())},
         {p("docType"), c.int64(p("@DocType_In"))},
         {p("creator"), c.int64(p("@IdCreate_User"))},
         {p("editor"), c.int64(p("@IdEdit_User"))},
         {p("printed"), c.int64(p("@Ts4Print_In"))}});
}

} // namespace

void registerVoucherHeaderProcedures(ProcedureRegistry &registry)
{
    registry.add(p("AA_CreateEdit_MainDoc"),
                 {p("@id_In"), p("@ID4_UnYr_In"), p("@DecisiveNum_In"), p("@IdReference_In"), p("@DayNum_In"),
                  p("@DocDayNum_In"), p("@DocDate_In"), p("@Explanation_In"), p("@Decisive_In"), p("@DocType_In"),
                  p("@GroupNum_In"), p("@Id_WorkUser_In"), p("@Ts4StatusDoc_In"), p("@Ts4Print_In"),
                  p("@Date4Print_In"), p("@Time4Print_In"), p("@IDUser4Print_In"), p("@YearsID_In"),
                  p("@InpUnit_Code_In"), p("@Work_ID")},
                 aaCreateEditMainDoc);
    registry.add(p("AA_DelSome_RowDoc"), {p("@Id_Main"), p("@InpUnit_Code"), p("@Id_InpUnit")}, aaDelSomeRowDoc);
    registry.add(p("AA_Del1Doc"), {p("@ID_MainDoc"), p("@Force2Del"), p("@Del_WhatPart"), p("@IDWork")}, aaDel1Doc);
    registry.add(p("AV_ViewMainDoc"),
                 {p("@IDDoc01"), p("@IDDoc02"), p("@DecesiveNum_Doc01"), p("@DecesiveNum_Doc02"), p("@DayNum01"),
                  p("@DayNum02"), p("@DocDate01"), p("@DocDate02"), p("@DocType_In"), p("@IdCreate_User"),
                  p("@IdEdit_User"), p("@Ts4Print_In"), p("@YearsID_In")},
                 avViewMainDoc);
}
