#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A workbook read back with openpyxl (Debian's python3): the sheet names
// and the first sheet's filled cells, texts apart from numbers.
struct XlsxReadBack
{
    QStringList sheets;
    QStringList texts;
    QList<double> numbers;
    // Empty sheets and the python error when the file cannot be read.
    QString error;

    static XlsxReadBack of(const QString &path);
};
