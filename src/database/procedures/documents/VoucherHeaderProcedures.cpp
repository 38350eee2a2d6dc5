#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/RowSourceCondition.h"
#include "database/procedures/documents/DocumentVoucherCleanup.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/vocabulary/InvoicePostingCodes.h"
#include "database/vocabulary/StockCountCodes.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QVariantMap headerValues(ProcedureContext &c)
{
    return {{u"day"_s, c.integer(u"@DayNum_In"_s)},
            {u"dayNum"_s, c.integer(u"@DocDayNum_In"_s)},
            {u"date"_s, nonNullText(c.text(u"@DocDate_In"_s))},
            {u"explan"_s, nonNullText(c.text(u"@Explanation_In"_s))},
            {u"docType"_s, c.integer(u"@DocType_In"_s)},
            {u"user"_s, c.integer(u"@Id_WorkUser_In"_s)},
            {u"status"_s, c.integer(u"@Ts4StatusDoc_In"_s)},
            {u"kind"_s, c.integer(u"@InpUnit_Code_In"_s)}};
}

// A voucher without a number of its own gets the next one of the year when
// the save commits; until then it holds 0.
qint64 createVoucher(ProcedureContext &c)
{
    const int years = c.integer(u"@YearsID_In"_s);
    const int number = c.integer(u"@ID4_UnYr_In"_s);
    QVariantMap v = headerValues(c);
    v.insert(u"number"_s, qMax(number, 0));
    v.insert(u"decisive"_s, c.integer(u"@DecisiveNum_In"_s));
    v.insert(u"reference"_s, c.integer(u"@IdReference_In"_s));
    v.insert(u"decisiveFlag"_s, c.integer(u"@Decisive_In"_s));
    v.insert(u"groupNum"_s, c.integer(u"@GroupNum_In"_s));
    v.insert(u"years"_s, years);
    const qint64 id = c.db().insert(
        u"INSERT INTO MainDoc (ID4_UnYr, DecisiveNum, IdReference, DayNum, DocDayNum, DocDate, Explanation, "
          "Decisive, DocType, GroupNum, Id_CreateUser, Id_EditUser, Ts4StatusDoc, YearsID, InpUnit_Code) "
          "VALUES (:number, :decisive, :reference, :day, :dayNum, :date, :explan, :decisiveFlag, :docType, "
          ":groupNum, :user, :user, :status, :years, :kind)"_s,
        v, u"id"_s);
    if (number <= 0) {
        Database &db = c.db();
        DocumentNumbers::nextAtCommit(db, u"MainDoc"_s, years,
                                      u"SELECT MAX(ID4_UnYr) FROM MainDoc WHERE YearsID = :years"_s, {},
                                      [&db, id](int assigned) {
                                          db.exec(u"UPDATE MainDoc SET ID4_UnYr = :number WHERE id = :id"_s,
                                                  {{u"number"_s, assigned}, {u"id"_s, id}});
                                      });
    }
    return id;
}

// An edit keeps the number, the final number and the print state of the
// voucher: the engine passes 0 for them and must not wipe them.
qint64 editVoucher(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@id_In"_s);
    QVariantMap v = headerValues(c);
    v.insert(u"id"_s, id);
    const qint64 changed = c.db().exec(
        u"UPDATE MainDoc SET DayNum = :day, DocDayNum = :dayNum, DocDate = :date, Explanation = :explan, "
          "DocType = :docType, Id_EditUser = :user, Ts4StatusDoc = :status, InpUnit_Code = :kind, "
          "EditDate = CURRENT_TIMESTAMP WHERE id = :id"_s,
        v);
    return changed > 0 ? id : 0;
}

DataSet aaCreateEditMainDoc(ProcedureContext &c)
{
    const int work = c.integer(u"@Work_ID"_s);
    if (work == 1)
        return DataSet::expr1(createVoucher(c));
    if (work == 2)
        return DataSet::expr1(editVoucher(c));
    return DataSet::expr1(0);
}

