/*
 * Drives the real invoice form through key presses and clicks and checks what its header does with
 * counterparties, marketers, distributors, drivers, cost centres and phone book contacts. The
 * fixture puts accounts in the database and an account hub behind the form, and replaces the hub's
 * picker with a fake. A test sets the account to be picked, presses a key in an edit, the fake
 * loads that account into the hub's record and raises a shared flag, and the form then fills its
 * edits from there. Settings have to be in place before the form is opened, and the form has to be
 * destroyed before the hub.
 */
#include "InvoiceFormFixture.h"

#include "hub/accounts/AccountHub.h"
#include "hub/documents/PhoneBookEntries.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "invoices/TForm_BasicWorkStuffNew.h"
#include "shared/TForm_Pro.h"
#include "support/ModalDriver.h"
#include "support/TypePersian.h"

#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers each question with yes and shows nothing, so that no hub prompt can stop a test waiting
// for a user.
struct SilentAccountPrompts : AccountPrompts
{
    bool ask(const QString &, const QString &, const QString &, const QString &, int, bool) override { return true; }
    void tell(const QString &, const QString &, const QString &, int) override {}
};

// The chart's rights: every right, the show right (5) of the accounts
// column only while mayShow.
struct ChartRights : RightsSource
{
    bool mayShow = true;
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16 right) override
    {
        // The conditional covers the whole chain, so 0 comes back only when the column, the right
        // and the cleared mayShow all match. Another column or another right still gets 1.
        return column == QLatin1String("StrWorkAcc") && right == 5 && !mayShow ? 0 : 1;
    }
};

// The invoice header over a chart: a marketer, a distributor and a driver,
// a counterparty that records all three under a parent account with a
// price level and a discount, one that records none, and the hub's account
// picker answering with the account the test names.
class InvoiceHeaderTest : public InvoiceFormFixture
{
protected:
    // Builds the hub first and the accounts after it, then turns on the settings that show all
    // three parties. Tests that need other settings change them before they open the form.
    void SetUp() override
    {
        InvoiceFormFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function. Without
        // this check the code below would go on with a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        hub = std::make_unique<AccountHub>(env(), chartRights, selectFlag, ids, names, &accountPrompts);
        // Both pick callbacks lead to the same fake, so a test sees that a search was made but not
        // which of the two routes it took.
        hub->setPickers([this](const AccountHub::PickRequest &r) { pick(r); },
                        [this](const AccountHub::PickRequest &r) { pick(r); }, [] {});
        ctx->accounts = hub.get();
        // The form is given the address of the very flag that pick() raises. With a different flag
        // it could not learn that a row was confirmed.
        ctx->selectFlag = &selectFlag;
        marketer = account(901, u"بازاریاب یک"_s);
        distributor = account(902, u"پخش یک"_s);
        driver = account(903, u"راننده یک"_s);
        parent = account(500, u"مشتریان"_s);
        withParties = account(511, u"مشتری با همکار"_s, parent);
        // This row is what makes the account bring parties along: it ties the three ids and a
        // description to account 511. Account 512 gets no such row and serves as the opposite
        // case.
        db().exec(u"INSERT INTO DetailAcc (Id_Acc, DescAcc, ID4Seller, ID4Distribution, ID4DriverCar) "
                  "VALUES (:a, 'شرح', :s, :d, :r)"_s,
                  {{u"a"_s, withParties}, {u"s"_s, marketer}, {u"d"_s, distributor}, {u"r"_s, driver}});
        without = account(512, u"مشتری تنها"_s);
        // The price level is stored on the account itself but the discount only on its parent.
        // When a test reads 3 and 7.5 after picking account 511, the 7.5 can only have come from
        // looking up the tree.
        db().exec(u"INSERT INTO FeeStuff_4Acc (Id_Acc, LvFee) VALUES (:a, 3)"_s, {{u"a"_s, withParties}});
        db().exec(u"INSERT INTO FeeCentStuff_4Acc (Id_Acc, CentFee) VALUES (:a, 7.5)"_s, {{u"a"_s, parent}});
        settings.ShowSeller = 11;
        settings.ShowDistribution = 11;
        settings.ShowDriverCar = 11;
        settings.AutoFeeStuff = 11;
    }

