/*
 * Writes a document's debit and credit rows into RowDoc and refuses those that lack an account or
 * would push a sum out of range. Single rows run through post(), which checks and inserts at once;
 * postAll() checks the whole list before it writes any of it. Both take their values from
 * valuesOf(), which follows the column order of rowColumns(). The voucher's running totals live in
 * m_totals from the first check on, so clear() belongs before the first row is posted.
 */
#include "database/procedures/documents/AutoPosting.h"
#include "database/procedures/documents/RowSourceCondition.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/BulkInsert.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <cmath>

namespace {

QString voucherTooLarge()
{
    return QStringLiteral("جمع مبالغ سند حسابداری از حدی که برنامه نگه می دارد بیشتر است");
}

// Rows from this size on add the whole ledger up again before they stay:
// smaller ones would need millions of rows to bring a ledger near the limit.
constexpr qint64 kLedgerCheckFrom = 100000000000;
// Margin below 2^63 that a sum in double precision keeps safely inside.
constexpr double kLedgerLimit = 9.2e18;

} // namespace

AutoPosting::Account AutoPosting::boundAccount(Database &db, int user, int role)
{
    // The lowest ID wins when a role is bound more than once. ID_Input is not looked at, so a
    // binding of either mode can be the answer.
    const DataSet row = db.query(QStringLiteral("SELECT Id_Acc, IDTafsili FROM AccAuto WHERE Id_User = :user "
                                                "AND Id_Unit = :role ORDER BY ID") + db.dialect().limit(1),
                                 {{QStringLiteral("user"), user}, {QStringLiteral("role"), role}});
    if (row.IsEmpty())
        return {};
    return {row.value(QStringLiteral("Id_Acc")).toLongLong(), row.value(QStringLiteral("IDTafsili")).toLongLong()};
}

AutoPosting::Account AutoPosting::detailModeAccount(Database &db, int user, int role)
{
    // The CASE gives mode 12 the sort key 0 and the rest 1, so a mode 12 binding with ID 90 comes
    // before a mode 11 binding with ID 5. ID decides only between rows of equal key.
    const DataSet row = db.query(QStringLiteral("SELECT Id_Acc, IDTafsili FROM AccAuto WHERE Id_User = :user "
                                                "AND Id_Unit = :role ORDER BY CASE WHEN ID_Input = 12 THEN 0 ELSE 1 "
                                                "END, ID") + db.dialect().limit(1),
                                 {{QStringLiteral("user"), user}, {QStringLiteral("role"), role}});
    if (row.IsEmpty())
        return {};
    return {row.value(QStringLiteral("Id_Acc")).toLongLong(), row.value(QStringLiteral("IDTafsili")).toLongLong()};
}

void AutoPosting::clear()
{
    // The delete does not touch m_totals. Totals already loaded would go on counting the rows
    // removed here.
    m_db.exec(QStringLiteral("DELETE FROM RowDoc WHERE Id_Main = :voucher AND InpUnit_Code = :kind AND ")
                  + RowSourceCondition::ofDocument(QStringLiteral("doc")),
              {{QStringLiteral("voucher"), m_posting.voucherId},
               {QStringLiteral("kind"), m_posting.kind},
               {QStringLiteral("doc"), m_posting.documentId}});
}

void AutoPosting::debit(const Account &account, qint64 amount, const QString &desc)
{
    write(account, amount, 0, desc);
}

void AutoPosting::credit(const Account &account, qint64 amount, const QString &desc)
{
    write(account, 0, amount, desc);
}

void AutoPosting::write(const Account &account, qint64 bed, qint64 bes, const QString &desc)
{
    // The row names no line of the document, so the document's own id serves as its source, with
    // cost centre and project 0.
    post(account, bed, bes, desc, m_posting.documentId, 0, 0);
}

namespace {

// The columns a row is stored in, in the order valuesOf() gives them.
const QStringList &rowColumns()
{
    // Names and values are paired by position alone: a column added, dropped or moved here needs
    // the same change in valuesOf().
    static const QStringList columns{QStringLiteral("Id_Main"),        QStringLiteral("Id_Acc"),
                                     QStringLiteral("IDTafsili"),      QStringLiteral("RowDesc"),
                                     QStringLiteral("RialBed"),        QStringLiteral("RialBes"),
                                     QStringLiteral("Id_Currency"),    QStringLiteral("InpUnit_Code"),
                                     QStringLiteral("Id_InpUnit"),     QStringLiteral("IdCostCentral"),
                                     QStringLiteral("IdProjectCentral"), QStringLiteral("Id_CreateUser"),
                                     QStringLiteral("ID_EditUser"),    QStringLiteral("Id_InpUnitMain")};
    return columns;
}

} // namespace

void AutoPosting::check(const Account &account, qint64 bed, qint64 bes, qint64 sourceId)
{
    // A role without a binding arrives here as acc 0, the default Account. The test stands before
    // checkTotals() so that a row refused for its account is not added to the voucher's totals.
    if (account.acc <= 0)
        throw DbError(QStringLiteral("No account for the automatic voucher of kind %1, document %2")
                          .arg(m_posting.kind)
                          .arg(sourceId));
    checkTotals(bed, bes);
}

