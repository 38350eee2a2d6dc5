#include "database/procedures/ConstantColumns.h"
#include "database/procedures/IdListBinding.h"
#include "database/procedures/KeyedLookup.h"
#include "database/procedures/LongListPlan.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/ParallelScan.h"
#include "database/procedures/ReadAhead.h"
#include "database/procedures/documents/ChequeGroupTotals.h"
#include "database/procedures/documents/ChequeListColumns.h"
#include "database/procedures/documents/ChequePickerRows.h"
#include "database/procedures/documents/KeptChequeDocuments.h"
#include "database/vocabulary/ChequeCodes.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/PreparedStatement.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/data/SqliteRowFunction.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// One line a cheque (or cash and bank line) with its document and what it
// keeps of its latest operation's header, column by column: its name and its
// SQL. The names of the accounts, detail accounts, cost centre and project a
// line names are columns of their own, filled from those tables afterwards
// (withAccountNames): a long list names a few hundred accounts, which a seek
// per line and account would look up again for every line. Those and the
// other constant columns ('' or 0) are not read through the statement line
// by line: the engine gives each once (constantColumns), and every line a
// copy as the line is read.
struct LineColumn
{
    const char *name;
    const char *sql;
};

const LineColumn kLineColumns[] = {
    {"ID", "Lv01.ID"},
    {"Id_Main", "Lv01.Id_Main"},
    {"ID_Input", "Mn.ID_Input"},
    {"ID4_UnYr", "Mn.ID4_UnYr"},
    {"DocDate", "Mn.DocDate"},
    {"PaperNum", "Mn.PaperNum"},
    {"Mn_IdAcc", "Mn.Id_Acc"},
    {"Mn_Name", "''"},
    {"Mn_IdTafsili", "Mn.IDTafsili"},
    {"Mn_NameTafsili", "''"},
    {"Mn_AccDesc", "Mn.AccDesc"},
    {"Mn_Explanation", "Mn.Explanation"},
    {"WorkDate", "Lv01.WorkDate"},
    {"Lv01_IdAcc", "Lv01.Id_Acc"},
    {"Lv01_Name", "''"},
    {"Lv01_IdTafsili", "Lv01.IDTafsili"},
    {"Lv01_NameTafsili", "''"},
    {"Lv01_AccDesc", "Lv01.AccDesc"},
    {"ChekNumber", "Lv01.ChekNumber"},
    {"ChekAccNumber", "Lv01.ChekAccNumber"},
    {"SayyadNum", "Lv01.SayyadNum"},
    {"Fee", "Lv01.Fee"},
    {"Explanation", "Lv01.Explanation"},
    {"CommericalType", "Lv01.CommericalType"},
    {"Id_Status", "Lv01.Id_Status"},
    {"Id_AccLast", "Lv01.Id_AccLast"},
    {"NameAccLast", "''"},
    {"ID_AccLastTafsili", "Lv01.ID_AccLastTafsili"},
    {"DateLastWork", "Lv01.DateLastWork"},
    {"InpUnit_Code", "Lv01.InpUnit_Code"},
    {"Id_InpUnit", "Lv01.Id_InpUnit"},
    {"YearsID", "Mn.YearsID"},
    {"IdMain", "Lv01.Id_Main"},
    {"ID_Doc", "Mn.ID_Doc"},
    {"Mn_Shakhes", "0"},
    {"Lv01_Shakhes", "0"},
    {"Lv01_Explanation", "Lv01.Explanation"},
    {"Name_AccLast", "''"},
    {"IdCostCentral", "Lv01.IdCostCentral"},
    {"IdProjectCentral", "Lv01.IdProjectCentral"},
    {"CodeCostCentral", "0"},
    {"NameCostCentral", "''"},
    {"CodeProjectCentral", "0"},
    {"NameProjectCentral", "''"},
    {"Mn_CostCentral", "0"},
    {"Mn_ProjectCentral", "0"},
    {"AccLast_CostCentral", "0"},
    {"AccLast_ProjectCentral", "0"},
    {"Str_Status", "''"},
    {"CommericalType_Str", "''"},
    {"IDPluss_4WorkCheck", "Lv01.ID + 1"},
    {"Lv01_CostCentral", "0"},
    {"Lv01_ProjectCentral", "0"},
    {"Lv01_shakhesTafsili", "0"},
    {"Mn_shakhesTafsili", "0"},
    {"Mn_CodeTafsili", "0"},
    {"Lv01_CodeTafsili", "0"},
    {"NameAccLastStatus", "''"},
    {"Name_AccLastTafsili", "''"},
    {"IDMainLast", "Lv01.LastOpHeader"},
    {"ID4DocLast", "Lv01.LastOpDoc"},
    {"StrStatus4YearsID_In", "''"},
};

bool isConstant(const LineColumn &c)
{
    return qstrcmp(c.sql, "''") == 0 || qstrcmp(c.sql, "0") == 0;
}

// Which of kLineColumns a list reads.
using ColumnChoice = bool (*)(const LineColumn &);

bool everyColumn(const LineColumn &)
{
    return true;
}

// The cheque picker's columns: those its grid shows and searches, the ones
// they are made from, and the id and number a choice hands over. A chosen
// cheque is read again whole by its id.
bool pickerShows(const QByteArray &name)
{
    static const QSet<QByteArray> names{
        "ID",         "Id_Main",    "ID_Input",       "Mn_IdAcc",  "Mn_Name",      "WorkDate",
        "Lv01_IdAcc", "Lv01_Name",  "Lv01_Shakhes",   "Lv01_AccDesc", "ChekNumber", "Fee",
        "CommericalType", "CommericalType_Str", "Id_Status", "Str_Status", "Id_AccLast", "Name_AccLast",
        "DateLastWork"};
    return names.contains(name);
}

bool pickerColumn(const LineColumn &c)
{
    return pickerShows(QByteArray::fromRawData(c.name, qsizetype(qstrlen(c.name))));
}

// The names of the chosen columns of kLineColumns, in their order.
QStringList columnNames(ColumnChoice chosen)
{
    QStringList names;
    for (const LineColumn &c : kLineColumns)
        if (chosen(c))
            names << QString::fromLatin1(c.name);
    return names;
}

// "SELECT sql AS name, ..." of the chosen columns that are (constant) or are
// not.
QString selectOf(bool constant, ColumnChoice chosen)
{
    QStringList columns;
    for (const LineColumn &c : kLineColumns)
        if (isConstant(c) == constant && chosen(c))
            columns << QString::fromLatin1(c.sql) + u" AS "_s + QString::fromLatin1(c.name);
    return u"SELECT "_s + columns.join(u", "_s);
}

const char *const kLineSources = "FROM RowChekLv01 Lv01 JOIN MainChek Mn ON Mn.id = Lv01.Id_Main ";

// The tables a line's names come from, each with the columns read from it.
struct NameTable
{
    const char16_t *table;
    const char16_t *key;
    QStringList fields;
};

