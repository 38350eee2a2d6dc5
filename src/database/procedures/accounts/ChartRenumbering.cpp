/*
 * Plans new account codes in memory and writes them only when the whole plan holds. load fills the
 * account list and the child index, planLedgers numbers the top accounts and planBranch descends
 * from each; codesAreUnique and write then read the finished plan. Each run needs a fresh object,
 * because load appends without clearing.
 */
#include "database/procedures/accounts/ChartRenumbering.h"

#include "database/vocabulary/AccountCodeRules.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

#include <QMap>
#include <QSet>

int ChartRenumbering::run()
{
    load();
    if (!planLedgers() || !codesAreUnique())
        return 0;
    write();
    return kConverted;
}

void ChartRenumbering::load()
{
    const DataSet rows = m_db.query(
        QStringLiteral("SELECT id, ID_Up, KeyNumGroup, Lv_Acc, CodeAcc FROM MainAcc ORDER BY CodeAcc, id"));
    for (const QVariantList &row : rows.allRows()) {
        // The size before the append is the index the new account will get. Rows arrive by old
        // code, so every child list keeps that order.
        m_children[row.at(1).toLongLong()] << int(m_accounts.size());
        m_accounts << Account{row.at(0).toLongLong(), row.at(1).toLongLong(), row.at(2).toInt(), row.at(3).toInt(),
                              row.at(4).toLongLong()};
    }
}

bool ChartRenumbering::planLedgers()
{
    QMap<int, QList<int>> byGroup;
    for (int index : m_children.value(0))
        byGroup[m_accounts.at(index).group] << index;
    for (auto it = byGroup.cbegin(); it != byGroup.cend(); ++it) {
        qint64 highest = 0;
        for (int index : it.value()) {
            // highest carries the last code given in this group and starts at 0 for each group. A
            // result of 0 or less means no code can be given, which ends the whole plan.
            highest = AccountCodeRules::nextLedgerCode(it.key(), highest);
            if (highest <= 0)
                return false;
            m_newCodes.insert(m_accounts.at(index).id, highest);
            if (!planBranch(m_accounts.at(index), highest))
                return false;
        }
    }
    return true;
}

bool ChartRenumbering::planBranch(const Account &parent, qint64 parentCode)
{
    qint64 highest = 0;
    for (int index : m_children.value(parent.id)) {
        const Account &child = m_accounts.at(index);
        // A parent reference that loops back is a broken chart, not a deeper one.
        if (m_newCodes.contains(child.id))
            return false;
        // Numbering restarts under every parent and builds on the parent's new code, so the parent
        // must be coded before its children.
        highest = AccountCodeRules::nextSubCode(parentCode, parent.level, highest);
        if (highest <= 0)
            return false;
        m_newCodes.insert(child.id, highest);
        if (!planBranch(child, highest))
            return false;
    }
    return true;
}

// Accounts whose parent is missing keep their code; they take part in the test.
bool ChartRenumbering::codesAreUnique() const
{
    QSet<qint64> seen;
    for (const Account &a : m_accounts) {
        // If an account with a missing parent keeps code 101 and another is planned to get 101,
        // the test fails and run answers 0.
        const qint64 code = m_newCodes.value(a.id, a.code);
        if (seen.contains(code))
            return false;
        seen.insert(code);
    }
    return true;
}

void ChartRenumbering::write()
{
    // Out of the way first, so that no new code meets an old one that is
    // still in place under the unique index.
    m_db.exec(QStringLiteral("UPDATE MainAcc SET CodeAcc = -id"));
    // Accounts without a planned code are written too, since the statement above has replaced
    // their code and a.code puts it back.
    for (const Account &a : m_accounts)
        m_db.exec(QStringLiteral("UPDATE MainAcc SET CodeAcc = :code WHERE id = :id"),
                  {{QStringLiteral("code"), m_newCodes.value(a.id, a.code)}, {QStringLiteral("id"), a.id}});
    m_db.exec(QStringLiteral("UPDATE Employer SET Ts4NewCodeAcc = :flag"), {{QStringLiteral("flag"), kConverted}});
}
