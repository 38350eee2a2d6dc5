#include "database/procedures/NonNullText.h"
#include "database/procedures/ReservedIds.h"
#include "database/procedures/RowsParameter.h"
#include "database/procedures/ScratchTable.h"
#include "database/procedures/cheques/ChequeMovements.h"
#include "database/procedures/documents/ChequeDocumentRemoval.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/procedures/documents/DocumentVoucherCleanup.h"
#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/BulkInsert.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/dates/SolarCalendar.h"
#include "platform/data/ProcedureRegistry.h"

#include <QHash>
#include <QSet>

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

// The header's running number within its kind, taken when the save
// commits.
const QString kNumberSeed = u"SELECT MAX(ID4_UnYr) FROM MainChek WHERE YearsID = :years AND ID_Input = :kind"_s;

QString numberSeries(int kind)
{
    return u"MainChek:%1"_s.arg(kind);
}

qint64 createChequeHeader(ProcedureContext &c)
{
    const int years = c.integer(u"@YearsID_In"_s);
    const int kind = c.integer(u"@ID_Input"_s);
    QVariantMap v = chequeHeaderValues(c);
    v.insert(u"years"_s, years);
    v.insert(u"number"_s, 0);
    v.insert(u"today"_s, SolarCalendar::format(SolarCalendar::today()));
    const qint64 id = c.db().insert(
        u"INSERT INTO MainChek (ID_Input, ID_Doc, DocDate, PaperNum, Id_Acc, IDTafsili, AccDesc, Explanation, "
          "CommericalType, Id_WorkUser, ProfitCent, YearsID, ID4_UnYr, Id_CreateUser, Id_EditUser, CreateDate, "
          "EditDate) VALUES (:kind, :doc, :date, :paper, :acc, :tafsili, :desc, :explan, :commercial, :workUser, "
          ":profit, :years, :number, :user, :user, :today, :today)"_s,
        v, u"id"_s);
    Database &db = c.db();
    DocumentNumbers::nextAtCommit(db, numberSeries(kind), years, kNumberSeed, {{u"kind"_s, kind}},
                                  [&db, id](int number) {
                                      db.exec(u"UPDATE MainChek SET ID4_UnYr = :number WHERE id = :id"_s,
                                              {{u"number"_s, number}, {u"id"_s, id}});
                                  });
    return id;
}

qint64 editChequeHeader(ProcedureContext &c, qint64 id)
{
    QVariantMap v = chequeHeaderValues(c);
    v.insert(u"id"_s, id);
    v.insert(u"today"_s, SolarCalendar::format(SolarCalendar::today()));
    const qint64 changed = c.db().exec(
        u"UPDATE MainChek SET ID_Input = :kind, ID_Doc = :doc, DocDate = :date, PaperNum = :paper, Id_Acc = :acc, "
          "IDTafsili = :tafsili, AccDesc = :desc, Explanation = :explan, CommericalType = :commercial, "
          "Id_WorkUser = :workUser, ProfitCent = :profit, Id_EditUser = :user, EditDate = :today WHERE id = :id"_s,
        v);
    if (changed == 0)
        return 0;
    ChequeMovements::showHeaders(c.db(), u":id"_s, {{u"id"_s, id}});
    return id;
}

// Raises the numbers of new headers in one statement a run of consecutive
// ids: ids ascending, the first taking the number first.
void numberChequeHeaders(Database &db, const QList<qint64> &ids, int first)
{
    qsizetype start = 0;
    for (qsizetype i = 1; i <= ids.size(); ++i) {
        if (i < ids.size() && ids.at(i) == ids.at(i - 1) + 1)
            continue;
        db.exec(u"UPDATE MainChek SET ID4_UnYr = :first + (id - :low) WHERE id BETWEEN :low AND :high"_s,
                {{u"first"_s, first + int(start)}, {u"low"_s, ids.at(start)}, {u"high"_s, ids.at(i - 1)}});
        start = i;
    }
}

