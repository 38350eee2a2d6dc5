#include "database/procedures/NonNullText.h"
#include "database/procedures/documents/DocumentNumbers.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/procedures/documents/ChequeDocumentRemoval.h"
#include "database/procedures/documents/DocumentVoucherCleanup.h"
#include "database/procedures/invoices/InvoicePayable.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/dates/SolarCalendar.h"
#include "platform/data/ProcedureRegistry.h"

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Kind { Text, Whole, Real };

struct Column
{
    const char *param;
    const char *column;
    Kind kind;
};

// The header columns the writer stores, with the parameter that fills each.
const std::vector<Column> &headerColumns()
{
    static const std::vector<Column> columns{
        {"@DocDate_In", "DocDate", Kind::Text},
        {"@PaperNum_In", "PaperNum", Kind::Text},
        {"@IdReference_In", "IdReference", Kind::Whole},
        {"@OrderUse_In", "OrderUse", Kind::Whole},
        {"@IDTafsili_In", "IDTafsili", Kind::Whole},
        {"@IdAcc_In", "Id_Acc", Kind::Whole},
        {"@AccDesc_In", "AccDesc", Kind::Text},
        {"@IdAcc02_In", "Id_Acc02", Kind::Whole},
        {"@AccDesc02_In", "AccDesc02", Kind::Text},
        {"@WorkDate_In", "WorkDate", Kind::Text},
        {"@WorkDate02_In", "WorkDate02", Kind::Text},
        {"@IDDoc_In", "ID_Doc", Kind::Whole},
        {"@Discount01_In", "Discount01", Kind::Whole},
        {"@Discount02_In", "Discount02", Kind::Real},
        {"@Tax01_In", "Tax01", Kind::Whole},
        {"@Tax02_In", "Tax02", Kind::Real},
        {"@Explanation_In", "Explanation", Kind::Text},
        {"@CarNumber_In", "CarNumber", Kind::Text},
        {"@Transferee_In", "Transferee", Kind::Text},
        {"@IDSaller_In", "IDSaller", Kind::Whole},
        {"@ID4Distribution_In", "ID4Distribution", Kind::Whole},
        {"@ID4DriverCar_In", "ID4DriverCar", Kind::Whole},
        {"@DriverCarName_In", "DriverCarName", Kind::Text},
        {"@IDInput_In", "ID_Input", Kind::Whole},
        {"@Ts4Print_In", "Ts4Print", Kind::Whole},
        {"@IdStatus_In", "Id_Status", Kind::Whole},
        {"@DestinationCityID_In", "DestinationCityID", Kind::Whole},
        {"@DestinationName_In", "DestinationName", Kind::Text},
        {"@DestinationTel_In", "DestinationTel", Kind::Text},
        {"@DestinationEcoCode_In", "DestinationEcoCode", Kind::Text},
        {"@DestinationPostcode_In", "DestinationPostcode", Kind::Text},
        {"@DestinationMelicode_In", "DestinationMelicode", Kind::Text},
        {"@DestinationAddress_In", "DestinationAddress", Kind::Text},
        {"@PaymentTypeBuy_In", "PaymentTypeBuy", Kind::Whole},
        {"@PaymentTypeSale_In", "PaymentTypeSale", Kind::Whole},
        {"@ItemLang_In", "ItemLang", Kind::Whole},
        {"@IdCostCentral_In", "IdCostCentral", Kind::Whole},
        {"@IdProjectCentral_In", "IdProjectCentral", Kind::Whole},
        {"@IDTafsiliSaller_In", "IDTafsiliSaller", Kind::Whole},
        {"@IDTafsiliDistribution_In", "IDTafsiliDistribution", Kind::Whole},
        {"@IDTafsiliDriverCar_In", "IDTafsiliDriverCar", Kind::Whole},
        {"@FlyType_In", "FlyType", Kind::Whole},
    };
    return columns;
}