const NameTable &accounts()
{
    static const NameTable t{u"MainAcc", u"id", {u"nameacc"_s, u"shakhes"_s, u"CostCentral"_s, u"ProjectCentral"_s}};
    return t;
}

const NameTable &detailAccounts()
{
    static const NameTable t{u"MainTafsili", u"ID", {u"nameacc"_s, u"shakhes"_s, u"CodeAcc"_s}};
    return t;
}

const NameTable &centres()
{
    static const NameTable t{u"MainWorkCentral", u"ID", {u"nameacc"_s, u"CodeAcc"_s}};
    return t;
}

// A name column of the lines: the line's id column, the table it names and
// the field of that table the column shows.
struct NameColumn
{
    const NameTable &(*table)();
    const char16_t *key;
    const char16_t *column;
    const char16_t *field;
};

const NameColumn kNameColumns[] = {
    {accounts, u"Mn_IdAcc", u"Mn_Name", u"nameacc"},
    {accounts, u"Mn_IdAcc", u"Mn_Shakhes", u"shakhes"},
    {accounts, u"Mn_IdAcc", u"Mn_CostCentral", u"CostCentral"},
    {accounts, u"Mn_IdAcc", u"Mn_ProjectCentral", u"ProjectCentral"},
    {detailAccounts, u"Mn_IdTafsili", u"Mn_NameTafsili", u"nameacc"},
    {detailAccounts, u"Mn_IdTafsili", u"Mn_shakhesTafsili", u"shakhes"},
    {detailAccounts, u"Mn_IdTafsili", u"Mn_CodeTafsili", u"CodeAcc"},
    {accounts, u"Lv01_IdAcc", u"Lv01_Name", u"nameacc"},
    {accounts, u"Lv01_IdAcc", u"Lv01_Shakhes", u"shakhes"},
    {accounts, u"Lv01_IdAcc", u"Lv01_CostCentral", u"CostCentral"},
    {accounts, u"Lv01_IdAcc", u"Lv01_ProjectCentral", u"ProjectCentral"},
    {detailAccounts, u"Lv01_IdTafsili", u"Lv01_NameTafsili", u"nameacc"},
    {detailAccounts, u"Lv01_IdTafsili", u"Lv01_shakhesTafsili", u"shakhes"},
    {detailAccounts, u"Lv01_IdTafsili", u"Lv01_CodeTafsili", u"CodeAcc"},
    {accounts, u"Id_AccLast", u"NameAccLast", u"nameacc"},
    {accounts, u"Id_AccLast", u"Name_AccLast", u"nameacc"},
    {accounts, u"Id_AccLast", u"NameAccLastStatus", u"nameacc"},
    {accounts, u"Id_AccLast", u"AccLast_CostCentral", u"CostCentral"},
    {accounts, u"Id_AccLast", u"AccLast_ProjectCentral", u"ProjectCentral"},
    {detailAccounts, u"ID_AccLastTafsili", u"Name_AccLastTafsili", u"nameacc"},
    {centres, u"IdCostCentral", u"CodeCostCentral", u"CodeAcc"},
    {centres, u"IdCostCentral", u"NameCostCentral", u"nameacc"},
    {centres, u"IdProjectCentral", u"CodeProjectCentral", u"CodeAcc"},
    {centres, u"IdProjectCentral", u"NameProjectCentral", u"nameacc"},
};

// The rows of the table with these ids, by id, their fields in the table's
// order; ids bound a few hundred to a statement.
QHash<qint64, QVariantList> rowsOf(Database &db, const NameTable &t, const QSet<qint64> &ids)
{
    constexpr qsizetype kIdsPerStatement = 500;
    QHash<qint64, QVariantList> found;
    const QList<qint64> all(ids.cbegin(), ids.cend());
    for (qsizetype from = 0; from < all.size(); from += kIdsPerStatement) {
        QStringList placeholders;
        QVariantMap values;
        for (qsizetype i = from; i < qMin(all.size(), from + kIdsPerStatement); ++i) {
            placeholders << u":id%1"_s.arg(i - from);
            values.insert(u"id%1"_s.arg(i - from), all.at(i));
        }
        const DataSet rows = db.readAll(u"SELECT %1, %2 FROM %3 WHERE %1 IN (%4)"_s.arg(
                                            QString::fromUtf16(t.key), t.fields.join(u", "_s),
                                            QString::fromUtf16(t.table), placeholders.join(u", "_s)),
                                        values);
        for (const QVariantList &row : rows.allRows())
            found.insert(row.at(0).toLongLong(), row.mid(1));
    }
    return found;
}

// The statement of the rows of the table a KeyedLookup asks for by the ids
// of its "k", their fields in the table's order; an id no row has is left
// out, and so answers no fields.
QString keptRowsOf(const NameTable &t)
{
    QStringList fields;
    for (const QString &field : t.fields)
        fields << u"t."_s + field;
    return u"SELECT k.id, %1 FROM k JOIN %2 t ON t.%3 = k.id"_s.arg(fields.join(u", "_s), QString::fromUtf16(t.table),
                                                                    QString::fromUtf16(t.key));
}

// The lines with the names of what they name: an id no row has keeps the
// empty name and the zero the line was read with. Each id column is read
// once a line, and each id looked up once a line.
DataSet withAccountNames(Database &db, DataSet &&lines)
{
    struct Fill
    {
        int column;
        int field;
    };
    struct Key
    {
        const NameTable *table = nullptr;
        int column = -1;
        std::vector<Fill> fills;
    };
    std::vector<Key> keys;
    for (const NameColumn &n : kNameColumns) {
        const NameTable &t = n.table();
        const int key = lines.fieldIndex(QString::fromUtf16(n.key));
        const int column = lines.fieldIndex(QString::fromUtf16(n.column));
        if (key < 0 || column < 0)
            continue;
        auto it = std::find_if(keys.begin(), keys.end(), [key](const Key &k) { return k.column == key; });
        if (it == keys.end())
            it = keys.insert(keys.end(), Key{&t, key, {}});
        it->fills.push_back({column, int(t.fields.indexOf(QString::fromUtf16(n.field)))});
    }
    QVector<QVariantList> rows = std::move(lines).allRows();
    // Lines in a row often name the same account: an id equal to the one of
    // the line above is neither gathered nor looked up again.
    std::vector<qint64> ids(size_t(rows.size()) * keys.size());
    QHash<const NameTable *, QSet<qint64>> wanted;
    for (size_t k = 0; k < keys.size(); ++k) {
        QSet<qint64> &set = wanted[keys[k].table];
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const qint64 id = MemoryTable::wholeNumberOf(rows.at(r).at(keys[k].column));
            ids[size_t(r) * keys.size() + k] = id;
            if (r == 0 || id != ids[size_t(r - 1) * keys.size() + k])
                set.insert(id);
        }
    }
    QHash<const NameTable *, QHash<qint64, QVariantList>> found;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        found.insert(it.key(), rowsOf(db, *it.key(), it.value()));
    for (size_t k = 0; k < keys.size(); ++k) {
        const QHash<qint64, QVariantList> &named = found[keys[k].table];
        auto hit = named.cend();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const qint64 id = ids[size_t(r) * keys.size() + k];
            if (r == 0 || id != ids[size_t(r - 1) * keys.size() + k])
                hit = named.constFind(id);
            if (hit == named.cend())
                continue;
            QVariantList &row = rows[r];
            for (const Fill &f : keys[k].fills)
                if (!hit->at(f.field).isNull())
                    row[f.column] = hit->at(f.field);
        }
    }
    return DataSet(lines.fieldNames(), std::move(rows));
}

