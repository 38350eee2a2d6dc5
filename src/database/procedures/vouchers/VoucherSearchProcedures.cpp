#include "database/procedures/NonNullText.h"
#include "database/procedures/vouchers/VoucherProcedureAreas.h"
#include "database/vocabulary/DocumentKinds.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/TrigramSearch.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each row of a voucher with its account, detail account, cost centre,
// project and the voucher's header; the source kind's title is added.
const QString kRowColumns =
    u"SELECT d.id AS Id_MnDoc, r.id AS RowID, d.DecisiveNum, d.DocDate, COALESCE(a.nameacc, '') AS NameAcc, "
    "COALESCE(t.nameacc, '') AS NameTafsili, r.RowDesc, r.RialBed, r.RialBes, "
    "COALESCE(c.CodeAcc, 0) AS CodeCostCentral, COALESCE(c.nameacc, '') AS NameCostCentral, "
    "COALESCE(p.CodeAcc, 0) AS CodeProjectCentral, COALESCE(p.nameacc, '') AS NameProjectCentral, "
    "d.SolarDateCreate AS SolarCreate, d.SolarDateEdit AS SolarEdit, d.Explanation, "
    "COALESCE(a.nameacc, '') AS AccRoot, COALESCE(u.UserName, '') AS Nm_CreateUser, r.Id_Acc, r.IdCostCentral, "
    "r.IdProjectCentral, r.InpUnit_Code, r.Id_InpUnit, r.IDTafsili "
    "FROM RowDoc r JOIN MainDoc d ON d.id = r.Id_Main LEFT JOIN MainAcc a ON a.id = r.Id_Acc "
    "LEFT JOIN MainTafsili t ON t.ID = r.IDTafsili LEFT JOIN MainWorkCentral c ON c.ID = r.IdCostCentral "
    "LEFT JOIN MainWorkCentral p ON p.ID = r.IdProjectCentral LEFT JOIN TableK u ON u.ID = d.Id_CreateUser "_s;

// The account's path from its general ledger account down, " / " between.
QString accountPath(Database &db, qint64 accountId, QHash<qint64, QString> &known)
{
    if (accountId <= 0)
        return {};
    if (const auto it = known.constFind(accountId); it != known.constEnd())
        return *it;
    QStringList names;
    qint64 id = accountId;
    for (int depth = 0; id > 0 && depth < 6; ++depth) {
        const DataSet one = db.query(u"SELECT ID_Up, nameacc FROM MainAcc WHERE id = :id"_s, {{u"id"_s, id}});
        if (one.allRows().isEmpty())
            break;
        names.prepend(one.allRows().first().value(1).toString());
        id = one.allRows().first().value(0).toLongLong();
    }
    const QString path = names.join(u" / "_s);
    known.insert(accountId, path);
    return path;
}

// Adds the source kind's title and the account path to every row.
DataSet withTitles(Database &db, const DataSet &rows)
{
    QStringList columns = rows.fieldNames();
    const int kindAt = rows.fieldIndex(u"InpUnit_Code"_s);
    const int accAt = rows.fieldIndex(u"Id_Acc"_s);
    const int rootAt = rows.fieldIndex(u"AccRoot"_s);
    columns << u"StrInpUnit_Code"_s;
    DataSet out(columns);
    QHash<qint64, QString> paths;
    for (QVariantList row : rows.allRows()) {
        const int kind = row.value(kindAt).toInt();
        row[rootAt] = accountPath(db, row.value(accAt).toLongLong(), paths);
        row << (kind > 0 ? DocumentKinds::voucherTitleOf(kind) : QString());
        out.appendRow(row);
    }
    return out;
}

// Voucher rows of the period by id, final number, date, description or
// amount. A filter left at 0 or empty restricts nothing; the others all
// apply. An amount given on both sides finds a row holding it on either.
DataSet avViewRowMainDoc(ProcedureContext &c)
{
    const qint64 bed = c.int64(u"@FeeBed"_s);
    const qint64 bes = c.int64(u"@FeeBes"_s);
    const QString desc = nonNullText(c.text(u"@RowDesc"_s)).trimmed();
    const QString candidates =
        desc.isEmpty() ? QString()
                       : TrigramSearch::candidates(c.db().dialect(), u"r.id"_s, u"RowDocDescSearch"_s, desc, u"phrase"_s);
    // With trigram candidates the rows are read from them; the period's index
    // on the headers ("+" keeps SQLite from choosing it) would read them all.
    QString where = candidates.isEmpty() ? u"WHERE d.YearsID = :years"_s : u"WHERE +d.YearsID = :years"_s;
    QVariantMap p{{u"years"_s, c.int64(u"@YearsID_In"_s)}};
    if (const qint64 id = c.int64(u"@IdMain"_s); id != 0) {
        where += u" AND d.id = :id"_s;
        p.insert(u"id"_s, id);
    }
    if (const qint64 decisive = c.int64(u"@Decisive_Num"_s); decisive != 0) {
        where += u" AND d.DecisiveNum = :decisive"_s;
        p.insert(u"decisive"_s, decisive);
    }
    if (const QString date = nonNullText(c.text(u"@DocDate01"_s)).trimmed(); !date.isEmpty()) {
        where += u" AND d.DocDate = :date"_s;
        p.insert(u"date"_s, date);
    }
    if (!desc.isEmpty()) {
        // The trigram index narrows the rows to read; LIKE alone decides.
        if (!candidates.isEmpty()) {
            where += u" AND "_s + candidates;
            p.insert(u"phrase"_s, TrigramSearch::phrase(desc));
        }
        where += u" AND r.RowDesc LIKE :desc ESCAPE '\\'"_s;
        p.insert(u"desc"_s, TrigramSearch::containsPattern(desc));
    }
    if (bed != 0 && bes != 0 && bed == bes) {
        where += u" AND (r.RialBed = :bed OR r.RialBes = :bed)"_s;
        p.insert(u"bed"_s, bed);
    } else {
        if (bed != 0) {
            where += u" AND r.RialBed = :bed"_s;
            p.insert(u"bed"_s, bed);
        }
        if (bes != 0) {
            where += u" AND r.RialBes = :bes"_s;
            p.insert(u"bes"_s, bes);
        }
    }
    return withTitles(c.db(), c.db().query(kRowColumns + where + u" ORDER BY d.id, r.id"_s, p));
}

