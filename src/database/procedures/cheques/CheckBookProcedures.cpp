#include "database/procedures/NonNullText.h"
#include "database/procedures/cheques/ChequeLeaves.h"
#include "database/procedures/cheques/ChequeProcedureAreas.h"
#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/PreparedStatement.h"
#include "platform/data/ProcedureRegistry.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kListSheets = 1470;
constexpr int kUsedSerials = 87456;
constexpr int kSetStatus = 7456;
constexpr int kRecordUsed = 887755;
constexpr int kDeleteSheet = 5263;

constexpr int kUsable = 11;
constexpr int kVoid = 13;
// The listed status of a leaf that is at the cash box: no cheque written on
// it, or its cheque came back.
constexpr int kAtCashBox = ChequeCodes::Bounced;

// A serial as the books keep it: the decimal text of a whole number without
// leading zeros; empty for anything else (blank, signs, letters, 0).
QString serialText(const QString &typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return {};
    for (const QChar ch : t) {
        if (ch < u'0' || ch > u'9')
            return {};
    }
    qsizetype first = 0;
    while (first < t.size() && t.at(first) == u'0')
        ++first;
    return t.mid(first);
}

// The leaves of the books in serial order (shorter serials are smaller).
const char *const kSerialOrder = " ORDER BY LENGTH(s.SerialCheck), s.SerialCheck";

// A bank's leaves put in serial order (as kSerialOrder) here rather than by
// the engine, which would sort the leaves whole, every column with them.
// Serials are written in decimal digits only, which every collation orders
// alike: by length, then by their text; a serial of digits that fits in 64
// bits is compared as the number it reads, which gives that same order.
void sortBySerial(QVector<QVariantList> &rows, int serial)
{
    struct Key
    {
        QString text;
        qsizetype length;
        bool isNumber;
        quint64 number;
        qsizetype row;
    };
    constexpr qsizetype kDigitsInNumber = 19;
    const auto digitsOnly = [](const QString &text) {
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    std::vector<Key> keys;
    keys.reserve(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QString text = rows.at(i).at(serial).toString();
        const qsizetype length = text.size();
        const bool isNumber = length > 0 && length <= kDigitsInNumber && digitsOnly(text);
        const quint64 number = isNumber ? text.toULongLong() : 0;
        keys.push_back({std::move(text), length, isNumber, number, i});
    }
    // Two cheques on one leaf keep the order they were written in.
    std::stable_sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        if (a.length != b.length)
            return a.length < b.length;
        if (a.isNumber && b.isNumber)
            return a.number < b.number;
        return QString::compare(a.text, b.text, Qt::CaseSensitive) < 0;
    });
    QVector<QVariantList> sorted;
    sorted.reserve(rows.size());
    for (const Key &key : keys)
        sorted.append(std::move(rows[key.row]));
    rows = std::move(sorted);
}

// A leaf's own columns, then those of the cheque written on it: a leaf
// without a cheque answers its negated id as IDRowCheck (so a paid-cheque
// row made from it carries that and is paired back with it) and Id_Status 5,
// as does a leaf whose cheque came back.
const char *const kLeafColumns = "s.Id, s.Id_Acc, s.IDTafsili, s.SerialCheck, s.SayyadNum, s.Id_Source, "
                                 "s.CheckBookStatus, s.Id_CreateUser, s.IdMain4MainCheck";
const char *const kChequeColumns =
    "COALESCE(r.ID, -s.Id) AS IDRowCheck, "
    "CASE WHEN r.ID IS NULL OR r.Id_Status = :back THEN :back ELSE r.Id_Status END AS Id_Status, "
    "COALESCE(r.WorkDate, '') AS WorkDate, COALESCE(pa.shakhes, 0) AS ShakhesAccLv01, "
    "COALESCE(pa.nameacc, '') AS NameAccLv01, COALESCE(pt.nameacc, '') AS NameTafsiliLv01, "
    "COALESCE(r.Fee, 0) AS Fee, COALESCE(r.CommericalType, 0) AS CommericalType, '' AS CommericalType_Str, "
    "'' AS Str_Status, COALESCE(r.DateLastWork, '') AS DateLastWork, COALESCE(r.Explanation, '') AS Explanation ";