// The cheque lines (kLineColumns, kLineSources), with a period also the kind
// of their latest operation within the period :periodYears (KindInYears):
// the latest one's, which the line keeps, when it is of that period, else
// found by an index seek on the line's movements, which only lines moved
// again in a later period need.
QString chequeLines(bool withPeriod = false, ColumnChoice chosen = everyColumn)
{
    return selectOf(false, chosen)
           + (withPeriod ? u", CASE WHEN Lv01.LastOpMain = 0 THEN 0 WHEN Lv01.LastOpYears = :periodYears "
                           "THEN Lv01.LastOpKind ELSE COALESCE((SELECT ly.ID_Input FROM MainChek ly "
                           "WHERE ly.id = (SELECT MAX(l3.Id_Main) FROM RowChekLv02 l3 WHERE l3.Id_Source = Lv01.ID "
                           "AND l3.YearsID = :periodYears)), 0) END AS KindInYears "_s
                         : u" "_s)
           + QString::fromUtf8(kLineSources);
}

// The names of the columns chequeLines(withPeriod, chosen) answers, in order.
QStringList chequeLineNames(bool withPeriod, ColumnChoice chosen)
{
    QStringList names = columnNames(chosen);
    if (withPeriod)
        names << u"KindInYears"_s;
    return names;
}

// The chosen constant columns of kLineColumns in their places among the
// chosen ones, each with the name and value the engine gives it, read once.
QList<PreparedStatement::FixedColumn> constantColumns(Database &db, ColumnChoice chosen)
{
    QList<bool> constant;
    for (const LineColumn &c : kLineColumns)
        if (chosen(c))
            constant.append(isConstant(c));
    return ConstantColumns::read(db, selectOf(true, chosen), constant);
}

// The lines a statement over chequeLines(.., chosen) picks, their chosen
// columns in the order of kLineColumns (then any the statement adds), the
// constant ones given each line as constants (constantColumns(db, chosen),
// or values of their own in the same places).
DataSet linesWith(Database &db, const QString &sql, const QVariantMap &values,
                  const QList<PreparedStatement::FixedColumn> &constants)
{
    QVariantList bound;
    PreparedStatement statement(db, PreparedStatement::positional(sql, values, bound));
    return statement.readAll(bound, constants);
}

// The same lines as read: their name columns empty.
DataSet unnamedLines(Database &db, const QString &sql, const QVariantMap &values, ColumnChoice chosen)
{
    return linesWith(db, sql, values, constantColumns(db, chosen));
}

// The lines with their names.
DataSet readLines(Database &db, const QString &sql, const QVariantMap &values, ColumnChoice chosen = everyColumn)
{
    return withAccountNames(db, unnamedLines(db, sql, values, chosen));
}

// Whether a status filter asks for that one status (1 to 9); 111 asks for
// every status but 1, and the rest for any.
bool isOneStatus(int status)
{
    return status >= 1 && status <= 9;
}

// A date range is a filter only when its start is a whole date.
bool isDateRange(const QString &start)
{
    return start.trimmed().size() > 9;
}

// The status and commercial-type names of a line, by its side. With a
// period (years above 0, the lines carrying KindInYears, the kind of their
// latest operation of the period) also the cheque's status within it: the
// one that operation gave it; without one, its status at receipt or issue
// (1), or its current status when it was never operated on.
class StatusNames
{
public:
    // The lines' columns found by name as DataSet::fieldIndex finds them.
    StatusNames(const DataSet &lines, qint64 years)
        : m_kind(lines.fieldIndex(u"ID_Input"_s)), m_status(lines.fieldIndex(u"Id_Status"_s)),
          m_type(lines.fieldIndex(u"CommericalType"_s)), m_statusName(lines.fieldIndex(u"Str_Status"_s)),
          m_typeName(lines.fieldIndex(u"CommericalType_Str"_s)), m_last(lines.fieldIndex(u"IDMainLast"_s)),
          m_periodKind(lines.fieldIndex(u"KindInYears"_s)), m_periodName(lines.fieldIndex(u"StrStatus4YearsID_In"_s)),
          m_period(years > 0 && m_periodKind >= 0 && m_periodName >= 0 && m_last >= 0)
    {
    }

    void name(QVariantList &row) const
    {
        const int side = int(MemoryTable::wholeNumberOf(row.at(m_kind)));
        const int current = int(MemoryTable::wholeNumberOf(row.at(m_status)));
        row[m_statusName] = ChequeCodes::statusName(side, current);
        row[m_typeName] = ChequeCodes::commercialTypeName(int(MemoryTable::wholeNumberOf(row.at(m_type))));
        if (m_period) {
            int inPeriod = ChequeCodes::statusAfterOperation(int(MemoryTable::wholeNumberOf(row.at(m_periodKind))));
            if (inPeriod == 0)
                inPeriod = MemoryTable::wholeNumberOf(row.at(m_last)) < 1 ? current : int(ChequeCodes::WithCashBox);
            row[m_periodName] = ChequeCodes::statusName(side, inPeriod);
        }
    }

private:
    int m_kind;
    int m_status;
    int m_type;
    int m_statusName;
    int m_typeName;
    int m_last;
    int m_periodKind;
    int m_periodName;
    bool m_period;
};

// The lines with their status and commercial-type names (StatusNames).
DataSet withNames(DataSet &&lines, qint64 years = 0)
{
    const QStringList columns = lines.fieldNames();
    const StatusNames names(lines, years);
    QVector<QVariantList> rows = std::move(lines).allRows();
    for (QVariantList &row : rows)
        names.name(row);
    return DataSet(columns, std::move(rows));
}

// A line's place in due-date order: its due date, and the date's first
// twelve UTF-16 units four to a word (zeros past its end), which order two
// dates as their texts do unless they are equal; two dates equal there and
// no longer than twelve units differ only in length.
struct DueDateKey
{
    static constexpr qsizetype kHeadUnits = 12;

    explicit DueDateKey(const QString &date) : text(date)
    {
        for (qsizetype i = 0; i < qMin(date.size(), kHeadUnits); ++i)
            head[size_t(i / 4)] |= quint64(date.at(i).unicode()) << (16 * (3 - i % 4));
    }

    // Below zero, zero or above as the date comes before, with or after the
    // other's, both compared unit by unit as QString::compare does.
    int compare(const DueDateKey &other) const
    {
        if (head != other.head)
            return head < other.head ? -1 : 1;
        if (text.size() <= kHeadUnits && other.text.size() <= kHeadUnits)
            return text.size() == other.text.size() ? 0 : (text.size() < other.text.size() ? -1 : 1);
        return QString::compare(text, other.text, Qt::CaseSensitive);
    }

