#pragma once

#include <QString>
#include <QVariantMap>

class Database;

// The SELECT behind the account lists: every column of MainAcc and
// DetailAcc with the names, usage marks, tree keys and search texts that
// trees and pickers read. Conditions are added on alias "a" with their
// parameters; rows come ordered by code.
class AccountListQuery
{
public:
    explicit AccountListQuery(Database &db) : m_db(db) {}

    void where(const QString &condition, const QVariantMap &params = {});
    // Only the accounts below :root (any depth).
    void below(qint64 root);
    QString sql() const;
    const QVariantMap &params() const { return m_params; }

private:
    QString floatingMark() const;

    Database &m_db;
    QString m_with;
    QStringList m_conditions;
    QVariantMap m_params;
};