// The cheque of a leaf is the row of the document the leaf records.
const char *const kChequeSources =
    "LEFT JOIN RowChekLv01 r ON r.IdCheckBook = s.Id AND r.Id_Main = s.IdMain4MainCheck "
    "AND s.IdMain4MainCheck > 0 LEFT JOIN MainAcc pa ON pa.id = r.Id_Acc "
    "LEFT JOIN MainTafsili pt ON pt.ID = r.IDTafsili AND r.IDTafsili > 0 ";

// The same sources for a leaf taken as carrying no cheque.
const char *const kNoChequeSources =
    "LEFT JOIN RowChekLv01 r ON 1 = 0 LEFT JOIN MainAcc pa ON pa.id = r.Id_Acc "
    "LEFT JOIN MainTafsili pt ON pt.ID = r.IDTafsili AND r.IDTafsili > 0 ";

// The leaves of one bank, read in steps rather than as one join of every
// leaf with the cheque tables: a bank holds thousands of leaves, most of
// them unused, whose cheque columns are all alike but for the id. The
// leaves are read alone, the cheques of the leaves a document records
// apart, and the cheque columns of an unused leaf once, as the engine
// answers them for it.
class BankLeaves
{
public:
    explicit BankLeaves(ProcedureContext &c)
        : m_db(c.db()),
          m_values{{u"back"_s, kAtCashBox},
                   {u"acc"_s, c.int64(u"@IdAcc_In"_s)},
                   {u"tafsili"_s, c.int64(u"@IDTafsili_In"_s)}}
    {
    }

    // Every leaf with its cheque, or only the leaves without one; in no
    // particular order. Each leaf is read with the cheque columns of an
    // unused leaf already in its row, which a leaf carrying a cheque then
    // takes from it.
    DataSet read(bool withCheques)
    {
        const QVariantList unused = unusedColumns();
        DataSet leaves = leavesWith(unused);
        const int id = leaves.fieldIndex(u"Id"_s);
        const int width = leafWidth();
        const int negatedId = width;
        const QHash<qint64, QVector<QVariantList>> cheques =
            withCheques ? written(leaves) : QHash<qint64, QVector<QVariantList>>();
        const QSet<qint64> carrying = withCheques ? QSet<qint64>() : leavesWithCheque(leaves);
        const QMetaType idType = unused.isEmpty() ? QMetaType() : unused.first().metaType();
        // Without a leaf the statement had no cheque columns to add.
        const QStringList columns = unused.isEmpty() ? leaves.fieldNames() + m_chequeColumns : leaves.fieldNames();
        QVector<QVariantList> out;
        out.reserve(leaves.RecordCount());
        for (QVariantList &row : std::move(leaves).allRows()) {
            const qint64 leaf = row.at(id).toLongLong();
            const auto onLeaf = cheques.constFind(leaf);
            if (onLeaf != cheques.cend()) {
                for (const QVariantList &cheque : *onLeaf) {
                    QVariantList line = row;
                    for (qsizetype c = 0; c < cheque.size(); ++c)
                        line[width + c] = cheque.at(c);
                    out.append(std::move(line));
                }
                continue;
            }
            if (carrying.contains(leaf))
                continue;
            QVariant negated(-leaf);
            negated.convert(idType);
            row[negatedId] = std::move(negated);
            out.append(std::move(row));
        }
        return DataSet(columns, std::move(out));
    }

private:
    // The span of the ids of the leaves a document records, which bounds
    // the cheques the engine looks at to those written on leaves in it;
    // nothing when no leaf is recorded.
    static std::optional<std::pair<qint64, qint64>> recordedSpan(const DataSet &leaves)
    {
        const int id = leaves.fieldIndex(u"Id"_s);
        const int document = leaves.fieldIndex(u"IdMain4MainCheck"_s);
        qint64 first = std::numeric_limits<qint64>::max();
        qint64 last = std::numeric_limits<qint64>::min();
        for (const QVariantList &row : leaves.allRows()) {
            if (row.at(document).toLongLong() <= 0)
                continue;
            const qint64 leaf = row.at(id).toLongLong();
            first = std::min(first, leaf);
            last = std::max(last, leaf);
        }
        if (first > last)
            return std::nullopt;
        return std::pair{first, last};
    }