QVariant valueOf(ProcedureContext &c, const Column &col)
{
    switch (col.kind) {
    case Kind::Text:
        return nonNullText(c.text(QString::fromUtf8(col.param)));
    case Kind::Real:
        return c.real(QString::fromUtf8(col.param));
    case Kind::Whole:
        break;
    }
    return c.int64(QString::fromUtf8(col.param));
}

// Due dates left empty read as "no date".
QVariantMap headerValues(ProcedureContext &c)
{
    QVariantMap v;
    for (const Column &col : headerColumns())
        v.insert(QString::fromUtf8(col.column), valueOf(c, col));
    for (const char *date : {"WorkDate", "WorkDate02"})
        if (v.value(QString::fromUtf8(date)).toString().trimmed().isEmpty())
            v.insert(QString::fromUtf8(date), u"1300/01/01"_s);
    v.insert(u"user"_s, c.int64(u"@Id_WorkUser"_s));
    v.insert(u"years"_s, c.integer(u"@YearsID_In"_s));
    return v;
}

QStringList columnNames()
{
    QStringList names;
    for (const Column &col : headerColumns())
        names << QString::fromUtf8(col.column);
    return names;
}

// A number a document brings with it (an imported invoice's) is its own;
// one the kind already holds in the period is refused.
void refuseTakenNumber(ProcedureContext &c, qint64 number, int kind, int years)
{
    const DataSet taken = c.db().query(u"SELECT id FROM MainWorkOnStuff WHERE Id_WokInput = :number AND "
                                         "ID_Input = :kind AND YearsID = :years"_s,
                                       {{u"number"_s, number}, {u"kind"_s, kind}, {u"years"_s, years}});
    if (!taken.IsEmpty())
        throw DbError(u"شماره فاکتور %1 پیش از این ثبت شده است"_s.arg(number));
}

// A new header gets the next number of its kind unless it brings its own; a
// paper number left empty becomes that number, so the form can show what the
// database gave. The next number is taken when the save commits: until then
// the header holds 0.
qint64 createHeader(ProcedureContext &c)
{
    QVariantMap v = headerValues(c);
    const int kind = v.value(u"ID_Input"_s).toInt();
    const int years = v.value(u"years"_s).toInt();
    const qint64 own = c.int64(u"@IdWokInput_In"_s);
    if (own > 0)
        refuseTakenNumber(c, own, kind, years);
    v.insert(u"number"_s, qMax<qint64>(own, 0));
    v.insert(u"decisive"_s, c.int64(u"@DecisiveNum_In"_s));
    v.insert(u"today"_s, SolarCalendar::format(SolarCalendar::today()));
    const QStringList names = columnNames();
    QStringList values;
    for (const QString &n : names)
        values << QLatin1Char(':') + n;
    const qint64 id = c.db().insert(u"INSERT INTO MainWorkOnStuff (%1, Id_WokInput, DecisiveNum, YearsID, "
                                      "Id_CreateUser, Id_EditUser, CreateDate, EditDate) VALUES (%2, :number, "
                                      ":decisive, :years, :user, :user, :today, :today)"_s
                                        .arg(names.join(u", "_s), values.join(u", "_s)),
                                    v, u"id"_s);
    if (own > 0)
        return id;
    Database &db = c.db();
    DocumentNumbers::nextAtCommit(
        db, u"MainWorkOnStuff:%1"_s.arg(kind), years,
        u"SELECT MAX(Id_WokInput) FROM MainWorkOnStuff WHERE YearsID = :years AND ID_Input = :kind"_s,
        {{u"kind"_s, kind}}, [&db, id](int number) {
            db.exec(u"UPDATE MainWorkOnStuff SET Id_WokInput = :number, PaperNum = CASE WHEN TRIM(PaperNum) = '' "
                      "THEN :paper ELSE PaperNum END WHERE id = :id"_s,
                    {{u"number"_s, number}, {u"paper"_s, QString::number(number)}, {u"id"_s, id}});
        });
    return id;
}

