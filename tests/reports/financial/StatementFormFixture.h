/*
 * Base fixture for the statement forms: it sorts the turnover company's accounts into balance
 * groups and opens a form with recording callbacks. SetUp() prepares the data, openStatement()
 * builds the form from statementServices(), and what the form prints or edits lands in lists the
 * test reads afterwards. Exported workbooks are read back through a Python process, so the check
 * does not rely on the code that wrote them.
 */
#pragma once

#include "TurnoverFormFixture.h"

#include "reports/financial/StatementServices.h"
#include "support/ModalDriver.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

// The turnover fixture's company with its accounts in their groups: the
// debtors and the cash box current assets (group 1), sales an income
// account (group 6). The assets then hold 1,120,000 (بدهکاران 120,000,
// صندوق 1,000,000), the period's result a profit of 1,120,000.
class StatementFormFixture : public TurnoverFormFixture
{
protected:
    void SetUp() override
    {
        TurnoverFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Accounts with status type 12 go to group 6 and the rest to group 1, the customers'
        // accounts included.
        db().exec(QStringLiteral("UPDATE MainAcc SET KeyNumGroup = CASE WHEN Ts4StatusType = 12 THEN 6 ELSE 1 END"));
    }

    StatementServices statementServices()
    {
        StatementServices s;
        s.report = services().report;
        // The callbacks hold this fixture's address, so a form built from them must not outlive
        // the test.
        s.editAccount = [this](bool create, quint32 id) { accountsEdited << qMakePair(create, qint64(id)); };
        s.printFinalProfitLoss = [this](const MemoryTable &rows, const QString &details, bool design) {
            statementPrints << Print{false, rows.RecordCount(), details, QString(), QString(), design};
        };
        // Shared by the balance sheet and the profit and loss print. The end date takes the same
        // place in Print that the details take above, so tests read both from one field.
        const auto printUpTo = [this](const MemoryTable &rows, const QString &end, bool design) {
            statementPrints << Print{false, rows.RecordCount(), end, QString(), QString(), design};
        };
        s.printBalanceSheet = printUpTo;
        s.printProfitLoss = printUpTo;
        return s;
    }

    template <class Form>
    std::unique_ptr<Form> openStatement()
    {
        auto form = std::make_unique<Form>(statementServices());
        // The caller owns the form through the unique_ptr; deleting it on close as well would free
        // it twice.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        return form;
    }

    // The workbook's first sheet name and its cells, read with openpyxl.
    struct Workbook
    {
        QString sheet;
        QStringList texts;
        QList<double> numbers;
    };
    static Workbook readWorkbook(const QString &path)
    {
        QProcess python;
        // The path travels as an argument and not inside the script text, so quotes or spaces in
        // it do no harm. Empty cells are dropped by the script.
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import json,sys,openpyxl\nwb=openpyxl.load_workbook(sys.argv[1])\n"
                                     "ws=wb.worksheets[0]\nprint(json.dumps({'sheets':wb.sheetnames,"
                                     "'rows':[[c.value for c in r if c.value is not None] for r in ws.iter_rows()]},"
                                     "ensure_ascii=False))"),
                      path});
        Workbook book;
        // A process that fails or takes longer than 60 seconds gives an empty Workbook, which
        // shows up in the test as a wrong sheet name or missing texts.
        if (!python.waitForFinished(60000) || python.exitCode() != 0)
            return book;
        const QJsonObject json = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        book.sheet = json.value(QStringLiteral("sheets")).toArray().first().toString();
        for (const QJsonValue &row : json.value(QStringLiteral("rows")).toArray())
            for (const QJsonValue &cell : row.toArray()) {
                if (cell.isString())
                    book.texts << cell.toString();
                else
                    book.numbers << cell.toDouble();
            }
        return book;
    }

    QString exportPath() { return options.filePath(QStringLiteral("turnover.xlsx")); }

    QList<Print> statementPrints;
};
