#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/RowSourceCondition.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

#include <QSet>
#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// A unit price arrives as a real; the row keeps whole rials, rounded half
// away from zero. A price outside the 64-bit range refuses the row.
qint64 wholeRials(double fee)
{
    const double rounded = std::round(fee);
    if (!std::isfinite(rounded) || rounded >= 9.2e18 || rounded <= -9.2e18)
        throw DbError(u"مبلغ ردیف خارج از محدوده است"_s);
    return qint64(rounded);
}

// One line of a goods document. Every call adds a line: the document engine
// rewrites its lines through its own chain, and the tax list adds its one
// tag line to a cancelling header. A header that is not there takes no line.
DataSet aaCreateEditRowWorkOnStuff(ProcedureContext &c)
{
    const qint64 main = c.int64(u"@IdMain_In"_s);
    if (main <= 0
        || c.db().scalar(u"SELECT COUNT(*) FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, main}}).toLongLong() == 0)
        return DataSet::expr1(0);
    const QVariantMap v{{u"main"_s, main},
                        {u"store"_s, c.int64(u"@IDStore_In"_s)},
                        {u"stuff"_s, c.int64(u"@IdStuff_In"_s)},
                        {u"desc"_s, nonNullText(c.text(u"@StuffDesc_In"_s))},
                        {u"up"_s, c.int64(u"@IdRowUp4_SubRow_In"_s)},
                        {u"tag"_s, c.int64(u"@IDTag4SubGroup_In"_s)},
                        {u"value1"_s, c.real(u"@ValueUnit01_In"_s)},
                        {u"value2"_s, c.real(u"@ValueUnit02_In"_s)},
                        {u"fee"_s, wholeRials(c.real(u"@Fee_In"_s))},
                        {u"feeOut"_s, c.real(u"@FeeOut_In"_s)},
                        {u"discount1"_s, c.int64(u"@Discount01_In"_s)},
                        {u"discount2"_s, c.real(u"@Discount02_In"_s)},
                        {u"discount3"_s, c.int64(u"@DisCount03_In"_s)},
                        {u"tax1"_s, c.int64(u"@Tax01_In"_s)},
                        {u"tax2"_s, c.real(u"@Tax02_In"_s)},
                        {u"serial"_s, nonNullText(c.text(u"@Serial_In"_s))},
                        {u"rowDesc"_s, nonNullText(c.text(u"@RowDesc_In"_s))},
                        {u"seller"_s, c.real(u"@SellerCent_In"_s)}};
    return DataSet::expr1(c.db().insert(
        u"INSERT INTO RowWorkOnStuff (Id_Main, IDStore, Id_Stuff, StuffDesc, IdRowUp4_SubRow, IDTag4SubGroup, "
          "ValueUnit01, ValueUnit02, Fee, FeeOut, Discount01, Discount02, DisCount03, Tax01, Tax02, Serial, RowDesc, "
          "SellerCent) VALUES (:main, :store, :stuff, :desc, :up, :tag, :value1, :value2, :fee, :feeOut, :discount1, "
          ":discount2, :discount3, :tax1, :tax2, :serial, :rowDesc, :seller)"_s,
        v, u"id"_s));
}

// The documents made from a source document (its copies, its cancelling
// invoice) in the fiscal period.
DataSet avMainWorkOnStuffWithIdReference(ProcedureContext &c)
{
    return c.db().query(u"SELECT id AS IdMain, ID_Input, Id_WokInput, DocDate FROM MainWorkOnStuff "
                          "WHERE IdReference = :ref AND YearsID = :years ORDER BY id"_s,
                        {{u"ref"_s, c.int64(u"@IdReference_In"_s)}, {u"years"_s, c.int64(u"@YearsID_In"_s)}});
}

// The header tables whose paper numbers are kept apart per kind and period.
const QSet<QString> &paperNumberTables()
{
    static const QSet<QString> tables{u"MainWorkOnStuff"_s, u"MainChek"_s};
    return tables;
}

// Headers of one kind in the period that carry the paper number. The table
// is one of the program's header tables, written with or without brackets.
DataSet agFindPaperNum(ProcedureContext &c)
{
    QString table = c.text(u"@TableName"_s).trimmed();
    if (table.startsWith(u'[') && table.endsWith(u']'))
        table = table.mid(1, table.size() - 2);
    if (!paperNumberTables().contains(table))
        throw DbError(u"جدول %1 شماره برگه ندارد"_s.arg(table));
    // A date narrows the search to the headers of that document date.
    const QString date = c.text(u"@DocDate_In"_s).trimmed();
    QVariantMap values{{u"years"_s, c.int64(u"@YearsID_In"_s)},
                       {u"paper"_s, nonNullText(c.text(u"@PaperNum_In"_s))},
                       {u"kind"_s, c.int64(u"@ID_Input"_s)}};
    QString sql = u"SELECT id, ID_Doc, PaperNum FROM %1 WHERE YearsID = :years AND PaperNum = :paper "
                  "AND ID_Input = :kind"_s.arg(table);
    if (!date.isEmpty()) {
        sql += u" AND DocDate = :date"_s;
        values.insert(u"date"_s, date);
    }
    return c.db().query(sql + u" ORDER BY id"_s, values);
}

// Where a cheque, cash or bank line belongs: its header, its status and the
// document (an invoice's settlement) that wrote it.
DataSet avChequeLineSource(ProcedureContext &c)
{
    return c.db().query(u"SELECT ID AS id, Id_Main, Id_Status, InpUnit_Code, Id_InpUnit FROM RowChekLv01 "
                          "WHERE ID = :id"_s,
                        {{u"id"_s, c.int64(u"@ID_In"_s)}});
}

// The rows of one account that one source document wrote into one voucher.
DataSet aaDeleteRowDocWithIdAcc(ProcedureContext &c)
{
    return DataSet::expr1(c.db().exec(u"DELETE FROM RowDoc WHERE Id_Main = :main AND Id_Acc = :acc "
                                        "AND InpUnit_Code = :kind AND "_s
                                          + RowSourceCondition::ofDocument(u"unit"_s),
                                      {{u"main"_s, c.int64(u"@IDMain_In"_s)},
                                       {u"acc"_s, c.int64(u"@IdAcc_In"_s)},
                                       {u"kind"_s, c.int64(u"@InpUnitCode_In"_s)},
                                       {u"unit"_s, c.int64(u"@IdInpUnit_In"_s)}}));
}

} // namespace

void registerDocumentServiceProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEdit_RowWork_OnStuff"_s,
                 {u"@IdMain_In"_s, u"@IDStore_In"_s, u"@IdStuff_In"_s, u"@StuffDesc_In"_s, u"@IdRowUp4_SubRow_In"_s,
                  u"@IDTag4SubGroup_In"_s, u"@ValueUnit01_In"_s, u"@ValueUnit02_In"_s, u"@Fee_In"_s, u"@FeeOut_In"_s,
                  u"@Discount01_In"_s, u"@Discount02_In"_s, u"@DisCount03_In"_s, u"@Tax01_In"_s, u"@Tax02_In"_s,
                  u"@Serial_In"_s, u"@RowDesc_In"_s, u"@SellerCent_In"_s, u"@Id_Work"_s},
                 aaCreateEditRowWorkOnStuff);
    registry.add(u"AV_MainWorkOnStuffWithIdReference"_s, {u"@IdReference_In"_s, u"@YearsID_In"_s},
                 avMainWorkOnStuffWithIdReference);
    registry.add(u"AG_FindPaperNum"_s, {u"@TableName"_s, u"@PaperNum_In"_s, u"@ID_Input"_s, u"@YearsID_In"_s, u"@DocDate_In"_s},
                 agFindPaperNum);
    registry.add(u"AV_ChequeLineSource"_s, {u"@ID_In"_s}, avChequeLineSource);
    registry.add(u"AA_DeleteRowDoc_WithIDAcc"_s,
                 {u"@IDMain_In"_s, u"@IdAcc_In"_s, u"@InpUnitCode_In"_s, u"@IdInpUnit_In"_s}, aaDeleteRowDocWithIdAcc);
}