// An edit keeps the number within the kind; an empty paper number keeps the
// stored one, and so does every column whose value the caller left out (the
// header writer of the lists binds no payment types).
qint64 editHeader(ProcedureContext &c, qint64 id)
{
    QVariantMap v = headerValues(c);
    v.insert(u"id"_s, id);
    QStringList sets;
    for (const Column &col : headerColumns()) {
        const QString n = QString::fromUtf8(col.column);
        if (n != QLatin1String("PaperNum") && c.given(QString::fromUtf8(col.param)))
            sets << n + u" = :"_s + n;
    }
    sets << u"PaperNum = CASE WHEN :PaperNum = '' THEN PaperNum ELSE :PaperNum END"_s;
    v.insert(u"today"_s, SolarCalendar::format(SolarCalendar::today()));
    const qint64 changed = c.db().exec(
        u"UPDATE MainWorkOnStuff SET %1, Id_EditUser = :user, EditDate = :today WHERE id = :id"_s.arg(sets.join(u", "_s)),
        v);
    return changed > 0 ? id : 0;
}

// The tax list's cancelling invoice of sale invoice `source`: a header of
// kind 666 dated as asked, numbered in its own series, for the same
// counterparty, referring to the invoice; the invoice is marked cancelled.
qint64 createCancelling(ProcedureContext &c, qint64 source)
{
    Database &db = c.db();
    const DataSet head = db.query(u"SELECT Id_Acc, IDTafsili, AccDesc, YearsID FROM MainWorkOnStuff WHERE id = :id"_s,
                                  {{u"id"_s, source}});
    if (head.IsEmpty())
        return 0;
    const int years = c.integer(u"@YearsID_In"_s);
    const qint64 user = c.int64(u"@Id_WorkUser"_s);
    const qint64 id = db.insert(
        u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, IdReference, Id_Acc, IDTafsili, AccDesc, YearsID, "
          "Id_CreateUser, Id_EditUser) VALUES (666, :date, :source, :acc, :tafsili, :desc, :years, :user, :user)"_s,
        {{u"date"_s, nonNullText(c.text(u"@DocDate_In"_s))},
         {u"source"_s, source},
         {u"acc"_s, head.value(u"Id_Acc"_s)},
         {u"tafsili"_s, head.value(u"IDTafsili"_s)},
         {u"desc"_s, nonNullText(head.value(u"AccDesc"_s).toString())},
         {u"years"_s, years},
         {u"user"_s, user}},
        u"id"_s);
    db.exec(u"UPDATE MainWorkOnStuff SET TaxReferenceStatus = 666 WHERE id = :id"_s, {{u"id"_s, source}});
    DocumentNumbers::nextAtCommit(
        db, u"MainWorkOnStuff:666"_s, years,
        u"SELECT MAX(Id_WokInput) FROM MainWorkOnStuff WHERE YearsID = :years AND ID_Input = 666"_s, {},
        [&db, id](int number) {
            db.exec(u"UPDATE MainWorkOnStuff SET Id_WokInput = :number, PaperNum = :paper WHERE id = :id"_s,
                    {{u"number"_s, number}, {u"paper"_s, QString::number(number)}, {u"id"_s, id}});
        });
    return id;
}

// A correction sent to the tax system: the invoice refuses further sends.
qint64 markCorrected(ProcedureContext &c, qint64 id)
{
    return c.db().exec(u"UPDATE MainWorkOnStuff SET TaxReferenceStatus = 6661 WHERE id = :id"_s, {{u"id"_s, id}}) > 0
               ? id
               : 0;
}

// Operation codes: 1 create or edit by the id (the engine sends 1 for both),
// 2 edit, 8888 a header of the spreadsheet import (created like 1), 666666 the
// cancelling invoice of the id, 6666661 the correction record of the id.
DataSet aaCreateEditMainWorkOnStuff(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@ID_In"_s);
    switch (c.integer(u"@Id_Work"_s)) {
    case 666666:
        return DataSet::expr1(createCancelling(c, id));
    case 6666661:
        return DataSet::expr1(markCorrected(c, id));
    case 2:
        return DataSet::expr1(id <= 0 ? 0 : editHeader(c, id));
    default:
        break;
    }
    return DataSet::expr1(id <= 0 ? createHeader(c) : editHeader(c, id));
}

