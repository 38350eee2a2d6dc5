/*
 * Presses keys on the header of a document entry form and checks which picker opens, which edits
 * are filled and where the focus lands. The form is made of plain Qt widgets handed over through
 * EntryHeaderControls, and the account pickers are replaced by callbacks that note the request
 * and, when told to, leave an account in the hub's record with selectFlag raised. A key press thus
 * runs from the handler to the hub, to the callback and back into the edits. The last test leaves
 * the keys and checks how a form is sized when shown.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "hub/accounts/AccountHub.h"
#include "hub/documents/EntryFormEngine.h"
#include "hub/documents/EntryHeaderKeys.h"
#include "hub/documents/PhoneBookEntries.h"
#include "platform/widgets/DBGridEh.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The id that pick() leaves in the hub's record. The expectations spell it out as the text "2001",
// so both have to change together.
constexpr int kAccount = 2001;

// Answers yes to each question and swallows each message, so the hub never waits for a user during
// a run.
struct SilentAccountPrompts : AccountPrompts
{
    bool ask(const QString &, const QString &, const QString &, const QString &, int, bool) override { return true; }
    void tell(const QString &, const QString &, const QString &, int) override {}
};

// The chart's rights text, "11111" holding every right.
struct ChartRights : RightsSource
{
    // Withdraws right 5 alone: with false, right 5 on StrWorkAcc answers 0 while right 1 still
    // answers 1.
    bool mayShow = true;
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &column, quint16 right) override
    {
        // The && groups before the ?:, so a column other than StrWorkAcc answers 0 whatever right
        // is asked.
        return column == QLatin1String("StrWorkAcc") && (right != 5 || mayShow) ? 1 : 0;
    }
};

// A header of an entry form: date, paper number, the counter account's id,
// index code, name and description edits, the seller name, the
// explanation, the labels and the rows grid.
class HeaderForm : public QWidget
{
public:
    HeaderForm()
    {
        auto *layout = new QVBoxLayout(this);
        auto *mask = add<QLineEdit>(layout, "MaskDate");
        mask->setInputMask(QStringLiteral("9999/99/99"));
        mask->setText(QStringLiteral("1403/05/10"));
        // The object names matter as much as the widgets: edit() finds them by name, and one test
        // renames an edit to change what the handler does.
        for (const char *name : {"Ed_PaperNum", "Ed_IdAcc", "Ed_Shakh", "Ed_Name", "Ed_DescAcc", "Ed_SallerName",
                                 "Ed_SallerID", "Ed_SallerShakhes", "Ed_Explan"})
            add<QLineEdit>(layout, name);
        for (const char *name : {"Lab_ViewAccFee", "Lab_Tel", "Lab_Address", "Lab_SallerRemain"})
            add<QLabel>(layout, name);
        add<DBGridEh>(layout, "DBGrid_Work");
        add<QPushButton>(layout, "Bit_Save");

        h.FormObj = this;
        h.MaskDate = mask;
        h.Edt_PaperNum = edit("Ed_PaperNum");
        h.Edt_IDAcc = edit("Ed_IdAcc");
        h.Edt_Shakh = edit("Ed_Shakh");
        h.Edt_Name = edit("Ed_Name");
        h.Edt_DescAcc = edit("Ed_DescAcc");
        h.Edt_Explan = edit("Ed_Explan");
        // Final_Edt and Edt_Explan share one widget here, which sets up the case where Enter in
        // the explanation has no other edit to go to and ends on the save button.
        h.Final_Edt = edit("Ed_Explan");
        h.Edt_SallerName = edit("Ed_SallerName");
        h.Edt_SallerID = edit("Ed_SallerID");
        h.Edt_SallerShakhes = edit("Ed_SallerShakhes");
        h.Lab_ViewAccFee = findChild<QLabel *>(QStringLiteral("Lab_ViewAccFee"));
        h.Lab_Tel = findChild<QLabel *>(QStringLiteral("Lab_Tel"));
        h.Lab_Address = findChild<QLabel *>(QStringLiteral("Lab_Address"));
        h.Lab_SallerRemain = findChild<QLabel *>(QStringLiteral("Lab_SallerRemain"));
        h.DBGrid_Work = findChild<DBGridEh *>(QStringLiteral("DBGrid_Work"));
        h.Bit_Save = findChild<QPushButton *>(QStringLiteral("Bit_Save"));
        // Children of a window that was never shown are not visible either. Showing the form is
        // what gives hide() on a single edit an effect the tests can steer the focus with.
        show();
    }

    // Answers null for a name that was not added, or that was renamed since, and text() uses the
    // result without a check.
    QLineEdit *edit(const char *name) const { return findChild<QLineEdit *>(QLatin1String(name)); }
    QString text(const char *name) const { return edit(name)->text(); }
    // The control handles are plain widgets, so the cast is unchecked: pass only a handle that was
    // filled from a QLabel.
    QString label(QWidget *w) const { return static_cast<QLabel *>(w)->text(); }

    // Points at children of this form and is valid only as long as it. Tests change single fields,
    // such as ID_InputDocNew or Final_Edt, before pressing a key.
    EntryHeaderControls h;

private:
    template<typename W>
    W *add(QVBoxLayout *layout, const char *name)
    {
        // The form is the parent and deletes the widget, so no pointer has to be kept for cleaning
        // up.
        auto *w = new W(this);
        w->setObjectName(QLatin1String(name));
        layout->addWidget(w);
        return w;
    }
};

// Fixture that joins the document engine's context with an account hub and a header form, and
// keeps a log of the pickers opened.
class EntryHeaderKeysTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // A skip or fatal failure inside the base SetUp ends only that function, so it must be
        // looked for here before its context is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        hub = std::make_unique<AccountHub>(env(), chartRights, selectFlag, ids, names, &accountPrompts);
        // The first callback stands for the general account list and the second for the list of
        // one role. They differ only in what pick() logs: "accounts" or, for role 76, "custom:76".
        hub->setPickers([this](const AccountHub::PickRequest &r) { pick(r, false); },
                        [this](const AccountHub::PickRequest &r) { pick(r, true); }, [] {});
        // A borrowed pointer: the fixture keeps ownership, so the hub has to live as long as the
        // context may be asked for accounts.
        ctx->accounts = hub.get();
        form = std::make_unique<HeaderForm>();
    }

    // Undoes SetUp in reverse: the form and the hub go while the base environment they were built
    // on still stands.
    void TearDown() override
    {
        form.reset();
        hub.reset();
        DocumentEngineTest::TearDown();
    }

    // What a picker leaves when the user confirms a row: the account in the
    // hub's record and the flag raised.
    void pick(const AccountHub::PickRequest &r, bool custom)
    {
        // Logged before the choice is looked at, so a picker that was opened and then cancelled
        // still counts as opened.
        opened << (custom ? QStringLiteral("custom:%1").arg(r.role) : QStringLiteral("accounts"));
        // With choose off this acts as a cancelled picker: the record and the flag stay as they
        // were.
        if (!choose)
            return;
        TMain1Acc &acc = hub->record().Main1Acc;
        acc.IdAcc = kAccount;
        acc.ShakhesAcc = 411;
        acc.Nm4Acc = QStringLiteral("صندوق");
        acc.StatusBedBes = QStringLiteral("1,250,000  بد");
        hub->record().Details1Acc.DescAcc = QStringLiteral("صندوق مرکزی");
        // The flag tells the handler that the record holds a fresh choice. The handler is expected
        // to lower it again, which the first test checks.
        selectFlag = true;
    }

    // Calls the handler directly instead of sending a Qt key event. The edit therefore types
    // nothing itself, and a changed text can only come from the handler.
    void press(QWidget *sender, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        int k = key;
        EntryHeaderKeys(*ctx).PRO_KeyDown_InObject_SaveDoc(sender, form->h, k, modifiers);
    }

    // Answers the child that last received setFocus(), even while the window is not the active
    // one, so the focus checks need no real window activation.
    QWidget *focused() const { return form->focusWidget(); }

    // Compares the header with what pick() left: id, index code, name, description and balance
    // text. A change there needs the same change here.
    void expectChosenAccount()
    {
        EXPECT_EQ(form->text("Ed_IdAcc"), QStringLiteral("2001"));
        EXPECT_EQ(form->text("Ed_Shakh"), QStringLiteral("411"));
        EXPECT_EQ(form->text("Ed_Name"), QStringLiteral("صندوق"));
        EXPECT_EQ(form->text("Ed_DescAcc"), QStringLiteral("صندوق مرکزی"));
        EXPECT_EQ(form->label(form->h.Lab_ViewAccFee), QStringLiteral("1,250,000  بد"));
    }

    // The members from here to names are handed to the hub and stand before it, so they are
    // destroyed after it.
    SilentAccountPrompts accountPrompts;
    ChartRights chartRights;
    bool selectFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names{};
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<HeaderForm> form;
    QStringList opened;
    bool choose = true;
};

// A letter, a digit, a numeric pad digit and the two deleting keys all count as a wish to choose
// an account, in the index edit and the name edit alike.
TEST_P(EntryHeaderKeysTest, KeysInTheAccountEditsOpenThePickerAndFillTheChosenAccount)
{
    struct Case
    {
        const char *sender;
        int key;
    };
    // The codes are Windows virtual keys, not Qt::Key values: 8 is Backspace, 46 is Delete, and
    // letters and digits have their character codes.
    const Case cases[] = {{"Ed_Shakh", 'A'}, {"Ed_Name", '7'}, {"Ed_Name", 97 /* numeric pad 1 */},
                          {"Ed_Shakh", 8}, {"Ed_Name", 46}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.sender) + ' ' + std::to_string(c.key));
        opened.clear();
        // Without the clearing, the values left by the case before would satisfy
        // expectChosenAccount() even if this key filled nothing.
        for (const char *name : {"Ed_IdAcc", "Ed_Shakh", "Ed_Name", "Ed_DescAcc"})
            form->edit(name)->clear();
        // The seller name comes first in the focus order, so it is hidden to let the focus reach
        // the description.
        form->edit("Ed_SallerName")->hide();
        press(form->edit(c.sender), c.key);
        EXPECT_EQ(opened, QStringList{QStringLiteral("accounts")});
        expectChosenAccount();
        EXPECT_EQ(focused(), form->edit("Ed_DescAcc"));
        // A flag left raised would look like a fresh choice at the next key press.
        EXPECT_FALSE(selectFlag);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Visibility decides the next stop: the seller name if shown, else the description, else the rows
