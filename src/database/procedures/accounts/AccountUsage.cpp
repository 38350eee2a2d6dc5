/*
 * Answers whether other tables still refer to one account, by counting at most a single matching
 * row per question. The questions share anyRow, which binds the account id as :acc; the voucher
 * check for one period needs a join and builds its own query. refusal puts the questions in a
 * fixed order and turns the first hit into a code.
 */
#include "database/procedures/accounts/AccountUsage.h"

#include "database/vocabulary/AccountCodes.h"
#include "platform/data/Database.h"

bool AccountUsage::anyRow(const QString &table, const QString &condition, QVariantMap params) const
{
    // Must come before the query, which would fail on a missing table.
    if (!m_db.tableExists(table))
        return false;
    // Table and condition become part of the SQL text, so they have to be constants of the code;
    // values go through params.
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS x FROM %1 WHERE %2%3) used")
                            .arg(table, condition, m_db.dialect().limit(1));
    params.insert(QStringLiteral("acc"), m_id);
    return m_db.scalar(sql, params).toLongLong() > 0;
}

bool AccountUsage::hasSubAccounts() const
{
    return anyRow(QStringLiteral("MainAcc"), QStringLiteral("ID_Up = :acc"));
}

bool AccountUsage::hasVoucherRows(int period) const
{
    // Without a period RowDoc alone is enough; the period of a row is known only from its voucher,
    // MainDoc.YearsID.
    if (period <= 0)
        return anyRow(QStringLiteral("RowDoc"), QStringLiteral("Id_Acc = :acc"));
    if (!m_db.tableExists(QStringLiteral("RowDoc")) || !m_db.tableExists(QStringLiteral("MainDoc")))
        return false;
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS x FROM RowDoc r JOIN MainDoc m ON m.id = r.Id_Main "
                                       "WHERE r.Id_Acc = :acc AND m.YearsID = :period%1) used")
                            .arg(m_db.dialect().limit(1));
    return m_db.scalar(sql, {{QStringLiteral("acc"), m_id}, {QStringLiteral("period"), period}}).toLongLong() > 0;
}

bool AccountUsage::isAutoAccount() const
{
    return anyRow(QStringLiteral("AccAuto"), QStringLiteral("Id_Acc = :acc"));
}

// Cheque headers, cheque and cash lines (also as their last holder) and
// cheque books.
bool AccountUsage::hasCheques() const
{
    return anyRow(QStringLiteral("MainChek"), QStringLiteral("Id_Acc = :acc"))
           || anyRow(QStringLiteral("RowChekLv01"), QStringLiteral("Id_Acc = :acc OR Id_AccLast = :acc"))
           || anyRow(QStringLiteral("CheckBook"), QStringLiteral("Id_Acc = :acc"));
}

// A floating detail account lists the ledger accounts it may stand beside
// as ",12,57,".
bool AccountUsage::hasFloatingDetails() const
{
    // The commas in the pattern keep account 12 from matching a list such as ",112,".
    return anyRow(QStringLiteral("MainTafsili"), QStringLiteral("IdGroup LIKE :listed"),
                  {{QStringLiteral("listed"), QStringLiteral("%,%1,%").arg(m_id)}});
}

int AccountUsage::refusal(int period) const
{
    // When several reasons apply, the earlier one is reported. The period narrows the voucher
    // check alone.
    if (hasSubAccounts())
        return AccountCodes::kHasSubAccounts;
    if (hasVoucherRows(period))
        return AccountCodes::kHasVoucherRows;
    if (isAutoAccount())
        return AccountCodes::kIsAutoAccount;
    if (hasCheques())
        return AccountCodes::kHasCheques;
    if (hasFloatingDetails())
        return AccountCodes::kHasFloatingDetails;
    return 0;
}