// New headers written in bulk with the ids taken for them; their numbers
// come at commit, a block for each kind, the kinds in the order they first
// come as one header at a time would take their locks.
void createChequeHeaders(Database &db, const QList<QVariantMap> &headers, const QList<qint64> &ids)
{
    static const QStringList columns{u"id"_s,          u"ID_Input"_s,       u"ID_Doc"_s,       u"DocDate"_s,
                                     u"PaperNum"_s,    u"Id_Acc"_s,         u"IDTafsili"_s,    u"AccDesc"_s,
                                     u"Explanation"_s, u"CommericalType"_s, u"Id_WorkUser"_s, u"ProfitCent"_s,
                                     u"YearsID"_s,     u"ID4_UnYr"_s,       u"Id_CreateUser"_s, u"Id_EditUser"_s,
                                     u"CreateDate"_s,  u"EditDate"_s};
    if (headers.isEmpty())
        return;
    const QString today = SolarCalendar::format(SolarCalendar::today());
    BulkInsert insert(db, u"MainChek"_s, columns);
    QList<QPair<int, int>> series;   // kind and period, in the order they first come
    QHash<QPair<int, int>, QList<qint64>> idsOf;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        const QVariantMap &v = headers.at(i);
        insert.add({ids.at(i), v.value(u"kind"_s), v.value(u"doc"_s), v.value(u"date"_s), v.value(u"paper"_s),
                    v.value(u"acc"_s), v.value(u"tafsili"_s), v.value(u"desc"_s), v.value(u"explan"_s),
                    v.value(u"commercial"_s), v.value(u"workUser"_s), v.value(u"profit"_s), v.value(u"years"_s), 0,
                    v.value(u"user"_s), v.value(u"user"_s), today, today});
        const QPair<int, int> key{v.value(u"kind"_s).toInt(), v.value(u"years"_s).toInt()};
        if (!idsOf.contains(key))
            series << key;
        idsOf[key] << ids.at(i);
    }
    insert.flush();
    for (const QPair<int, int> &key : std::as_const(series)) {
        const QList<qint64> block = idsOf.value(key);
        DocumentNumbers::blockAtCommit(db, numberSeries(key.first), key.second, kNumberSeed, {{u"kind"_s, key.first}},
                                       int(block.size()),
                                       [&db, block](int first) { numberChequeHeaders(db, block, first); });
    }
}

// Headers edited in bulk: their values go into a table of the connection
// and one statement writes them all. Answers the ids no longer there.
QSet<qint64> editChequeHeaders(Database &db, const QHash<qint64, QVariantMap> &headers)
{
    if (headers.isEmpty())
        return {};
    ScratchTable edits(db, u"MainChekEdits"_s,
                       {u"id BIGINT"_s, u"ID_Input INTEGER"_s, u"ID_Doc BIGINT"_s, u"DocDate TEXT"_s,
                        u"PaperNum TEXT"_s, u"Id_Acc BIGINT"_s, u"IDTafsili BIGINT"_s, u"AccDesc TEXT"_s,
                        u"Explanation TEXT"_s, u"CommericalType INTEGER"_s, u"Id_WorkUser BIGINT"_s,
                        u"ProfitCent DOUBLE PRECISION"_s, u"Id_EditUser BIGINT"_s});
    QList<QVariantList> rows;
    rows.reserve(headers.size());
    for (auto h = headers.cbegin(); h != headers.cend(); ++h) {
        const QVariantMap &v = h.value();
        rows.append({h.key(), v.value(u"kind"_s), v.value(u"doc"_s), v.value(u"date"_s), v.value(u"paper"_s),
                     v.value(u"acc"_s), v.value(u"tafsili"_s), v.value(u"desc"_s), v.value(u"explan"_s),
                     v.value(u"commercial"_s), v.value(u"workUser"_s), v.value(u"profit"_s), v.value(u"user"_s)});
    }
    edits.fill(rows);
    const qint64 changed = db.exec(
        u"UPDATE MainChek SET ID_Input = e.ID_Input, ID_Doc = e.ID_Doc, DocDate = e.DocDate, PaperNum = e.PaperNum, "
          "Id_Acc = e.Id_Acc, IDTafsili = e.IDTafsili, AccDesc = e.AccDesc, Explanation = e.Explanation, "
          "CommericalType = e.CommericalType, Id_WorkUser = e.Id_WorkUser, ProfitCent = e.ProfitCent, "
          "Id_EditUser = e.Id_EditUser, EditDate = :today FROM %1 e WHERE MainChek.id = e.id"_s.arg(edits.name()),
        {{u"today"_s, SolarCalendar::format(SolarCalendar::today())}});
    ChequeMovements::showHeaders(db, u"SELECT e.id FROM %1 e"_s.arg(edits.name()), {});
    if (changed == headers.size())
        return {};
    QSet<qint64> missing;
    const DataSet gone = db.query(u"SELECT e.id FROM %1 e WHERE NOT EXISTS (SELECT 1 FROM MainChek m "
                                    "WHERE m.id = e.id)"_s.arg(edits.name()));
    for (const QVariantList &row : gone.allRows())
        missing.insert(row.at(0).toLongLong());
    return missing;
}