// grid. The first press has all three visible, the second only the grid.
TEST_P(EntryHeaderKeysTest, AfterTheChoiceTheFocusGoesToSellerNameThenDescriptionThenGrid)
{
    press(form->edit("Ed_Shakh"), 'A');
    EXPECT_EQ(focused(), form->edit("Ed_SallerName"));
    form->edit("Ed_SallerName")->hide();
    form->edit("Ed_DescAcc")->hide();
    press(form->edit("Ed_Shakh"), 'A');
    EXPECT_EQ(focused(), form->h.DBGrid_Work);
}

TEST_P(EntryHeaderKeysTest, ChosenAccountBringsItsPhoneBookTelephoneAndAddress)
{
    TPhoneBookWrite entry;
    entry.FName_In = QStringLiteral("علی");
    entry.Tel01_In = QStringLiteral("02188776655");
    entry.Address01_In = QStringLiteral("تهران");
    entry.Id_Acc_In = kAccount;
    // The entry is tied to the account by Id_Acc_In, which equals the id pick() leaves. An assert,
    // because the labels can show nothing useful if the entry was not stored.
    ASSERT_GT(PhoneBookEntries(*ctx).PRO_SaveUpDateInPhoneBook(entry), 0);
    press(form->edit("Ed_Name"), 'B');
    EXPECT_EQ(form->label(form->h.Lab_Tel), QStringLiteral("02188776655"));
    EXPECT_EQ(form->label(form->h.Lab_Address), QStringLiteral("تهران"));
}

