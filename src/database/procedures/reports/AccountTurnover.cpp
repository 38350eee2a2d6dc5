#include "database/procedures/reports/AccountTurnover.h"

#include "database/procedures/ConstantColumns.h"
#include "database/procedures/DirectQuery.h"
#include "database/procedures/IdListBinding.h"
#include "database/procedures/LongListPlan.h"
#include "database/procedures/ReadAhead.h"
#include "database/procedures/accounts/AccountBranch.h"
#include "database/procedures/accounts/AnalysisTree.h"
#include "database/procedures/accounts/LedgerAccounts.h"
#include "database/procedures/invoices/StoredInvoiceFigures.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "database/vocabulary/TurnoverBalance.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/data/SqlDialect.h"

#include <QHash>
#include <QSet>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kAllPeriods = 10;
constexpr int kWithRemain = 1;
constexpr int kAccountInDescription = 2;
constexpr int kLiveVoucher = 11;
using AnalysisTreeCodes::kCostCentres;
using AnalysisTreeCodes::kProjects;
constexpr int kCentreRowsWithGoods = 19;

using Subject = AccountTurnover::Subject;

// A result column: the SQL that reads it from the voucher row "r", its
// header "m" and account "a", or none when the rows are completed here; and
// the value it holds where nothing fills it.
struct Column
{
    const char *name;
    const char *sql;
    QVariant blank;
};

const QList<Column> &columns()
{
    static const QVariant none = QString();
    static const QVariant zero = qint64(0);
    static const QVariant real = 0.0;
    static const QList<Column> list{
        {"id", "r.id", zero},
        {"id_MnDoc", "m.id", zero},
        {"DecisiveNum", "m.DecisiveNum", zero},
        {"DocDate", "m.DocDate", none},
        {"Explanation", "m.Explanation", none},
        {"Decisive", "m.Decisive", zero},
        {"NameAcc", "a.nameacc", none},
        {"ShakhAcc", "a.shakhes", zero},
        {"Id_Acc", "r.Id_Acc", zero},
        {"RowDesc", nullptr, none},
        {"RialBed", "r.RialBed", zero},
        {"RialBes", "r.RialBes", zero},
        {"Id_Currency", "r.Id_Currency", zero},
        {"InpUnit_Code", "r.InpUnit_Code", zero},
        {"Id_InpUnit", "r.Id_InpUnit", zero},
        {"Id_CreateUser", "m.Id_CreateUser", zero},
        {"Id_EditUser", "m.Id_EditUser", zero},
        {"Nm_CreateUser", "COALESCE(uc.UserName, '')", none},
        {"Nm_EditUser", "COALESCE(ue.UserName, '')", none},
        {"CreateDate", "m.CreateDate", QVariant()},
        {"EditDate", "m.EditDate", QVariant()},
        {"IDRow_Doc", "r.id", zero},
        {"UserViewDate", "COALESCE(s.Date4Sel, '')", none},
        {"SolareCreateDate", "m.SolarDateCreate", none},
        {"IDUser4RowViewSel", "COALESCE(s.IDUser, 0)", zero},
        {"Date4RowViewSel", "COALESCE(s.Date4Sel, '')", none},
        {"Time4RowViewSel", "COALESCE(s.Time4Sel, '')", none},
        {"Ts4StatusDoc", "m.Ts4StatusDoc", zero},
        {"Ts4Print", "m.Ts4Print", zero},
        {"Date4Print", "m.Date4Print", none},
        {"Time4Print", "m.Time4Print", none},
        {"IDUser4Print", "m.IDUser4Print", zero},
        {"WorkStuff2ValueUnit01", nullptr, real},
        {"WorkStuff2ValueUnit02", nullptr, real},
        {"WorkStuff2NameUnit01", nullptr, none},
        {"WorkStuff2NameUnit02", nullptr, none},
        {"WorkStuff2FeeUnit", nullptr, real},
        {"WorkStuff2FinalFeeRow", nullptr, zero},
        {"Id4MainWorkCentral", nullptr, zero},
        {"Name4MainWorkCentral", nullptr, none},
        {"IdCostCentral", "r.IdCostCentral", zero},
        {"IdProjectCentral", "r.IdProjectCentral", zero},
        {"NameCostCentral", "COALESCE(cc.nameacc, '')", none},
        {"NameProjectCentral", "COALESCE(pc.nameacc, '')", none},
        {"CodeCostCentral", "COALESCE(cc.CodeAcc, 0)", zero},
        {"shakhesCostCentral", "COALESCE(cc.shakhes, 0)", zero},
        {"CodeProjectCentral", "COALESCE(pc.CodeAcc, 0)", zero},
        {"shakhesProjectCentral", "COALESCE(pc.shakhes, 0)", zero},
        {"IdTafsili", "r.IDTafsili", zero},
        {"CodeAcc", "a.CodeAcc", zero},
        {"SolarCreate", nullptr, none},
        {"SolarEdit", nullptr, none},
        {"Remain4Fee", nullptr, zero},
        {"Remain4Str", nullptr, none},
        {"NameAccKol", nullptr, none},
    };
    return list;
}

