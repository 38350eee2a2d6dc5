#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// A workbook written for a test with openpyxl: its sheets in order, each
// with its rows from A1 (null values leave a cell empty). Answers whether
// the file was written; a failure adds a test failure with the reason.
struct SheetWorkbook
{
    struct Sheet
    {
        QString name;
        QList<QVariantList> rows;
    };

    static bool write(const QString &path, const QList<Sheet> &sheets);
    // A sheet whose first row names `columns` columns "c1"… and whose one
    // row below holds their numbers.
    static Sheet wide(const QString &name, int columns);
};