// Many headers in one call: @Rows is a DataSet whose fields are named as
// the one-header call's parameters without their "@"; each row is stored as
// that call stores it, one after the other. The new headers take the ids
// and the numbers within their kind that one call a header would have
// given them. Answers a column id, a row for each: 0 for a header that was
// to be edited and is no longer there.
DataSet aaCreateEditMainChekRows(ProcedureContext &c)
{
    QList<QVariantMap> created;
    QList<qsizetype> createdAt;
    QHash<qint64, QVariantMap> edited;   // a header named twice keeps its last values
    QVector<QVariantList> answer;
    RowsParameter::forEach(c, [&](ProcedureContext &row) {
        QVariantMap v = chequeHeaderValues(row);
        const qint64 id = row.int64(u"@id"_s);
        if (id <= 0) {
            v.insert(u"years"_s, row.integer(u"@YearsID_In"_s));
            createdAt << answer.size();
            created << v;
        } else {
            edited.insert(id, v);
        }
        answer.append(QVariantList{id});
    });
    const QList<qint64> ids = ReservedIds::take(c.db(), u"MainChek"_s, created.size());
    for (qsizetype i = 0; i < createdAt.size(); ++i)
        answer[createdAt.at(i)][0] = ids.at(i);
    createChequeHeaders(c.db(), created, ids);
    const QSet<qint64> missing = editChequeHeaders(c.db(), edited);
    for (QVariantList &row : answer)
        if (missing.contains(row.at(0).toLongLong()))
            row[0] = 0;
    return DataSet({u"id"_s}, answer);
}

DataSet aaCreateEditMainChek(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@id"_s);
    return DataSet::expr1(id <= 0 ? createChequeHeader(c) : editChequeHeader(c, id));
}

// Lines of cheque, cash or bank documents with their headers: the line
// @IDRow_In alone, or every line of the header @IDMain_In in line order (a
// header without lines answers once, with empty line columns). Accounts and
// detail accounts come with their names and index numbers, the line's last
// holder too.
DataSet avViewChek4Lv01(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT r.ID AS IDRow, m.id AS IDMain, r.WorkDate, r.Id_Acc AS IDAccRow, r.IDTafsili AS IDTafsiliRow, "
          "r.AccDesc AS AccDescRow, COALESCE(ra.nameacc, '') AS AccRow, COALESCE(rt.nameacc, '') AS TafsiliRow, "
          "COALESCE(ra.shakhes, 0) AS Lv01_Shakhes, COALESCE(rt.shakhes, 0) AS Lv01_ShakhesTafsili, r.ChekNumber, "
          "r.SayyadNum, r.Fee, r.Explanation AS ExpRow, r.Id_Status, m.ID_Input, '' AS Str_Status, m.ID_Doc, "
          "m.DocDate, m.PaperNum, m.Id_Acc AS IDAccMn, m.IDTafsili AS IDTafsiliMn, m.AccDesc AS AccDescMn, "
          "m.Explanation AS ExpMn, COALESCE(a.nameacc, '') AS AccMn, COALESCE(mt.nameacc, '') AS TafsiliMn, "
          "COALESCE(a.shakhes, 0) AS Mn_Shakhes, COALESCE(mt.shakhes, 0) AS Mn_ShakhesTafsili, r.Id_AccLast, "
          "r.ID_AccLastTafsili AS Id_AccLastTafsili, m.CommericalType, '' AS CommericalType_Str, "
          "COALESCE(la.nameacc, '') AS Name_AccLast, COALESCE(lt.nameacc, '') AS Name_AccLastTafsili, "
          "m.Id_CreateUser, m.Id_EditUser, m.CreateDate, m.EditDate, m.ID4_UnYr FROM MainChek m "
          "LEFT JOIN RowChekLv01 r ON r.Id_Main = m.id AND (:row = 0 OR r.ID = :row) "
          "LEFT JOIN MainAcc a ON a.id = m.Id_Acc "
          "LEFT JOIN MainTafsili mt ON mt.ID = m.IDTafsili AND m.IDTafsili > 0 "
          "LEFT JOIN MainAcc ra ON ra.id = r.Id_Acc "
          "LEFT JOIN MainTafsili rt ON rt.ID = r.IDTafsili AND r.IDTafsili > 0 "
          "LEFT JOIN MainAcc la ON la.id = r.Id_AccLast AND r.Id_AccLast > 0 "
          "LEFT JOIN MainTafsili lt ON lt.ID = r.ID_AccLastTafsili AND r.ID_AccLastTafsili > 0 "
          "WHERE (:main = 0 OR m.id = :main) AND (:row = 0 OR m.id = (SELECT y.Id_Main FROM RowChekLv01 y "
          "WHERE y.ID = :row)) ORDER BY m.id, r.ID"_s,
        {{u"row"_s, c.int64(u"@IDRow_In"_s)}, {u"main"_s, c.int64(u"@IDMain_In"_s)}});
}