TEST_P(EntryHeaderKeysTest, NoPickerWithoutTheShowRightAndNoChangeWhenNothingIsChosen)
{
    // A text that must survive both presses, the one without the right and the one with a
    // cancelled picker.
    form->edit("Ed_Name")->setText(QStringLiteral("قبلی"));
    chartRights.mayShow = false;
    press(form->edit("Ed_Name"), 'A');
    EXPECT_TRUE(opened.isEmpty());

    chartRights.mayShow = true;
    choose = false;
    press(form->edit("Ed_Name"), 'A');
    // The log was empty after the refused press, so one entry means that the second press opened
    // the picker once and then changed nothing.
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(form->text("Ed_Name"), QStringLiteral("قبلی"));
    EXPECT_TRUE(form->text("Ed_IdAcc").isEmpty());
}

// The description is filled by a choice but does not start one, and Shift alone is enough to keep
// a letter in the index edit from opening the list.
TEST_P(EntryHeaderKeysTest, KeysOutsideTheAccountEditsOrWithModifiersOpenNothing)
{
    press(form->edit("Ed_Explan"), 'A');
    press(form->edit("Ed_DescAcc"), 8);
    press(form->edit("Ed_Shakh"), 'A', Qt::ShiftModifier);
    press(form->h.MaskDate, 'A');
    EXPECT_TRUE(opened.isEmpty());
}