DataSet aaDelSomeRowDoc(ProcedureContext &c)
{
    // The source is the document: its header id, which every row it posted
    // carries as Id_InpUnitMain, whether the row names the header or one of
    // its lines (a cheque, a cash or bank line). Another document's rows in
    // the same voucher stay, whatever ids they name; 0 takes every row of the
    // kind in the voucher (a sheet that is rebuilt whole).
    // An invoice's rows go with its posting sub-codes, in whichever voucher
    // they are when no voucher is named.
    const qint64 kind = c.int64(u"@InpUnit_Code"_s);
    const qint64 main = c.int64(u"@Id_Main"_s);
    const qint64 unit = c.int64(u"@Id_InpUnit"_s);
    if (main == 0 && unit == 0)
        return DataSet::expr1(0);
    // A stock count's discount, tax and additions pairs carry their own
    // source codes, which pre-invoices and orders use too: they go with the
    // count only from the count's own voucher.
    qint64 removed = 0;
    if (kind == StockCountCodes::kKind && main > 0 && unit > 0)
        removed = c.db().exec(u"DELETE FROM RowDoc WHERE Id_Main = :main AND "_s
                                  + RowSourceCondition::ofDocument(u"unit"_s)
                                  + u" AND InpUnit_Code IN (:discount, :tax, :addition)"_s,
                              {{u"main"_s, main},
                               {u"unit"_s, unit},
                               {u"discount"_s, StockCountCodes::kDiscountSource},
                               {u"tax"_s, StockCountCodes::kTaxSource},
                               {u"addition"_s, StockCountCodes::kAdditionSource}});
    const int base = InvoicePostingCodes::baseOf(int(kind));
    // An invoice's rows are those its header posted; another kind's may
    // name one of the document's lines as their source.
    const QString source = base == 0 ? RowSourceCondition::ofDocument(u"unit"_s) : RowSourceCondition::ofHeader(u"unit"_s);
    return DataSet::expr1(removed + c.db().exec(
        u"DELETE FROM RowDoc WHERE (:main = 0 OR Id_Main = :main) AND (:unit = 0 OR "_s
            + source
            + u") AND (InpUnit_Code = :kind OR InpUnit_Code BETWEEN :low AND :high)"_s,
        {{u"main"_s, main},
         {u"kind"_s, kind},
         {u"unit"_s, unit},
         {u"low"_s, base == 0 ? kind : qint64(InvoicePostingCodes::codeOf(int(kind), InvoicePostingCodes::MarketerShare))},
         {u"high"_s,
          base == 0 ? kind : qint64(InvoicePostingCodes::codeOf(int(kind), InvoicePostingCodes::Distribution))}}));
}

// A voucher with a final number goes only when forced (151).
// A document saved without its voucher leaves the one it had: its rows go
// as AA_DelSome_RowDoc takes them, and the voucher with them when nothing
// else is left in it. Answers 1 when the voucher is still there.
DataSet aaLeaveVoucher(ProcedureContext &c)
{
    const qint64 voucher = c.int64(u"@Id_Main"_s);
    if (voucher <= 0 || c.int64(u"@Id_InpUnit"_s) <= 0)
        return DataSet::expr1(0);
    aaDelSomeRowDoc(c);
    return DataSet::expr1(DocumentVoucherCleanup::removeIfEmpty(c.db(), voucher) ? 1 : 0);
}

DataSet aaDel1Doc(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@ID_MainDoc"_s);
    const qint64 decisive =
        c.db().scalar(u"SELECT DecisiveNum FROM MainDoc WHERE id = :id"_s, {{u"id"_s, id}}).toLongLong();
    if (decisive > 0 && c.integer(u"@Force2Del"_s) != 151)
        return DataSet::expr1(0);
    c.db().exec(u"DELETE FROM RowDoc WHERE Id_Main = :id"_s, {{u"id"_s, id}});
    return DataSet::expr1(c.db().exec(u"DELETE FROM MainDoc WHERE id = :id"_s, {{u"id"_s, id}}) > 0 ? 1 : 0);
}

