#include "database/procedures/IdListBinding.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

IdListBinding IdListBinding::of(const QString &list)
{
    IdListBinding out;
    QStringList marks;
    for (const QStringView part : QStringView(list).split(u',')) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (!ok || id <= 0)
            continue;
        const QString name = u"id%1"_s.arg(marks.size());
        marks << u":"_s + name;
        out.values.insert(name, id);
    }
    out.placeholders = marks.join(u", "_s);
    return out;
}