TEST_P(EntryHeaderKeysTest, EnterInPaperNumberWithReadOnlyDateAndEmptyIndexOpensThePickerAtOnce)
{
    // A read-only date cannot be the next stop, so Enter passes over it to the index edit. That
    // edit is empty, and the picker opens within the same key press.
    form->edit("MaskDate")->setReadOnly(true);
    press(form->edit("Ed_PaperNum"), 13);
    EXPECT_EQ(opened, QStringList{QStringLiteral("accounts")});
    expectChosenAccount();

    opened.clear();
    form->edit("MaskDate")->setReadOnly(false);
    // With an editable date, key 40 (Down) stops at the date and goes no further.
    press(form->edit("Ed_PaperNum"), 40);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(focused(), form->h.MaskDate);
}

TEST_P(EntryHeaderKeysTest, EnterInTheDateMovesOnOnlyWhenTheDateIsAccepted)
{
    bool accept = false;
    // Captures accept by reference, so setting the variable later changes the answer without
    // installing the check again.
    ctx->dateCheck = [&accept](const QString &) { return accept; };
    // A filled index keeps the arrival there from opening the picker, so the log stays empty and
    // only the focus is judged.
    form->edit("Ed_Shakh")->setText(QStringLiteral("411"));
    // Puts the focus on a known other edit, so a refused date shows as a focus that did not move.
    form->edit("Ed_Explan")->setFocus();
    press(form->h.MaskDate, 13);
    EXPECT_EQ(focused(), form->edit("Ed_Explan"));
    accept = true;
    press(form->h.MaskDate, 13);
    EXPECT_EQ(focused(), form->edit("Ed_Shakh"));
    EXPECT_TRUE(opened.isEmpty());
    // Key 38 (Up) leads back from the index edit to the date.
    press(form->edit("Ed_Shakh"), 38);
    EXPECT_EQ(focused(), form->h.MaskDate);
}

