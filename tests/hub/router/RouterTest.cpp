/*
 * Feeds numeric form codes to the router and checks which form opens, under which name and with
 * which values in its edits. A test sets the rights columns, sometimes fields of pro.DetailsApp,
 * then calls open(code) or fills a FormRequest and passes it to router.show. The outcome is read
 * back from shownForms, from the registry behind forms, or from the recorded opener calls, modal
 * forms and log lines. Open forms, rights and instance counters carry over from one request to the
 * next within a test, so the order of requests is part of what is checked.
 */
#include "hub/router/RouterFixture.h"

#include "support/QtPrinters.h"

#include "hub/reports/AccOrStuffCreator.h"

#include <QAction>

namespace {

// Walks the whole route table with no rights granted. A row that lists rights must stay closed,
// and a row without any must open.
TEST_F(RouterTest, WithoutRightsOnlyCodesWithoutATestOpen)
{
    for (int code : RouterTable::instance().codes()) {
        // Forms and opener calls left by the previous code are cleared first, so that
        // somethingOpened answers for this code alone.
        closeAll();
        openerCalls.clear();
        const RouteRow *row = RouterTable::instance().find(code);
        open(code);
        const bool opened = somethingOpened();
        // Rows whose special is "accepted" and that list no right fall through both branches:
        // whether they open is left unchecked here.
        if (!row->rights.isEmpty()) {
            EXPECT_FALSE(opened) << "code " << code << " opened without rights";
        } else if (row->special != QLatin1String("accepted")) {
            EXPECT_TRUE(opened) << "code " << code << " needs no right but did not open";
        }
    }
    // A refusal for lack of rights is silent. Only the outcome tells the caller, in contrast to a
    // code whose form is not registered, which writes a log line.
    EXPECT_TRUE(logLines.isEmpty());
}

TEST_F(RouterTest, AnAdministratorOpensEveryRegisteredCode)
{
    // allColumns answers for the rights columns as a whole, so no table of single columns is
    // needed to pass each row's checks.
    rights.allColumns = QStringLiteral("11111");
    for (int code : RouterTable::instance().codes()) {
        closeAll();
        openerCalls.clear();
        open(code);
        // Code 3001 may open nothing even with full rights. It is still run, so the empty log
        // below covers it too.
        if (code != 3001) {
            EXPECT_TRUE(somethingOpened()) << "code " << code;
        }
    }
    EXPECT_TRUE(logLines.isEmpty());
}

TEST_F(RouterTest, EveryRequestCountsAsActivityAndResetsTheMainCaption)
{
    QWidget mainForm;
    mainForm.setWindowTitle(QStringLiteral("changed"));
    pro.DetailsApp.Caption4MainForm = QStringLiteral("حسابداری");
    // The recorder is expected to pass zero or more seconds, so -1 can only mean that it was not
    // called.
    int recorded = -1;
    router.setMainForm(&mainForm);
    router.setActivityRecorder([&](int seconds) { recorded = seconds; });
    open(6);   // refused: no create right on StrSaleStuff
    EXPECT_GE(recorded, 0);
    // The title was "changed" before the request; a refused request still puts Caption4MainForm
    // back.
    EXPECT_EQ(mainForm.windowTitle(), QStringLiteral("حسابداری"));
    EXPECT_TRUE(shownForms().isEmpty());
    // Set back to -1 so that the unknown code has to prove its own call, not the one made for code
    // 6.
    recorded = -1;
    open(12345);   // unknown code
    EXPECT_GE(recorded, 0);
    EXPECT_TRUE(shownForms().isEmpty());
}

TEST_F(RouterTest, AllRightsOfACodeMustPassAdministratorFirst)
{
    // Full digits in StrAdminStatus do not stand in for another column: 253 stays closed until
    // StrWorkDoc passes as well.
    rights.columns = {{QStringLiteral("StrAdminStatus"), QStringLiteral("11111")},
                      {QStringLiteral("StrWorkAcc"), QStringLiteral("01000")}};
    open(253);   // the voucher report right is missing
    EXPECT_TRUE(shownForms().isEmpty());
    // Only the one column is added, so the change from refused to opened comes from it. The form
    // is then numbered _1, which shows that the refused request used up no instance number.
    rights.columns.insert(QStringLiteral("StrWorkDoc"), QStringLiteral("01000"));
    open(253);
    ASSERT_EQ(shownForms().size(), 1);
    EXPECT_EQ(shownForms().first()->objectName(), QStringLiteral("Form_BalanceAccLv_1"));
}

TEST_F(RouterTest, ConfigurationAndStyleFormsNeedTheirSwitches)
{
    open(999901);
    open(999902);
    EXPECT_TRUE(shownForms().isEmpty());
    // Both columns are filled and both codes asked again, yet exactly one form may appear. The
    // size check fails if the second code shows a form of its own.
    rights.columns = {{QStringLiteral("StrMenuProg"), QStringLiteral("11111")},
                      {QStringLiteral("StrSkinProg"), QStringLiteral("1111")}};
    open(999901);
    open(999902);
    ASSERT_EQ(shownForms().size(), 1);
    EXPECT_EQ(shownForms().first()->className(), QStringLiteral("TForm_SettingMainForm"));
}

TEST_F(RouterTest, SingleFormsOpenOnceAndTakeValuesOnlyWhenForced)
{
    rights.allColumns = QStringLiteral("11111");
    // The second argument is the object id. For this form it arrives as text in Ed_FormNUpMenu, so
    // 42 is read back as "42" below.
    FormRequest r = request(6, 42);
    r.pairs.set(0, QStringLiteral("ed_note"), QStringLiteral("first"));   // names compare without case
    router.show(r);
    TestForm *host = shown(QStringLiteral("TForm_MasterSaleStuff"));
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->edit("Ed_FormNUpMenu"), QStringLiteral("42"));
    EXPECT_EQ(host->edit("Ed_Note"), QStringLiteral("first"));

