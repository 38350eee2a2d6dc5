/*
 * Builds the folder path of an export and lists the distinct codes of one column, without touching
 * the disk or changing the table.
 */
#include "reports/financial/LedgerBookExport.h"

#include "platform/data/MemoryTable.h"

#include <QDir>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace LedgerBookExport {

QString folderOf(const Place &place)
{
    QString folder = place.exportFolder;
    // An empty export folder gets no slash, so the path stays relative instead of starting at the
    // root.
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder + u"DB"_s + place.company + u" -Financial Period "_s + QString::number(place.period)
           + u" -"_s + place.book + u" -"_s + place.mode + u'/';
}

QList<qint64> codesOf(const MemoryTable &rows, const QString &name)
{
    QList<qint64> codes;
    QSet<qint64> seen;
    const int field = rows.fieldIndex(name);
    if (field < 0)
        return codes;
    for (int pos = 0; pos < rows.RecordCount(); ++pos) {
        const qint64 code = MemoryTable::wholeNumberOf(rows.valueAt(pos, field));
        // Zero, negative and repeated codes drop out while first-seen order stays: 5, 0, 5, 3
        // gives 5, 3.
        if (code > 0 && !seen.contains(code)) {
            seen.insert(code);
            codes << code;
        }
    }
    return codes;
}

} // namespace LedgerBookExport
