#pragma once

#include "frame/company/CompanyRow.h"
#include "platform/data/ConnectionSettings.h"

#include <QFrame>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The SQL command panel of the company form (Panel2Command4SqlConnection):
// an administrator's tool for running SQL on a server without logging in
// to a company.
class SqlCommandPanel : public QFrame
{
    Q_OBJECT

public:
    explicit SqlCommandPanel(QWidget *parent = nullptr);

    // Opening: a usable company row lends its server and login; otherwise
    // the edits keep theirs (at first the installation's panel password).
    void open(const CompanyRow *row, const QString &defaultPassword);
    // Tests the typed server and login. The embedded engine has no server to
    // log in to, so there the panel works on the given company database.
    // Answers whether the test connected; only then can the text be run.
    bool test(const QString &provider4Sql, const QString &dataFolder, const QString &embeddedCatalog);
    // Runs the memo's text as one batch on what the last test reached, and
    // shows "True" or "False: " and the error.
    void run();
    // Leaving the panel: a later run needs a new test.
    void forget() { m_target.reset(); }

    QLineEdit *Ed_CommandSrv;
    QLineEdit *Ed_CommandUserName;
    QLineEdit *Ed_CommandUserPass;
    QPushButton *Bit_TsDB4Command2Sql;
    QLabel *Label_TsDB4Command;
    QPlainTextEdit *Memo2Command4SqlConnection;
    QPushButton *Bit_Command2Sql_SqlRun;
    QPlainTextEdit *Memo2CommandResult;
    QPushButton *Bit_CommandClose;

private:
    std::optional<ConnectionSettings> m_target;
};