    // Pair 0 is overwritten and the same code sent again while the form is open. The same widget
    // must answer, with no second form and with its old text, so that a repeated request does not
    // wipe what the user has typed.
    r.pairs.set(0, QStringLiteral("Ed_Note"), QStringLiteral("second"));
    router.show(r);
    EXPECT_EQ(shown(QStringLiteral("TForm_MasterSaleStuff")), host);
    EXPECT_EQ(shownForms().size(), 1);
    EXPECT_EQ(host->edit("Ed_Note"), QStringLiteral("first"));

    // ID4_WorkType at -6661 is what forces the values in: the same request that left "first"
    // standing now turns the edit to "second".
    r.ID4_WorkType = -6661;
    router.show(r);
    EXPECT_EQ(host->edit("Ed_Note"), QStringLiteral("second"));
}

TEST_F(RouterTest, AnOpenLabelFormTakesTheNewGoodsAndRuns)
{
    // No rights are set in this test, so code 67224 has to open its form for any user.
    FormRequest r = request(67224);
    r.ID4_WorkType = -6661;
    r.pairs.set(0, QStringLiteral("Ed_IdStuff"), QStringLiteral("15"));
    // The request names a button, and the label form is clicked once per request, also when it was
    // open already: one click after the first show, two after the second.
    r.BitBtn4Work = QStringLiteral("BitBtn4Work2OtherForm");
    router.show(r);
    TestForm *label = shown(QStringLiteral("TForm_Print_AvBarCodeStuff"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->clicks, 1);
    r.pairs.set(0, QStringLiteral("Ed_IdStuff"), QStringLiteral("16"));
    router.show(r);
    EXPECT_EQ(label->edit("Ed_IdStuff"), QStringLiteral("16"));
    EXPECT_EQ(label->clicks, 2);
    r.BitBtn4Work = QStringLiteral("Bit");   // three characters press nothing
    router.show(r);
    EXPECT_EQ(label->clicks, 2);

    // The open label form is closed first, so that the next request has to choose a class afresh.
    // With caption set 9 the same code 67224 leads to TForm_LabelPrint.
    closeAll();
    env.setItemCaptionSet(9);   // the installation's label form
    router.show(r);
    EXPECT_NE(shown(QStringLiteral("TForm_LabelPrint")), nullptr);
}

// The report codes draw their numbers from one counter, whatever the name in front: 255 twice and
// 25502 once give _1, _2 and _3 over two different names.
TEST_F(RouterTest, ReportsOpenAsNumberedInstancesSharingTheirCounter)
{
    rights.allColumns = QStringLiteral("11111");
    FormRequest r = request(255, 77);
    r.StartDate_4Work = QStringLiteral("1403/01/01");
    r.EndDate_4Work = QStringLiteral("1403/12/29");
    r.ID4_WorkType = 5;
    router.show(r);
    router.show(r);
    r.ID_Form4Show = 25502;
    router.show(r);
    QStringList names;
    for (TestForm *f : shownForms())
        names << f->objectName();
    // Sorted so that the comparison depends on the names alone and not on the order in which
    // shownForms lists the windows.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Form_ReportAccWithWorkStuff_1"),
                                  QStringLiteral("Form_ReportAccWithWorkStuff_2"), QStringLiteral("Form_ReportAcc_3")}));
    // createdForm gives the instance made last, here the one for 25502, so the edits below are
    // those of Form_ReportAcc_3.
    const TestForm *report = static_cast<TestForm *>(forms.createdForm());
    EXPECT_EQ(forms.createdFormName(), QStringLiteral("Form_ReportAcc_3"));
    EXPECT_EQ(report->windowTitle(), QStringLiteral("گزارش گردش حساب"));
    EXPECT_EQ(report->edit("Ed_IDObject"), QStringLiteral("77"));
    // 25502 passes the request's work type through unchanged, while 255 further down replaces the
    // same 5 with 0.
    EXPECT_EQ(report->edit("Ed_WorkType"), QStringLiteral("5"));
    EXPECT_EQ(report->edit("Ed_FormNUpMenu"), QStringLiteral("25502"));
    EXPECT_EQ(report->edit("MaskEdit_01"), QStringLiteral("1403/01/01"));
    EXPECT_EQ(report->edit("MaskEdit2"), QStringLiteral("1403/12/29"));

    r.ID_Form4Show = 255;   // code 255 hands the report work type 0
    router.show(r);
    EXPECT_EQ(static_cast<TestForm *>(forms.createdForm())->edit("Ed_WorkType"), QStringLiteral("0"));

    // Three reports came from the first three requests and a fourth from the repeated 255, so this
    // one is number 5 although its name is new.
    r.ID_Form4Show = 4030100;
    router.show(r);
    EXPECT_EQ(forms.createdFormName(), QStringLiteral("Form_RepDoc4CostProject5"));
}

