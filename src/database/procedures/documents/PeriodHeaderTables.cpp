/*
 * Turns a caller's table name into the list's own spelling after trimming it and taking off one
 * pair of brackets: "[maindoc]" gives MainDoc, an unlisted name an empty string.
 */
#include "database/procedures/documents/PeriodHeaderTables.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

QString periodHeaderTable(QString name)
{
    name = name.trimmed();
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    static const QStringList tables{u"MainDoc"_s, u"MainChek"_s, u"MainWorkOnStuff"_s, u"MainMaterial4Stuff"_s,
                                    u"MainMadeStuff"_s};
    for (const QString &t : tables)
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return {};
}