    std::array<quint64, 3> head{};
    QString text;
};

// The lines in due-date order, then by line. Sorted here rather than by the
// engine, which would sort the lines whole, every column with them. Due
// dates are written digit by digit in one width, so their text order is the
// same under any collation.
void sortByDueDate(QVector<QVariantList> &rows, int dueDate, int line)
{
    struct Key
    {
        DueDateKey dueDate;
        qint64 line;
        qsizetype row;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i)
        keys.push_back({DueDateKey(rows.at(i).at(dueDate).toString()), MemoryTable::wholeNumberOf(rows.at(i).at(line)), i});
    const auto before = [](const Key &a, const Key &b) {
        const int byDate = a.dueDate.compare(b.dueDate);
        return byDate != 0 ? byDate < 0 : a.line < b.line;
    };
    // Lines found through the index of their due dates come in that order
    // already.
    if (std::is_sorted(keys.cbegin(), keys.cend(), before))
        return;
    std::sort(keys.begin(), keys.end(), before);
    QVector<QVariantList> sorted;
    sorted.reserve(rows.size());
    for (const Key &key : keys)
        sorted.append(std::move(rows[key.row]));
    rows = std::move(sorted);
}

// The lines by document, then by line, the newest first: sorted here on
// their two ids rather than by the engine, which would sort the lines whole.
DataSet newestFirst(DataSet &&lines)
{
    const int main = lines.fieldIndex(u"Id_Main"_s);
    const int line = lines.fieldIndex(u"ID"_s);
    const QStringList columns = lines.fieldNames();
    QVector<QVariantList> rows = std::move(lines).allRows();
    std::vector<std::pair<std::pair<qint64, qint64>, qsizetype>> keys;
    keys.reserve(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i)
        keys.push_back({{rows.at(i).at(main).toLongLong(), rows.at(i).at(line).toLongLong()}, i});
    std::sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QVector<QVariantList> sorted;
    sorted.reserve(rows.size());
    for (const auto &key : keys)
        sorted.append(std::move(rows[key.second]));
    return DataSet(columns, std::move(sorted));
}

class Conditions
{
public:
    void add(const QString &clause, const QString &name, const QVariant &value)
    {
        m_sql += u" AND ("_s + clause + u")"_s;
        m_values.insert(name, value);
    }
    void addRange(const QString &column, const QString &name, const QString &start, const QString &end)
    {
        if (!isDateRange(start))
            return;
        m_sql += u" AND (%1 BETWEEN :%2_1 AND :%2_2)"_s.arg(column, name);
        m_values.insert(name + u"_1"_s, start);
        m_values.insert(name + u"_2"_s, nonNullText(end));
    }
    void addStatus(int status)
    {
        if (isOneStatus(status))
            add(u"Lv01.Id_Status = :status"_s, u"status"_s, status);
        else if (status == 111)
            add(u"Lv01.Id_Status <> :status"_s, u"status"_s, 1);
    }
    void append(const Conditions &more)
    {
        m_sql += more.m_sql;
        m_values.insert(more.m_values);
    }
    void addIds(const IdListBinding &ids)
    {
        m_sql += u" AND (Lv01.ID IN (%1))"_s.arg(ids.placeholders);
        m_values.insert(ids.values);
    }
    const QString &sql() const { return m_sql; }
    const QVariantMap &values() const { return m_values; }
    // The statement of the lines these conditions pick, with their chosen
    // columns.
    QString lines(const QString &order, ColumnChoice chosen) const
    {
        return chequeLines(false, chosen) + u"WHERE (1 = 1)"_s + m_sql + order;
    }
    DataSet run(Database &db, const QString &order, ColumnChoice chosen = everyColumn) const
    {
        return withNames(readLines(db, lines(order, chosen), m_values, chosen));
    }

private:
    QString m_sql;
    QVariantMap m_values;
};

// A column of kLineColumns that every line a list's filters keep holds the
// same whole number in, as one of the filters asks it to: the column's name,
// its type in the schema (by which the engine types the number) and the
// number.
struct HeldColumn
{
    const char *name;
    const char *type;
    qint64 value;
};
using HeldColumns = QList<HeldColumn>;

// The cheque picker's filters for a list of one kind (2 paid, 3 received):
// 0 or a date shorter than 10 characters is no filter; state 1 to 9 one
// state, 111 every state but 1. Received cheques asked for by both their
// last-work account and a bank account keep only the first. held, when
// given, gets the columns the filters hold to one number.
Conditions pickerConditions(ProcedureContext &c, HeldColumns *held = nullptr)
{
    Conditions w;
    // A column's equality; a number out of an INTEGER's range is asked for
    // all the same (no line holds it) but not held.
    const auto equal = [&w, held](const QString &clause, const QString &name, qint64 v, const char *column,
                                  const char *type = "INTEGER") {
        w.add(clause, name, v);
        if (held && v == qint32(v))
            held->append({column, type, v});
    };
    const int kind = c.integer(u"@InpOrOut"_s);
    equal(u"Mn.ID_Input = :kind"_s, u"kind"_s, kind, "ID_Input");
    if (const qint64 id = c.int64(u"@Id_Main"_s))
        equal(u"Mn.id = :main"_s, u"main"_s, id, "Id_Main");
    const int status = c.integer(u"@Id_Status"_s);
    w.addStatus(status);
    if (held && isOneStatus(status))
        held->append({"Id_Status", "SMALLINT", status});
    const qint64 lastAcc = c.int64(u"@IdAcc_LastWorkChek"_s);
    const qint64 bankAcc = c.int64(u"@IdAcc_Bank4OutChek"_s);
    if (lastAcc != 0)
        equal(u"Lv01.Id_AccLast = :lastAcc"_s, u"lastAcc"_s, lastAcc, "Id_AccLast");
    if (!(kind == 3 && lastAcc != 0 && bankAcc != 0)) {
        if (bankAcc != 0)
            equal(u"Mn.Id_Acc = :bankAcc"_s, u"bankAcc"_s, bankAcc, "Mn_IdAcc");
        if (const qint64 v = c.int64(u"@Id_TafsiliLastWorkChek"_s))
            equal(u"Lv01.ID_AccLastTafsili = :lastTafsili"_s, u"lastTafsili"_s, v, "ID_AccLastTafsili");
        if (const qint64 v = c.int64(u"@IdTafsili4OutChek"_s))
            equal(u"Mn.IDTafsili = :bankTafsili"_s, u"bankTafsili"_s, v, "Mn_IdTafsili");
    }
    w.addRange(u"Lv01.WorkDate"_s, u"work"_s, c.text(u"@WorkDate01"_s), c.text(u"@WorkDate02"_s));
    w.addRange(u"Mn.DocDate"_s, u"doc"_s, c.text(u"@DocDate01"_s), c.text(u"@DocDate02"_s));
    w.addRange(u"Lv01.DateLastWork"_s, u"last"_s, c.text(u"@DateLastWork01"_s), c.text(u"@DateLastWork02"_s));
    if (const qint64 v = c.int64(u"@Lv01_IdAcc"_s); v > 0)
        equal(u"Lv01.Id_Acc = :rowAcc"_s, u"rowAcc"_s, v, "Lv01_IdAcc");
    if (const qint64 v = c.int64(u"@Lv01_IdTafsili"_s); v > 0)
        equal(u"Lv01.IDTafsili = :rowTafsili"_s, u"rowTafsili"_s, v, "Lv01_IdTafsili");
    return w;
}

