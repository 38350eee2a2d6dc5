#include "database/procedures/invoices/WorkStuffLineNames.h"

#include "database/procedures/ConstantColumns.h"
#include "database/procedures/DateOrderedRows.h"
#include "database/procedures/KeyedLookup.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/SqlDialect.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The tables a line's names come from, each read by one kind of id. The
// small tables of units, stores, cost and project centres and users are
// read together, each id in all of them.
enum Source { Accounts, Goods, Records, SourceCount };

// The values of one id of a source, each as the joins on the lines read it
// (a row missing from a table gives the join's own default). Goods are read
// with their figures of the lines' period (:years).
QString sourceQuery(Source source)
{
    switch (source) {
    case Accounts:
        return u"SELECT k.id, COALESCE(a.nameacc, '') FROM k LEFT JOIN MainAcc a ON a.id = k.id"_s;
    case Goods:
        return u"SELECT k.id, COALESCE(g.name, ''), COALESCE(g.shakhes, 0), COALESCE(g.ID_StuffService, 1), "
               "COALESCE(d.RespectUnit, 1), COALESCE(v.AvgFee, 0), COALESCE(v.LastFeeBuy, 0) FROM k "
               "LEFT JOIN MainStuff g ON g.id = k.id LEFT JOIN DetailStuff d ON d.Id_Stuff = k.id "
               "LEFT JOIN DetailStuff4Variable v ON v.Id_Stuff = k.id AND v.YearsID = :years"_s;
    case Records:
        return u"SELECT k.id, COALESCE(u.name, ''), COALESCE(st.name, ''), COALESCE(c.CodeAcc, 0), "
               "COALESCE(c.nameacc, ''), COALESCE(t.UserName, '') FROM k LEFT JOIN StuffUnit u ON u.id = k.id "
               "LEFT JOIN Store st ON st.KeyNum = k.id AND k.id > 0 "
               "LEFT JOIN MainWorkCentral c ON c.ID = k.id AND k.id > 0 "
               "LEFT JOIN TableK t ON t.ID = k.id AND k.id > 0"_s;
    case SourceCount:
        break;
    }
    return QString();
}

// The values of each source, in the order of its query.
enum GoodsValue { GName, GShakhes, GService, GRespectUnit, GAvgFee, GLastBuy };
enum RecordValue { RUnit, RStore, RCentralCode, RCentralName, RUser };

// When a column takes the looked-up value: always, or only in place of the
// line's own value when that is empty text or 0.
enum class When { Always, OwnEmpty, OwnZero };

// A looked-up column: its name in the lines' query (where it holds a null,
// its id or the line's own value), the column holding its id, and which of
// the source's values it shows.
struct Fill
{
    const char16_t *column;
    const char16_t *key;
    Source source;
    int value = 0;
    When when = When::Always;
};

const Fill kFills[] = {
    {u"NameAcc", u"Id_Acc", Accounts},
    {u"StuffDesc", u"Id_Stuff", Goods, GName, When::OwnEmpty},
    {u"shakhesStuff", u"Id_Stuff", Goods, GShakhes},
    {u"StoreName", u"IDStore", Records, RStore},
    {u"NameUnit02", u"NameUnit02", Records, RUnit},
    {u"NameUnit01", u"NameUnit01", Records, RUnit},
    {u"NameSaller", u"NameSaller", Accounts},
    {u"NameDriverCar", u"DriverCarKey", Accounts, 0, When::OwnEmpty},
    {u"NameDistribution", u"NameDistribution", Accounts},
    {u"RespectUnit", u"Id_Stuff", Goods, GRespectUnit},
    {u"FeeAVG", u"Id_Stuff", Goods, GAvgFee},
    {u"FeeLastBuy", u"Id_Stuff", Goods, GLastBuy},
    {u"ID4_StuffService", u"Id_Stuff", Goods, GService, When::OwnZero},
    {u"CodeCostCentral", u"CodeCostCentral", Records, RCentralCode},
    {u"NameCostCentral", u"CodeCostCentral", Records, RCentralName},
    {u"CodeProjectCentral", u"CodeProjectCentral", Records, RCentralCode},
    {u"NameProjectCentral", u"CodeProjectCentral", Records, RCentralName},
    {u"UNameCreateUser", u"UNameCreateUser", Records, RUser},
};

// The columns that repeat another column of the line: name, and the column
// repeated.
const std::pair<const char16_t *, const char16_t *> kRepeats[] = {
    {u"Row_Discount01", u"Discount01"}, {u"Row_Discount02", u"Discount02"}, {u"Row_Tax01", u"Tax01"},
    {u"Row_Tax02", u"Tax02"},           {u"Row_Toll02", u"Toll02"},
};

// The columns at the end of the lines' query that only carry an id.
constexpr int kIdOnlyColumns = 1;

