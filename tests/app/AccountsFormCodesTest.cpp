/*
 * Compares a table of the accounts and voucher forms with the route table and the form registry of
 * the started program, then opens two of the routes for real. The first test takes each form class
 * from the registry and looks for the controls and properties that the openers reach by name,
 * where a wrong name would show only at run time. The second sends requests through the router and
 * looks for the resulting windows by object name, so it also covers the names and numbers that
 * windows are given.
 */
#include "OpenProgramTest.h"

#include "app/ProgramObjects.h"
#include "app/ProgramStart.h"
#include "frame/company/TForm_SelCo_Fr_Grid.h"
#include "frame/login/TForm25_K.h"
#include "frame/main/TForm1.h"
#include "hub/TForm_1View.h"
#include "hub/router/FormRequest.h"
#include "hub/router/HubForms.h"
#include "hub/router/RouterTable.h"
#include "hub/router/Router.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Way = RouteRow::Way;

// How the hub opens and fetches each form of accounts and vouchers: the
// codes, the way of opening, and the named controls and properties the
// openers write into.
struct Registration
{
    // Empty for a form that is fetched by class alone; the route checks then have nothing to run
    // over and only the form itself is examined.
    QList<int> codes;
    QString formClass;
    Way way;
    // Empty unless the way is Special, and compared in both cases, so an ordinary route must not
    // name a branch.
    QString special;        // the branch of a special way
    QStringList controls;   // named controls the openers write
    QStringList properties;
};

// Holds buttons as well as edits, which is why the test looks the names up as plain widgets.
const QStringList kEntryEdits = {QStringLiteral("Ed_Id_InputDoc"), QStringLiteral("Ed_IdMain"), QStringLiteral("Ed_TsEdit"),
                                 QStringLiteral("Ed_IDRow_4EditDoc"), QStringLiteral("Ed_DocType"), QStringLiteral("MaskDate"),
                                 QStringLiteral("Ed_IDDoc"), QStringLiteral("Bit_New"), QStringLiteral("Bit_Save"),
                                 QStringLiteral("Bit_Exit")};
const QStringList kHost = {QStringLiteral("RzPageControl_4Work"), QStringLiteral("Bit_Add"), QStringLiteral("Bit_Del"),
                           QStringLiteral("Ed_FormNUpMenu")};
const QStringList kThisDoc = {QStringLiteral("Ts_NewDoc"), QStringLiteral("IDDoc_4Work_OnIt"), QStringLiteral("ID_InputDoc")};

// Codes and classes are not one to one: 11 and 2001 each stand on two rows with different classes,
// and TForm_MasterDoc answers to both 0 and 1010100. The lists used here are copied at start-up in
// the order of definition, so they have to stay above this table.
const QList<Registration> kRegistrations = {
    {{0, 1010100}, QStringLiteral("TForm_MasterDoc"), Way::Single, {}, kHost, {}},
    {{11}, QStringLiteral("TForm_BasicWorkDoc"), Way::Special, QStringLiteral("openingVoucher"), kEntryEdits, kThisDoc},
    {{11}, QStringLiteral("TForm_BasicWorkDocNew"), Way::Special, QStringLiteral("openingVoucher"), kEntryEdits, kThisDoc},
    {{999995}, QStringLiteral("TForm_ClosedDoc4Years"), Way::Single, {}, {}, {}},
    {{2010600}, QStringLiteral("TForm_ConfigDetailsAcc"), Way::Single, {}, {}, {}},
    {{2010500}, QStringLiteral("TForm_ConfigTafsili"), Way::Single, {}, {}, {}},
    {{2001}, QStringLiteral("TForm_CreateAcc_Step"), Way::Special, QStringLiteral("createTree"), {}, {}},
    {{2001}, QStringLiteral("TForm_CreateAcc_Tree"), Way::Special, QStringLiteral("createTree"), {}, {}},
    {{2200101, 2200201}, QStringLiteral("TForm_CreateCostCentral_Tree"), Way::Special, QStringLiteral("costTree"),
     {QStringLiteral("Ed_FormNUpMenu")}, {}},
    {{2010300}, QStringLiteral("TForm_CreateTafsiliCentral_Tree"), Way::NewInstance, {}, {}, {}},
    {{3002}, QStringLiteral("TForm_DecisiveNum4Doc"), Way::Single, {}, {}, {}},
    {{3003}, QStringLiteral("TForm_DocManage"), Way::Single, {}, {}, {}},
    {{121}, QStringLiteral("TForm_DocNoBalance"), Way::NewInstance, {}, {}, {}},
    {{1000}, QStringLiteral("TForm_Ed_Doc"), Way::NewInstance, {}, {}, {}},
    {{2100100}, QStringLiteral("TForm_FloatingAccGroup"), Way::Single, {}, {}, {}},
    {{2050000}, QStringLiteral("TForm_SettingAccAutoNew"), Way::Single, {}, {QStringLiteral("Ed_FormNUpMenu")}, {}},
    {{9903}, QStringLiteral("TForm_SettingAccAuto"), Way::Single, {}, {QStringLiteral("Ed_FormNUpMenu")}, {}},
    // The voucher entry forms themselves are fetched by class, with their record.
    {{}, QStringLiteral("TForm_CreateDoc"), Way::Single, {}, kEntryEdits, kThisDoc},
    {{}, QStringLiteral("TForm_CreateDocNew"), Way::Single, {}, kEntryEdits, kThisDoc},
};