    // The cheque columns of the leaves that a document records and that
    // carry its cheque, by leaf, in the order they were written.
    QHash<qint64, QVector<QVariantList>> written(const DataSet &leaves)
    {
        QHash<qint64, QVector<QVariantList>> cheques;
        const auto span = recordedSpan(leaves);
        if (!span)
            return cheques;
        QVariantMap values = m_values;
        values.insert(u"first"_s, span->first);
        values.insert(u"last"_s, span->second);
        DataSet found = PreparedStatement::query(
            m_db,
            u"SELECT s.Id, %1 FROM CheckBook s %2 WHERE s.Id_Acc = :acc AND s.IDTafsili = :tafsili "
            "AND s.IdMain4MainCheck > 0 AND r.ID IS NOT NULL AND r.IdCheckBook BETWEEN :first AND :last "
            "ORDER BY r.ID"_s.arg(QLatin1StringView(kChequeColumns), QLatin1StringView(kChequeSources)),
            values);
        m_chequeColumns = found.fieldNames().mid(1);
        for (QVariantList &row : std::move(found).allRows()) {
            const qint64 leaf = row.takeFirst().toLongLong();
            cheques[leaf].append(std::move(row));
        }
        return cheques;
    }

    // The leaves (of those read) that a document records and that carry its
    // cheque: the cheque rows written on leaves of the span, each paired
    // here with its leaf, the leaves being at hand already.
    QSet<qint64> leavesWithCheque(const DataSet &leaves)
    {
        QSet<qint64> carrying;
        const auto span = recordedSpan(leaves);
        if (!span)
            return carrying;
        const int id = leaves.fieldIndex(u"Id"_s);
        const int document = leaves.fieldIndex(u"IdMain4MainCheck"_s);
        QHash<qint64, qint64> recordedBy;
        for (const QVariantList &row : leaves.allRows()) {
            if (const qint64 doc = row.at(document).toLongLong(); doc > 0)
                recordedBy.insert(row.at(id).toLongLong(), doc);
        }
        PreparedStatement rows(m_db, u"SELECT IdCheckBook, Id_Main FROM RowChekLv01 WHERE IdCheckBook BETWEEN ? AND ?"_s);
        rows.run({span->first, span->second});
        while (rows.next()) {
            const qint64 leaf = rows.integer(0);
            const auto doc = recordedBy.constFind(leaf);
            if (doc != recordedBy.cend() && *doc == rows.integer(1))
                carrying.insert(leaf);
        }
        return carrying;
    }

    // The number of a leaf's own columns (kLeafColumns).
    static int leafWidth() { return int(std::count(kLeafColumns, kLeafColumns + qstrlen(kLeafColumns), ',')) + 1; }

    // The bank's leaves, each row followed by the given cheque columns.
    DataSet leavesWith(const QVariantList &chequeColumns)
    {
        QList<PreparedStatement::FixedColumn> fixed;
        for (qsizetype c = 0; c < chequeColumns.size(); ++c)
            fixed.append({leafWidth() + int(c), m_chequeColumns.at(c), chequeColumns.at(c)});
        QVariantList bound;
        PreparedStatement statement(
            m_db, PreparedStatement::positional(u"SELECT %1 FROM CheckBook s WHERE s.Id_Acc = :acc "
                                                "AND s.IDTafsili = :tafsili"_s.arg(QLatin1StringView(kLeafColumns)),
                                                m_values, bound));
        return statement.readAll(bound, fixed);
    }

    // The cheque columns of a leaf of the bank without a cheque, as the
    // engine answers them; none when the bank has no leaf (the columns'
    // names are kept either way).
    QVariantList unusedColumns()
    {
        DataSet one = PreparedStatement::query(
            m_db,
            u"SELECT %1 FROM CheckBook s %2 WHERE s.Id_Acc = :acc AND s.IDTafsili = :tafsili LIMIT 1"_s.arg(
                QLatin1StringView(kChequeColumns), QLatin1StringView(kNoChequeSources)),
            m_values);
        m_chequeColumns = one.fieldNames();
        return one.IsEmpty() ? QVariantList() : std::move(one).allRows().first();
    }

