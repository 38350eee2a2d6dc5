/*
 * Builds two turnover reports in the same three steps. One query reads the matching invoice
 * headers into hashes keyed by header id, InvoicePayable then works out the amounts for the whole
 * batch, and the amounts are added up in memory per marketer or per user. A last query over the
 * accounts or the users supplies the names and the order of the answer's rows.
 */
#include "database/procedures/reports/TradeTotals.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/IdListBinding.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/accounts/AccountBranch.h"
#include "database/procedures/invoices/InvoicePayable.h"
#include "database/procedures/reports/ReportNarrowing.h"
#include "database/vocabulary/InvoiceListTexts.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/money/Money.h"

#include <QHash>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSale = 6, kBuy = 7, kReSale = 15, kReBuy = 16, kPreSale = 62, kPreBuy = 72;

// Running sums go through Money::add and Money::require instead of a bare +, so each step of a
// total passes the money rules.
qint64 plus(qint64 a, qint64 b)
{
    return Money::require(Money::add(a, b));
}

using ReportNarrowing::byId;
using ReportNarrowing::byText;

// One marketer's running figures. An entry is created only while an invoice is being added to it,
// so invoices is at least 1 once the loop is through, which the average relies on as its divisor.
struct Marketer
{
    int invoices = 0;
    qint64 payable = 0;
    qint64 share = 0;
    qint64 mostRows = 0;
    qint64 leastRows = 0;
    qint64 allRows = 0;
};

} // namespace