// The picker's list with every line column, by document, then by line, the
// newest first.
DataSet avViewChekLv01(ProcedureContext &c)
{
    const Conditions w = pickerConditions(c);
    // Its filters too pick anything from one cheque to a year's.
    LongListPlan::forTheseValues(c.db());
    return newestFirst(w.run(c.db(), QString()));
}

// The picker's name columns (kNameColumns among pickerColumn), each filled
// from an account.
QList<ChequePickerRows::Name> pickerNames()
{
    QList<ChequePickerRows::Name> names;
    for (const NameColumn &n : kNameColumns) {
        const QString column = QString::fromUtf16(n.column);
        // The picker shows the names of accounts only.
        if (&n.table() != &accounts() || !pickerShows(column.toLatin1()))
            continue;
        names.append({QString::fromUtf16(n.key), column, int(accounts().fields.indexOf(QString::fromUtf16(n.field)))});
    }
    return names;
}

// PostgreSQL joins the picker's lines to their documents by hashing: it
// reads every cheque document there is, of every kind and year, to show a
// quarter's cheques. Within the picker's transaction each line's document is
// found by its id instead (by its workers side by side when the list is
// long), and a filter of the documents themselves is walked from their
// side, each document's lines found by its id: the work grows with the
// lines listed, not with the documents kept.
void joinByDocumentIds(Database &db)
{
    if (db.dialect().isPostgres())
        db.scalar(u"SELECT set_config('enable_hashjoin', 'off', true), set_config('enable_mergejoin', 'off', true)"_s);
}

// The picker's columns as its lines are read: the statement of the lines
// with the columns read line by line, and those the lines do not differ in,
// each read once (in their places among the picker's columns): the constant
// ones of kLineColumns and those the filters hold to one number.
struct PickerColumns
{
    QString lines;
    ChequePickerRows::Constants constants;
};

PickerColumns pickerColumns(Database &db, const Conditions &w, const HeldColumns &held)
{
    QStringList perLine;
    QStringList once;
    QList<bool> fixed;
    for (const LineColumn &c : kLineColumns) {
        if (!pickerColumn(c))
            continue;
        const QString as = u" AS "_s + QString::fromLatin1(c.name);
        const auto h = std::find_if(held.cbegin(), held.cend(),
                                    [&c](const HeldColumn &k) { return qstrcmp(k.name, c.name) == 0; });
        if (isConstant(c))
            once << QString::fromLatin1(c.sql) + as;
        else if (h != held.cend())
            once << u"CAST(%1 AS %2)"_s.arg(h->value).arg(QLatin1StringView(h->type)) + as;
        else
            perLine << QString::fromLatin1(c.sql) + as;
        fixed.append(isConstant(c) || h != held.cend());
    }
    return {u"SELECT "_s + perLine.join(u", "_s) + u" "_s + QString::fromUtf8(kLineSources) + u"WHERE (1 = 1)"_s
                + w.sql(),
            ConstantColumns::read(db, u"SELECT "_s + once.join(u", "_s), fixed)};
}

// The same list with the picker's columns only: a list of tens of thousands
// of cheques is read several times faster without the rest, and named and
// ordered in one pass. The engine steps through the lines on a worker
// while each line's values are made and its ids kept.
DataSet avViewChekLv01Picker(ProcedureContext &c)
{
    HeldColumns held;
    const Conditions w = pickerConditions(c, &held);
    LongListPlan::forTheseValues(c.db());
    joinByDocumentIds(c.db());
    const QList<ChequePickerRows::Name> names = pickerNames();
    const PickerColumns columns = pickerColumns(c.db(), w, held);
    ChequePickerRows lines(columnNames(pickerColumn), names, columns.constants);
    DataSet read = ReadAhead::readAll(c.db(), columns.lines, w.values(),
                                      ChequePickerRows::blanks(columns.constants, names),
                                      [&lines](QVariantList &line) { lines.add(line); });
    const KeyedLookup found(c.db(), keptRowsOf(accounts()), {}, lines.accounts());
    return std::move(lines).finished(std::move(read), found);
}

// The filters of the cheque report and of its grouped form, on the cheques'
// documents and on the cheque lines: every filter 0 or empty is left out;
// status 10 (every status) too. docDate is the document date as the filter
// compares it.
struct ReportFilters
{
    Conditions documents;
    Conditions lines;
};

ReportFilters reportFilters(ProcedureContext &c, const QString &docDate)
{
    ReportFilters f;
    const auto optional = [&c](Conditions &w, const char *param, const QString &clause, const QString &name) {
        if (const qint64 v = c.int64(QString::fromUtf8(param)); v > 0)
            w.add(clause, name, v);
    };
    optional(f.documents, "@IDInput", u"Mn.ID_Input = :kind"_s, u"kind"_s);
    optional(f.documents, "@Mn_IdAcc", u"Mn.Id_Acc = :mnAcc"_s, u"mnAcc"_s);
    optional(f.lines, "@Row_IdAcc", u"Lv01.Id_Acc = :rowAcc"_s, u"rowAcc"_s);
    optional(f.documents, "@Mn_IdTafsili", u"Mn.IDTafsili = :mnTafsili"_s, u"mnTafsili"_s);
    optional(f.lines, "@Row_IdTafsili", u"Lv01.IDTafsili = :rowTafsili"_s, u"rowTafsili"_s);
    optional(f.lines, "@InpUnit_Code_In", u"Lv01.InpUnit_Code = :unitCode"_s, u"unitCode"_s);
    optional(f.lines, "@Id_InpUnit_In", u"Lv01.Id_InpUnit = :unitId"_s, u"unitId"_s);
    optional(f.documents, "@YearsID_In", u"Mn.YearsID = :years"_s, u"years"_s);
    optional(f.lines, "@CommericalType_In", u"Lv01.CommericalType = :commercial"_s, u"commercial"_s);
    f.lines.addStatus(c.integer(u"@IdStatus"_s));
    f.documents.addRange(docDate, u"doc"_s, c.text(u"@DocDate01"_s), c.text(u"@DocDate02"_s));
    f.lines.addRange(u"Lv01.WorkDate"_s, u"work"_s, c.text(u"@WorkDate01"_s), c.text(u"@WorkDate02"_s));
    return f;
}

