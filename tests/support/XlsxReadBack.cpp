#include "support/XlsxReadBack.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

XlsxReadBack XlsxReadBack::of(const QString &path)
{
    XlsxReadBack out;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json,sys,openpyxl\nwb=openpyxl.load_workbook(sys.argv[1])\n"
                                 "ws=wb.worksheets[0]\nprint(json.dumps({'sheets':wb.sheetnames,"
                                 "'cells':[c.value for r in ws.iter_rows() for c in r if c.value is not None]},"
                                 "ensure_ascii=False))"),
                  path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        out.error = QString::fromUtf8(python.readAllStandardError());
        return out;
    }
    const QJsonObject book = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    for (const QJsonValue &sheet : book.value(QStringLiteral("sheets")).toArray())
        out.sheets << sheet.toString();
    for (const QJsonValue &cell : book.value(QStringLiteral("cells")).toArray()) {
        if (cell.isString())
            out.texts << cell.toString();
        else
            out.numbers << cell.toDouble();
    }
    return out;
}