    void TearDown() override
    {
        // The order matters: the form reaches the hub through the raw pointer in ctx, and the hub
        // was built on the env() of the base fixture. So the form goes first, then the hub, then
        // the base.
        form.reset();
        hub.reset();
        InvoiceFormFixture::TearDown();
    }

    // Adds one account and returns its database id, which is not its number: shakhes is what the
    // code edit shows, the id is what the hidden edits hold. Without a parent the account gets
    // level 2, with one level 3. CodeAcc is derived from the number, so 511 gives 880511. For the
    // cost centre and the project 11 means required, and the default 12 means not required.
    qint64 account(int shakhes, const QString &name, qint64 up = 0, int costCentral = 12, int projectCentral = 12)
    {
        return db().insert(u"INSERT INTO MainAcc (ID_Up, Lv_Acc, SubAcc, shakhes, CodeAcc, nameacc, Ts4Tafsili, "
                           "CostCentral, ProjectCentral) VALUES (:u, :lv, 0, :s, :s2, :n, 11, :c, :p)"_s,
                           {{u"u"_s, up},
                            {u"lv"_s, up == 0 ? 2 : 3},
                            {u"s"_s, shakhes},
                            {u"s2"_s, 880000 + shakhes},
                            {u"n"_s, name},
                            {u"c"_s, costCentral},
                            {u"p"_s, projectCentral}},
                           u"id"_s);
    }

    // What the picker does when the user confirms a row: the account in the
    // hub's record and the flag raised.
    void pick(const AccountHub::PickRequest &r)
    {
        // The search is noted before the choice is looked at, so a test can count openings even
        // when nothing is picked. With chosen at 0 the fake behaves like a picker closed without a
        // choice: the record and the flag stay untouched.
        searches << r.keyText;
        if (chosen == 0)
            return;
        hub->record().loadAccount(chosen);
        selectFlag = true;
    }

    // The form of the kind with a new invoice started.
    template <typename Form = TForm_BasicWorkStuff>
    Form &openNew(int kind = 6)
    {
        // The form type is a template parameter so that the detail twin can be opened the same
        // way. The click on Bit_New is what puts the form into entry.
        Form &f = openForm<Form>(kind);
        named<QPushButton>("Bit_New")->click();
        return f;
    }
    InvoiceFormBase &openPlain() { return openNew(); }

    QLineEdit *code() const { return named<QLineEdit>("Ed_Shakh"); }
    QCheckBox *box(const char *name) const { return named<QCheckBox>(name); }
    QWidget *focused() const { return QApplication::focusWidget(); }

    // Picks an account the way a user would: a letter typed into the edit opens the picker, and
    // the fake answers with this id. The id stays in chosen, so later searches in the same test
    // get the same answer until it is changed.
    void choose(qint64 id, QWidget *in)
    {
        chosen = id;
        QTest::keyClick(in, Qt::Key_A);
    }

    // The hub is constructed with the five members from here to names. They are declared before it
    // so that they are destroyed after it.
    SilentAccountPrompts accountPrompts;
    ChartRights chartRights;
    bool selectFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names{};
    std::unique_ptr<AccountHub> hub;
    // The key text of each search in order. An empty list proves that the picker never opened.
    QStringList searches;
    qint64 chosen = 0;
    qint64 marketer = 0, distributor = 0, driver = 0, parent = 0, withParties = 0, without = 0;
};