// The report's filters as one, over the lines joined to their documents.
// The documents of a range of document dates are walked by date only when
// asked (byDocumentDate).
Conditions reportConditions(ProcedureContext &c, bool byDocumentDate = false)
{
    // The grouped report's document dates usually span the whole year:
    // walking the documents by date would seek each one's cheques out of
    // order.
    const QString docDate = byDocumentDate ? u"Mn.DocDate"_s : c.db().dialect().unindexed(u"Mn.DocDate"_s);
    ReportFilters f = reportFilters(c, docDate);
    f.documents.append(f.lines);
    return f.documents;
}

// Whether a list's chosen columns show each line's status within the
// period asked for, which needs the kind of its latest operation of that
// period.
bool showsPeriodStatus(ColumnChoice chosen)
{
    return std::any_of(std::cbegin(kLineColumns), std::cend(kLineColumns), [chosen](const LineColumn &c) {
        return chosen(c) && qstrcmp(c.name, "StrStatus4YearsID_In") == 0;
    });
}

// The lines read, with the names of their accounts, in due-date order.
DataSet inDueDateOrder(Database &db, DataSet &&unnamed)
{
    DataSet lines = withAccountNames(db, std::move(unnamed));
    const QStringList columns = lines.fieldNames();
    const int dueDate = lines.fieldIndex(u"WorkDate"_s);
    const int line = lines.fieldIndex(u"ID"_s);
    QVector<QVariantList> rows = std::move(lines).allRows();
    sortByDueDate(rows, dueDate, line);
    return DataSet(columns, std::move(rows));
}

// The lines read, with all their names, in due-date order.
DataSet namedInDueDateOrder(Database &db, DataSet &&unnamed, qint64 years)
{
    return withNames(inDueDateOrder(db, std::move(unnamed)), years);
}

// The workers that share a long list's scan of the cheque lines with the
// server's own process.
constexpr int kLineScanWorkers = 2;

// The report's cheque lines with the chosen columns, in due-date order,
// with the kind of each line's latest operation of the period asked for when
// they show the period's status.
DataSet detailOfCheques(ProcedureContext &c, ColumnChoice chosen)
{
    // The lists read each document's columns from the index of its kind,
    // year and date (on SQLite), in date order: only the documents of the
    // range are walked.
    const Conditions w = reportConditions(c, true);
    QVariantMap values = w.values();
    const qint64 years = qMax<qint64>(0, c.int64(u"@YearsID_In"_s));
    const bool period = showsPeriodStatus(chosen);
    if (period)
        values.insert(u"periodYears"_s, years);
    LongListPlan::forTheseValues(c.db());
    // PostgreSQL reads a long list's lines by hashing the documents of the
    // range and scanning every line against them; it shares that scan among
    // its workers only when handing the listed lines back is costed low.
    const ParallelScan shared(c.db(), kLineScanWorkers);
    // The engine steps through the lines on a worker (on PostgreSQL taking
    // them as the server sends them) while each line's values and its
    // status names are made.
    const StatusNames names(DataSet(chequeLineNames(period, chosen)), years);
    DataSet read = ReadAhead::readAll(c.db(), chequeLines(period, chosen) + u"WHERE (1 = 1)"_s + w.sql(), values,
                                      constantColumns(c.db(), chosen), [&names](QVariantList &line) { names.name(line); });
    return inDueDateOrder(c.db(), std::move(read));
}

// Whether the named column is one of the set's.
bool isIn(const QSet<QByteArray> &names, const LineColumn &c)
{
    return names.contains(QByteArray::fromRawData(c.name, qsizetype(qstrlen(c.name))));
}

bool chequeListColumn(const LineColumn &c)
{
    return isIn(ChequeListColumns::chequeLists(), c);
}

bool installmentColumn(const LineColumn &c)
{
    return isIn(ChequeListColumns::installments(), c);
}

// The cheque lines of the report with every column, with the kind of each
// line's latest operation of the period asked for.
DataSet avViewAllDetailOfChek(ProcedureContext &c)
{
    return detailOfCheques(c, everyColumn);
}

// The same lines with the columns the received and paid cheque lists read.
DataSet avViewAllDetailOfChekLists(ProcedureContext &c)
{
    return detailOfCheques(c, chequeListColumn);
}

// The installment list's columns not read through the statement of its
// lines, in their places among its columns, named and typed as the engine
// names and types them.
QList<PreparedStatement::FixedColumn> installmentFixedColumns(Database &db)
{
    QList<bool> fixed;
    QStringList select;
    for (const LineColumn &c : kLineColumns) {
        if (!installmentColumn(c))
            continue;
        if (isConstant(c))
            select << QString::fromLatin1(c.sql) + u" AS "_s + QString::fromLatin1(c.name);
        fixed.append(isConstant(c));
    }
    return ConstantColumns::read(db, u"SELECT "_s + select.join(u", "_s), fixed);
}

// The installments the report's filters pick, with the list's columns, in
// the engine's order.
DataSet installmentLines(ProcedureContext &c)
{
    const Conditions w = reportConditions(c, true);
    // The engine steps through the lines on a worker while they are made.
    return ReadAhead::readAll(c.db(),
                              selectOf(false, installmentColumn) + u" "_s + QString::fromUtf8(kLineSources)
                                  + u"WHERE (1 = 1)"_s + w.sql(),
                              w.values(), installmentFixedColumns(c.db()));
}

// The same lines with the columns the installment list reads.
DataSet avViewAllDetailOfChekInstallments(ProcedureContext &c)
{
    LongListPlan::forTheseValues(c.db());
    return namedInDueDateOrder(c.db(), installmentLines(c), qMax<qint64>(0, c.int64(u"@YearsID_In"_s)));
}

// The groups summed, in the report's columns, with the names of their
// accounts under the side's suffix.
DataSet namedGroups(Database &db, const QString &suffix, const ChequeGroupTotals &totals)
{
    static const NameTable named{u"MainAcc", u"id", {u"shakhes"_s, u"nameacc"_s, u"CodeAcc"_s}};
    return DataSet({u"IdAcc"_s, u"Shakhes"_s + suffix, u"Name"_s + suffix, u"Code"_s + suffix,
                    u"CommericalType"_s, u"CommericalType_Str"_s, u"RecCount"_s, u"SumFee"_s, u"MinFee"_s,
                    u"MaxFee"_s, u"MinWorkDate"_s, u"MaxWorkDate"_s},
                   totals.rows(rowsOf(db, named, totals.accounts())));
}

// The cheques read from the lines to their documents: a cheque's document is
// found by its id, next to the one before's.
void addJoined(Database &db, const QString &account, const Conditions &w, ChequeGroupTotals &totals)
{
    QVariantList bound;
    PreparedStatement cheques(db, PreparedStatement::positional(
        u"SELECT %1, Lv01.CommericalType, Lv01.Fee, Lv01.WorkDate FROM RowChekLv01 Lv01 "
        "CROSS JOIN MainChek Mn ON Mn.id = Lv01.Id_Main WHERE (1 = 1)%2"_s.arg(account, w.sql()),
        w.values(), bound));
    cheques.run(bound);
    totals.addAll(cheques);
}

