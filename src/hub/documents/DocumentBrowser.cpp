#include "hub/documents/DocumentBrowser.h"

#include "database/procedures/documents/DocumentKinds.h"
#include "frame/shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/SaveTrace.h"
#include "platform/data/Database.h"

#include <QTime>

namespace {

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

// Tables a form may browse; the name never reaches the SQL unless it is one
// of these.
QString knownTable(QString name)
{
    name = name.trimmed();
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    static const QStringList tables{p("MainDoc"), p("MainChek"), p("MainWorkOnStuff"), p("MainMaterial4Stuff"),
                                    p("MainMadeStuff")};
    for (const QString &t : tables)
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return QString();
}

} // namespace

bool DocumentBrowser::filterOf(const QString &tableName, int kind, Filter &filter) const
{
    filter.table = knownTable(tableName);
    if (filter.table.isEmpty())
        return false;
    filter.where = p("YearsID = :years");
    filter.params.insert(p("years"), int(m_ctx.app.YearsID));
    if (filter.table == QLatin1String("MainDoc"))
        filter.where += p(" AND Ts4StatusDoc = 11");
    if (kind != 0) {
        const DocumentKindProfile &profile = DocumentKinds::profileOf(kind);
        const int first = profile.browseFirst != 0 ? profile.browseFirst : kind;
        const int last = profile.browseFirst != 0 ? profile.browseLast : kind;
        filter.where += p(" AND ID_Input BETWEEN :kind1 AND :kind2");
        filter.params.insert(p("kind1"), first);
        filter.params.insert(p("kind2"), last);
    }
    return true;
}

qint64 DocumentBrowser::scalarOr0(const QString &sql, const QVariantMap &params)
{
    try {
        return m_ctx.db.scalar(sql, params).toLongLong();
    } catch (const std::exception &e) {
        if (m_ctx.prompts.reportError)
            m_ctx.prompts.reportError(&e, true, QString(), p("PRO_ReviewDoc"));
        return 0;
    }
}

qint64 DocumentBrowser::PRO_ReviewDoc(const QString &TableName, int ID_DocInput, qint64 IDDoc_4Work,
                                      const QString &MaskDate, int Key)
{
    Filter f;
    if (!filterOf(TableName, ID_DocInput, f))
        return 0;
    const QString idColumn = f.table == QLatin1String("MainMaterial4Stuff") ? p("Id") : p("id");
    qint64 id = IDDoc_4Work;
    if (ID_DocInput == 0 && id == 0) {
        QVariantMap params = f.params;
        params.insert(p("date"), MaskDate);
        id = scalarOr0(p("SELECT MAX(%1) FROM %2 WHERE %3 AND DocDate = :date").arg(idColumn, f.table, f.where),
                       params) + 1;
    }
    if (id == 0)
        id = scalarOr0(p("SELECT MAX(%1) FROM %2 WHERE %3").arg(idColumn, f.table, f.where), f.params) + 1;
    if (Key != kPgUp && Key != kPgDn)
        return 0;
    QVariantMap params = f.params;
    params.insert(p("id"), id);
    const qint64 found = scalarOr0(Key == kPgUp
                                       ? p("SELECT MIN(%1) FROM %2 WHERE %3 AND %1 > :id").arg(idColumn, f.table, f.where)
                                       : p("SELECT MAX(%1) FROM %2 WHERE %3 AND %1 < :id").arg(idColumn, f.table, f.where),
                                   params);
    SaveTrace(m_ctx.trace).line(QString::number(Key) + p(": PRO_ReviewDoc: ")
                                + QTime::currentTime().toString(p("hh:mm:ss")) + p(" -ID: ") + QString::number(found));
    return found;
}