TEST_P(EntryHeaderKeysTest, SellerLookupOfAPurchaseInvoiceUsesThePurchaseSideCode)
{
    // Gives code 76 an account, so the lookup opens the list of that role. The id 3001 does not
    // appear in the result, since the values shown come from pick().
    bindSectionAccount(76, 3001);
    form->h.ID_InputDocNew = 7;
    // Document kind 7 maps to seller code 76. The choice fills the seller's id and name and must
    // leave the document's own account id empty.
    press(form->edit("Ed_SallerName"), 8);
    EXPECT_EQ(opened, QStringList{QStringLiteral("custom:76")});
    EXPECT_EQ(form->text("Ed_SallerID"), QStringLiteral("2001"));
    EXPECT_EQ(form->text("Ed_SallerName"), QStringLiteral("صندوق"));
    EXPECT_TRUE(form->text("Ed_IdAcc").isEmpty());
    EXPECT_EQ(EntryHeaderKeys::sellerKindCode(62), 66);
    EXPECT_EQ(EntryHeaderKeys::sellerKindCode(16), 76);
    EXPECT_EQ(EntryHeaderKeys::sellerKindCode(1101), 0);
}

// Kind 6 looks for an account under code 157. With none bound it falls back to the general list,
// and once one is bound it opens the custom list "custom:157".
TEST_P(EntryHeaderKeysTest, SaleKindOffersTheUsersCustomersFirst)
{
    form->h.ID_InputDocNew = 6;
    press(form->edit("Ed_Shakh"), 'A');
    EXPECT_EQ(opened, QStringList{QStringLiteral("accounts")});
    bindSectionAccount(157, 3002);
    opened.clear();
    press(form->edit("Ed_Shakh"), 'A');
    EXPECT_EQ(opened, QStringList{QStringLiteral("custom:157")});
}

// The fixture sets Final_Edt to the explanation edit itself, so Enter goes to the save button.
// With another edit there, that edit gets the focus.
TEST_P(EntryHeaderKeysTest, EnterInExplanationWhoseNextIsItselfFocusesSave)
{
    press(form->edit("Ed_Explan"), 13);
    EXPECT_EQ(focused(), form->h.Bit_Save);
    form->h.Final_Edt = form->edit("Ed_PaperNum");
    press(form->edit("Ed_Explan"), 13);
    EXPECT_EQ(focused(), form->edit("Ed_PaperNum"));
}

// The same three Ctrl keys are pressed in three modes: account, goods and detail account. The
// openers write into one list, so both the routing and the order are checked.
TEST_P(EntryHeaderKeysTest, CtrlKeysEditOrReportOnTheHeadersAccountOrGoods)
{
    QStringList calls;
    ctx->showForm = [&calls](int code, const QString &caption, quint32 id) {
        calls << QStringLiteral("form %1 %2 %3").arg(code).arg(caption).arg(id);
    };
    ctx->editGoods = [&calls](bool create, quint32 id) { calls << QStringLiteral("goods %1 %2").arg(create).arg(id); };
    ctx->editDetailAccount = [&calls](bool create, quint32 id) {
        calls << QStringLiteral("detail %1 %2").arg(create).arg(id);
    };
    hub->services().setEditorOpener([&calls](bool create, quint32 id) {
        calls << QStringLiteral("account %1 %2").arg(create).arg(id);
        return quint32(0);
    });
    hub->services().setTreeOpener([&calls](quint32 id) { calls << QStringLiteral("tree %1").arg(id); });

    press(form->edit("Ed_Shakh"), 113, Qt::ControlModifier);   // no id yet
    form->edit("Ed_IdAcc")->setText(QStringLiteral("2001"));
    for (int key : {113, 116, 45})
        press(form->edit("Ed_Shakh"), key, Qt::ControlModifier);
    // This flag makes the id in the header count as that of a goods item.
    form->h.TS4_Work4Stuff = true;
    for (int key : {113, 116, 45})
        press(form->edit("Ed_Shakh"), key, Qt::ControlModifier);
    form->h.TS4_Work4Stuff = false;
    // Detail account mode is recognised by the id edit's object name. The handle in form->h still
    // points to the same widget, but edit("Ed_IdAcc") answers null from here on.
    form->edit("Ed_IdAcc")->setObjectName(QStringLiteral("Ed_IdTafsili"));
    for (int key : {113, 116, 45})
        press(form->edit("Ed_Shakh"), key, Qt::ControlModifier);

    // Three entries for each mode, in the key order 113, 116, 45. Ten presses give nine entries,
    // because the first one found no id. The doubled space in "form 4021100  2001" is an empty
    // caption, and the last form is opened with id 0.
    const QStringList expected{
        QStringLiteral("account 0 2001"),
        QStringLiteral("form 255 گزارش حساب 2001"),
        QStringLiteral("tree 2001"),
        QStringLiteral("goods 0 2001"),
        QStringLiteral("form 6070 کاردکس کالا 2001"),
        QStringLiteral("goods 1 2001"),
        QStringLiteral("detail 0 2001"),
        QStringLiteral("form 4021100  2001"),
        QStringLiteral("form 2010300  0"),
    };
    EXPECT_EQ(calls, expected);
}