TEST_P(InvoiceHeaderTest, ALetterInTheEmptyCodeEditOpensThePickerWithThatLetterOnlyForTheShowRight)
{
    openPlain();
    code()->setFocus();
    typePersian(code(), u"ب"_s);
    EXPECT_EQ(searches, QStringList{u"ب"_s});
    // The name edit opens the same picker. Key_K without a modifier types a lower-case letter,
    // hence "k" below.
    QTest::keyClick(named<QLineEdit>("Ed_Name"), Qt::Key_K, Qt::NoModifier);
    EXPECT_EQ(searches.value(1), u"k"_s);

    searches.clear();
    // The right is withdrawn while the form is already open, so it has to be asked for at the key
    // press and not just once at opening. The refusal is quiet: no search and no message.
    chartRights.mayShow = false;
    typePersian(code(), u"ب"_s);
    QTest::keyClick(code(), Qt::Key_Backspace);
    EXPECT_TRUE(searches.isEmpty());
    EXPECT_TRUE(text("Ed_Shakh").isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_P(InvoiceHeaderTest, EnterInAFilledCodeEditMovesOnAndInAnEmptyOneOpensThePicker)
{
    openPlain();
    QLineEdit *saller = named<QLineEdit>("Ed_SallerName");
    // The marketer's edit is the next stop for Enter only while it is shown, which the setting 11
    // from SetUp provides. If it were hidden, the focus checks below would mean nothing.
    ASSERT_TRUE(saller->isVisible());
    code()->setText(u"511"_s);
    code()->setFocus();
    QTest::keyClick(code(), Qt::Key_Return);
    EXPECT_EQ(focused(), saller);
    EXPECT_TRUE(searches.isEmpty());

    // With the marketer's edit disabled, Enter has to pass over it and land in the rows.
    saller->setEnabled(false);
    code()->setFocus();
    QTest::keyClick(code(), Qt::Key_Return);
    EXPECT_EQ(focused(), named<QWidget>("DBGrid_Work"));

    saller->setEnabled(true);
    code()->clear();
    code()->setFocus();
    // The empty edit needs an answer from the picker. Once the account is filled in, the focus
    // goes on to the marketer as it did for a typed code.
    chosen = without;
    QTest::keyClick(code(), Qt::Key_Return);
    EXPECT_EQ(searches.size(), 1);
    EXPECT_EQ(text("Ed_Shakh"), u"512"_s);
    EXPECT_EQ(text("Ed_Name"), u"مشتری تنها"_s);
    EXPECT_EQ(focused(), saller);
}

TEST_P(InvoiceHeaderTest, ACounterpartyBringsItsRecordedPartiesPriceLevelAndDiscountWhenTheSettingsShowThem)
{
    struct Case
    {
        qint16 show;
        bool recorded;
    } cases[] = {{11, true}, {12, true}, {0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.show);
        settings.ShowSeller = c.show;
        // A fresh form is opened in each pass because ShowSeller has just changed.
        InvoiceFormBase &f = openPlain();
        choose(withParties, code());
        EXPECT_EQ(text("Ed_IDACC"), QString::number(withParties));
        // Only 11 counts as shown; 12 and 0 both leave the marketer's box unticked and the name
        // and id empty.
        const bool shown = c.show == 11;
        EXPECT_EQ(box("RzCheckBox_402")->isChecked(), shown);
        EXPECT_EQ(text("Ed_SallerName"), shown ? u"بازاریاب یک"_s : QString());
        EXPECT_EQ(text("Ed_SallerID"), shown ? QString::number(marketer) : QString());
        // The distributor and the driver follow their own settings.
        EXPECT_TRUE(box("RzCheckBox_405")->isChecked());
        EXPECT_EQ(text("Ed_DistributionName"), u"پخش یک"_s);
        EXPECT_EQ(text("Ed_DriverCarID"), QString::number(driver));
        // The price level and the discount do not depend on ShowSeller, so the same 3 and 7.5 are
        // expected in all three passes.
        EXPECT_EQ(f.Details4Sale.FeeAccLV_4Sale, 3);
        EXPECT_DOUBLE_EQ(f.Details4Sale.CentFee_4Acc, 7.5);

        // A counterparty without recorded parties clears them.
        choose(without, code());
        EXPECT_FALSE(box("RzCheckBox_402")->isChecked());
        EXPECT_TRUE(text("Ed_SallerName").isEmpty());
        EXPECT_TRUE(text("Ed_SallerID").isEmpty());
        EXPECT_FALSE(box("RzCheckBox_404")->isChecked());
        EXPECT_TRUE(text("Ed_DriverCarName").isEmpty());
        // Account 512 has no price row, no discount row and no parent. Both values have to fall
        // back to 0, or the terms of the previous counterparty would be carried into this one's
        // invoice.
        EXPECT_EQ(f.Details4Sale.FeeAccLV_4Sale, 0);
        EXPECT_DOUBLE_EQ(f.Details4Sale.CentFee_4Acc, 0);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_P(InvoiceHeaderTest, TheCallerNumberPutsItsAccountInByIdOrAShortNumberNowhere)
{
    settings.ShowInsFromCallerID = 11;
    InvoiceFormBase &f = openPlain();
    auto *caller = named<QPushButton>("Bit_InsFromCallerID");
    ASSERT_TRUE(caller->isVisible());
    TForm_Pro &pro = env().pro();
    // With no account id the number itself is used, but only when it is long enough: the seven
    // digits leave the description alone, the eleven digits replace it.
    pro.CallerID_IDAcc = 0;
    pro.CallerID_PhoneNum = u"1234567"_s;
    named<QLineEdit>("Ed_DescAcc")->setText(u"قبلی"_s);
    caller->click();
    EXPECT_EQ(text("Ed_DescAcc"), u"قبلی"_s);
    pro.CallerID_PhoneNum = u"02112345678"_s;
    caller->click();
    EXPECT_EQ(text("Ed_DescAcc"), u"02112345678"_s);

    // An account id takes precedence over the number that is still set. The account is loaded
    // directly, without the picker, and brings its description, its marketer and its price level
    // just as a picked one does.
    pro.CallerID_IDAcc = qint32(withParties);
    caller->click();
    EXPECT_TRUE(searches.isEmpty());
    EXPECT_EQ(text("Ed_Shakh"), u"511"_s);
    EXPECT_EQ(text("Ed_Name"), u"مشتری با همکار"_s);
    EXPECT_EQ(text("Ed_DescAcc"), u"شرح"_s);
    EXPECT_EQ(text("Ed_SallerName"), u"بازاریاب یک"_s);
    EXPECT_EQ(f.Details4Sale.FeeAccLV_4Sale, 3);
    pro.CallerID_IDAcc = 0;
}

// The phone book's contact card as the club finds it by name: it records
// what it was handed and closes at once.
class ContactCard : public QDialog
{
public:
    ContactCard()
    {
        setObjectName(u"Form_PhoneBookAdd"_s);
        auto *layout = new QVBoxLayout(this);
        for (const char *name : {"Ed_IdPhone4_Work", "Ed_Inp_IdAcc4Work", "Ed_ID4_InputUnitCode",
                                 "Ed_NameOrPhone4_Import", "Ed_NameOrPhone4_Export"}) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QLatin1String(name));
            layout->addWidget(e);
        }
    }
    // The form writes the Import edit and reads the Export edit. A card whose Export is still
    // empty therefore stands for one closed without a save.
    QString handed() const { return findChild<QLineEdit *>(u"Ed_NameOrPhone4_Import"_s)->text(); }
    // The card hands back what it was given, as after a save of the number.
    void answer() { findChild<QLineEdit *>(u"Ed_NameOrPhone4_Export"_s)->setText(handed()); }
};

TEST_P(InvoiceHeaderTest, TheDescriptionOfTheDefaultCounterpartyIsLookedUpInThePhoneBook)
{
    TPhoneBookWrite entry;
    entry.LName_In = u"رضایی"_s;
    // The mobile is stored without its leading zero. That is why the typed "09121234567" has to be
    // cut to "9121234567" before the search can match it.
    entry.Mobile01_In = u"9121234567"_s;
    ASSERT_GT(PhoneBookEntries(*ctx).PRO_SaveUpDateInPhoneBook(entry), 0);
    settings.ShowPhoneAdd = 11;
    services->phoneBook = true;
    InvoiceFormBase &f = openPlain();
    // The description is read as a phone number only for the default counterparty, so the account
    // in the header and the automatic one must carry the same id.
    f.Details4Sale.IDAcc_4AutoSallerOrBuyer = quint32(without);
    named<QLineEdit>("Ed_IDACC")->setText(QString::number(without));
    QLineEdit *desc = named<QLineEdit>("Ed_DescAcc");
    ASSERT_TRUE(named<QPushButton>("Bit_PhoneAdd")->isEnabled());
    ContactCard card;

    struct Case
    {
        const char *typed;
        const char *after;
        bool cardShown;
    } cases[] = {
        {"09121234567", "رضایی 9121234567", false},   // a zero and ten digits of a contact
        {"09350000000", "9350000000", true},          // unknown: the contact card opens
        {"012345", "12345", false},                   // five digits: only rewritten
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // The card of the case before took the activation.
        QApplication::setActiveWindow(form.get());
        desc->setText(QString::fromUtf8(c.typed));
        desc->setFocus();
        // The driver has to be in place before the key press, because a modal card holds up that
        // call until it is closed. The card is answered before it is rejected, otherwise its
        // Export edit would still be empty.
        ModalDriver close([&card](QDialog *d) {
            card.answer();
            d->reject();
        });
        QTest::keyClick(desc, Qt::Key_Return);
        EXPECT_EQ(desc->text(), QString::fromUtf8(c.after));
        EXPECT_EQ(close.shown(), c.cardShown);
        if (c.cardShown)
            EXPECT_EQ(card.handed(), u"9350000000"_s);
        else
            EXPECT_EQ(focused(), named<QWidget>("Ed_SallerName"));
    }
    // The label still carries the contact found in the first case; neither the unknown number nor
    // the short one has replaced it.
    EXPECT_EQ(named<QLabel>("Label_016")->text(), u"رضایی"_s);
}

// A contact card closed without a save leaves the description as typed.
TEST_P(InvoiceHeaderTest, AClubCardClosedWithoutASaveKeepsTheDescription)
{
    settings.ShowPhoneAdd = 11;
    services->phoneBook = true;
    openPlain();
    QLineEdit *desc = named<QLineEdit>("Ed_DescAcc");
    // A description that is not a number reaches the card unchanged. Because the driver rejects
    // without calling answer(), the form gets nothing back that could replace it.
    desc->setText(u"تحویل در انبار شماره دو"_s);
    ContactCard card;
    ModalDriver close([](QDialog *d) { d->reject(); });
    named<QPushButton>("Bit_PhoneAdd")->click();
    EXPECT_TRUE(close.shown());
    EXPECT_EQ(card.handed(), u"تحویل در انبار شماره دو"_s);
    EXPECT_EQ(desc->text(), u"تحویل در انبار شماره دو"_s);
}

TEST_P(InvoiceHeaderTest, WithoutThePhoneBookTheClubStaysDisabled)
{
    // The setting only makes the button visible. Enabling it also takes services->phoneBook, which
    // the two tests above set and this one leaves alone.
    settings.ShowPhoneAdd = 11;
    openPlain();
    auto *club = named<QPushButton>("Bit_PhoneAdd");
    EXPECT_TRUE(club->isVisible());
    EXPECT_FALSE(club->isEnabled());
}

TEST_P(InvoiceHeaderTest, DetailTwinChangingTheCounterpartyGroupClearsTheCounterpartyAndTheSameGroupKeepsIt)
{
    const qint64 group1 = account(610, u"بدهکاران"_s);
    const qint64 group2 = account(620, u"طلبکاران"_s);
    const qint64 both = account(630, u"پروژه ها"_s, 0, 11, 11);
    auto &f = openNew<TForm_BasicWorkStuffNew>();
    auto *groupName = named<QLineEdit>("Ed_NameAcc4_GroupTafsili");
    ASSERT_TRUE(groupName->isVisible());
    // The starting group is written by hand, so picking group1 next counts as no change and
    // picking group2 as a real one.
    named<QLineEdit>("Ed_IDAcc4GroupTafsili")->setText(QString::number(group1));
    const auto fillCounterparty = [this] {
        named<QLineEdit>("Ed_IDTafsili")->setText(u"77"_s);
        named<QLineEdit>("Ed_ShakhTafsili")->setText(u"1001"_s);
        named<QLineEdit>("Ed_NameTafsili")->setText(u"مشتری"_s);
        named<QLineEdit>("Ed_DescTafsili")->setText(u"شرح"_s);
    };
    fillCounterparty();
    choose(group1, groupName);
    EXPECT_EQ(groupName->text(), u"بدهکاران"_s);
    EXPECT_EQ(text("Ed_IDTafsili"), u"77"_s);
    EXPECT_EQ(text("Ed_NameTafsili"), u"مشتری"_s);

    choose(group2, groupName);
    EXPECT_EQ(text("Ed_IDAcc4GroupTafsili"), QString::number(group2));
    EXPECT_EQ(f.IDAcc4_GroupTafsili, group2);
    // The id is reset to "0" while the number, name and description become empty. If they stayed,
    // the header would pair the new group with a counterparty chosen under the old one.
    EXPECT_EQ(text("Ed_IDTafsili"), u"0"_s);
    EXPECT_TRUE(text("Ed_ShakhTafsili").isEmpty());
    EXPECT_TRUE(text("Ed_NameTafsili").isEmpty());
    EXPECT_TRUE(text("Ed_DescTafsili").isEmpty());

    // A group that requires a cost centre and a project turns the header to
    // its settings page and leaves the focus in the project.
    fillCounterparty();
    choose(both, groupName);
    EXPECT_EQ(named<QTabWidget>("RzPage_Header")->currentIndex(), 1);
    EXPECT_TRUE(named<QWidget>("Ed_NameCostCentral")->isEnabled());
    EXPECT_EQ(focused(), named<QWidget>("Ed_NameProjectCentral"));
    EXPECT_EQ(text("Ed_CostCentral"), u"11"_s);
    // After the form has taken over the pick, the hub's record is empty again.
    EXPECT_EQ(hub->record().Main1Acc.IdAcc, 0u);
}

// The cost-centre picker of the plain twin: with the centres required in
// vouchers it opens only for a counterparty that asks for one, and the pick
// fills the centre's id and name.
TEST_P(InvoiceHeaderTest, TheCostCentrePickerOpensWhereTheCounterpartyRequiresACentre)
{
    bool scaleFlag = false;
    HubRecords records(env(), hub->record(), selectFlag, scaleFlag);
    HubPickers pickers(env(), chartRights, *hub, records);
    const qint64 centre = db().insert(u"INSERT INTO MainWorkCentral (IdGroup, shakhes, CodeAcc, nameacc) "
                                      "VALUES (7, 31, 31, 'کارگاه')"_s, {}, u"ID"_s);
    int opened = 0;
    // Stands in for the picker window: it loads the centre into the records and raises the shared
    // flag, which is all that the form needs to see a confirmed row.
    pickers.TForm_1GridMainWorkCentral.showModal = [&](const WorkCentralPickerShow &) {
        ++opened;
        records.detailAccounts.PRO_Get_1MainWorkCentral(int(centre));
        selectFlag = true;
    };
    services->records = &records;
    services->pickers = &pickers;
    hub->Setting4_Acc.IdGroup7_Ts4ForceUseInAccDoc = 11;
    const qint64 needsCentre = account(513, u"مشتری با مرکز هزینه"_s, 0, 11, 12);

    openPlain();
    auto *centreName = named<QLineEdit>("Ed_NameCostCentral");
    // Account 512 was created with the default 12, so the click must not open the picker even
    // though centres are forced. Account 513 was created with 11 and opens it.
    choose(without, code());
    EXPECT_EQ(text("Ed_CostCentral"), u"12"_s);
    QTest::mouseClick(centreName, Qt::LeftButton);
    EXPECT_EQ(opened, 0);
    // An empty edit and "0" both mean that no centre is chosen.
    EXPECT_TRUE(text("Ed_IdCostCentral").isEmpty() || text("Ed_IdCostCentral") == u"0"_s);

    choose(needsCentre, code());
    EXPECT_EQ(text("Ed_CostCentral"), u"11"_s);
    QTest::mouseClick(centreName, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(text("Ed_IdCostCentral"), QString::number(centre));
    EXPECT_EQ(centreName->text(), u"کارگاه"_s);
    // services points at objects local to this test, while the form lives on until TearDown. The
    // pointers are cleared before those objects go out of scope.
    services->records = nullptr;
    services->pickers = nullptr;
}

// The account menu and the marketer's menu open the turnover of their
// account, and only once there is one.
TEST_P(InvoiceHeaderTest, TheMenusOpenTheTurnoverOfTheCounterpartyAndTheMarketer)
{
    QList<std::tuple<int, QString, quint32>> shown;
    ctx->showForm = [&shown](int code, const QString &caption, quint32 id) { shown << std::tuple{code, caption, id}; };
    openPlain();
    const auto trigger = [this](const char *menu, const char *item) {
        named<QMenu>(menu)->findChild<QAction *>(QLatin1String(item))->trigger();
    };
    named<QLineEdit>("Ed_IDACC")->clear();
    named<QLineEdit>("Ed_SallerID")->clear();
    trigger("PopupMenu_Acc", "N_ReportAcc");
    trigger("PopupMenu_Saller", "N_ReportSaller");
    EXPECT_TRUE(shown.isEmpty());

    // One pick serves both menus: it fills the counterparty's id and, through the recorded
    // parties, the marketer's id. The two reports then differ only in the id that is passed.
    choose(withParties, code());
    trigger("PopupMenu_Acc", "N_ReportAcc");
    trigger("PopupMenu_Saller", "N_ReportSaller");
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0), std::tuple(255, u"گزارش حساب"_s, quint32(withParties)));
    EXPECT_EQ(shown.at(1), std::tuple(255, u"گزارش حساب"_s, quint32(marketer)));
    // The callback refers to the local list, so it must not outlive the test.
    ctx->showForm = nullptr;
}

TEST_P(InvoiceHeaderTest, FootEnterMovesThroughTheTransportFields)
{
    settings.ShowTrans = 11;
    openPlain();
    for (const char *name : {"Ed_DriverCarName", "Ed_DistributionName"})
        ASSERT_TRUE(named<QWidget>(name)->isVisible()) << name;
    QLineEdit *driverName = named<QLineEdit>("Ed_DriverCarName");
    driverName->setFocus();
    EXPECT_TRUE(box("RzCheckBox_404")->isChecked());
    // Three characters open the driver picker; four move on.
    driverName->setText(u"علی"_s);
    // chosen is still 0, so the search is counted but nothing is picked and the focus stays where
    // it was.
    QTest::keyClick(driverName, Qt::Key_Return);
    EXPECT_EQ(searches.size(), 1);
    EXPECT_EQ(focused(), driverName);
    driverName->setText(u"علیرضا"_s);
    QTest::keyClick(driverName, Qt::Key_Return);
    EXPECT_EQ(focused(), named<QWidget>("Ed_DistributionName"));
    // Enter in the transport edit leads to the driver, from where the step above went on to the
    // distributor.
    named<QLineEdit>("Ed_Trans")->setFocus();
    QTest::keyClick(named<QLineEdit>("Ed_Trans"), Qt::Key_Return);
    EXPECT_EQ(focused(), driverName);
}

} // namespace

// The tests above are TEST_P cases and would not run without an instantiation of the suite.
VARDA_ON_BOTH_ENGINES(InvoiceHeaderTest);
