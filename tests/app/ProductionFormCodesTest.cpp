/*
 * Compares a table of expected routes with the router table and the form registry, then opens one
 * bill form through the router itself. The first test makes each form directly from the registry
 * and looks only for its named edits, while the second sends a request and checks the values those
 * edits receive.
 */
#include "OpenProgramTest.h"

#include "hub/router/FormRequest.h"
#include "hub/router/HubForms.h"
#include "hub/router/Router.h"
#include "hub/router/RouterTable.h"

#include <QApplication>
#include <QLineEdit>

namespace {

using Way = RouteRow::Way;

// How the hub opens the bill-of-material and production forms: the codes, the way of
// opening and the named edits the router writes.
struct Registration
{
    // Not unique: 67001 stands in two rows, one for each form class it can open.
    int code;
    QString formClass;
    Way way;
    // Empty for the rows whose way is not Special, and compared as such.
    QString special;
    QStringList edits;
};

// Must stay above kRegistrations, which reads it during its own initialization; within one source
// file such objects are set up in order of definition.
const QStringList kNewOrEdit = {QStringLiteral("Ed_TS4NewOrEdit"), QStringLiteral("Ed_IDMainWork")};

// Adding a list to kNewOrEdit yields a new list and leaves the shared one unchanged: the 67002 row
// ends up with three edits, the two common ones and Ed_FormNUpMenu.
const QList<Registration> kRegistrations = {
    {67001, QStringLiteral("TForm_DefinitionMaterial"), Way::Special, QStringLiteral("production"), kNewOrEdit},
    {67001, QStringLiteral("TForm_DefinitionMaterialNew"), Way::Special, QStringLiteral("production"), kNewOrEdit},
    {67011, QStringLiteral("TForm_Ed_DefinitionMaterial"), Way::Single, {}, {}},
    {67002, QStringLiteral("TForm_MadeStuff"), Way::Special, QStringLiteral("production"),
     kNewOrEdit + QStringList{QStringLiteral("Ed_FormNUpMenu")}},
    {1070300, QStringLiteral("TForm_MadeStuffNoFormol"), Way::Special, QStringLiteral("production"),
     kNewOrEdit + QStringList{QStringLiteral("Ed_IdStuff"), QStringLiteral("Ed_StoreKeyNum")}},
    {67012, QStringLiteral("TForm_Ed_MadeStuff"), Way::NewInstance, {},
     {QStringLiteral("Ed_WorkID"), QStringLiteral("Ed_PaperNum"), QStringLiteral("MaskDate")}},
    {67021, QStringLiteral("TForm_DefinitionParts"), Way::Special, QStringLiteral("production"), kNewOrEdit},
    {67121, QStringLiteral("TForm_Ed_DefinitionPart"), Way::Single, {}, {QStringLiteral("Ed_WorkID")}},
    {67022, QStringLiteral("TForm_SeparationStuff"), Way::Special, QStringLiteral("production"),
     kNewOrEdit + QStringList{QStringLiteral("Ed_ValueUnit01"), QStringLiteral("Ed_Id_MainMaterial4Stuff")}},
    {67032, QStringLiteral("TForm_Ed_SeparationStuff"), Way::Single, {},
     {QStringLiteral("Ed_WorkID"), QStringLiteral("Ed_PaperNum"), QStringLiteral("MaskDate")}},
    {4071100, QStringLiteral("TForm_ReportMaterialStuff"), Way::NewInstance, {},
     {QStringLiteral("MaskDate01"), QStringLiteral("MaskDate02"), QStringLiteral("Ed_NameStuff")}},
};

class ProductionFormCodesTest : public OpenProgramTest
{
};

TEST_F(ProductionFormCodesTest, EveryProductionFormOpensAsTheHubExpects)
{
    FormRegistry &registry = objects->forms().registry();
    for (const Registration &r : kRegistrations) {
        SCOPED_TRACE(r.formClass.toStdString());
        // A fatal check ends the whole test, so the rows after a missing form are not examined.
        ASSERT_TRUE(registry.has(r.formClass));
        const RouteRow *row = RouterTable::instance().find(r.code);
        ASSERT_NE(row, nullptr);
        // A route may list several classes, so the test asks for membership, not equality.
        EXPECT_TRUE(row->classes.contains(r.formClass));
        EXPECT_EQ(row->way, r.way);
        EXPECT_EQ(row->special, r.special);
        EXPECT_TRUE(objects->router().isAvailable(r.code));
        QWidget *form = registry.newInstance(r.formClass);
        ASSERT_NE(form, nullptr);
        // Failures here are not fatal, so every missing edit is reported and the delete below is
        // still reached.
        for (const QString &name : r.edits)
            EXPECT_NE(form->findChild<QLineEdit *>(name), nullptr) << name.toStdString();
        delete form;
    }
}

// Code 67001 opens a new bill form that knows it starts a new bill.
TEST_F(ProductionFormCodesTest, ABillOpensNewFromItsCode)
{
    FormRequest request;
    request.ID_Form4Show = 67001;
    request.NormalShowForm = true;
    request.TS4_WorkIsShow_OrExecute = true;
    objects->router().show(request);
    QWidget *bill = nullptr;
    // The opened form is looked up among the visible top-level windows. The class name is matched
    // by its beginning, so TForm_DefinitionMaterial and TForm_DefinitionMaterialNew both count,
    // whichever the router chose.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && QByteArray(w->metaObject()->className()).startsWith("TForm_DefinitionMaterial"))
            bill = w;
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->findChild<QLineEdit *>(QStringLiteral("Ed_TS4NewOrEdit"))->text(), QStringLiteral("1"));
    EXPECT_EQ(bill->findChild<QLineEdit *>(QStringLiteral("Ed_IDMainWork"))->text(), QStringLiteral("0"));
    bill->close();
}

} // namespace
