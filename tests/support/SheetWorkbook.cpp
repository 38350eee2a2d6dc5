/*
 * Turns the sheets into JSON and pipes them to a Python script that builds the workbook with
 * openpyxl and saves it at the path given as its argument. The data goes through standard input,
 * so its size is not bound by the command line's limit.
 */
#include "support/SheetWorkbook.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A new openpyxl workbook already has one sheet; it is removed so that the file holds just the
// sheets passed in.
const QString kScript = u"import json,sys,openpyxl\n"
                        "book=openpyxl.Workbook()\nbook.remove(book.active)\n"
                        "for s in json.load(sys.stdin):\n"
                        "  ws=book.create_sheet(s['name'])\n"
                        "  for r in s['rows']: ws.append(r)\n"
                        "book.save(sys.argv[1])\n"_s;

} // namespace

bool SheetWorkbook::write(const QString &path, const QList<Sheet> &sheets)
{
    QJsonArray all;
    for (const Sheet &s : sheets) {
        QJsonArray rows;
        for (const QVariantList &r : s.rows)
            rows.append(QJsonArray::fromVariantList(r));
        all.append(QJsonObject{{u"name"_s, s.name}, {u"rows"_s, rows}});
    }
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, kScript, path});
    python.write(QJsonDocument(all).toJson());
    // json.load reads to the end of its input, so without this the script would wait until the
    // timeout.
    python.closeWriteChannel();
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl: " << python.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

SheetWorkbook::Sheet SheetWorkbook::wide(const QString &name, int columns)
{
    QVariantList titles;
    QVariantList values;
    // With 3 columns the rows are c1, c2, c3 and 1, 2, 3.
    for (int i = 1; i <= columns; ++i) {
        titles << u"c"_s + QString::number(i);
        values << i;
    }
    return {name, {titles, values}};
}