int at(const char *name)
{
    const QList<Column> &list = columns();
    for (int i = 0; i < list.size(); ++i)
        if (qstrcmp(list.at(i).name, name) == 0)
            return i;
    Q_UNREACHABLE();
    return -1;
}

// The places of the columns the rows are completed in, found once.
struct Places
{
    int rialBed = at("RialBed");
    int rialBes = at("RialBes");
    int remainFee = at("Remain4Fee");
    int remainStr = at("Remain4Str");
    int idAcc = at("Id_Acc");
    int nameAccKol = at("NameAccKol");
};

const Places &places()
{
    static const Places p;
    return p;
}

QStringList columnNames()
{
    QStringList names;
    for (const Column &c : columns())
        names << QString::fromLatin1(c.name);
    return names;
}

QVariantList blankRow()
{
    QVariantList row;
    for (const Column &c : columns())
        row << c.blank;
    return row;
}

// The rows counted: the accounts' branches, live vouchers, the periods asked
// for, and the dates when given. The ranges of ids and numbers come on top
// for the listed rows only.
struct Scope
{
    QString with;
    QString where;
    QVariantMap params;
};

// The subject's branches when subjects (accounts, or cost centres or
// projects) are asked for, the floating detail accounts when those are:
// either list may be empty, not both.
struct Choice
{
    IdListBinding accounts;
    IdListBinding details;

    static Choice of(const AccountTurnover::Request &r)
    {
        return {IdListBinding::of(r.accounts, IdListBinding::Reading::Strict),
                IdListBinding::of(r.detailAccounts, IdListBinding::Reading::Strict, u"tafsili"_s)};
    }
    bool isEmpty() const { return accounts.isEmpty() && details.isEmpty(); }
};

// A branch of at most this many ids is bound id by id: the engine then
// knows how few they are and seeks the voucher rows of each by account
// within the vouchers of the dates asked for, rather than walking every row
// of those vouchers. A larger one stays a sub-query.
constexpr qsizetype kBoundBranch = 500;

// The row column that names the subject and the ids of the subject's
// branch, found first: the subjects asked for with everything below them.
Scope branchScope(Database &db, const QString &column, const Scope &branch)
{
    QStringList ids;
    DirectQuery::each(db, branch.with + u"SELECT DISTINCT id FROM branch"_s, branch.params,
                      [&ids](const DirectQuery::Row &r) { ids << QString::number(r.integer(0)); });
    if (ids.size() > kBoundBranch)
        return {branch.with, column + u" IN (SELECT id FROM branch)"_s, branch.params};
    if (ids.isEmpty())
        return {QString(), u"1 = 0"_s, {}};
    const IdListBinding bound = IdListBinding::of(ids.join(u','), IdListBinding::Reading::Lenient, u"branch"_s);
    return {QString(), column + u" IN ("_s + bound.placeholders + u")"_s, bound.values};
}