    Database &m_db;
    const QVariantMap m_values;
    QStringList m_chequeColumns;
};

// Every leaf of a bank with the cheque written on it, in serial order.
// @IdStatus_In 5 answers only the leaves without a cheque.
DataSet listSheets(ProcedureContext &c)
{
    DataSet sheets = BankLeaves(c).read(c.integer(u"@IdStatus_In"_s) != kAtCashBox);
    const int row = sheets.fieldIndex(u"IDRowCheck"_s);
    const int status = sheets.fieldIndex(u"Id_Status"_s);
    const int sheetStatus = sheets.fieldIndex(u"CheckBookStatus"_s);
    const int type = sheets.fieldIndex(u"CommericalType"_s);
    const int statusName = sheets.fieldIndex(u"Str_Status"_s);
    const int typeName = sheets.fieldIndex(u"CommericalType_Str"_s);
    const int serial = sheets.fieldIndex(u"SerialCheck"_s);
    const QStringList columns = sheets.fieldNames();
    QVector<QVariantList> rows = std::move(sheets).allRows();
    sortBySerial(rows, serial);
    for (QVariantList &r : rows) {
        if (r.at(row).toLongLong() > 0) {
            r[statusName] = ChequeCodes::statusName(ChequeCodes::kPaidKind, r.at(status).toInt());
            r[typeName] = ChequeCodes::commercialTypeName(r.at(type).toInt());
        } else if (r.at(sheetStatus).toInt() == kVoid) {
            r[statusName] = u"ابطال"_s;
        }
    }
    return DataSet(columns, std::move(rows));
}

DataSet editableSheets(ProcedureContext &c)
{
    return c.db().query(u"SELECT Id, Id_Acc, IDTafsili, SerialCheck, SayyadNum, Id_Source, CheckBookStatus AS IDStatus, "
                          "WorkDate, Id_CreateUser FROM CheckBook WHERE 1 = 0"_s);
}

DataSet acavCheckBook(ProcedureContext &c)
{
    // 1470 lists a bank's leaves; 4560 (and any other work) answers the
    // empty editable set that new leaves are appended to.
    return c.integer(u"@IdWork"_s) == kListSheets ? listSheets(c) : editableSheets(c);
}

QString bankOfSerial(Database &db, const QString &serial)
{
    return db.scalar(u"SELECT COALESCE(t.nameacc, a.nameacc, '') FROM CheckBook s "
                       "LEFT JOIN MainAcc a ON a.id = s.Id_Acc "
                       "LEFT JOIN MainTafsili t ON t.ID = s.IDTafsili AND s.IDTafsili > 0 "
                       "WHERE s.SerialCheck = :serial"_s,
                     {{u"serial"_s, serial}})
        .toString();
}

// One new leaf of the editable set. The serial must be a whole number
// above 0, written without leading zeros, and free in every book.
DataSet insertSheet(ProcedureContext &c)
{
    const QString serial = serialText(c.text(u"@SerialCheck"_s));
    if (serial.isEmpty())
        throw DbError(u"شماره چک نادرست است"_s);
    Database &db = c.db();
    if (db.scalar(u"SELECT COUNT(*) FROM CheckBook WHERE SerialCheck = :serial"_s, {{u"serial"_s, serial}})
            .toLongLong()
        > 0)
        throw DbError(u"شماره چک : "_s + serial + u"\r\r"_s + u"برای دسته چک بانک : "_s + bankOfSerial(db, serial)
                      + u"\r\r"_s + u"استفاده شده است"_s);
    const int status = c.integer(u"@IDStatus"_s);
    return DataSet::expr1(db.insert(
        u"INSERT INTO CheckBook (Id_Acc, IDTafsili, SerialCheck, SayyadNum, Id_Source, CheckBookStatus, WorkDate, "
          "Id_CreateUser) VALUES (:acc, :tafsili, :serial, :sayyad, :source, :status, :date, :user)"_s,
        {{u"acc"_s, c.int64(u"@Id_Acc"_s)},
         {u"tafsili"_s, c.int64(u"@IDTafsili"_s)},
         {u"serial"_s, serial},
         {u"sayyad"_s, nonNullText(c.text(u"@SayyadNum"_s).trimmed())},
         {u"source"_s, c.int64(u"@Id_Source"_s)},
         {u"status"_s, status == kVoid ? kVoid : kUsable},
         {u"date"_s, nonNullText(c.text(u"@WorkDate"_s).trimmed())},
         {u"user"_s, c.int64(u"@Id_CreateUser"_s)}},
        u"Id"_s));
}

