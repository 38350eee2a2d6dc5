#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

// A written workbook read back with openpyxl (Debian's python3): its sheet
// names and the values of the first sheet's filled cells, row by row, also
// split into texts and numbers. A workbook that cannot be read leaves the
// lists empty and says why.
struct XlsxReadBack
{
    QStringList sheets;
    QJsonArray values;
    QStringList texts;
    QList<double> numbers;
    QString error;

    static XlsxReadBack of(const QString &path);
};