// The branch of the subject's ids and the row column that names them.
Scope subjectScope(Database &db, Subject subject, const IdListBinding &ids)
{
    if (subject == Subject::Accounts)
        return branchScope(db, u"r.Id_Acc"_s, {AccountBranch::withClauseOf(ids.placeholders), QString(), ids.values});
    const bool costs = subject == Subject::CostCentres;
    const AnalysisTree tree = AnalysisTree::workCentral(db, costs ? kCostCentres : kProjects);
    return branchScope(db, costs ? u"r.IdCostCentral"_s : u"r.IdProjectCentral"_s,
                       {tree.branchClauseOf(ids.placeholders), QString(), tree.withGroup(ids.values)});
}

// The rows counted; subject: the subject's branch, found once for both the
// brought-forward net and the listed rows.
Scope scopeOf(const AccountTurnover::Request &r, const Choice &choice, const Scope &subject)
{
    Scope s{QString(), u"m.Ts4StatusDoc = %1"_s.arg(kLiveVoucher), {}};
    if (!choice.accounts.isEmpty()) {
        s.with = subject.with;
        s.where += u" AND "_s + subject.where;
        s.params.insert(subject.params);
    }
    if (!choice.details.isEmpty()) {
        s.where += u" AND r.IDTafsili IN ("_s + choice.details.placeholders + u")"_s;
        s.params.insert(choice.details.values);
    }
    if (!r.allPeriods) {
        s.where += u" AND m.YearsID = :years"_s;
        s.params.insert(u"years"_s, r.years);
    }
    return s;
}

void narrow(Scope &s, const QString &condition, const QString &name, const QVariant &value)
{
    s.where += u" AND "_s + condition;
    s.params.insert(name, value);
}

void listedRange(Scope &s, const AccountTurnover::Request &r)
{
    if (!r.from.isEmpty())
        narrow(s, u"m.DocDate >= :from"_s, u"from"_s, r.from);
    if (!r.to.isEmpty())
        narrow(s, u"m.DocDate <= :to"_s, u"to"_s, r.to);
    r.ranges.narrow(s.where, s.params);
}

QString subjectNameSql(Subject subject)
{
    switch (subject) {
    case Subject::CostCentres: return u"COALESCE(cc.nameacc, '')"_s;
    case Subject::Projects: return u"COALESCE(pc.nameacc, '')"_s;
    default: return u"a.nameacc"_s;
    }
}

QString descriptionSql(const SqlDialect &d, const AccountTurnover::Request &r)
{
    QStringList parts;
    if (r.accountInDescription)
        parts << subjectNameSql(r.subject) << u"' - '"_s;
    parts << u"r.RowDesc"_s;
    if (r.kind == AccountTurnover::kRowsWithDetails)
        parts << u"CASE WHEN t.ID IS NULL THEN '' ELSE ' / ' || t.nameacc END"_s;
    return parts.size() == 1 ? parts.first() : d.concat(parts);
}

// Whether the column is completed here rather than read: a column with no
// SQL of its own that the rows' query does not fill either.
bool completedHere(const Column &c, const AccountTurnover::Request &r)
{
    if (c.sql)
        return false;
    const QLatin1StringView name(c.name);
    if (name == "RowDesc"_L1 || name == "SolarCreate"_L1 || name == "SolarEdit"_L1)
        return false;
    const bool centre = name == "Id4MainWorkCentral"_L1 || name == "Name4MainWorkCentral"_L1;
    return !centre || r.subject == Subject::Accounts;
}

// The columns every row holds the same value in before it is completed:
// the blank of each column filled here, and the null of the centre columns
// of an account turnover as the engine answers it. They are given to each
// row as it is read, not read through the statement.
QList<PreparedStatement::FixedColumn> fixedColumns(Database &db, const AccountTurnover::Request &r)
{
    QStringList nulls;
    QList<bool> isNull;
    QList<PreparedStatement::FixedColumn> fixed;
    const QList<Column> &list = columns();
    for (int i = 0; i < list.size(); ++i) {
        const Column &c = list.at(i);
        if (!completedHere(c, r))
            continue;
        const bool centre = qstrcmp(c.name, "Id4MainWorkCentral") == 0 || qstrcmp(c.name, "Name4MainWorkCentral") == 0;
        if (centre)
            nulls << u"NULL AS "_s + QLatin1StringView(c.name);
        isNull << centre;
        fixed.append({i, QString::fromLatin1(c.name), c.blank});
    }
    if (nulls.isEmpty())
        return fixed;
    const QList<PreparedStatement::FixedColumn> read = ConstantColumns::read(db, u"SELECT "_s + nulls.join(u", "_s), isNull);
    for (const PreparedStatement::FixedColumn &engineNull : read)
        fixed[engineNull.position].value = engineNull.value;
    return fixed;
}

