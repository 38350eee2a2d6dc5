/*
 * Lets the engine sort the texts and numbers them in the order they come back.
 */
#include "database/procedures/EngineTextOrder.h"

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/SqlDialect.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

EngineTextOrder::EngineTextOrder(Database &db, const QSet<QString> &texts)
{
    // Without texts no query runs, and placeOf answers -1 for everything.
    if (texts.isEmpty())
        return;
    QJsonArray list;
    for (const QString &t : texts)
        list.append(t);
    // Each engine has its own function for unfolding a JSON array into rows.
    const QString sql = db.dialect().isPostgres()
                            ? u"SELECT t FROM json_array_elements_text(CAST(:texts AS JSON)) AS j(t) ORDER BY t"_s
                            : u"SELECT value FROM json_each(:texts) ORDER BY value"_s;
    const DataSet ordered =
        db.query(sql, {{u"texts"_s, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))}});
    // The size is read before the insert, so the places run 0, 1, 2.
    for (const QVariantList &row : ordered.allRows())
        m_places.insert(row.at(0).toString(), int(m_places.size()));
}
