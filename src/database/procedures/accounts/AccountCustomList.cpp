/*
 * Gathers the root accounts of a user's role and of the caller's id list, expands each to its
 * whole branch, and keeps the rows of the general account list whose id is in that set. Filtering
 * here rather than in SQL keeps the query's order by code and needs no long id list in its text.
 */
#include "database/procedures/accounts/AccountCustomList.h"

#include "database/procedures/accounts/AccountBranch.h"
#include "database/vocabulary/AccountCodes.h"
#include "database/procedures/accounts/AccountListQuery.h"
#include "database/procedures/accounts/AccountPeriods.h"
#include "platform/data/Database.h"

#include <QRegularExpression>
#include <QSet>

QList<qint64> AccountCustomList::roots(const Request &r)
{
    QList<qint64> ids;
    const DataSet bound = m_db.query(QStringLiteral("SELECT Id_Acc FROM AccAuto WHERE Id_User = :user AND Id_Unit = :role "
                                                    "AND Id_Acc > 0"),
                                     {{QStringLiteral("user"), r.user}, {QStringLiteral("role"), r.role}});
    for (const QVariantList &row : bound.allRows())
        ids << row.at(0).toLongLong();
    // Anything but a digit separates, so "12,57;x9" gives 12, 57 and 9. A number too large for 64
    // bits, zero and group row ids are skipped.
    const QStringList parts = r.idList.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const qint64 id = part.toLongLong(&ok);
        if (ok && id > 0 && !AccountCodes::isGroupRow(id))
            ids << id;
    }
    return ids;
}

DataSet AccountCustomList::rows(const Request &r)
{
    // Branches may overlap when one root lies below another; the set keeps each account once.
    // Without roots the list is empty.
    QSet<qint64> allowed;
    for (qint64 root : roots(r))
        for (qint64 id : AccountBranch::ids(m_db, root, true))
            allowed.insert(id);

    AccountListQuery query(m_db);
    query.where(QStringLiteral("a.VisableRow = 1"));
    if (r.subAcc > 0)
        query.where(QStringLiteral("a.SubAcc = :sub"), {{QStringLiteral("sub"), r.subAcc}});
    if (r.period > 0)
        query.where(AccountPeriods::existsCondition(QStringLiteral("a")), AccountPeriods::existsParams(r.period));
    const DataSet all = m_db.query(query.sql(), query.params());

    const QStringList columns{QStringLiteral("IdAcc"),      QStringLiteral("ID"),         QStringLiteral("shakhes"),
                              QStringLiteral("nameacc"),    QStringLiteral("CodeAcc"),    QStringLiteral("StrShakhes"),
                              QStringLiteral("StrCodeAcc"), QStringLiteral("SearchName"), QStringLiteral("VisableRow")};
    // IdAcc is not looked up in the query: it repeats ID, the second name in columns and therefore
    // the first entry of source.
    QList<int> source;
    for (const QString &c : columns.mid(1))
        source << all.fieldIndex(c);
    DataSet out(columns);
    for (const QVariantList &row : all.allRows()) {
        const qint64 id = row.at(source.first()).toLongLong();
        if (!allowed.contains(id))
            continue;
        QVariantList values{id};
        for (int index : source)
            values << row.at(index);
        out.appendRow(values);
    }
    return out;
}