// The SQL of each column read per row, in the order of the result's columns
// but for the fixed ones; then, for the goods lines, whether the row's source
// is a goods document and that document's id.
QString rowsSql(const SqlDialect &d, const AccountTurnover::Request &r, const Scope &s)
{
    QStringList select;
    for (const Column &c : columns()) {
        const QString name = QString::fromLatin1(c.name);
        if (completedHere(c, r))
            continue;
        if (name == "RowDesc"_L1)
            select << descriptionSql(d, r) + u" AS RowDesc"_s;
        else if (name == "Id4MainWorkCentral"_L1)
            select << (r.subject == Subject::CostCentres ? u"r.IdCostCentral"_s : u"r.IdProjectCentral"_s)
                          + u" AS Id4MainWorkCentral"_s;
        else if (name == "Name4MainWorkCentral"_L1)
            select << subjectNameSql(r.subject) + u" AS Name4MainWorkCentral"_s;
        else if (name == "SolarCreate"_L1)
            select << d.concat({u"m.SolarDateCreate"_s, u"' '"_s, u"m.SolarTimeCreate"_s}) + u" AS SolarCreate"_s;
        else if (name == "SolarEdit"_L1)
            select << d.concat({u"m.SolarDateEdit"_s, u"' '"_s, u"m.SolarTimeEdit"_s}) + u" AS SolarEdit"_s;
        else
            select << QString::fromLatin1(c.sql) + u" AS "_s + name;
    }
    if (r.kind == AccountTurnover::kRowsWithGoods)
        select << u"CASE WHEN EXISTS (SELECT 1 FROM MainWorkOnStuff g WHERE g.id = r.Id_InpUnitMain "
                  "AND g.ID_Input = r.InpUnit_Code) THEN 1 ELSE 0 END"_s
               << u"r.Id_InpUnitMain"_s;
    QString sql = s.with + u"SELECT "_s + select.join(u", "_s)
                  + u" FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main JOIN MainAcc a ON a.id = r.Id_Acc "
                    "LEFT JOIN TableK uc ON uc.ID = m.Id_CreateUser LEFT JOIN TableK ue ON ue.ID = m.Id_EditUser "
                    "LEFT JOIN UserViewRowDoc s ON s.IDUser = :viewer AND s.IDRowDoc = r.id "
                    "LEFT JOIN MainWorkCentral cc ON cc.ID = r.IdCostCentral AND r.IdCostCentral > 0 "
                    "LEFT JOIN MainWorkCentral pc ON pc.ID = r.IdProjectCentral AND r.IdProjectCentral > 0 "_s;
    if (r.kind == AccountTurnover::kRowsWithDetails)
        sql += u"LEFT JOIN MainTafsili t ON t.ID = r.IDTafsili AND r.IDTafsili > 0 "_s;
    return sql + u"WHERE "_s + s.where + u" ORDER BY m.DocDate, m.id, r.id"_s;
}

// The goods lines of the documents, by document, in line order: each line as
// the WorkStuff2 columns and the goods name.
struct GoodsLine
{
    qint64 id = 0;
    QString name;
    QVariant unit1, unit2, fee;
    QString unitName1, unitName2;
    qint64 total = 0;
};