QVariantList AutoPosting::valuesOf(const Row &r) const
{
    // The description is cut to its first 300 characters rather than refused. The constant 1 lands
    // in Id_Currency, and the posting's user fills both the creating and the editing user.
    return {m_posting.voucherId, r.account.acc, r.account.tafsili, nonNullText(r.desc.left(300)), r.bed, r.bes, 1,
            m_posting.kind, r.sourceId, r.cost, r.project, m_posting.user, m_posting.user, m_posting.documentId};
}

void AutoPosting::post(const Account &account, qint64 bed, qint64 bes, const QString &desc, qint64 sourceId,
                       qint64 cost, qint64 project)
{
    check(account, bed, bes, sourceId);
    const QVariantList values = valuesOf({account, bed, bes, desc, sourceId, cost, project});
    QStringList marks;
    QVariantMap params;
    // The 14 values are bound as v0 to v13, with the marks built in the same order as the columns.
    for (qsizetype i = 0; i < values.size(); ++i) {
        marks << QStringLiteral(":v%1").arg(i);
        params.insert(QStringLiteral("v%1").arg(i), values.at(i));
    }
    m_db.exec(QStringLiteral("INSERT INTO RowDoc (%1) VALUES (%2)")
                  .arg(rowColumns().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              params);
}

void AutoPosting::postAll(const QList<Row> &rows)
{
    // Each row is checked as if the ones before it were written already.
    m_held = {};
    // Nothing is written in this loop, so a refusal at the last row leaves none of the list
    // behind. The ledger query cannot see the earlier rows yet, hence m_held: with 6e18 in the
    // ledger and two debits of 2e18, the first reaches 8e18 and passes, the second reaches 1e19
    // and is refused.
    for (const Row &r : rows) {
        check(r.account, r.bed, r.bes, r.sourceId);
        m_held.bed += double(r.bed);
        m_held.bes += double(r.bes);
    }
    BulkInsert insert(m_db, QStringLiteral("RowDoc"), rowColumns());
    for (const Row &r : rows)
        insert.add(valuesOf(r));
    insert.flush();
    // The rows are in RowDoc now and the next ledger query finds them there; sums still held would
    // count them twice.
    m_held = {};
}

void AutoPosting::checkTotals(qint64 bed, qint64 bes)
{
    checkVoucherTotals(bed, bes);
    // Both signs are tested, since a large negative amount moves a total just as far. Below the
    // threshold the query over all of RowDoc is spared.
    if (bed >= kLedgerCheckFrom || bes >= kLedgerCheckFrom || bed <= -kLedgerCheckFrom || bes <= -kLedgerCheckFrom)
        checkLedgerTotals(bed, bes);
}

// The totals are added up here rather than with SUM(): the database's own
// sum of rows that already overflow would fail or lose digits.
void AutoPosting::checkVoucherTotals(qint64 bed, qint64 bes)
{
    // The voucher is read once per object; later rows are added in memory. A row that other code
    // writes into the voucher is counted after that only when it is announced through
    // checkTotals().
    if (!m_totals) {
        m_totals.emplace();
        const DataSet rows = m_db.query(QStringLiteral("SELECT RialBed, RialBes FROM RowDoc WHERE Id_Main = :voucher"),
                                        {{QStringLiteral("voucher"), m_posting.voucherId}});
        for (const QVariantList &row : rows.allRows()) {
            m_totals->bed.add(row.at(0).toLongLong());
            m_totals->bes.add(row.at(1).toLongLong());
        }
    }
    // The new row joins the totals before they are tested, and it stays in them when the test
    // throws.
    m_totals->bed.add(bed);
    m_totals->bes.add(bes);
    if (!m_totals->bed.value() || !m_totals->bes.value())
        throw AmountOutOfRange(voucherTooLarge());
}

// Every report adds up RowDoc; a ledger whose debits or credits no longer
// fit 64 bits would fail all of them. Summed as doubles, so that the check
// itself cannot overflow.
void AutoPosting::checkLedgerTotals(qint64 bed, qint64 bes)
{
    const DataSet sums = m_db.query(QStringLiteral("SELECT SUM(CAST(RialBed AS DOUBLE PRECISION)), "
                                                   "SUM(CAST(RialBes AS DOUBLE PRECISION)) FROM RowDoc"));
    // An empty RowDoc gives NULL sums, which read as 0, so the first row is measured on its own.
    const double bedTotal = sums.allRows().value(0).value(0).toDouble() + m_held.bed + double(bed);
    const double besTotal = sums.allRows().value(0).value(1).toDouble() + m_held.bes + double(bes);
    // The limit lies under 2^63, about 9.223e18, because doubles of this size are 1024 apart and a
    // sum close to the edge could round across it.
    if (std::fabs(bedTotal) >= kLedgerLimit || std::fabs(besTotal) >= kLedgerLimit)
        throw AmountOutOfRange(voucherTooLarge());
}