// Code 1006 does not look for an open form: two requests give two windows, where a single form
// such as code 6 would have been reused.
TEST_F(RouterTest, NewInstancesStandSideBySide)
{
    open(1006);
    open(1006);
    EXPECT_EQ(shownForms().size(), 2);
    // 6272 hands its first named value on; others none.
    FormRequest r = request(6272);
    // Two pairs are set so that the limit shows: the value at index 0 reaches its edit, the one at
    // index 1 is dropped.
    r.pairs.set(0, QStringLiteral("Ed_Note"), QStringLiteral("a"));
    r.pairs.set(1, QStringLiteral("Ed_IdStuff"), QStringLiteral("b"));
    router.show(r);
    auto *report = static_cast<TestForm *>(forms.createdForm());
    EXPECT_EQ(report->edit("Ed_Note"), QStringLiteral("a"));
    EXPECT_TRUE(report->edit("Ed_IdStuff").isEmpty());
}

// Code 2001 leads to two different forms. The menu item passed as SenderObj decides between them:
// N_Up_2010200 gives the step form, no sender gives the tree.
TEST_F(RouterTest, TheChartOfAccountsMenuItemOpensTheStepForm)
{
    rights.allColumns = QStringLiteral("11111");
    QAction stepItem(QStringLiteral("ساخت حساب"));
    stepItem.setObjectName(QStringLiteral("N_Up_2010200"));
    QWidget *picker = forms.registry().sharedInstance(QStringLiteral("TForm_1GridAcc"));
    // The picker has to be visible beforehand, otherwise the check that opening the step form
    // hides it would prove nothing.
    picker->show();
    FormRequest r = request(2001);
    r.SenderObj = &stepItem;
    router.show(r);
    TestForm *step = shown(QStringLiteral("TForm_CreateAcc_Step"));
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The title is the text of the sending menu item.
    EXPECT_EQ(step->windowTitle(), QStringLiteral("ساخت حساب"));
    EXPECT_FALSE(picker->isVisible());

    r.SenderObj = nullptr;
    router.show(r);
    TestForm *tree = shown(QStringLiteral("TForm_CreateAcc_Tree"));
    ASSERT_NE(tree, nullptr);
    // The tree keeps its maximize button; the step form, opened under the same code, has it taken
    // away.
    EXPECT_TRUE(tree->windowFlags() & Qt::WindowMaximizeButtonHint);

    // 31 is expected in both edits below, so a change that fills only one of them is noticed.
    open(2002, 31);   // the goods tree gets the goods id in two edits
    TestForm *goods = shown(QStringLiteral("TForm_CreateStuff_Tree"));
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->edit("Ed_IDStuff_4CreateStuff"), QStringLiteral("31"));
    EXPECT_EQ(goods->edit("Ed_TS4_CreateOrReportAcc"), QStringLiteral("31"));
}

