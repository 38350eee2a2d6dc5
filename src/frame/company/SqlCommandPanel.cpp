/*
 * Lets SQL be typed and run on a server in two steps. test() connects with the typed login and
 * keeps the settings that worked in m_target; run() opens its own connection from them and refuses
 * without them. The constructor only builds and lays out the widgets and connects no signals, so
 * the owner of the panel has to call open(), test(), run() and forget().
 */
#include "SqlCommandPanel.h"

#include "frame/company/CompanyFormStyle.h"
#include "frame/company/SqlBatch.h"
#include "database/engine/DatabaseServer.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace CompanyFormStyle;

namespace {

QPlainTextEdit *memo(const QString &name, bool readOnly, QWidget *parent)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setReadOnly(readOnly);
    // SQL and its results read left to right, whatever direction the form around them has.
    m->setLayoutDirection(Qt::LeftToRight);
    return m;
}

} // namespace

SqlCommandPanel::SqlCommandPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel2Command4SqlConnection"));
    setFrameShape(QFrame::StyledPanel);

    Ed_CommandSrv = namedEdit(QStringLiteral("Ed_CommandSrv"), 100, this);
    Ed_CommandSrv->setText(QStringLiteral("(Local)\\SqlVarda"));
    Ed_CommandUserName = namedEdit(QStringLiteral("Ed_CommandUserName"), 20, this);
    Ed_CommandUserName->setText(QStringLiteral("sa"));
    Ed_CommandUserPass = namedEdit(QStringLiteral("Ed_CommandUserPass"), 20, this);
    makePasswordEdit(Ed_CommandUserPass, 20);
    Bit_TsDB4Command2Sql = namedButton(QStringLiteral("Bit_TsDB4Command2Sql"), QStringLiteral("بررسی DB"), this);
    Label_TsDB4Command = namedLabel(QStringLiteral("Label_TsDB4Command"), QStringLiteral("-"), this);
    Memo2Command4SqlConnection = memo(QStringLiteral("Memo2Command4SqlConnection"), false, this);
    Bit_Command2Sql_SqlRun = namedButton(QStringLiteral("Bit_Command2Sql_SqlRun"), QStringLiteral("انجام"), this);
    Memo2CommandResult = memo(QStringLiteral("Memo2CommandResult"), true, this);
    Bit_CommandClose = namedButton(QStringLiteral("Bit_CommandClose"), QStringLiteral("بستن"), this);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("سرور پایگاه داده"), Ed_CommandSrv);
    form->addRow(QStringLiteral("کاربر پایگاه داده"), Ed_CommandUserName);
    form->addRow(QStringLiteral("رمز"), Ed_CommandUserPass);
    auto *test = new QHBoxLayout;
    test->addWidget(Bit_TsDB4Command2Sql);
    // The stretch gives the label the width the button leaves over.
    test->addWidget(Label_TsDB4Command, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Bit_Command2Sql_SqlRun);
    buttons->addStretch(1);
    buttons->addWidget(Bit_CommandClose);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(test);
    // The command memo gets two parts of the spare height and the result memo one.
    layout->addWidget(Memo2Command4SqlConnection, 2);
    layout->addLayout(buttons);
    layout->addWidget(Memo2CommandResult, 1);
}

void SqlCommandPanel::open(const CompanyRow *row, const QString &defaultPassword)
{
    // A row replaces all three edits, even with empty values. Without a row, only an empty
    // password is filled in, so what was typed before stays.
    if (row) {
        Ed_CommandSrv->setText(row->server.trimmed());
        Ed_CommandUserName->setText(row->user.trimmed());
        Ed_CommandUserPass->setText(row->password.trimmed());
    } else if (Ed_CommandUserPass->text().isEmpty()) {
        Ed_CommandUserPass->setText(defaultPassword);
    }
    Label_TsDB4Command->setText(QStringLiteral("بررسی ارتباط پایگاه داده"));
}

bool SqlCommandPanel::test(const QString &provider4Sql, const QString &dataFolder, const QString &embeddedCatalog)
{
    Label_TsDB4Command->setText(QStringLiteral("-"));
    // The trimmed text is put back into the edits, so what they show is what gets tested.
    for (QLineEdit *e : {Ed_CommandSrv, Ed_CommandUserName, Ed_CommandUserPass})
        e->setText(e->text().trimmed());
    // With an edit left empty no connection is tried, and the label stays at "-".
    if (Ed_CommandSrv->text().isEmpty() || Ed_CommandUserName->text().isEmpty()
        || Ed_CommandUserPass->text().isEmpty())
        return false;
    // Cleared before connecting: after a failed attempt run() must not reach the server of an
    // earlier test.
    m_target.reset();
    try {
        const DatabaseServer server(provider4Sql, Ed_CommandSrv->text(), Ed_CommandUserName->text(),
                                    Ed_CommandUserPass->text(), dataFolder);
        const std::unique_ptr<Database> db =
            server.isEmbedded() ? server.openExisting(embeddedCatalog) : server.openServer();
        // Only the settings outlive the test; db itself is destroyed at the end of this block.
        m_target = db->settings();
        Label_TsDB4Command->setText(QStringLiteral("ارتباط درست است"));
        return true;
    } catch (const std::exception &) {
        // The label tells only that the connection failed; the text of the exception is not shown.
        Label_TsDB4Command->setText(QStringLiteral("خطا در ارتباط"));
        return false;
    }
}

void SqlCommandPanel::run()
{
    Memo2CommandResult->clear();
    try {
        // Thrown inside the try, so a missing test appears in the result memo just like an SQL
        // error.
        if (!m_target)
            throw DbError(QStringLiteral("The connection is not tested"));
        // Each run has a connection of its own, which ends with this block.
        Database db(*m_target);
        db.open();
        SqlBatch::run(db, Memo2Command4SqlConnection->toPlainText());
        // Reached only when the whole batch went through. Where SqlBatch runs statement by
        // statement, those before a failing one have already been executed when "False" appears.
        Memo2CommandResult->appendPlainText(QStringLiteral("True"));
    } catch (const std::exception &e) {
        Memo2CommandResult->appendPlainText(QStringLiteral("False: ") + QString::fromUtf8(e.what()));
    }
}