// Runs a statement that answers one row, for what it does on the way.
void walk(Database &db, const QString &sql, const QVariantMap &values)
{
    QVariantList bound;
    PreparedStatement statement(db, PreparedStatement::positional(sql, values, bound));
    statement.run(bound);
    while (statement.next()) {
    }
}

// Paid cheques read as two walks in place of a seek per cheque: the
// documents the filters keep, once, in the index of their kind and dates,
// then the lines of the documents' ids, each kept when its document is. Both
// walks hand each row to the program inside the engine (SqliteRowFunction).
// False, and nothing added, when the documents' ids lie too far apart to be
// held by id.
bool addPaidByDocuments(Database &db, const ReportFilters &f, ChequeGroupTotals &totals)
{
    using Values = SqliteRowFunction::Values;
    KeptChequeDocuments kept;
    {
        const SqliteRowFunction keep(db, u"varda_keep_document"_s, 1,
                                     [&kept](const Values &v) { kept.add(v.integer(0)); });
        walk(db, u"SELECT COUNT(varda_keep_document(Mn.id)) FROM MainChek Mn WHERE (1 = 1)%1"_s.arg(f.documents.sql()),
             f.documents.values());
    }
    if (!kept.settle())
        return false;
    if (kept.isEmpty())
        return true;
    const SqliteRowFunction sum(db, u"varda_sum_cheque"_s, 5, [&kept, &totals](const Values &v) {
        if (kept.keeps(v.integer(0)))
            totals.add(v.integer(1), v.integer(2), v.integer(3), v.utf8(4));
    });
    QVariantMap values = f.lines.values();
    values.insert(u"firstDocument"_s, kept.first());
    values.insert(u"lastDocument"_s, kept.last());
    walk(db,
         u"SELECT COUNT(varda_sum_cheque(Lv01.Id_Main, Lv01.Id_Acc, Lv01.CommericalType, Lv01.Fee, Lv01.WorkDate)) "
         "FROM RowChekLv01 Lv01 WHERE (Lv01.Id_Main BETWEEN :firstDocument AND :lastDocument)%1"_s.arg(
             f.lines.sql()),
         values);
    return true;
}

// Whether the report's filters of the lines themselves pick few enough of
// them for an index to find (a receiver, a source, a status, due dates).
bool fewLines(ProcedureContext &c)
{
    const int status = c.integer(u"@IdStatus"_s);
    return c.int64(u"@Row_IdAcc"_s) > 0 || c.int64(u"@Row_IdTafsili"_s) > 0 || c.int64(u"@Id_InpUnit_In"_s) > 0
           || isOneStatus(status) || isDateRange(c.text(u"@WorkDate01"_s));
}

// The grouped cheque report on SQLite, which groups by sorting every cheque
// and calls each sum once a cheque: most of the report's time. The cheques
// are summed here instead (ChequeGroupTotals), the few groups named after.
// Paid cheques the lines' own filters leave many of are read apart from
// their documents; the rest with their documents, whose accounts received
// cheques are summed under. PostgreSQL sums by hashing and orders the names
// by its collation: it keeps its own grouping.
DataSet summedHere(ProcedureContext &c, bool paid, const QString &account, const QString &suffix)
{
    ChequeGroupTotals totals;
    const bool apart = paid && !fewLines(c) && SqliteRowFunction::isAvailable(c.db());
    if (!apart || !addPaidByDocuments(c.db(), reportFilters(c, u"Mn.DocDate"_s), totals))
        addJoined(c.db(), account, reportConditions(c), totals);
    return namedGroups(c.db(), suffix, totals);
}

// The cheque report summed per account and commercial type: count, total,
// smallest and largest amount, earliest and latest due date. Received
// cheques (and any kind but 2) group by the payer, the header's account, in
// the columns IdAcc, ShakhesAcc, NameAcc and CodeAcc; paid cheques (kind 2)
// by the receiver, the row's account, in IdAcc, ShakhesWork, NameWork and
// CodeWork.
DataSet avViewGroupAllDetailOfChek(ProcedureContext &c)
{
    const bool paid = c.integer(u"@IDInput"_s) == ChequeCodes::kPaidKind;
    const QString account = paid ? u"Lv01.Id_Acc"_s : u"Mn.Id_Acc"_s;
    const QString suffix = paid ? u"Work"_s : u"Acc"_s;
    // The names are joined to the groups, not to every cheque. The first and
    // last due dates are taken in the order of their characters' codes, as
    // SQLite takes them (ChequeGroupTotals): compared under the server's
    // locale, every cheque's date would go through the C library's
    // collation, a large part of the grouping's time.
    const QString sql =
        u"SELECT g.IdAcc, COALESCE(a.shakhes, 0) AS Shakhes%2, COALESCE(a.nameacc, '') AS Name%2, "
        "COALESCE(a.CodeAcc, 0) AS Code%2, g.CommericalType, '' AS CommericalType_Str, g.RecCount, g.SumFee, "
        "g.MinFee, g.MaxFee, g.MinWorkDate, g.MaxWorkDate FROM ("
        "SELECT %1 AS IdAcc, Lv01.CommericalType, COUNT(*) AS RecCount, CAST(SUM(Lv01.Fee) AS BIGINT) AS SumFee, "
        "MIN(Lv01.Fee) AS MinFee, MAX(Lv01.Fee) AS MaxFee, MIN(Lv01.WorkDate COLLATE \"C\") AS MinWorkDate, "
        "MAX(Lv01.WorkDate COLLATE \"C\") AS MaxWorkDate FROM RowChekLv01 Lv01 "
        "JOIN MainChek Mn ON Mn.id = Lv01.Id_Main WHERE (1 = 1)%3 GROUP BY %1, Lv01.CommericalType) g "
        "LEFT JOIN MainAcc a ON a.id = g.IdAcc ORDER BY Name%2, g.IdAcc, g.CommericalType"_s;
    if (!c.db().dialect().isPostgres())
        return summedHere(c, paid, account, suffix);
    const Conditions w = reportConditions(c);
    LongListPlan::forTheseValues(c.db());
    // A year's cheques are joined and summed by three workers beside the
    // server's own process: with two the report takes an eighth longer, with
    // four no less than with three.
    c.db().scalar(u"SELECT set_config('max_parallel_workers_per_gather', '3', true)"_s);
    const DataSet groups = c.db().readAll(sql.arg(account, suffix, w.sql()), w.values());
    const int type = groups.fieldIndex(u"CommericalType"_s);
    const int typeName = groups.fieldIndex(u"CommericalType_Str"_s);
    QVector<QVariantList> rows = groups.allRows();
    for (QVariantList &row : rows)
        row[typeName] = ChequeCodes::commercialTypeName(row.at(type).toInt());
    return DataSet(groups.fieldNames(), std::move(rows));
}

constexpr int kDueDateAveraging = 3051010;

