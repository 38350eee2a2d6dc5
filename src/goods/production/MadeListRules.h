#pragma once

#include <QString>
#include <QtGlobal>

class DataSet;

// The figures of the made-goods list that need no screen.
class MadeListRules
{
public:
    enum class Mode { None = 0, Id = 1, Paper = 2, Date = 3, Stuff = 4 };

    // The message a view without its search value shows; empty when the
    // mode has its value.
    static QString missingValueMessage(Mode mode, const QString &id, const QString &paper, const QString &date,
                                       const QString &stuffId);

    // The export's sheet name and its detail row for the mode.
    struct ExportNames
    {
        QString sheet;
        QString detail;
    };
    // prefix and stuffCaption: the list's sheet name start and its goods
    // radio's caption.
    static ExportNames exportNames(Mode mode, const QString &id, const QString &paper, const QString &date,
                                   const QString &stuffCode, const QString &prefix = QStringLiteral("MadeStuff"),
                                   const QString &stuffCaption = QString());

    // The entry form's kind of a listed line: a production without a bill of
    // material (any bill id of 2000000000 or more) opens in its own form.
    static int editKindOf(qint64 bill);

    // The goods a production moves, made and consumed, each followed by
    // ", ", for the stock recomputation of its deletion.
    static QString goodsText(const DataSet &madeLines, const DataSet &consumedLines,
                             const QString &madeField = QStringLiteral("Id_Stuff"),
                             const QString &consumedField = QStringLiteral("Id_Stuff"));
};