// Codes 4071600 and 29003 share one form. A single form that stays open keeps its old values
// unless forced, so the new code in its edit shows that it was closed in between.
TEST_F(RouterTest, ThePricingFormReopensForTheOtherCode)
{
    rights.allColumns = QStringLiteral("11111");
    open(4071600);
    TestForm *pricing = shown(QStringLiteral("TForm_Fee4StuffAll"));
    ASSERT_NE(pricing, nullptr);
    // The blanks around the code must not keep the form from reopening for 29003.
    pricing->findChild<QLineEdit *>(QStringLiteral("Ed_FormNUpMenu"))->setText(QStringLiteral(" 4071600 "));
    FormRequest r = request(29003, 29003);
    router.show(r);
    EXPECT_TRUE(pricing->isVisible());
    // Closed and shown again, so it took the new code.
    EXPECT_EQ(pricing->edit("Ed_FormNUpMenu"), QStringLiteral("29003"));
}

TEST_F(RouterTest, TheOpeningVoucherOpensInNumberedWindows)
{
    rights.allColumns = QStringLiteral("11111");
    open(11);
    open(11);
    TestForm *first = nullptr;
    // Two windows of the same class are open, so the first is picked by its numbered object name
    // rather than by class.
    for (TestForm *f : shownForms())
        if (f->objectName() == QLatin1String("Form_OpenedDocYears_1"))
            first = f;
    ASSERT_NE(first, nullptr);
    // With no opening voucher yet, both the edit switch and the id are 0. Once openingVoucherId is
    // 90, the third window gets 1 and 90.
    EXPECT_EQ(first->edit("Ed_TsEdit"), QStringLiteral("0"));
    EXPECT_EQ(first->edit("Ed_IdMain"), QStringLiteral("0"));
    EXPECT_EQ(first->edit("Ed_DocType"), QStringLiteral("11"));
    EXPECT_EQ(first->windowTitle(), QStringLiteral("سند افتتاحیه"));
    // A numbered window does not take its class out of the registry: the shared TForm_CreateDoc
    // can still be found there and carries Ts_NewDoc.
    EXPECT_EQ(forms.registry().existingShared(QStringLiteral("TForm_CreateDoc"))->property("Ts_NewDoc"), QVariant(true));
    EXPECT_EQ(shownForms().size(), 2);

    openingVoucherId = 90;
    pro.DetailsApp.Employer2_Ts4UseTafsili = 11;   // detail-account mode opens the twin
    open(11);
    TestForm *third = static_cast<TestForm *>(forms.registry().existingShared(QStringLiteral("TForm_BasicWorkDocNew")));
    ASSERT_NE(third, nullptr);
    TestForm *window = nullptr;
    // The number goes on across the two classes: two TForm_CreateDoc windows came before, so the
    // first TForm_BasicWorkDocNew is already _3.
    for (TestForm *f : shownForms())
        if (f->objectName() == QLatin1String("Form_OpenedDocYears_3"))
            window = f;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->className(), QStringLiteral("TForm_BasicWorkDocNew"));
    EXPECT_EQ(window->edit("Ed_TsEdit"), QStringLiteral("1"));
    EXPECT_EQ(window->edit("Ed_IdMain"), QStringLiteral("90"));
}

TEST_F(RouterTest, WhatToShowFormsTakeTheObjectAndKeepTheirCode)
{
    rights.allColumns = QStringLiteral("11111");
    FormRequest r = request(67221, 55);
    // Code 67221 obeys the show switch: with false it opens nothing, even for a user with full
    // rights.
    r.TS4_WorkIsShow_OrExecute = false;
    router.show(r);
    EXPECT_TRUE(shownForms().isEmpty());
    r.TS4_WorkIsShow_OrExecute = true;
    router.show(r);
    TestForm *config = shown(QStringLiteral("TForm_ConfigMainStuff"));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->edit("Ed_IDWhatShow"), QStringLiteral("55"));
    // The id goes to Ed_IDWhatShow only. Ed_FormNUpMenu, where other forms receive it, has to stay
    // empty.
    EXPECT_TRUE(config->edit("Ed_FormNUpMenu").isEmpty());

    closeAll();
    r.ID_Form4Show = 67222;   // asked without the show switch it opens a new instance
    r.TS4_WorkIsShow_OrExecute = false;
    router.show(r);
    ASSERT_EQ(shownForms().size(), 1);
    EXPECT_EQ(shownForms().first()->edit("Ed_IDWhatShow"), QStringLiteral("55"));
}