TEST_P(EntryHeaderKeysTest, DetailAccountHeaderOpensOnlyTheDetailAccountLookup)
{
    int key = 'A';
    EntryHeaderKeys keys(*ctx);
    // With no lookup installed the key must simply be ignored.
    keys.PRO_KeyDown_InObject_SaveDocTafsili(form->edit("Ed_Shakh"), form->h, key, Qt::NoModifier);   // hook unset

    QStringList lookups;
    ctx->detailAccountLookup = [&lookups](const EntryHeaderControls &, QWidget *prior, QWidget *next, int k) {
        lookups << prior->objectName() + QLatin1Char('>') + next->objectName() + QLatin1Char(' ') + QString::number(k);
    };
    keys.PRO_KeyDown_InObject_SaveDocTafsili(form->edit("Ed_Shakh"), form->h, key, Qt::NoModifier);
    // The lookup is told where the focus should go next. With the seller name hidden that is the
    // grid, although the description is still visible, unlike in the account header.
    form->edit("Ed_SallerName")->hide();
    int enter = 13;
    keys.PRO_KeyDown_InObject_SaveDocTafsili(form->edit("Ed_Name"), form->h, enter, Qt::NoModifier);
    EXPECT_EQ(lookups, (QStringList{QStringLiteral("MaskDate>Ed_SallerName 65"), QStringLiteral("MaskDate>DBGrid_Work 13")}));
    EXPECT_TRUE(opened.isEmpty());
}

// The show step fits a stand-alone form around its panels; forms shown as
// tabs of a host form, and every form while the developer marker is there,
// keep their size.
TEST_P(EntryHeaderKeysTest, ShowFitsStandAloneFormsAroundTheirPanels)
{
    struct Case
    {
        int kind;
        bool marker;
        bool fitted;
    };
    // Kinds 1 and 67001 are fitted, while 0, 6 and 1030900 keep their size. Kind 1 appears again
    // with the marker on to show that the marker wins.
    const Case cases[] = {{1, false, true}, {67001, false, true}, {0, false, false}, {6, false, false},
                          {1030900, false, false}, {1, true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        QWidget window;
        auto *panelDoc = new QWidget(&window);
        panelDoc->setGeometry(10, 10, 300, 200);
        auto *panelApp = new QWidget(&window);
        panelApp->setGeometry(10, 220, 300, 40);
        // A size far from the fitted one, so a form left alone is told apart from a fitted one.
        window.resize(800, 700);
        EntryFormControls controls;
        controls.FormObj = &window;
        controls.Panel_ForDoc = panelDoc;
        controls.Panel_ForApp = panelApp;
        EntryDocumentState state;
        state.ID_Input = c.kind;
        ctx->keepDesignSizes = [&c] { return c.marker; };
        EntryFormEngine(*ctx).PRO_OnShow_InForm_SaveDoc(controls, state, true, false, 0, false);
        // Panels 300 wide that end at y 260 give a window of 330 by 305.
        EXPECT_EQ(window.size(), c.fitted ? QSize(330, 305) : QSize(800, 700));
    }
}

// TEST_P bodies run only when instantiated, so the tests above depend on this line.
VARDA_ON_BOTH_ENGINES(EntryHeaderKeysTest);

} // namespace
