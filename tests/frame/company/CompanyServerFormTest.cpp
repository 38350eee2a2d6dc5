/*
 * Runs the company form against the database engine under test and checks its connection check,
 * the list of companies on a server and the defaults of its input fields. The fixture tests are
 * run for both engines: CompanyTestServer supplies ids, login and data folder, typeRow fills the
 * row editor as a user would, and the test then presses a button and reads the label or the combo
 * box. The last test stands outside the fixture, because it only looks at field texts and needs no
 * server.
 */
#include "CompanyTestServer.h"
#include "RecordingPrompts.h"

#include "database/procedures/company/CompanyProcedures.h"
#include "frame/company/CompanyCreationPanel.h"
#include "frame/company/CompanyRowEditor.h"
#include "frame/company/TForm_SelCo_Fr_Grid.h"
#include "shared/ConnectionCheck.h"
#include "shared/TForm_Pro.h"
#include "hub/TForm_1Con.h"
#include "platform/data/EngineTest.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kPostgresIndex = 1;   // "PostgreSQL (سرور شبکه)"
// The entry used when the engine under test is not PostgreSQL.
constexpr int kByServerIndex = 2;

// The company form over a place to make company databases on the engine
// under test, as a second workstation sees it.
class CompanyServerForm : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        // Comes first because the steps after it need the engine. The state in pro is then filled
        // before the form is built on it and shown.
        VARDA_REQUIRE_ENGINE(GetParam());
        place = std::make_unique<CompanyTestServer>(GetParam());
        place->fillState(pro, place->freshId());
        registerCompanyProcedures(registry);
        form = std::make_unique<TForm_SelCo_Fr_Grid>(pro, con);
        form->setPrompts(boxes.prompts());
        form->show();
    }
    bool postgres() const { return GetParam() == QLatin1String("postgres"); }

    // The row editor filled as the user types a company of a server.
    CompanyRowEditor *typeRow(const QString &id, const QString &server, const QString &user)
    {
        // The type is chosen and the new row opened before anything is typed, because the editor's
        // defaults, such as the login name, depend on the type and would get in the way of the
        // typed values.
        form->RzCombo_DBType->setCurrentIndex(postgres() ? kPostgresIndex : kByServerIndex);
        form->Bit_NewRowClick();
        CompanyRowEditor *ed = form->Panel_EdStringGrid;
        ed->Ed_EdCompanyName->setText(QStringLiteral("شرکت"));
        ed->Ed_EdCompanyID->setText(id);
        ed->Ed_EdCompanySrv->setText(server);
        ed->Ed_EdSqlUserName->setText(user);
        // The password is the right one even when a test passes a wrong user, so a refusal comes
        // from the user name alone.
        ed->Ed_EdSqlUserPass->setText(place->password());
        return ed;
    }

    TForm_Pro pro;
    ProcedureRegistry registry;
    TForm_1Con con{registry};
    RecordingPrompts boxes;
    std::unique_ptr<CompanyTestServer> place;
    // Declared last so that it is destroyed first, while the records, the connection and the
    // prompts it was given still exist.
    std::unique_ptr<TForm_SelCo_Fr_Grid> form;
};

TEST_P(CompanyServerForm, TheCheckTellsAnUnreachableServerARefusedLoginAndAMissingCompanyApart)
{
    // One id gets a database and the other does not; that is the only difference between the first
    // two rows of the table.
    const QString made = place->freshId();
    place->server().createDatabase(CompanyTestServer::catalog(made));
    const QString missing = place->freshId();

    struct Row { const char *what; QString id; QString server; QString user; QString dataFolder; ConnectionCheck::Result result; };
    QList<Row> rows = {
        {"reachable company", made, place->serverText(), place->user(), place->dataFolder(), ConnectionCheck::Connected},
        {"missing company", missing, place->serverText(), place->user(), place->dataFolder(), ConnectionCheck::DatabaseMissing},
    };
    if (postgres()) {
        // Each further row changes one value of the reachable case. Nothing normally listens on
        // port 1 of the local machine, so the connection is refused without a long wait.
        rows << Row{"server out of reach", made, QStringLiteral("127.0.0.1:1"), place->user(), place->dataFolder(),
                    ConnectionCheck::ServerUnreachable};
        rows << Row{"login refused", made, place->serverText(), QStringLiteral("no_such_login"), place->dataFolder(),
                    ConnectionCheck::LoginRefused};
    } else {
        // This engine has no server to cut off, so the data folder takes that part: no folder can
        // be created under /proc.
        rows << Row{"data folder out of reach", made, place->serverText(), place->user(),
                    QStringLiteral("/proc/no-such/Data/"), ConnectionCheck::ServerUnreachable};
    }
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // The folder is not typed in the editor but read from pro, so it is set again for each row
        // before the check.
        pro.DetailsApp.DataBaseFolder = row.dataFolder;
        CompanyRowEditor *ed = typeRow(row.id, row.server, row.user);
        form->BitBtn_EdTSDBClick();
        EXPECT_EQ(ed->Label_EdTSDB->text(), ConnectionCheck::text(row.result));
    }
    // The loop compares texts only, so it could not tell these two results apart if they shared
    // the same wording.
    EXPECT_NE(ConnectionCheck::text(ConnectionCheck::ServerUnreachable), ConnectionCheck::text(ConnectionCheck::LoginRefused));
}