// The seller, driver and distributor are accounts; their names come from the
// chart. A driver name typed on the document wins over the account's. Cost
// centres and projects have no table of names yet, so those names read empty.
// The header with its counterparties' names and index numbers. The row
// totals are the invoice area's arithmetic and come with it.
DataSet avMainWorkOnStuff(ProcedureContext &c)
{
    const DataSet header = c.db().query(
        u"SELECT w.id AS IdMain, w.ID_Input, w.Id_WokInput, w.ID4_UnYr, w.DecisiveNum, w.DocDate, w.PaperNum, "
          "w.IdReference, w.OrderUse, w.Id_Acc, COALESCE(a.shakhes, 0) AS shakhesAcc, w.IDTafsili, "
          "COALESCE(t.shakhes, 0) AS shakhesTafsili, COALESCE(t.nameacc, '') AS NameTafsili, "
          "COALESCE(a.nameacc, '') AS NameAcc, w.AccDesc, w.WorkDate, w.WorkDate02, w.ID_Doc, "
          "w.Discount01 AS Mn_Discount01, w.Discount02 AS Mn_Discount02, w.Tax01 AS Mn_Tax01, "
          "w.Tax02 AS Mn_Tax02, w.Explanation AS Mn_Explanation, w.CarNumber, w.Transferee, w.IDSaller, "
          "w.ID4Distribution, w.ID4DriverCar, w.IDTafsiliSaller, w.IDTafsiliDistribution, w.IDTafsiliDriverCar, "
          "COALESCE(s.nameacc, '') AS NameSaller, COALESCE(d.nameacc, '') AS NameDistribution, "
          "CASE WHEN w.DriverCarName <> '' THEN w.DriverCarName ELSE COALESCE(v.nameacc, '') END AS NameDriverCar, "
          "COALESCE(ts.nameacc, '') AS NameTafsiliSaller, COALESCE(td.nameacc, '') AS NameTafsiliDistribution, "
          "COALESCE(tv.nameacc, '') AS NameTafsiliDriverCar, w.IdCostCentral, w.IdProjectCentral, "
          "COALESCE(cc.nameacc, '') AS NameCostCentral, COALESCE(pc.nameacc, '') AS NameProjectCentral, "
          "w.Id_CreateUser, w.Id_EditUser, COALESCE(uc.UserName, '') AS UNameCreateUser, "
          "COALESCE(ue.UserName, '') AS UNameEditUser, w.CreateDate, w.EditDate, w.Ts4Print, w.Id_Status, "
          "w.Id_Acc02, COALESCE(a2.shakhes, 0) AS shakhesAcc02, COALESCE(a2.nameacc, '') AS NameAcc02, "
          "w.AccDesc02, w.DestinationCityID, COALESCE(ct.CityName, '') AS DestinationCityName, w.DestinationName, "
          "w.DestinationTel, w.DestinationEcoCode, w.DestinationPostcode, w.DestinationMelicode, "
          "w.DestinationAddress, w.PaymentTypeBuy, w.PaymentTypeSale, w.TaxReferenceNumber, w.TaxID, "
          "w.DriverCarName, w.FlyType "
          "FROM MainWorkOnStuff w "
          "LEFT JOIN MainAcc a ON a.id = w.Id_Acc AND w.Id_Acc > 0 "
          "LEFT JOIN MainAcc a2 ON a2.id = w.Id_Acc02 AND w.Id_Acc02 > 0 "
          "LEFT JOIN MainAcc s ON s.id = w.IDSaller AND w.IDSaller > 0 "
          "LEFT JOIN MainAcc d ON d.id = w.ID4Distribution AND w.ID4Distribution > 0 "
          "LEFT JOIN MainAcc v ON v.id = w.ID4DriverCar AND w.ID4DriverCar > 0 "
          "LEFT JOIN MainTafsili t ON t.ID = w.IDTafsili AND w.IDTafsili > 0 "
          "LEFT JOIN MainTafsili ts ON ts.ID = w.IDTafsiliSaller AND w.IDTafsiliSaller > 0 "
          "LEFT JOIN MainTafsili td ON td.ID = w.IDTafsiliDistribution AND w.IDTafsiliDistribution > 0 "
          "LEFT JOIN MainTafsili tv ON tv.ID = w.IDTafsiliDriverCar AND w.IDTafsiliDriverCar > 0 "
          "LEFT JOIN MainWorkCentral cc ON cc.ID = w.IdCostCentral AND w.IdCostCentral > 0 "
          "LEFT JOIN MainWorkCentral pc ON pc.ID = w.IdProjectCentral AND w.IdProjectCentral > 0 "
          "LEFT JOIN TableK uc ON uc.ID = w.Id_CreateUser AND w.Id_CreateUser > 0 "
          "LEFT JOIN TableK ue ON ue.ID = w.Id_EditUser AND w.Id_EditUser > 0 "
          "LEFT JOIN City ct ON ct.ID = w.DestinationCityID AND w.DestinationCityID > 0 "
          "WHERE w.id = :id"_s,
        {{u"id"_s, c.int64(u"@IdMain_In"_s)}});
    // The amount payable, which a settlement of pre-invoices takes.
    DataSet out(header.fieldNames() << u"FeePure"_s);
    for (QVariantList row : header.allRows()) {
        row << InvoicePayable::ofHeader(c.db(), row.at(0).toLongLong());
        out.appendRow(row);
    }
    return out;
}