TEST_F(RouterTest, ProductionEditorsLearnWhetherTheyEdit)
{
    rights.allColumns = QStringLiteral("11111");
    // Code 67002 with id 12 gives Ed_TS4NewOrEdit the value 2; code 67022 without an id gives 1.
    FormRequest r = request(67002, 12);
    r.pairs.set(0, QStringLiteral("Ed_Note"), QStringLiteral("made"));
    router.show(r);
    auto *made = static_cast<TestForm *>(forms.createdForm());
    // Checked for visibility as well, because an instance can be created without being shown.
    ASSERT_TRUE(made && made->isVisible());
    EXPECT_EQ(made->edit("Ed_TS4NewOrEdit"), QStringLiteral("2"));
    EXPECT_EQ(made->edit("Ed_IDMainWork"), QStringLiteral("12"));
    EXPECT_EQ(made->edit("Ed_Note"), QStringLiteral("made"));
    open(67022);
    EXPECT_EQ(static_cast<TestForm *>(forms.createdForm())->edit("Ed_TS4NewOrEdit"), QStringLiteral("1"));
}

// For these codes the router calls a document opener. The kind is not simply the code: 1151 is
// passed on as 1151, but code 2 becomes kind 0.
TEST_F(RouterTest, DocumentOpenersGetKindIdAndEditSwitch)
{
    rights.allColumns = QStringLiteral("11111");
    FormRequest r = request(1151, 0);
    r.pairs.set(0, QStringLiteral("Ed_Note"), QStringLiteral("x"));
    r.pairs.set(1, QStringLiteral("Ed_IdStuff"), QStringLiteral("y"));
    router.show(r);
    ASSERT_EQ(openerCalls, QStringList{QStringLiteral("PRO_Master_InpOut4CashOrBank")});
    EXPECT_EQ(lastOpen.kind, 1151);
    // The switch is 2 for code 1151 with id 0 and 1 for code 2 with id 40.
    EXPECT_EQ(lastOpen.editSwitch, 2);
    EXPECT_EQ(lastOpen.pairs.valueFor(QStringLiteral("Ed_Note")), QStringLiteral("x"));
    // As with code 6272, only the pair at index 0 is handed on.
    EXPECT_FALSE(lastOpen.pairs.contains(QStringLiteral("Ed_IdStuff")));
    EXPECT_NE(forms.registry().existingShared(QStringLiteral("TForm_InpOut4CashOrBank")), nullptr);
    open(2, 40);
    EXPECT_EQ(lastOpen.kind, 0);
    EXPECT_EQ(lastOpen.objectId, 40);
    EXPECT_EQ(lastOpen.editSwitch, 1);
}

// The presenter records what was shown modally. Both codes pass without any rights, and the last
// entry must be the form for 5100000 with its id.
TEST_F(RouterTest, ModalCodesShowModal)
{
    open(999991);
    open(5100000, 22);
    ASSERT_EQ(presenter->modal.size(), 2);
    EXPECT_EQ(static_cast<TestForm *>(presenter->modal.last())->edit("Ed_IDInput4Work"), QStringLiteral("22"));
}

TEST_F(RouterTest, CodesWithoutARegisteredFormAreRefusedWithALogLine)
{
    TForm_Pro otherPro;
    // A second environment keeps this test's reports in its own list, away from the fixture's log
    // lines.
    HubEnvironment bare(noDatabase, registry, otherPro);
    QStringList lines;
    bare.setErrorReporter([&](const std::exception *, bool box, const QString &english, const QString &) {
        EXPECT_FALSE(box);
        lines << english;
    });
    HubForms emptyForms;
    ReportOpener noReports(emptyForms);
    Router unbuilt(bare, rights, emptyForms, noReports);
    // Known and available are separate answers: the route table has the code, but the empty
    // HubForms has no form for it.
    EXPECT_TRUE(unbuilt.isKnown(1006));
    EXPECT_FALSE(unbuilt.isAvailable(1006));
    EXPECT_FALSE(unbuilt.isAvailable(255));
    // Code 1006 needs no right, so the refusal can only come from the form that was never
    // registered. The log line must name both the code and the class.
    FormRequest r = request(1006);
    unbuilt.show(r);
    EXPECT_TRUE(shownForms().isEmpty());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("1006")));
    EXPECT_TRUE(lines.first().contains(QStringLiteral("TForm_Ed_WorkStuff")));
    // The fixture's router, whose forms are registered, gives the opposite answer for the same
    // code.
    EXPECT_TRUE(router.isAvailable(1006));
}

