/*
 * Turns a comma-separated list of ids into named placeholders and the values to bind to them.
 */
#include "database/procedures/IdListBinding.h"

#include "platform/data/DbError.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

IdListBinding IdListBinding::of(const QString &list, Reading reading, const QString &prefix)
{
    IdListBinding out;
    QStringList marks;
    for (const QStringView part : QStringView(list).split(u',')) {
        const QStringView text = part.trimmed();
        bool ok = false;
        const qint64 id = text.toLongLong(&ok);
        // Strict refuses text that is no number, yet empty parts, zero and negatives are still
        // skipped.
        if (!ok && reading == Reading::Strict && !text.isEmpty())
            throw DbError(u"فهرست شناسه ها نادرست است: %1"_s.arg(text.left(20).toString()));
        if (!ok || id <= 0)
            continue;
        // Numbered by the ids kept, so skipped parts leave no gap: "5,,0,7" with prefix "id" gives
        // ":id0, :id1".
        const QString name = prefix + QString::number(marks.size());
        marks << u":"_s + name;
        out.values.insert(name, id);
    }
    out.placeholders = marks.join(u", "_s);
    return out;
}