QHash<qint64, QList<GoodsLine>> goodsLinesOf(Database &db, const QSet<qint64> &documents)
{
    QHash<qint64, QList<GoodsLine>> lines;
    if (documents.isEmpty())
        return lines;
    QStringList list;
    for (const qint64 id : documents)
        list << QString::number(id);
    const IdListBinding ids = IdListBinding::of(list.join(u','));
    const DataSet rows = db.query(
        u"SELECT r.Id_Main, r.id, COALESCE(g.name, ''), r.ValueUnit02, COALESCE(u1.name, ''), COALESCE(u2.name, ''), "_s
            + StoredInvoiceFigures::rowColumns()
            + u" FROM RowWorkOnStuff r LEFT JOIN MainStuff g ON g.id = r.Id_Stuff "
              "LEFT JOIN StuffUnit u1 ON u1.id = r.Id_Unit01 LEFT JOIN StuffUnit u2 ON u2.id = r.Id_Unit02 "
              "WHERE r.Id_Main IN ("_s
            + ids.placeholders + u") ORDER BY r.Id_Main, r.id"_s,
        ids.values);
    constexpr int kFigures = 6;   // where rowColumns() starts: Id_Stuff, ValueUnit01, Fee, ...
    for (const QVariantList &v : rows.allRows()) {
        GoodsLine line{v.at(1).toLongLong(), v.at(2).toString(), v.at(kFigures + 1).toDouble(), v.at(3).toDouble(),
                       v.at(kFigures + 2).toDouble(), v.at(4).toString(), v.at(5).toString(),
                       StoredInvoiceFigures::rowOf(v, kFigures).total};
        lines[v.at(0).toLongLong()] << line;
    }
    return lines;
}

QVariantList lineRow(const QVariantList &voucherRow, const GoodsLine &line)
{
    QVariantList row = voucherRow;
    for (const char *keep : {"RowDesc", "RialBed", "RialBes", "IDRow_Doc", "UserViewDate", "IDUser4RowViewSel",
                             "Date4RowViewSel", "Time4RowViewSel"})
        row[at(keep)] = columns().at(at(keep)).blank;
    row[at("id")] = -line.id;
    row[at("RowDesc")] = line.name;
    row[at("WorkStuff2ValueUnit01")] = line.unit1;
    row[at("WorkStuff2ValueUnit02")] = line.unit2;
    row[at("WorkStuff2NameUnit01")] = line.unitName1;
    row[at("WorkStuff2NameUnit02")] = line.unitName2;
    row[at("WorkStuff2FeeUnit")] = line.fee;
    row[at("WorkStuff2FinalFeeRow")] = line.total;
    return row;
}

// The answer's rows, each completed in place as it is taken in turn: its
// ledger account's name and the balance after it in the order returned.
class BalancedRows
{
public:
    explicit BalancedRows(QHash<qint64, LedgerAccounts::Ledger> ledgers = {}) : m_ledgers(std::move(ledgers)) {}

    // A row of the voucher rows read gets the name of its ledger account.
    void name(QVariantList &row) const
    {
        const Places &p = places();
        row[p.nameAccKol] = m_ledgers.value(row.at(p.idAcc).toLongLong()).name;
    }
    void add(QVariantList &&row)
    {
        balance(row);
        m_rows.append(std::move(row));
    }
    void reserve(qsizetype rows) { m_rows.reserve(rows); }
    DataSet take() { return DataSet(columnNames(), std::move(m_rows)); }

private:
    void balance(QVariantList &row)
    {
        const Places &p = places();
        m_balance = TurnoverBalance::after(m_balance, row.at(p.rialBed).toLongLong(), row.at(p.rialBes).toLongLong());
        row[p.remainFee] = TurnoverBalance::amountOf(m_balance);
        row[p.remainStr] = TurnoverBalance::sideOf(m_balance);
    }

    QHash<qint64, LedgerAccounts::Ledger> m_ledgers;
    QVector<QVariantList> m_rows;
    qint64 m_balance = 0;
};