// The program after the company form and the login.
class AccountsFormCodesTest : public OpenProgramTest
{
};

TEST_F(AccountsFormCodesTest, EveryFormOfAccountsAndVouchersOpensAsTheHubExpects)
{
    FormRegistry &registry = objects->forms().registry();
    for (const Registration &r : kRegistrations) {
        SCOPED_TRACE(r.formClass.toStdString());
        // The form is made from this class further down, so a missing entry ends the test here.
        ASSERT_TRUE(registry.has(r.formClass));
        for (int code : r.codes) {
            const RouteRow *row = RouterTable::instance().find(code);
            ASSERT_NE(row, nullptr) << code;
            // A route may list several classes, so the row's class only has to be among them.
            EXPECT_TRUE(row->classes.contains(r.formClass)) << code;
            EXPECT_EQ(row->way, r.way) << code;
            EXPECT_EQ(row->special, r.special) << code;
            EXPECT_TRUE(objects->router().isAvailable(code)) << code;
        }
        // Made straight from the registry and never shown, so the routes are left out of this
        // part. The test owns the form and deletes it below.
        QWidget *form = registry.newInstance(r.formClass);
        ASSERT_NE(form, nullptr);
        for (const QString &name : r.controls)
            EXPECT_NE(form->findChild<QWidget *>(name), nullptr) << name.toStdString();
        for (const QString &name : r.properties)
            EXPECT_TRUE(form->property(name.toLatin1().constData()).isValid()) << name.toStdString();
        delete form;
    }
}

// Code 11 opens the period's opening voucher (none yet: a new one) in a
// numbered window; codes 0 and 1010100 show the voucher tab host with one
// fresh voucher.
TEST_F(AccountsFormCodesTest, OpeningVoucherWindowAndVoucherHostOpenByTheirCodes)
{
    const auto open = [this](int code) {
        FormRequest request;
        request.ID_Form4Show = code;
        request.NormalShowForm = true;
        request.TS4_WorkIsShow_OrExecute = true;
        objects->router().show(request);
    };
    // Hidden windows are passed over, so a form that was made but not shown counts as not found.
    const auto shown = [](const QString &name) -> QWidget * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    };
    open(11);
    // The name ends in a running number. The second request for code 11 below has to produce the
    // window numbered 2, which shows that the first one is not used again.
    QWidget *opening = shown(QStringLiteral("Form_OpenedDocYears_1"));
    ASSERT_NE(opening, nullptr);
    // Two classes are registered for code 11, and in the program as started here the plain one is
    // opened.
    EXPECT_EQ(opening->metaObject()->className(), QByteArrayLiteral("TForm_BasicWorkDoc"));
    EXPECT_EQ(opening->findChild<QLineEdit *>(QStringLiteral("Ed_DocType"))->text(), QStringLiteral("11"));
    EXPECT_EQ(opening->findChild<QLineEdit *>(QStringLiteral("Ed_TsEdit"))->text(), QStringLiteral("0"));
    open(11);
    EXPECT_NE(shown(QStringLiteral("Form_OpenedDocYears_2")), nullptr);

    open(0);
    QWidget *host = shown(QStringLiteral("TForm_MasterDoc"));
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->findChild<QTabWidget *>(QStringLiteral("RzPageControl_4Work"))->count(), 1);
    // The first child of the host is found inside it, since it lives in a tab and is no window of
    // its own.
    EXPECT_NE(host->findChild<QWidget *>(QStringLiteral("FormSubDoc_1")), nullptr);
}

} // namespace