// The editable set of cheque lines: the lines @IDRow_4Sel lists (ids each
// followed by a comma, as long as the list runs), with their documents and
// names; for the due-date averaging (@InpUnitCode 3051010) the lines of
// document @IdMain it works on, none for document 0 (the usual call, which
// fills the set from a list's selection); else the cheque rows of document
// @IdMain as its entry form edits them, none for a new document.
DataSet acConfigChekLv01(ProcedureContext &c)
{
    const IdListBinding ids = IdListBinding::of(c.text(u"@IDRow_4Sel"_s));
    if (!ids.isEmpty()) {
        Conditions w;
        w.addIds(ids);
        return w.run(c.db(), u" ORDER BY Lv01.ID"_s);
    }
    if (c.integer(u"@InpUnitCode"_s) == kDueDateAveraging)
        return c.db().query(u"SELECT Id_Main, Id_Acc, 0 AS Shakhes, 0 AS IDAcc_Main, Id_Status, InpUnit_Code, "
                              "Id_InpUnit, Id_RowDoc AS Free4_IntCol02, WorkDate, Fee FROM RowChekLv01 "
                              "WHERE :id > 0 AND Id_Main = :id ORDER BY ID"_s,
                            {{u"id"_s, c.int64(u"@IdMain"_s)}});
    // A received cheque's index only marks it as entered; a paid cheque
    // shows its receiver's index and the leaf it was written on (negated, as
    // the leaf list names a free leaf); a cash or bank line shows its
    // account's index, name and switches and its detail account; its
    // balance columns are filled by the form as an account is chosen.
    return c.db().query(
        u"SELECT r.ID, r.Id_Main, r.WorkDate, r.Id_Acc, r.IDTafsili, "
          "CASE WHEN m.ID_Input IN (2, 1101, 1102, 1151, 1152) THEN COALESCE(a.shakhes, 0) ELSE 1 END AS Shakhes, "
          "r.IdCheckBook, -r.IdCheckBook AS IDPluss_4WorkCheck, "
          "r.AccDesc, r.ChekNumber, r.ChekAccNumber, r.SayyadNum, r.Fee, r.Explanation, r.CommericalType, "
          "r.Id_Status, r.Id_AccLast, r.ID_AccLastTafsili, r.DateLastWork, r.IdCostCentral, r.IdProjectCentral, "
          "COALESCE(cc.CodeAcc, 0) AS CodeCostCentral, COALESCE(cc.nameacc, '') AS NameCostCentral, "
          "COALESCE(cc.shakhes, 0) AS shakhesCostCentral, COALESCE(pc.CodeAcc, 0) AS CodeProjectCentral, "
          "COALESCE(pc.nameacc, '') AS NameProjectCentral, COALESCE(pc.shakhes, 0) AS shakhesProjectCentral, "
          "COALESCE(a.nameacc, '') AS nameacc, COALESCE(a.Ts4Tafsili, 12) AS Ts4Tafsili, "
          "COALESCE(a.CostCentral, 12) AS CostCentral, COALESCE(a.ProjectCentral, 12) AS ProjectCentral, "
          "COALESCE(t.CodeAcc, 0) AS CodeTafsili, COALESCE(t.nameacc, '') AS NameTafsili, "
          "COALESCE(t.shakhes, 0) AS shakhesTafsili, 0 AS RemainFee, '' AS RemainStr, r.InpUnit_Code, "
          "r.Id_InpUnit, r.YearsID "
          "FROM RowChekLv01 r JOIN MainChek m ON m.id = r.Id_Main LEFT JOIN MainAcc a ON a.id = r.Id_Acc "
          "LEFT JOIN MainTafsili t ON t.ID = r.IDTafsili "
          "LEFT JOIN MainWorkCentral cc ON cc.ID = r.IdCostCentral "
          "LEFT JOIN MainWorkCentral pc ON pc.ID = r.IdProjectCentral "
          "WHERE :id > 0 AND r.Id_Main = :id ORDER BY r.ID"_s,
        {{u"id"_s, c.int64(u"@IdMain"_s)}});
}

// The cheques one operation moved, in the order it moved them, each with its
// line, its document and its movement row.
DataSet avViewChek4Lv02(ProcedureContext &c)
{
    return withNames(readLines(c.db(),
        chequeLines()
            + u"JOIN RowChekLv02 Lv02 ON Lv02.Id_Source = Lv01.ID WHERE Lv02.Id_Main = :op ORDER BY Lv02.ID"_s,
        {{u"op"_s, c.int64(u"@Id_Main"_s)}}));
}

// The fourteen parameters of the cheque report and its grouped form.
QStringList reportParams()
{
    return {u"@Mn_IdAcc"_s,       u"@Row_IdAcc"_s,     u"@Mn_IdTafsili"_s, u"@Row_IdTafsili"_s,
            u"@DocDate01"_s,      u"@DocDate02"_s,     u"@WorkDate01"_s,   u"@WorkDate02"_s,
            u"@IdStatus"_s,       u"@IDInput"_s,       u"@InpUnit_Code_In"_s, u"@Id_InpUnit_In"_s,
            u"@YearsID_In"_s,     u"@CommericalType_In"_s};
}

// The fifteen parameters of the picker's list.
QStringList pickerParams()
{
    return {u"@InpOrOut"_s,         u"@Id_Status"_s,          u"@Id_Main"_s,           u"@IdAcc_LastWorkChek"_s,
            u"@IdAcc_Bank4OutChek"_s, u"@WorkDate01"_s,       u"@WorkDate02"_s,        u"@DocDate01"_s,
            u"@DocDate02"_s,        u"@Lv01_IdAcc"_s,         u"@DateLastWork01"_s,    u"@DateLastWork02"_s,
            u"@Id_TafsiliLastWorkChek"_s, u"@IdTafsili4OutChek"_s, u"@Lv01_IdTafsili"_s};
}

} // namespace

void registerChequeListProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_ViewChekLv01"_s, pickerParams(), avViewChekLv01);
    registry.add(u"AV_ViewChekLv01_Picker"_s, pickerParams(), avViewChekLv01Picker);
    registry.add(u"AV_ViewAllDetailOfChek"_s, reportParams(), avViewAllDetailOfChek);
    registry.add(u"AV_ViewAllDetailOfChek_Lists"_s, reportParams(), avViewAllDetailOfChekLists);
    registry.add(u"AV_ViewAllDetailOfChek_Installments"_s, reportParams(), avViewAllDetailOfChekInstallments);
    registry.add(u"AV_ViewGroupAllDetailOfChek"_s, reportParams(), avViewGroupAllDetailOfChek);
    registry.add(u"AC_ConfigChekLv01"_s,
                 {u"@IdMain"_s, u"@InpUnitCode"_s, u"@IdInpUnit"_s, u"@IDRow_4Sel"_s, u"@YearsID_In"_s},
                 acConfigChekLv01);
    registry.add(u"AV_ViewChek_4Lv02"_s, {u"@Id_Main"_s}, avViewChek4Lv02);
}