TEST_F(RouterTest, DetailAccountModeChoosesTheTwin)
{
    rights.allColumns = QStringLiteral("11111");
    open(1002);
    EXPECT_NE(shown(QStringLiteral("TForm_ReportOutChek")), nullptr);
    closeAll();
    // The mode is changed on pro while the router stays the same, so it has to be read at each
    // request and not kept from construction.
    pro.DetailsApp.Employer2_Ts4UseTafsili = 11;
    open(1002);
    EXPECT_NE(shown(QStringLiteral("TForm_ReportOutChekTafsili")), nullptr);
}

TEST_F(RouterTest, PickersOpenTheTreeEditorsAsTheMainMenuWould)
{
    rights.allColumns = QStringLiteral("11111");
    QWidget mainForm;
    // The creator gets no action directly. It has to find this child of the main form, whose text
    // then becomes the title of the tree.
    auto *accounts = new QAction(QStringLiteral("حساب ها"), &mainForm);
    accounts->setObjectName(QStringLiteral("N_Up_2010100"));
    AccOrStuffCreator creator(router, &mainForm);
    creator.PRO_ShowCreate_AccOrStuff(2001);
    TestForm *tree = shown(QStringLiteral("TForm_CreateAcc_Tree"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->windowTitle(), QStringLiteral("حساب ها"));
    EXPECT_TRUE(presenter->modal.contains(tree));   // the account tree is modal
    creator.PRO_ShowCreate_AccOrStuff(2002);
    EXPECT_NE(shown(QStringLiteral("TForm_CreateStuff_Tree")), nullptr);
    // Still one modal form after 2002, so the goods tree was opened without being modal.
    EXPECT_EQ(presenter->modal.size(), 1);
    const int before = int(shownForms().size());
    // Code 2003 is not one the creator opens, and the number of shown forms stays as it was.
    creator.PRO_ShowCreate_AccOrStuff(2003);
    EXPECT_EQ(shownForms().size(), before);
}

// The car forms keep the cars that purchase orders carry: they open only
// for a user who may create orders; the other rights of orders are not
// enough.
TEST_F(RouterTest, CarFormsNeedTheCreateRightOfOrders)
{
    const std::pair<int, const char *> cars[] = {
        {3333001, "TForm_Car4Sale"}, {3333011, "TForm_CarBrand"}, {3333012, "TForm_CarType"}};
    // Four of the five digits are set and all three codes must still refuse. The second round
    // turns this round, with only the last digit set, and all three open.
    rights.columns = {{QStringLiteral("StrOrderBuyStuff"), QStringLiteral("11110")}};   // create is the last
    for (const auto &[code, cls] : cars)
        open(code);
    EXPECT_TRUE(shownForms().isEmpty());
    rights.columns = {{QStringLiteral("StrOrderBuyStuff"), QStringLiteral("00001")}};
    for (const auto &[code, cls] : cars) {
        open(code);
        EXPECT_NE(shown(QString::fromLatin1(cls)), nullptr) << code;
    }
}

// The device list opens only for a user with every right of user managers,
// under either of its codes; the work groups open for any user.
TEST_F(RouterTest, DeviceSettingsNeedEveryRightOfUserManagers)
{
    // One missing digit is enough to refuse both codes, while 8010100 opens under the very same
    // rights.
    rights.columns = {{QStringLiteral("StrUserManeger"), QStringLiteral("11110")}};
    open(8020200);
    open(7020000);
    EXPECT_EQ(shown(QStringLiteral("TForm_IODeviceSetting")), nullptr);
    EXPECT_EQ(shown(QStringLiteral("TForm_BasCoolDeviceSetting")), nullptr);
    open(8010100);
    EXPECT_NE(shown(QStringLiteral("TFormIO_GroupWork")), nullptr);
    rights.columns = {{QStringLiteral("StrUserManeger"), QStringLiteral("11111")}};
    open(8020200);
    open(7020000);
    EXPECT_NE(shown(QStringLiteral("TForm_IODeviceSetting")), nullptr);
    EXPECT_NE(shown(QStringLiteral("TForm_BasCoolDeviceSetting")), nullptr);
}

} // namespace