// The row before the listed ones holding the net of every counted row
// before the start date; none when there is no start date or the net is 0.
std::optional<QVariantList> broughtForwardRow(Database &db, const AccountTurnover::Request &request,
                                              const Choice &ids, const Scope &subject)
{
    if (!request.broughtForward || request.from.isEmpty())
        return std::nullopt;
    Scope before = scopeOf(request, ids, subject);
    narrow(before, u"m.DocDate < :from"_s, u"from"_s, request.from);
    const qint64 net = db.scalar(before.with + u"SELECT CAST(COALESCE(SUM(r.RialBes - r.RialBed), 0) AS BIGINT) "
                                               "FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main WHERE "_s
                                     + before.where,
                                 before.params)
                           .toLongLong();
    if (net == 0)
        return std::nullopt;
    QVariantList row = blankRow();
    row[at("DocDate")] = request.from;
    row[at("RowDesc")] = u"مانده از قبل"_s;
    row[at(net < 0 ? "RialBed" : "RialBes")] = TurnoverBalance::amountOf(net);
    return row;
}

} // namespace

AccountTurnover::Request AccountTurnover::Request::fromContext(const ProcedureContext &c)
{
    Request r = switchesOf(c);
    r.accounts = c.text(u"@Id_Acc"_s);
    return r;
}

AccountTurnover::Request AccountTurnover::Request::switchesOf(const ProcedureContext &c)
{
    Request r;
    r.from = c.text(u"@DocDate01"_s).trimmed();
    r.to = c.text(u"@DocDate02"_s).trimmed();
    r.ranges = VoucherRanges::fromContext(c);
    r.kind = c.integer(u"@Id_TypeReport"_s);
    r.broughtForward = c.integer(u"@TsCalulate_RemainDate"_s) == kWithRemain;
    r.accountInDescription = c.integer(u"@TS4_AccIsUper"_s) == kAccountInDescription;
    r.allPeriods = c.integer(u"@AllYears"_s) == kAllPeriods;
    r.years = c.integer(u"@YearsID_In"_s);
    r.viewer = c.int64(u"@IDUser4View_In"_s);
    return r;
}

AccountTurnover::Request AccountTurnover::Request::ofCentres(const ProcedureContext &c)
{
    Request r = fromContext(c);
    r.subject = c.integer(u"@IdGroup_In"_s) == kProjects ? Subject::Projects : Subject::CostCentres;
    r.accounts = c.text(u"@ID_WorkCentral"_s);
    r.kind = r.kind == kCentreRowsWithGoods ? kRowsWithGoods : kRows;
    return r;
}

DataSet AccountTurnover::run(const Request &request)
{
    const Choice ids = Choice::of(request);
    if (ids.isEmpty())
        return BalancedRows().take();
    LongListPlan::forTheseValues(m_db);
    const Scope subject = ids.accounts.isEmpty() ? Scope() : subjectScope(m_db, request.subject, ids.accounts);
    std::optional<QVariantList> forward = broughtForwardRow(m_db, request, ids, subject);

    Scope listed = scopeOf(request, ids, subject);
    listedRange(listed, request);
    listed.params.insert(u"viewer"_s, request.viewer);
    const int isGoods = int(columns().size());
    const Places &p = places();
    QSet<qint64> documents, accounts;
    // The engine reads on while the accounts and goods documents of the rows
    // before are noted.
    QVector<QVariantList> read = ReadAhead::readAll(m_db, rowsSql(m_db.dialect(), request, listed), listed.params,
                                                    fixedColumns(m_db, request),
                                                    [&](QVariantList &v) {
                                                        accounts.insert(v.at(p.idAcc).toLongLong());
                                                        if (v.size() > isGoods && v.at(isGoods).toInt() == 1)
                                                            documents.insert(v.at(isGoods + 1).toLongLong());
                                                    })
                                     .allRows();
    const QHash<qint64, QList<GoodsLine>> lines = goodsLinesOf(m_db, documents);
    BalancedRows out(LedgerAccounts::of(m_db, accounts));
    out.reserve(read.size() + 1);
    if (forward)
        out.add(std::move(*forward));
    for (QVariantList &v : read) {
        out.name(v);
        if (v.size() == isGoods) {
            out.add(std::move(v));
            continue;
        }
        const bool withLines = v.at(isGoods).toInt() == 1;
        const qint64 document = v.at(isGoods + 1).toLongLong();
        v.resize(isGoods);
        const QVariantList row = v;
        out.add(std::move(v));
        if (withLines)
            for (const GoodsLine &line : lines.value(document))
                out.add(lineRow(row, line));
    }
    return out.take();
}
