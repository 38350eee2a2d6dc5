/*
 * Answers small lookup requests by procedure name: cities and states, card terminals and their
 * bank accounts, saved descriptions, and the dates, voucher numbers, barcodes and serials found in
 * stored documents. Each handler takes its arguments from the ProcedureContext by name, runs its
 * SQL on the context's database and returns a DataSet, keeping nothing between calls.
 * headerTableOf is the shared step of the document handlers: it turns a document kind into the
 * header table to read. Only auPcPos2Acc writes. registerLookupsProcedures ties the handlers to
 * their names and parameter lists, and must run before a request can find them.
 */
#include "database/procedures/lookups/LookupsProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/lookups/NextBarcode.h"
#include "database/procedures/lookups/TmpDescProcedures.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

namespace {

constexpr int kVoucherKind = 0;
// Shares MainDoc with kind 0, so its date range also spans all vouchers of the period.
constexpr int kPeriodEditorKind = 606060;
// The one operation code agGetMinMaxSerial answers with a range; another code gets two empty
// texts.
constexpr int kSerialRangeWork = 827351;

const QString kEmpty;

// Cheque, cash and bank kinds keep their headers in MainChek.
bool isChequeOrCashKind(int kind)
{
    // Both ends of the ranges belong: 20, 39 and 1153 are in, while 19, 40 and 1103 are not and
    // fall to MainWorkOnStuff in headerTableOf.
    return kind == 2 || kind == 3 || (kind >= 20 && kind <= 39) || kind == 1101 || kind == 1102
           || (kind >= 1151 && kind <= 1153) || kind == 1111 || kind == 1112;
}

// Gives one of four fixed table names, never text from the caller, which is what lets callers
// place it in SQL, where a table name cannot be bound. A kind that no test claims, an unknown
// number included, ends at MainWorkOnStuff. The tests do not overlap, so their order does not
// change the result; a new kind must keep it so.
QString headerTableOf(int kind)
{
    if (kind == kVoucherKind || kind == kPeriodEditorKind)
        return QStringLiteral("MainDoc");
    // Productions (a receipt without a bill is stored as one) and
    // separations keep their voucher in their own header.
    if (kind == 67002 || kind == 67006 || kind == 67022 || kind == 67023)
        return QStringLiteral("MainMadeStuff");
    return isChequeOrCashKind(kind) ? QStringLiteral("MainChek") : QStringLiteral("MainWorkOnStuff");
}

// Filters combine with AND, and 0 or an empty text switches one off: with state 5 and the rest
// blank, only StateID = 5 narrows the list. Texts match whole, not in part.
DataSet avCity(ProcedureContext &c)
{
    // The texts go through nonNullText because a NULL would make both :code = '' and CityCode =
    // :code unknown, and the query would then return no rows instead of all.
    return c.db().query(
        QStringLiteral("SELECT ID, CityCode, CityName, StateID, PrefixTel FROM City "
                       "WHERE (:id = 0 OR ID = :id) AND (:code = '' OR CityCode = :code) "
                       "AND (:name = '' OR CityName = :name) AND (:state = 0 OR StateID = :state) ORDER BY ID"),
        {{QStringLiteral("id"), c.int64(QStringLiteral("@ID_In"))},
         {QStringLiteral("code"), nonNullText(c.text(QStringLiteral("@CityCode_In")).trimmed())},
         {QStringLiteral("name"), nonNullText(c.text(QStringLiteral("@CityName_In")).trimmed())},
         {QStringLiteral("state"), c.int64(QStringLiteral("@StateID_In"))}});
}

// Works as avCity does, but the code is a number here, so 0 and not an empty text leaves it out.
DataSet avState(ProcedureContext &c)
{
    return c.db().query(
        QStringLiteral("SELECT Id AS ID, StateCode, StateName FROM State "
                       "WHERE (:id = 0 OR Id = :id) AND (:code = 0 OR StateCode = :code) "
                       "AND (:name = '' OR StateName = :name) ORDER BY Id"),
        {{QStringLiteral("id"), c.int64(QStringLiteral("@Id_In"))},
         {QStringLiteral("code"), c.int64(QStringLiteral("@StateCode_In"))},
         {QStringLiteral("name"), nonNullText(c.text(QStringLiteral("@StateName_In")).trimmed())}});
}

// "0" is the empty name older callers pass.
DataSet acavPcPosType(ProcedureContext &c)
{
    QString name = c.text(QStringLiteral("@PosName_In")).trimmed();
    if (name == QLatin1String("0"))
        name.clear();
    // The name may just have been cleared, so nonNullText is applied here, at the binding, and not
    // where the text is read.
    return c.db().query(QStringLiteral("SELECT ID, PosName FROM PcPosType WHERE (:id = 0 OR ID = :id) "
                                       "AND (:name = '' OR PosName = :name) ORDER BY ID"),
                        {{QStringLiteral("id"), c.int64(QStringLiteral("@Id_In"))}, {QStringLiteral("name"), nonNullText(name)}});
}

// The card-terminal binding of bank account @IdAcc_In (one row when a
// terminal is bound to it); 0 lists every bank account among the automatic
// accounts with its binding columns, empty where none is bound.
DataSet acavPcPos2Acc(ProcedureContext &c)
{
    const qint64 account = c.int64(QStringLiteral("@IdAcc_In"));
    if (account != 0)
        return c.db().query(QStringLiteral("SELECT p.Id_Acc, COALESCE(a.shakhes, 0) AS AccShakhes, "
                                           "COALESCE(a.nameacc, '') AS AccNameAcc, p.IDPosType, p.PosTypeName, "
                                           "p.PosIP, p.PosPort FROM PcPos2Acc p LEFT JOIN MainAcc a ON a.id = p.Id_Acc "
                                           "WHERE p.Id_Acc = :acc"),
                            {{QStringLiteral("acc"), account}});
    // Starts from AccAuto, not from the bindings, so an account with no terminal still gets a row.
    // DISTINCT keeps an account listed under several of the units 1151 to 1153 to one row. A bound
    // account outside those units is missing here, though asking for it by id finds it.
    return c.db().query(QStringLiteral("SELECT b.Id_Acc, COALESCE(a.shakhes, 0) AS AccShakhes, "
                                       "COALESCE(a.nameacc, '') AS AccNameAcc, COALESCE(p.IDPosType, 0) AS IDPosType, "
                                       "COALESCE(p.PosTypeName, '') AS PosTypeName, COALESCE(p.PosIP, '') AS PosIP, "
                                       "COALESCE(p.PosPort, 0) AS PosPort "
                                       "FROM (SELECT DISTINCT Id_Acc FROM AccAuto WHERE Id_Acc > 0 "
                                       "AND Id_Unit BETWEEN 1151 AND 1153) b "
                                       "LEFT JOIN MainAcc a ON a.id = b.Id_Acc LEFT JOIN PcPos2Acc p ON p.Id_Acc = b.Id_Acc "
                                       "ORDER BY b.Id_Acc"),
                        {});
}

// Writes the card-terminal binding of bank account @IdAcc_In as the settings
// form edited it; one row per account, replaced whole.
DataSet auPcPos2Acc(ProcedureContext &c)
{
    const qint64 account = c.int64(QStringLiteral("@IdAcc_In"));
    // Both refusals come before the write, so a refused call leaves the stored binding as it was.
    if (account <= 0)
        throw DbError(QStringLiteral("A card-terminal binding without a bank account was refused"));
    const QString name = c.text(QStringLiteral("@PosTypeName_In")).trimmed();
    const QString address = c.text(QStringLiteral("@PosIP_In")).trimmed();
    constexpr int kLongestText = 50;
    // Lengths are taken after trimming, in QString's UTF-16 units: 50 passes, 51 is refused.
    if (name.size() > kLongestText || address.size() > kLongestText)
        throw DbError(QStringLiteral("A card-terminal name or address longer than 50 characters was refused"));
    Database &db = c.db();
    // Id_Acc is the conflict key, so a first binding and a later change go through the same
    // statement. A column added to the list needs a value under the same name in the map below.
    db.exec(db.dialect().upsert(QStringLiteral("PcPos2Acc"),
                                {QStringLiteral("Id_Acc"), QStringLiteral("IDPosType"), QStringLiteral("PosTypeName"),
                                 QStringLiteral("PosIP"), QStringLiteral("PosPort")},
                                {QStringLiteral("Id_Acc")}),
            {{QStringLiteral("Id_Acc"), account},
             {QStringLiteral("IDPosType"), c.int64(QStringLiteral("@IDPosType_In"))},
             {QStringLiteral("PosTypeName"), nonNullText(name)},
             {QStringLiteral("PosIP"), nonNullText(address)},
             {QStringLiteral("PosPort"), c.int64(QStringLiteral("@PosPort_In"))}});
    return DataSet::expr1(account);
}

// The family is required and has no value meaning any; only Decisive is left out by 0.
DataSet avTmpDesc(ProcedureContext &c)
{
    return c.db().query(QStringLiteral("SELECT id, name, InpUnit_Code, Decisive FROM TmpDesc "
                                       "WHERE InpUnit_Code = :family AND (:decisive = 0 OR Decisive = :decisive) "
                                       "ORDER BY name"),
                        {{QStringLiteral("family"), c.int64(QStringLiteral("@InpUnitCode_In"))},
                         {QStringLiteral("decisive"), c.int64(QStringLiteral("@Decisive_In"))}});
}

// First (1) or last (2) document date of a kind in a fiscal period; an empty
// text when the period has no such document.
DataSet agGetMinMaxDocDate(ProcedureContext &c)
{
    const int kind = c.integer(QStringLiteral("@InpUnit_Doc"));
    const int work = c.integer(QStringLiteral("@ID_Work"));
    const QString table = headerTableOf(kind);
    // The table is checked first because the query would fail on a database without it; the caller
    // gets the same empty text as for a period without documents.
    if ((work != 1 && work != 2) || !c.db().tableExists(table))
        return DataSet::expr1(kEmpty);
    // MainDoc is read without a kind filter; the other header tables hold several kinds, told
    // apart by ID_Input.
    const bool byKind = table != QLatin1String("MainDoc");
    const QString sql = QStringLiteral("SELECT %1(DocDate) FROM %2 WHERE YearsID = :years%3")
                            .arg(work == 1 ? QStringLiteral("MIN") : QStringLiteral("MAX"), table,
                                 byKind ? QStringLiteral(" AND ID_Input = :kind") : QString());
    QVariantMap params{{QStringLiteral("years"), c.int64(QStringLiteral("@YearsID_In"))}};
    // Bound only when the statement contains :kind, so parameters and placeholders stay matched.
    if (byKind)
        params.insert(QStringLiteral("kind"), kind);
    // MIN or MAX over no rows is NULL, which toString turns into an empty text.
    return DataSet::expr1(c.db().scalar(sql, params).toString());
}

// The final number of the voucher of a document (of the voucher itself for kind 0).
DataSet agGetDecisiveNum(ProcedureContext &c)
{
    const int kind = c.integer(QStringLiteral("@InpUnitCode_In"));
    const QString header = headerTableOf(kind);
    if (!c.db().tableExists(QStringLiteral("MainDoc")) || !c.db().tableExists(header))
        return DataSet::expr1(0);
    // For kind 0 the id given is already the voucher's. For another kind, say 6, it is the id of a
    // MainWorkOnStuff row, whose ID_Doc leads to the voucher.
    const QString voucher = header == QLatin1String("MainDoc")
                                ? QStringLiteral(":id")
                                : QStringLiteral("(SELECT ID_Doc FROM %1 WHERE id = :id)").arg(header);
    const QVariant number = c.db().scalar(
        QStringLiteral("SELECT DecisiveNum FROM MainDoc WHERE id = %1").arg(voucher),
        {{QStringLiteral("id"), c.int64(QStringLiteral("@IdMain_4Work"))}});
    // No document, or one without a voucher, finds no number, and the null value reads as 0, the
    // same answer as for a missing table.
    return DataSet::expr1(number.toLongLong());
}

// Collects the barcodes in use and leaves the choice of the next one to NextBarcode::after.
// Without a DetailStuff table the list stays empty and a barcode is still asked for.
DataSet agGetMaxPlusBarcode(ProcedureContext &c)
{
    QStringList inUse;
    if (c.db().tableExists(QStringLiteral("DetailStuff"))) {
        const DataSet barcodes = c.db().query(QStringLiteral("SELECT Barcode FROM DetailStuff"));
        // One cell may hold several barcodes split by a slash: "120/135" adds 120 and 135. Empty
        // parts, as in "120/", are dropped.
        for (const QVariantList &row : barcodes.allRows())
            inUse << row.at(0).toString().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    }
    return DataSet::expr1(NextBarcode::after(inUse, c.integer(QStringLiteral("@Length_BasicBarCode")),
                                             c.text(QStringLiteral("@IDUnit_CoDB")).trimmed()));
}

DataSet agGetMinMaxSerial(ProcedureContext &c)
{
    DataSet answer({QStringLiteral("Expr1"), QStringLiteral("Expr2")});
    const bool tables = c.db().tableExists(QStringLiteral("RowWorkOnStuff"))
                        && c.db().tableExists(QStringLiteral("MainWorkOnStuff"));
    // The answer keeps its two columns and one row even when refused, so callers can read Expr1
    // and Expr2 without checking the row count.
    if (c.integer(QStringLiteral("@ID_Work")) != kSerialRangeWork || !tables) {
        answer.appendRow({kEmpty, kEmpty});
        return answer;
    }
    // Rows without a serial are left out, since an empty text would otherwise come back as the
    // lowest.
    const DataSet range = c.db().query(
        QStringLiteral("SELECT MIN(r.Serial), MAX(r.Serial) FROM RowWorkOnStuff r "
                       "JOIN MainWorkOnStuff m ON m.id = r.Id_Main "
                       "WHERE m.YearsID = :years AND r.Serial <> ''"),
        {{QStringLiteral("years"), c.int64(QStringLiteral("@YearsID_In"))}});
    // value() gives an empty default where at() would assert on a missing row or column; a period
    // without serials yields NULLs, which become empty texts.
    const QVariantList row = range.allRows().value(0);
    answer.appendRow({row.value(0).toString(), row.value(1).toString()});
    return answer;
}

QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace

// The names listed for each procedure are the ones its handler reads from the context, so a
// parameter renamed or added in one place must change in the other.
void registerLookupsProcedures(ProcedureRegistry &registry)
{
    registerTmpDescProcedures(registry);
    registry.add(QStringLiteral("AV_State"), names({"@Id_In", "@StateCode_In", "@StateName_In"}), avState);
    registry.add(QStringLiteral("AV_City"), names({"@ID_In", "@CityCode_In", "@CityName_In", "@StateID_In"}), avCity);
    registry.add(QStringLiteral("ACAv_PcPosType"), names({"@Id_In", "@PosName_In"}), acavPcPosType);
    registry.add(QStringLiteral("ACAv_PcPos2Acc"), names({"@IdAcc_In"}), acavPcPos2Acc);
    registry.add(QStringLiteral("AU_PcPos2Acc"),
                 names({"@IdAcc_In", "@IDPosType_In", "@PosTypeName_In", "@PosIP_In", "@PosPort_In"}), auPcPos2Acc);
    registry.add(QStringLiteral("AV_TmpDesc"), names({"@InpUnitCode_In", "@Decisive_In"}), avTmpDesc);
    registry.add(QStringLiteral("AG_GetMinMax_DocDate"), names({"@InpUnit_Doc", "@YearsID_In", "@ID_Work"}),
                 agGetMinMaxDocDate);
    registry.add(QStringLiteral("AG_GetDecisiveNum_4MainDoc"), names({"@IdMain_4Work", "@InpUnitCode_In"}),
                 agGetDecisiveNum);
    registry.add(QStringLiteral("AG_GetMaxPlus_BarCodeStuff"), names({"@Length_BasicBarCode", "@IDUnit_CoDB"}),
                 agGetMaxPlusBarcode);
    registry.add(QStringLiteral("AG_GetMinMax_SerialStuff"), names({"@YearsID_In", "@ID_Work"}), agGetMinMaxSerial);
}