// 87456: the serials of the list ("5, 6, 7, ") that a book holds already,
// each with the name of its bank (its ledger account, and its detail account
// when the book has one), in serial order. Items that are no whole number
// are passed over.
DataSet usedSerials(ProcedureContext &c)
{
    QStringList placeholders;
    QVariantMap values;
    if (c.integer(u"@IdWork"_s) == kUsedSerials) {
        for (const QString &item : c.text(u"@SerialCheck"_s).split(u',', Qt::SkipEmptyParts)) {
            const QString serial = serialText(item);
            if (serial.isEmpty())
                continue;
            const QString name = u"s%1"_s.arg(values.size());
            placeholders << u":"_s + name;
            values.insert(name, serial);
        }
    }
    if (values.isEmpty())
        placeholders << u"NULL"_s;
    return c.db().query(u"SELECT s.SerialCheck, COALESCE(a.nameacc, '') AS NameAcc, "
                          "COALESCE(t.nameacc, '') AS NameTafsili FROM CheckBook s "
                          "LEFT JOIN MainAcc a ON a.id = s.Id_Acc "
                          "LEFT JOIN MainTafsili t ON t.ID = s.IDTafsili AND s.IDTafsili > 0 "
                          "WHERE s.SerialCheck IN (%1)"_s.arg(placeholders.join(u", "_s))
                            + QString::fromLatin1(kSerialOrder),
                        values);
}

// 7456: a usable leaf is voided only while it is at the cash box (no
// cheque on it, or its cheque came back); a void leaf is made usable again.
// Answers the new status when done, 0 when the leaf is not in the state the
// change starts from.
DataSet setSheetStatus(ProcedureContext &c)
{
    const int status = c.integer(u"@IDStatus_In"_s);
    if (status != kUsable && status != kVoid)
        return DataSet::expr1(0);
    QString sql = u"UPDATE CheckBook SET CheckBookStatus = :status, WorkDate = :date, Id_EditUser = :user "
                  "WHERE Id = :id AND CheckBookStatus = :fromStatus"_s;
    if (status == kVoid)
        sql += u" AND NOT EXISTS (SELECT 1 FROM RowChekLv01 r WHERE r.IdCheckBook = CheckBook.Id "
               "AND r.Id_Status <> :back)"_s;
    const qint64 changed = c.db().exec(sql, {{u"status"_s, status},
                                             {u"date"_s, nonNullText(c.text(u"@WorkDate_In"_s).trimmed())},
                                             {u"user"_s, c.int64(u"@IdUser_In"_s)},
                                             {u"id"_s, c.int64(u"@Id_In"_s)},
                                             {u"fromStatus"_s, status == kVoid ? kUsable : kVoid},
                                             {u"back"_s, kAtCashBox}});
    return DataSet::expr1(changed > 0 ? status : 0);
}

