/*
 * Loads a workbook with openpyxl in a Python process, which prints the sheet names and the first
 * sheet's cell values as JSON, and sorts those values into texts and numbers. Empty cells are left
 * out, so values run row by row but do not tell a cell's position.
 */
#include "XlsxReadBack.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

XlsxReadBack XlsxReadBack::of(const QString &path)
{
    XlsxReadBack read;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys,openpyxl\nwb=openpyxl.load_workbook(sys.argv[1])\n"
                                 "ws=wb.worksheets[0]\nprint(json.dumps({'sheets':wb.sheetnames,'values':[c.value "
                                 "for r in ws.iter_rows() for c in r if c.value is not None]},ensure_ascii=False))"),
                  path});
    // A value JSON cannot hold, such as a date, makes the script fail and ends up here too.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        read.error = QString::fromUtf8(python.readAllStandardError());
        return read;
    }
    const QJsonObject answer = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    for (const QJsonValue &sheet : answer.value(QStringLiteral("sheets")).toArray())
        read.sheets << sheet.toString();
    read.values = answer.value(QStringLiteral("values")).toArray();
    // Texts and numbers each keep the sheet's order: "a", 1, "b" gives texts a, b and numbers 1.
    for (const QJsonValue &cell : read.values) {
        if (cell.isString())
            read.texts << cell.toString();
        else
            read.numbers << cell.toDouble();
    }
    return read;
}