// Rows of the live vouchers of the period whose debit and credit differ,
// dates inclusive; an empty date bounds nothing.
DataSet avDocNoBalance(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT r.Id_Main, COALESCE(a.nameacc, '') AS NameAcc, r.RowDesc, r.RialBed, r.RialBes, r.id AS RowID, "
        "r.Id_InpUnit, r.InpUnit_Code FROM RowDoc r LEFT JOIN MainAcc a ON a.id = r.Id_Acc "
        "WHERE r.Id_Main IN (SELECT d.id FROM MainDoc d JOIN RowDoc s ON s.Id_Main = d.id "
        "WHERE d.YearsID = :years AND d.Ts4StatusDoc = 11 AND (:start = '' OR d.DocDate >= :start) "
        "AND (:end = '' OR d.DocDate <= :end) GROUP BY d.id HAVING SUM(s.RialBed) <> SUM(s.RialBes)) "
        "ORDER BY r.Id_Main, r.id"_s,
        {{u"years"_s, c.int64(u"@YearsID_In"_s)},
         {u"start"_s, nonNullText(c.text(u"@StartDate"_s)).trimmed()},
         {u"end"_s, nonNullText(c.text(u"@EndDate"_s)).trimmed()}});
}

// The highest id and final number and the last date among the live vouchers
// of the period (0, 0 and empty when there is none).
DataSet avLastOfMainDoc(ProcedureContext &c)
{
    return c.db().query(u"SELECT COALESCE(MAX(id), 0) AS MaxId, COALESCE(MAX(DecisiveNum), 0) AS MaxDecisiveNum, "
                        "COALESCE(MAX(DocDate), '') AS LastDate FROM MainDoc "
                        "WHERE YearsID = :years AND Ts4StatusDoc = 11"_s,
                        {{u"years"_s, c.int64(u"@YearsID_In"_s)}});
}

// The neighbour of a voucher by id (1), final number (2) or date (4): the
// smallest value above the given one (up, 1) or the greatest below it (down,
// 2). Ids and final numbers look at live vouchers only, dates going down as
// well; dates going up look at every voucher of the period, unless asked
// for live ones only (direction 3, the merge form's dates). Answers Value,
// empty when there is no neighbour.
DataSet avNeighbourOfMainDoc(ProcedureContext &c)
{
    const int field = c.integer(u"@Field_In"_s);
    const int direction = c.integer(u"@Direction_In"_s);
    const bool up = direction == 1 || direction == 3;
    const QString column = field == 1 ? u"id"_s : field == 2 ? u"DecisiveNum"_s : u"DocDate"_s;
    if (field != 1 && field != 2 && field != 4)
        return DataSet({u"Value"_s});
    const bool liveOnly = field != 4 || !up || direction == 3;
    QVariantMap p{{u"years"_s, c.int64(u"@YearsID_In"_s)}};
    if (field == 4)
        p.insert(u"value"_s, nonNullText(c.text(u"@Value_In"_s)).trimmed());
    else
        p.insert(u"value"_s, c.text(u"@Value_In"_s).trimmed().toLongLong());
    const QString sql = u"SELECT %1(%2) AS Value FROM MainDoc WHERE YearsID = :years AND %2 %3 :value%4"_s
                            .arg(up ? u"MIN"_s : u"MAX"_s, column, up ? u">"_s : u"<"_s,
                                 liveOnly ? u" AND Ts4StatusDoc = 11"_s : QString());
    const DataSet found = c.db().query(sql, p);
    DataSet out({u"Value"_s});
    const QVariant value = found.allRows().isEmpty() ? QVariant() : found.allRows().first().value(0);
    out.appendRow({value.isNull() ? QString() : value.toString()});
    return out;
}

} // namespace

void registerVoucherSearchProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_ViewRowMainDoc"_s,
                 {u"@IdMain"_s, u"@Decisive_Num"_s, u"@DocDate01"_s, u"@RowDesc"_s, u"@FeeBed"_s, u"@FeeBes"_s,
                  u"@YearsID_In"_s},
                 avViewRowMainDoc);
    registry.add(u"AV_DocNoBalance"_s, {u"@StartDate"_s, u"@EndDate"_s, u"@YearsID_In"_s}, avDocNoBalance);
    registry.add(u"AV_LastOfMainDoc"_s, {u"@YearsID_In"_s}, avLastOfMainDoc);
    registry.add(u"AV_NeighbourOfMainDoc"_s, {u"@Field_In"_s, u"@Direction_In"_s, u"@Value_In"_s, u"@YearsID_In"_s},
                 avNeighbourOfMainDoc);
}