bool takesLookedUp(When when, const QVariant &own)
{
    switch (when) {
    case When::Always:
        return true;
    case When::OwnEmpty:
        return own.toString().isEmpty();
    case When::OwnZero:
        return MemoryTable::wholeNumberOf(own) == 0;
    }
    return false;
}

// The engine may answer the names in another case (PostgreSQL folds them).
int indexOf(const QStringList &names, const char16_t *name)
{
    const QString wanted = QString::fromUtf16(name);
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names.at(i).compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    Q_ASSERT_X(false, "WorkStuffLineNames", "a column the lines' query does not read");
    return -1;
}

// An id column of the lines and the source it is looked up in.
struct Key
{
    int column;
    Source source;
};

// The fills placed on the lines' columns, each with the index of its key.
class Plan
{
public:
    struct Placed
    {
        int column;
        int key;
        const Fill *fill;
    };

    explicit Plan(const QStringList &names)
    {
        for (const Fill &f : kFills)
            m_fills.push_back({indexOf(names, f.column), keyOf(indexOf(names, f.key), f.source), &f});
        for (const auto &[column, repeated] : kRepeats)
            m_repeats.emplace_back(indexOf(names, column), indexOf(names, repeated));
    }

    const std::vector<Key> &keys() const { return m_keys; }
    const std::vector<Placed> &fills() const { return m_fills; }
    // Each repeating column and the column it repeats.
    const std::vector<std::pair<int, int>> &repeats() const { return m_repeats; }

private:
    int keyOf(int column, Source source)
    {
        for (size_t i = 0; i < m_keys.size(); ++i)
            if (m_keys[i].column == column && m_keys[i].source == source)
                return int(i);
        m_keys.push_back({column, source});
        return int(m_keys.size() - 1);
    }

    std::vector<Key> m_keys;
    std::vector<Placed> m_fills;
    std::vector<std::pair<int, int>> m_repeats;
};

// Each line's ids, key by key: lines × keys values.
std::vector<qint64> idsOf(const std::vector<Key> &keys, const QVector<QVariantList> &lines)
{
    std::vector<qint64> ids;
    ids.reserve(size_t(lines.size()) * keys.size());
    for (const QVariantList &line : lines)
        for (const Key &k : keys)
            ids.push_back(MemoryTable::wholeNumberOf(line.at(k.column)));
    return ids;
}

// The distinct ids of every source. Lines come in header order, so a line
// mostly repeats the ids of the line before.
std::array<QSet<qint64>, SourceCount> distinctIds(const std::vector<Key> &keys, const std::vector<qint64> &ids)
{
    std::array<QSet<qint64>, SourceCount> out;
    for (size_t i = 0; i < ids.size(); ++i)
        if (i < keys.size() || ids[i] != ids[i - keys.size()])
            out[keys[i % keys.size()].source].insert(ids[i]);
    return out;
}

// The lines' columns in the report's order: their SQL and the name given
// them, if any (else the engine names a table's column). Those looked up
// hold a null, their id or the line's own value they stand in for; the
// last ones carry only an id. The constant ones (a null or a zero, naming
// no table's column) are not read through the statement line by line: the
// engine gives each once, and every line a copy as the line is read.
struct LineColumn
{
    const char16_t *sql;
    const char16_t *name = nullptr;
};