DataSet aaDel1WorkOnStuff(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@ID_MainSale"_s);
    const DataSet head = c.db().query(u"SELECT ID_Doc, ID_Input FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, id}});
    if (head.IsEmpty())
        return DataSet::expr1(0);
    // Its settlement, group payment and installment plan go with it; a
    // cheque of theirs that operations moved refuses the whole delete.
    ChequeDocumentRemoval::removeDocumentsOf(c.db(), head.value(u"ID_Input"_s).toInt(), id);
    DocumentVoucherCleanup::removeHeaderPostings(c.db(), head.value(u"ID_Doc"_s).toLongLong(),
                                           head.value(u"ID_Input"_s).toInt(), id);
    for (const char *table : {"RowWorkOnStuff", "Detail01WorkStuff", "Detail02WorkStuff"})
        c.db().exec(u"DELETE FROM %1 WHERE Id_Main = :id"_s.arg(QString::fromUtf8(table)), {{u"id"_s, id}});
    c.db().exec(u"DELETE FROM MainWorkOnStuff WHERE id = :id"_s, {{u"id"_s, id}});
    return DataSet::expr1(1);
}

QStringList writerParameters()
{
    QStringList params{u"@ID_In"_s, u"@IdWokInput_In"_s, u"@DecisiveNum_In"_s};
    for (const Column &col : headerColumns())
        params << QString::fromUtf8(col.param);
    params << u"@YearsID_In"_s << u"@Id_WorkUser"_s << u"@Id_Work"_s << u"@ID4Cous"_s;
    return params;
}

} // namespace

void registerWorkStuffHeaderProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEdit_MainWork_OnStuff"_s, writerParameters(), aaCreateEditMainWorkOnStuff);
    registry.add(u"AV_MainWorkOnStuff"_s, {u"@IdMain_In"_s}, avMainWorkOnStuff);
    registry.add(u"AA_Del1WorkOnStuff"_s, {u"@ID_MainSale"_s, u"@Force2Del"_s, u"@Del_WhatPart"_s}, aaDel1WorkOnStuff);
}