// 887755: the leaves of bank @IdAcc_In (with its detail account
// @IDTafsili_In, 0 in a plain company) that the cheque rows of paid-cheque
// document @IdMain4MainCheck were made from (each row names its leaf) are
// recorded as used by it; leaves it no longer carries are freed, whichever
// bank they belong to. A leaf that is void, of another bank, or that another
// document recorded meanwhile stops the save, named by its serial. Answers
// the number of leaves the document uses.
DataSet recordUsedSheets(ProcedureContext &c)
{
    Database &db = c.db();
    const QVariantMap v{{u"doc"_s, c.int64(u"@IdMain4MainCheck"_s)},
                        {u"acc"_s, c.int64(u"@IdAcc_In"_s)},
                        {u"tafsili"_s, c.int64(u"@IDTafsili_In"_s)},
                        {u"usable"_s, kUsable}};
    ChequeLeaves::freeUnwritten(db, v.value(u"doc"_s).toLongLong());
    const qint64 recorded =
        db.exec(u"UPDATE CheckBook SET IdMain4MainCheck = :doc WHERE Id_Acc = :acc AND IDTafsili = :tafsili AND "
                  "CheckBookStatus = :usable AND (IdMain4MainCheck = 0 OR IdMain4MainCheck = :doc) AND Id IN "
                  "(SELECT IdCheckBook FROM RowChekLv01 WHERE Id_Main = :doc)"_s,
                v);
    const DataSet lost = db.query(u"SELECT r.ChekNumber FROM RowChekLv01 r WHERE r.Id_Main = :doc AND r.IdCheckBook > 0 "
                                    "AND NOT EXISTS (SELECT 1 FROM CheckBook s WHERE s.Id = r.IdCheckBook AND "
                                    "s.IdMain4MainCheck = :doc) ORDER BY r.ID"_s,
                                  {{u"doc"_s, v.value(u"doc"_s)}});
    if (!lost.IsEmpty())
        throw DbError(u"برگه چک شماره "_s + lost.value(u"ChekNumber"_s).toString().trimmed()
                      + u" در سند دیگری ثبت شده یا باطل است"_s);
    return DataSet::expr1(recorded);
}

DataSet auUpDateCheckBook(ProcedureContext &c)
{
    switch (c.integer(u"@IDWork"_s)) {
    case kSetStatus:
        return setSheetStatus(c);
    case kRecordUsed:
        return recordUsedSheets(c);
    }
    return DataSet::expr1(0);
}

// 5263: a leaf goes only while no cheque is written on it; answers 1 when
// it went, 0 when it carries an operation (or is gone already).
DataSet deleteSheet(ProcedureContext &c)
{
    if (c.integer(u"@IDWork"_s) != kDeleteSheet)
        return DataSet::expr1(0);
    return DataSet::expr1(
        c.db().exec(u"DELETE FROM CheckBook WHERE Id = :id AND IdMain4MainCheck = 0 AND NOT EXISTS "
                      "(SELECT 1 FROM RowChekLv01 r WHERE r.IdCheckBook = CheckBook.Id)"_s,
                    {{u"id"_s, c.int64(u"@IDRow_In"_s)}}));
}

} // namespace

void registerCheckBookProcedures(ProcedureRegistry &registry)
{
    registry.add(u"ACAv_CheckBook"_s,
                 {u"@IdAcc_In"_s, u"@IDTafsili_In"_s, u"@IdSource_In"_s, u"@IdStatus_In"_s, u"@IdWork"_s},
                 acavCheckBook);
    // The write of the editable leaf set, one call a new leaf.
    registry.add(u"ACAv_CheckBook_Insert"_s,
                 {u"@Id_Acc"_s, u"@IDTafsili"_s, u"@SerialCheck"_s, u"@SayyadNum"_s, u"@Id_Source"_s, u"@IDStatus"_s,
                  u"@WorkDate"_s, u"@Id_CreateUser"_s},
                 insertSheet);
    registry.add(u"AV_CheckBookWithSerialCheck"_s, {u"@SerialCheck"_s, u"@IdWork"_s}, usedSerials);
    registry.add(u"AU_UpDateCheckBook"_s,
                 {u"@Id_In"_s, u"@IdAcc_In"_s, u"@IDTafsili_In"_s, u"@IdMain4MainCheck"_s, u"@SerialCheck_In"_s,
                  u"@SayyadNum_In"_s, u"@IdSource_In"_s, u"@IDStatus_In"_s, u"@WorkDate_In"_s, u"@IdUser_In"_s,
                  u"@IDWork"_s},
                 auUpDateCheckBook);
    registry.add(u"AA_DelFromCheckBook"_s, {u"@IDRow_In"_s, u"@IDWork"_s}, deleteSheet);
}