const LineColumn kLineColumns[] = {
    {u"r.id"},
    {u"r.Id_Main", u"IdMain"},
    {u"m.ID_Input"},
    {u"CASE m.ID_Input WHEN 62 THEN 'پیش فاکتور فروش' WHEN 72 THEN 'پیش فاکتور خرید' "
     "WHEN 63 THEN 'سفارش فروش' WHEN 73 THEN 'سفارش خرید' WHEN 6 THEN 'فاکتور فروش' "
     "WHEN 7 THEN 'فاکتور خرید' WHEN 15 THEN 'برگشت از فروش' WHEN 16 THEN 'برگشت از خرید' ELSE '' END",
     u"WorkName"},
    {u"m.DecisiveNum"},
    {u"m.Id_WokInput"},
    {u"m.PaperNum"},
    {u"m.DocDate"},
    {u"m.WorkDate"},
    {u"m.ID_Doc"},
    {u"m.Id_Acc"},
    {u"NULL", u"NameAcc"},
    {u"r.StuffDesc"},
    {u"r.Id_Stuff"},
    {u"NULL", u"shakhesStuff"},
    {u"r.IDStore"},
    {u"NULL", u"StoreName"},
    {u"r.Serial"},
    {u"r.ValueUnit02"},
    {u"r.Id_Unit02", u"NameUnit02"},
    {u"r.ValueUnit01"},
    {u"r.Fee"},
    {u"r.Id_Unit01", u"NameUnit01"},
    {u"0", u"FinalFeeRow"},
    {u"m.CarNumber"},
    {u"m.Transferee", u"transferee"},
    {u"m.Explanation", u"Mn_Explanation"},
    {u"m.IDSaller", u"NameSaller"},
    {u"m.DriverCarName", u"NameDriverCar"},
    {u"m.ID4Distribution", u"NameDistribution"},
    {u"CAST(0 AS DOUBLE PRECISION)", u"ProfitLosses_AVG_Cent"},
    {u"CAST(0 AS DOUBLE PRECISION)", u"ProfitLosses_AVG_Fee"},
    {u"CAST(0 AS DOUBLE PRECISION)", u"ProfitLosses_LastBuy_Cent"},
    {u"0", u"ProfitLosses_LastBuy_Fee"},
    {u"NULL", u"RespectUnit"},
    {u"r.Discount01"},
    {u"r.Discount02"},
    {u"r.DisCount03", u"Discount03"},
    {u"r.Tax01"},
    {u"r.Tax02"},
    {u"r.Toll02"},
    {u"NULL", u"Row_Discount01"},
    {u"NULL", u"Row_Discount02"},
    {u"NULL", u"Row_Tax01"},
    {u"NULL", u"Row_Tax02"},
    {u"NULL", u"Row_Toll02"},
    {u"r.SellerCent"},
    {u"NULL", u"FeeAVG"},
    {u"NULL", u"FeeLastBuy"},
    {u"r.ID_StuffService", u"ID4_StuffService"},
    {u"m.IdCostCentral", u"CodeCostCentral"},
    {u"NULL", u"NameCostCentral"},
    {u"m.IdProjectCentral", u"CodeProjectCentral"},
    {u"NULL", u"NameProjectCentral"},
    {u"m.CreateDate", u"SolarCreate"},
    {u"m.EditDate", u"SolarEdit"},
    {u"m.Id_CreateUser", u"UNameCreateUser"},
    {u"m.ID4DriverCar", u"DriverCarKey"},
};

bool isConstant(const LineColumn &c)
{
    return !QStringView(c.sql).contains(u'.');
}

// "SELECT sql AS name, ..." of the columns that are (constant) or are not.
QString selectOf(bool constant)
{
    QStringList columns;
    for (const LineColumn &c : kLineColumns)
        if (isConstant(c) == constant)
            columns << QString::fromUtf16(c.sql) + (c.name ? u" AS "_s + QString::fromUtf16(c.name) : QString());
    return u"SELECT "_s + columns.join(u", "_s);
}

} // namespace

namespace WorkStuffLineNames {

QString linesQuery()
{
    return selectOf(false) + u" FROM RowWorkOnStuff r JOIN MainWorkOnStuff m ON m.id = r.Id_Main "_s;
}

QList<PreparedStatement::FixedColumn> constantColumns(Database &db)
{
    QList<bool> constant;
    for (const LineColumn &c : kLineColumns)
        constant.append(isConstant(c));
    return ConstantColumns::read(db, selectOf(true), constant);
}

DataSet completed(Database &db, qint64 years, DataSet read)
{
    QStringList names = read.fieldNames();
    const Plan plan(names);
    QVector<QVariantList> lines = std::move(read).allRows();
    DateOrderedRows::sort(db, lines, indexOf(names, u"DocDate"), indexOf(names, u"IdMain"), indexOf(names, u"id"));
    const std::vector<Key> &keys = plan.keys();
    // Every id is read before any column holding one is filled.
    const std::vector<qint64> ids = idsOf(keys, lines);
    const std::array<QSet<qint64>, SourceCount> distinct = distinctIds(keys, ids);
    std::vector<KeyedLookup> sources;
    sources.reserve(SourceCount);
    const QVariantMap period{{u"years"_s, years}};
    for (int s = 0; s < SourceCount; ++s)
        sources.emplace_back(db, sourceQuery(Source(s)), s == Goods ? period : QVariantMap(), distinct[s]);
    std::vector<const QVariantList *> values(keys.size());
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const size_t first = size_t(l) * keys.size();
        for (size_t k = 0; k < keys.size(); ++k)
            if (l == 0 || ids[first + k] != ids[first + k - keys.size()])
                values[k] = &sources[keys[k].source].valuesOf(ids[first + k]);
        QVariantList &line = lines[l];
        for (const Plan::Placed &p : plan.fills()) {
            QVariant &value = line[p.column];
            if (takesLookedUp(p.fill->when, value))
                value = values[p.key]->value(p.fill->value);
        }
        for (const auto &[column, repeated] : plan.repeats())
            line[column] = line.at(repeated);
        line.resize(line.size() - kIdOnlyColumns);
    }
    names.resize(names.size() - kIdOnlyColumns);
    return DataSet(std::move(names), std::move(lines));
}

} // namespace WorkStuffLineNames