namespace TradeTotals {

DataSet perMarketer(const ProcedureContext &c)
{
    Database &db = c.db();
    const IdListBinding accounts = IdListBinding::of(nonNullText(c.text(u"@IdAcc_In"_s)), IdListBinding::Reading::Strict,
                                                     u"acc"_s);
    // The two lists get different names, acc and saller, because the values of both end up in the
    // one parameter map of the same statement.
    const IdListBinding marketers = IdListBinding::of(nonNullText(c.text(u"@IDSaller"_s)),
                                                      IdListBinding::Reading::Strict, u"saller"_s);
    QVariantMap params{{u"kind"_s, c.int64(u"@IDInput_In"_s)}, {u"years"_s, c.int64(u"@YearsID_In"_s)}};
    // The branch clause has to stand before the SELECT, and the condition on m.Id_Acc further down
    // refers to it as branch. Both are added under the same test, so neither appears without the
    // other.
    QString sql = accounts.isEmpty() ? QString() : AccountBranch::withClauseOf(accounts.placeholders);
    // The rows are counted in a subquery rather than a join, so each invoice comes back once and
    // an invoice without rows still comes back, with 0.
    sql += u"SELECT m.id, m.IDSaller, m.FeePayable, (SELECT COUNT(*) FROM RowWorkOnStuff r WHERE r.Id_Main = m.id) "
           "FROM MainWorkOnStuff m WHERE m.ID_Input = :kind AND m.YearsID = :years "
           "AND m.IDSaller > 0"_s;
    byText(sql, params, u"m.DocDate >= :d1"_s, u"d1"_s, c.text(u"@DocDate01"_s));
    byText(sql, params, u"m.DocDate <= :d2"_s, u"d2"_s, c.text(u"@DocDate02"_s));
    byText(sql, params, u"m.WorkDate >= :w1"_s, u"w1"_s, c.text(u"@WorkDate01"_s));
    byText(sql, params, u"m.WorkDate <= :w2"_s, u"w2"_s, c.text(u"@WorkDate02"_s));
    byId(sql, params, u"m.Id_WokInput >= :n1"_s, u"n1"_s, c.int64(u"@IdWorkInput_01"_s));
    byId(sql, params, u"m.Id_WokInput <= :n2"_s, u"n2"_s, c.int64(u"@IdWorkInput_02"_s));
    byId(sql, params, u"m.id = :main"_s, u"main"_s, c.int64(u"@IdMain"_s));
    byId(sql, params, u"m.Ts4Print = :printed"_s, u"printed"_s, c.int64(u"@Ts4Print_In"_s));
    byId(sql, params, u"m.Id_Status = :status"_s, u"status"_s, c.int64(u"@IdStatus_In"_s));
    if (!accounts.isEmpty()) {
        sql += u" AND m.Id_Acc IN (SELECT id FROM branch)"_s;
        params.insert(accounts.values);
    }
    if (!marketers.isEmpty()) {
        sql += u" AND m.IDSaller IN ("_s + marketers.placeholders + u")"_s;
        params.insert(marketers.values);
    }
    QHash<qint64, qint64> marketerOf;
    QHash<qint64, QVariant> stored;
    QHash<qint64, qint64> rowsOf;
    DirectQuery::each(db, sql, params, [&](const DirectQuery::Row &r) {
        marketerOf.insert(r.integer(0), r.integer(1));
        stored.insert(r.integer(0), r.value(2));
        rowsOf.insert(r.integer(0), r.integer(3));
    });
    // Both calls take the whole batch, so they have to wait until the query has been read to its
    // end.
    const QHash<qint64, qint64> payables = InvoicePayable::asListed(db, stored);
    const QHash<qint64, StoredInvoiceFigures> figures = InvoicePayable::figuresOf(db, marketerOf.keys());
    QHash<qint64, Marketer> totals;
    // The hash is walked in no particular order; sums, minimum and maximum come out the same
    // whichever invoice is first.
    for (auto it = marketerOf.cbegin(); it != marketerOf.cend(); ++it) {
        Marketer &m = totals[it.value()];
        const qint64 rows = rowsOf.value(it.key());
        // The first invoice sets both bounds; starting from the initial 0, leastRows could never
        // rise above 0. Invoices of 3, 5 and 1 rows give most 5, least 1 and an average of 9 / 3 =
        // 3.
        m.mostRows = m.invoices == 0 ? rows : std::max(m.mostRows, rows);
        m.leastRows = m.invoices == 0 ? rows : std::min(m.leastRows, rows);
        m.allRows += rows;
        ++m.invoices;
        m.payable = plus(m.payable, payables.value(it.key()));
        m.share = plus(m.share, figures.value(it.key()).seller);
    }
    const QString kindName = InvoiceListTexts::kindName(c.integer(u"@IDInput_In"_s));
    DataSet out({u"WorkName"_s, u"CodeAcc"_s, u"nameacc"_s, u"shakhes"_s, u"CountMainWorkStuff"_s, u"SumFeePure"_s,
                 u"SumFeeSallerCent"_s, u"MaxRowWorkStuff"_s, u"MinRowWorkStuff"_s, u"AVGRowWorkStuff"_s,
                 u"IDSaller"_s});
    const DataSet named = db.query(u"SELECT id, CodeAcc, nameacc, shakhes FROM MainAcc ORDER BY shakhes, id"_s);
    // Walking the accounts instead of the totals gives the rows their order by shakhes. Accounts
    // that have no total are skipped, and a total is shown only if its id is found in MainAcc.
    for (const QVariantList &a : named.allRows()) {
        const auto found = totals.constFind(a.at(0).toLongLong());
        if (found == totals.cend())
            continue;
        const Marketer &m = *found;
        out.appendRow({kindName, a.at(1), a.at(2), a.at(3), m.invoices, m.payable, m.share, m.mostRows, m.leastRows,
                       double(m.allRows) / m.invoices, a.at(0)});
    }
    return out;
}

DataSet perUser(const ProcedureContext &c)
{
    Database &db = c.db();
    QVariantMap params{{u"years"_s, c.int64(u"@YearsID_In"_s)}};
    // The last column is 1 for a pre-invoice that some sale or purchase names in IdReference.
    // EXISTS keeps it to one row even when several invoices name it, and the naming invoice may
    // lie outside the period and the dates asked for.
    QString sql = u"SELECT m.id, m.ID_Input, m.Id_CreateUser, m.FeePayable, CASE WHEN m.ID_Input IN (62, 72) AND "
                  "EXISTS (SELECT 1 FROM MainWorkOnStuff s WHERE s.IdReference = m.id AND s.ID_Input IN (6, 7)) "
                  "THEN 1 ELSE 0 END FROM MainWorkOnStuff m WHERE m.YearsID = :years "
                  "AND m.ID_Input IN (6, 7, 15, 16, 62, 72)"_s;
    byText(sql, params, u"m.DocDate >= :d1"_s, u"d1"_s, c.text(u"@StartDate"_s));
    byText(sql, params, u"m.DocDate <= :d2"_s, u"d2"_s, c.text(u"@EndDate"_s));
    struct Invoice
    {
        int column;
        qint64 user;
    };
    // The columns in the order of the answer.
    const QStringList sums{u"SumFee_Sale"_s,   u"SumFee_PreSale2Sale"_s, u"SumFee_PreSale"_s, u"SumFee_ReSale"_s,
                           u"SumFee_Buy"_s,    u"SumFee_PreBuy2Buy"_s,   u"SumFee_PreBuy"_s,  u"SumFee_ReBuy"_s};
    // Gives the position in sums, so the numbers here and the order of that list must change
    // together. The query lets in just the six kinds handled, which keeps -1 from being used as an
    // index below. A pre-sale (62) that became a sale gets 1, one that did not gets 2.
    const auto columnOf = [](int kind, bool converted) {
        switch (kind) {
        case kSale: return 0;
        case kPreSale: return converted ? 1 : 2;
        case kReSale: return 3;
        case kBuy: return 4;
        case kPreBuy: return converted ? 5 : 6;
        case kReBuy: return 7;
        default: return -1;
        }
    };
    QHash<qint64, Invoice> invoices;
    QHash<qint64, QVariant> stored;
    DirectQuery::each(db, sql, params, [&](const DirectQuery::Row &r) {
        invoices.insert(r.integer(0), {columnOf(int(r.integer(1)), r.integer(4) == 1), r.integer(2)});
        stored.insert(r.integer(0), r.value(3));
    });
    const QHash<qint64, qint64> payables = InvoicePayable::asListed(db, stored);
    QHash<qint64, QList<qint64>> perUser;
    for (auto it = invoices.cbegin(); it != invoices.cend(); ++it) {
        QList<qint64> &line = perUser[it->user];
        // A user's line starts out empty; resize fills it with zeros the first time and changes
        // nothing after that.
        line.resize(sums.size());
        line[it->column] = plus(line.at(it->column), payables.value(it.key()));
    }
    DataSet out(QStringList{u"IdUser"_s, u"UserName"_s} + sums);
    for (const QVariantList &u : db.query(u"SELECT ID, UserName FROM TableK ORDER BY UserName, ID"_s).allRows()) {
        // A user without invoices gets an empty list here, which resize turns into eight zeros, so
        // the user is still listed.
        QList<qint64> line = perUser.value(u.at(0).toLongLong());
        line.resize(sums.size());
        QVariantList row{u.at(0), u.at(1)};
        for (qint64 v : line)
            row << v;
        out.appendRow(row);
    }
    return out;
}

void registerProcedures(ProcedureRegistry &registry)
{
    // The names declared are the ones perMarketer reads from the context; a new filter needs its
    // name in both places.
    registry.add(u"AV_ReportSallerSumWorkStuff"_s,
                 {u"@IdMain"_s, u"@IdAcc_In"_s, u"@IdWorkInput_01"_s, u"@IdWorkInput_02"_s, u"@DocDate01"_s,
                  u"@DocDate02"_s, u"@WorkDate01"_s, u"@WorkDate02"_s, u"@IDSaller"_s, u"@Ts4Print_In"_s,
                  u"@IdStatus_In"_s, u"@IDInput_In"_s, u"@YearsID_In"_s},
                 [](ProcedureContext &c) { return perMarketer(c); });
    registry.add(u"AV_UserWork_4WorkStuff"_s, {u"@StartDate"_s, u"@EndDate"_s, u"@YearsID_In"_s},
                 [](ProcedureContext &c) { return perUser(c); });
}

} // namespace TradeTotals