// Voucher headers of the period by the given filters; 0 or an empty text
// filters nothing.
DataSet avViewMainDoc(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT id AS Id, ID4_UnYr, DecisiveNum, DayNum, DocDayNum, DocDate, Explanation, Decisive, DocType, "
          "GroupNum, Id_CreateUser, Id_EditUser, Ts4Print, Ts4StatusDoc, InpUnit_Code FROM MainDoc "
          "WHERE YearsID = :years AND (:id1 = 0 OR id >= :id1) AND (:id2 = 0 OR id <= :id2) "
          "AND (:dn1 = 0 OR DecisiveNum >= :dn1) AND (:dn2 = 0 OR DecisiveNum <= :dn2) "
          "AND (:day1 = 0 OR DayNum >= :day1) AND (:day2 = 0 OR DayNum <= :day2) "
          "AND (:date1 = '' OR DocDate >= :date1) AND (:date2 = '' OR DocDate <= :date2) "
          "AND (:docType = 0 OR DocType = :docType) AND (:creator = 0 OR Id_CreateUser = :creator) "
          "AND (:editor = 0 OR Id_EditUser = :editor) AND (:printed = 0 OR Ts4Print = :printed) ORDER BY id"_s,
        {{u"years"_s, c.int64(u"@YearsID_In"_s)},
         {u"id1"_s, c.int64(u"@IDDoc01"_s)},
         {u"id2"_s, c.int64(u"@IDDoc02"_s)},
         {u"dn1"_s, c.int64(u"@DecesiveNum_Doc01"_s)},
         {u"dn2"_s, c.int64(u"@DecesiveNum_Doc02"_s)},
         {u"day1"_s, c.int64(u"@DayNum01"_s)},
         {u"day2"_s, c.int64(u"@DayNum02"_s)},
         {u"date1"_s, nonNullText(c.text(u"@DocDate01"_s).trimmed())},
         {u"date2"_s, nonNullText(c.text(u"@DocDate02"_s).trimmed())},
         {u"docType"_s, c.int64(u"@DocType_In"_s)},
         {u"creator"_s, c.int64(u"@IdCreate_User"_s)},
         {u"editor"_s, c.int64(u"@IdEdit_User"_s)},
         {u"printed"_s, c.int64(u"@Ts4Print_In"_s)}});
}

} // namespace

void registerVoucherHeaderProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEdit_MainDoc"_s,
                 {u"@id_In"_s, u"@ID4_UnYr_In"_s, u"@DecisiveNum_In"_s, u"@IdReference_In"_s, u"@DayNum_In"_s,
                  u"@DocDayNum_In"_s, u"@DocDate_In"_s, u"@Explanation_In"_s, u"@Decisive_In"_s, u"@DocType_In"_s,
                  u"@GroupNum_In"_s, u"@Id_WorkUser_In"_s, u"@Ts4StatusDoc_In"_s, u"@Ts4Print_In"_s,
                  u"@Date4Print_In"_s, u"@Time4Print_In"_s, u"@IDUser4Print_In"_s, u"@YearsID_In"_s,
                  u"@InpUnit_Code_In"_s, u"@Work_ID"_s},
                 aaCreateEditMainDoc);
    registry.add(u"AA_DelSome_RowDoc"_s, {u"@Id_Main"_s, u"@InpUnit_Code"_s, u"@Id_InpUnit"_s}, aaDelSomeRowDoc);
    registry.add(u"AA_LeaveVoucher"_s, {u"@Id_Main"_s, u"@InpUnit_Code"_s, u"@Id_InpUnit"_s}, aaLeaveVoucher);
    registry.add(u"AA_Del1Doc"_s, {u"@ID_MainDoc"_s, u"@Force2Del"_s, u"@Del_WhatPart"_s, u"@IDWork"_s}, aaDel1Doc);
    registry.add(u"AV_ViewMainDoc"_s,
                 {u"@IDDoc01"_s, u"@IDDoc02"_s, u"@DecesiveNum_Doc01"_s, u"@DecesiveNum_Doc02"_s, u"@DayNum01"_s,
                  u"@DayNum02"_s, u"@DocDate01"_s, u"@DocDate02"_s, u"@DocType_In"_s, u"@IdCreate_User"_s,
                  u"@IdEdit_User"_s, u"@Ts4Print_In"_s, u"@YearsID_In"_s},
                 avViewMainDoc);
}