// With a header id the whole document goes; with a line id only that line.
DataSet adDel1ChekLv01(ProcedureContext &c)
{
    const qint64 header = c.int64(u"@ID_MainChek"_s);
    if (header <= 0)
        return DataSet::expr1(ChequeDocumentRemoval::removeLine(c.db(), c.int64(u"@ID_RowChekLv01"_s)));
    return DataSet::expr1(ChequeDocumentRemoval::removeDocument(c.db(), header));
}

// Why the line (or with a header id, the document) may not be deleted:
// Refusal is empty when it may.
DataSet avDelRefusalChekLv01(ProcedureContext &c)
{
    const qint64 header = c.int64(u"@ID_MainChek"_s);
    const QString refusal =
        header > 0 ? ChequeDocumentRemoval::movedChequeRefusal(c.db(), u"l.Id_Main = :header"_s, {{u"header"_s, header}})
                   : ChequeDocumentRemoval::movedChequeRefusal(c.db(), u"l.ID = :line"_s, {{u"line"_s, c.int64(u"@ID_RowChekLv01"_s)}});
    return DataSet({u"Refusal"_s}, {{refusal}});
}

// The document a header id names, or the documents whose lines came from
// the source another document names (its posting sub-code and id). The
// voucher id only narrows a source to the documents posted on it.
DataSet adDel1MainRowCheck(ProcedureContext &c)
{
    const qint64 header = c.int64(u"@IDMainCheck_In"_s);
    if (header > 0)
        return DataSet::expr1(ChequeDocumentRemoval::removeDocument(c.db(), header));
    const qint64 code = c.int64(u"@InpUnitCode_In"_s);
    const qint64 source = c.int64(u"@IdInpUnit_In"_s);
    if (code <= 0 && source <= 0)
        return DataSet::expr1(0);
    return DataSet::expr1(
        ChequeDocumentRemoval::removeDocumentsOf(c.db(), int(code), source, c.int64(u"@IDMainDoc_In"_s)));
}

} // namespace

void registerChequeHeaderProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEdit_MainChek"_s,
                 {u"@id"_s, u"@ID_Doc"_s, u"@DocDate"_s, u"@PaperNum"_s, u"@Id_Acc"_s, u"@IDTafsili_In"_s,
                  u"@AccDesc"_s, u"@Explanation"_s, u"@CommericalType"_s, u"@Id_WorkUser"_s, u"@ID_Input"_s,
                  u"@ProfitCent_In"_s, u"@YearsID_In"_s, u"@IdUser"_s, u"@Id_Work"_s},
                 aaCreateEditMainChek);
    registry.add(u"AA_CreateEdit_MainChek_Rows"_s, {u"@Rows"_s}, aaCreateEditMainChekRows);
    registry.add(u"AV_ViewChek_4Lv01"_s, {u"@IDRow_In"_s, u"@IDMain_In"_s}, avViewChek4Lv01);
    registry.add(u"AD_Del1MainRowCheck"_s,
                 {u"@IDMainCheck_In"_s, u"@InpUnitCode_In"_s, u"@IdInpUnit_In"_s, u"@IDMainDoc_In"_s},
                 adDel1MainRowCheck);
    registry.add(u"AV_DelRefusal_ChekLv01"_s, {u"@ID_RowChekLv01"_s, u"@ID_MainChek"_s}, avDelRefusalChekLv01);
    registry.add(u"AD_Del1ChekLv01"_s, {u"@ID_RowChekLv01"_s, u"@ID_MainChek"_s, u"@Force2Del"_s, u"@Del_WhatPart"_s},
                 adDel1ChekLv01);
}
