/*
 * Turns the list's search mode and typed texts into a prompt or export names, picks the form kind
 * for an edit and gathers goods ids for recomputation. The functions keep no state and depend on
 * their arguments alone. The first two switch on the same mode, so a new mode needs a case in
 * both.
 */
#include "goods/production/MadeListRules.h"

#include "database/vocabulary/ProductionCodes.h"
#include "platform/data/DataSet.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

QString MadeListRules::missingValueMessage(Mode mode, const QString &id, const QString &paper, const QString &date,
                                           const QString &stuffId)
{
    switch (mode) {
    case Mode::Id:
        return id.trimmed().isEmpty() ? u"شماره را وارد نمایید"_s : QString();
    case Mode::Paper:
        return paper.trimmed().isEmpty() ? u"شماره برگه را وارد نمایید"_s : QString();
    case Mode::Date:
        // Ten characters make a full yyyy/mm/dd; the length is tested, not the calendar, so
        // 1403/1/5 with its eight is refused.
        return date.trimmed().size() < 10 ? u"تاريخ را وارد نمایید"_s : QString();
    case Mode::Stuff:
        return stuffId.trimmed().isEmpty() ? u"کالا را وارد نمایید"_s : QString();
    case Mode::None:
        break;
    }
    return {};
}

MadeListRules::ExportNames MadeListRules::exportNames(Mode mode, const QString &id, const QString &paper,
                                                      const QString &date, const QString &stuffCode,
                                                      const QString &prefix, const QString &stuffCaption)
{
    switch (mode) {
    case Mode::Paper:
        return {prefix + u"Paper"_s + paper, u"ش. برگه"_s + u": "_s + paper};
    case Mode::Date:
        return {prefix + u"Date"_s + date, u"تاريخ"_s + u": "_s + date};
    case Mode::Stuff:
        return {prefix + u"Stuff"_s + stuffCode,
                (stuffCaption.isEmpty() ? u"کالای تولیدی"_s : stuffCaption) + u": "_s + stuffCode};
    // Id and None both land here and are named by the id.
    default:
        return {prefix + u"ID"_s + id, u"شناسه"_s + u": "_s + id};
    }
}

int MadeListRules::editKindOf(qint64 bill)
{
    return bill >= ProductionCodes::kNoBill ? 67006 : 67002;
}

QString MadeListRules::goodsText(const DataSet &madeLines, const DataSet &consumedLines, const QString &madeField,
                                 const QString &consumedField)
{
    QList<qint64> ids;
    // Made goods come first, then consumed goods not yet listed, each in row order.
    for (const auto &[lines, name] : {std::pair{&madeLines, madeField}, std::pair{&consumedLines, consumedField}}) {
        // A set without the named column adds nothing, and the test keeps a negative index from
        // reaching row.at.
        const int field = lines->fieldIndex(name);
        if (field < 0)
            continue;
        for (const QVariantList &row : lines->allRows()) {
            const qint64 id = row.at(field).toLongLong();
            // Made 5 with consumed 7, 5 and 0 gives "5, 7, ": the repeat and the empty id drop
            // out, and the last id keeps its separator.
            if (id > 0 && id != ProductionCodes::kFreeTextStuff && !ids.contains(id))
                ids << id;
        }
    }
    QString text;
    for (qint64 id : ids)
        text += QString::number(id) + u", "_s;
    return text;
}