// A second workstation joins a company made elsewhere: the server's
// companies are listed in the row editor and picking one fills the id.
TEST_P(CompanyServerForm, TheServersCompaniesAreListedAndPickingOneFillsTheId)
{
    QStringList made = {place->freshId(), place->freshId()};
    for (const QString &id : made)
        place->server().createDatabase(CompanyTestServer::catalog(id));
    // Sorted so that last() is the higher of the two ids, whatever order they were handed out in.
    made.sort();

    CompanyRowEditor *ed = typeRow(QString(), place->serverText(), place->user());
    form->Bit_EdServerCompaniesClick();
    QStringList listed;
    for (int i = 0; i < ed->RzCombo_EdServerCompanies->count(); ++i)
        listed << ed->RzCombo_EdServerCompanies->itemText(i);
    // Only asks that both ids are in the list, since the server may hold other companies too.
    for (const QString &id : made)
        EXPECT_TRUE(listed.contains(id)) << id.toStdString();
    ed->RzCombo_EdServerCompanies->hidePopup();

    const int second = int(listed.indexOf(made.last()));
    ed->RzCombo_EdServerCompanies->setCurrentIndex(second);
    // Qt sends activated only when a user picks an entry, so setting the index in code is not
    // enough and the signal is sent by hand.
    emit ed->RzCombo_EdServerCompanies->activated(second);
    EXPECT_EQ(ed->Ed_EdCompanyID->text(), made.last());
    // The id came from the list and was never typed, so a good connection shows that the picked id
    // is complete.
    form->BitBtn_EdTSDBClick();
    EXPECT_EQ(ed->Label_EdTSDB->text(), ConnectionCheck::text(ConnectionCheck::Connected));

    if (postgres()) {   // a server out of reach says so instead of a list
        ed = typeRow(QString(), QStringLiteral("127.0.0.1:1"), place->user());
        form->Bit_EdServerCompaniesClick();
        // The combo box was filled a moment ago, so this also shows that the old server's
        // companies do not linger.
        EXPECT_EQ(ed->RzCombo_EdServerCompanies->count(), 0);
        EXPECT_EQ(ed->Label_EdTSDB->text(), ConnectionCheck::text(ConnectionCheck::ServerUnreachable));
    }
}

VARDA_ON_BOTH_ENGINES(CompanyServerForm);

// With PostgreSQL chosen, the creation panel and the row editor give up the
// embedded defaults and show how a server and its login are written.
TEST(CompanyServerFormPlaceholders, PostgresShowsTheServersFormInsteadOfEmbeddedDefaults)
{
    CompanyTestServer place(QStringLiteral("sqlite"));
    TForm_Pro pro;
    place.fillState(pro, QStringLiteral("0001"));
    ProcedureRegistry registry;
    TForm_1Con con{registry};
    RecordingPrompts boxes;
    TForm_SelCo_Fr_Grid form(pro, con);
    form.setPrompts(boxes.prompts());
    form.show();

    // PostgreSQL comes first and entry 0 after it on the same form, so the second pass also proves
    // that the embedded defaults return.
    for (const int provider : {kPostgresIndex, 0}) {
        SCOPED_TRACE(provider);
        const bool pg = provider == kPostgresIndex;
        form.RzCombo_DBType->setCurrentIndex(provider);
        form.Bit_CreateCoClick();
        CompanyCreationPanel *cr = form.Panel_CreateCompany;
        // Comparing with pg checks both directions: the server field is empty for PostgreSQL and
        // filled for entry 0.
        EXPECT_EQ(cr->RzCombo_CrCompanySrv->currentText().isEmpty(), pg);
        EXPECT_EQ(cr->RzCombo_CrCompanySrv->lineEdit()->placeholderText().contains(QStringLiteral("host:port")), pg);
        EXPECT_EQ(cr->RzCombo_CrCompanySrv->lineEdit()->placeholderText().contains(QStringLiteral("host,port")), pg);
        EXPECT_EQ(cr->Ed_CrSqlUserName->text(), pg ? QString() : QStringLiteral("sa"));
        EXPECT_EQ(cr->Ed_CrSqlUserName->placeholderText().isEmpty(), !pg);
        // The creation panel is closed before the row editor is opened on the same form.
        form.BitBtn_CrCoCloseClick();

        form.Bit_NewRowClick();
        CompanyRowEditor *ed = form.Panel_EdStringGrid;
        EXPECT_EQ(ed->Ed_EdCompanySrv->placeholderText().contains(QStringLiteral("host:port")), pg);
        EXPECT_EQ(ed->Ed_EdSqlUserName->text(), pg ? QString() : QStringLiteral("sa"));
    }
    // Guards the constant: if the entries were reordered, the tests above would choose another
    // type.
    EXPECT_EQ(form.RzCombo_DBType->itemText(kPostgresIndex), QStringLiteral("PostgreSQL (سرور شبکه)"));
}

} // namespace
