/*
 * Loads received and paid installments into the report list and checks its filters, rights,
 * payments, colours, totals and export. Two plain tests call the rules without a database; the
 * others share a fixture that seeds three plans with five installments. F5 reads them into
 * list->lines(), sorted by due date, and the row numbers ticked in the grid refer to that order.
 * F6 hands a ticked line to a payment dialog found in the form registry, and a flag set in the
 * hand-over tells the list to reload. Tests that pay register the dialog first.
 */
#include "treasury/ChequeFormFixture.h"

#include "hub/router/FormRegistry.h"
#include "platform/data/ProcParams.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/XlsxReadBack.h"
#include "treasury/installments/GroupPaymentLink.h"
#include "treasury/installments/InstallmentListRules.h"
#include "treasury/installments/InstallmentReminder.h"
#include "treasury/installments/TForm_ReportInstallment.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;
namespace Rules = InstallmentListRules;

// A stand-in for the group payment dialog: keeps each hand-over, and saves
// (marking the line paid) when told to.
class PaymentDialogStandIn : public QWidget, public InstallmentPaymentTarget
{
public:
    explicit PaymentDialogStandIn(std::function<void(InstallmentPaymentHandOver &)> save) : m_save(std::move(save)) {}
    // The hand-over comes by reference, so whatever the save function sets in it, such as
    // TS4_SaveWork_OnThisForm, is seen by the list when the call returns.
    void payInstallment(InstallmentPaymentHandOver &handOver) override
    {
        // An empty function stands for a dialog closed without saving; calling it would throw.
        if (m_save)
            m_save(handOver);
    }

private:
    std::function<void(InstallmentPaymentHandOver &)> m_save;
};

// The installment list over received and paid plans of the fixture's two
// parties: Ali's plan of three received installments (one paid), Reza's
// plan of one received installment, and one paid installment to Reza.
class InstallmentListTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        // A skip or failure in the base SetUp ends that function alone, so nothing is seeded after
        // one.
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().Date4_EndThisYears = u"1403/12/30"_s;
        env().details().NameComany = u"شرکت آزمون"_s;
        // The due dates of the two received plans interleave. Sorted by date the grid shows a1
        // (02/01), b1 (02/20), a2 (03/01) and a3 (04/01) as rows 0 to 3, and the tests tick by
        // these numbers. Of the five installments a2 alone has status 4, paid.
        const qint64 planA = plan(Rules::kReceivedKind, payerA, u"1403/01/10"_s, u"P-7"_s);
        a1 = line(planA, u"1403/02/01"_s, 1000, 1, u"قسط اول"_s);
        a2 = line(planA, u"1403/03/01"_s, 1000, 4, u"قسط دوم"_s);
        a3 = line(planA, u"1403/04/01"_s, 1000, 1, u"قسط سوم"_s);
        const qint64 planB = plan(Rules::kReceivedKind, payerB, u"1403/02/10"_s, u"P-8"_s);
        b1 = line(planB, u"1403/02/20"_s, 500, 1, u"تنها قسط"_s);
        // The one plan of the paid side. Its installment is due on 02/15, between a1 and b1, so a
        // load that mixed the sides would show it among the received lines.
        const qint64 planOut = plan(Rules::kPaidKind, payerB, u"1403/01/15"_s, u"Q-1"_s);
        out1 = line(planOut, u"1403/02/15"_s, 700, 1, u"قسط خرید"_s);
        make(textRights);
    }

    void TearDown() override
    {
        // The list holds plain pointers to the hub and the records and callbacks into this
        // fixture, so it goes before they do.
        list.reset();
        ChequeFormFixture::TearDown();
    }

    // Builds the list anew with the given rights. They are passed on by address, so the rights
    // object has to live as long as the list uses it.
    void make(RightsSource &rights)
    {
        // The old list is gone before its successor is built on the same hub and records.
        list.reset();
        InstallmentListServices s;
        s.accounts = hub.get();
        s.records = records.get();
        s.rights = &rights;
        // Builds a new context on each call and reads ctx at that time.
        s.context = [this] {
            auto c = std::make_unique<DocumentEngineContext>(db(), *procedures, app);
            c->registry = ctx->registry;
            c->prompts = ctx->prompts;
            return c;
        };
        // The registry is passed by address and searched when a payment is made, so a dialog
        // registered after the list was built is still found.
        s.payInstallment = [this](InstallmentPaymentHandOver &h) { GroupPaymentLink::pay(&forms, h, ctx->prompts); };
        list = std::make_unique<TForm_ReportInstallment>(std::move(s));
        list->setPrompts(ctx->prompts);
    }

    // Returns the new header's id, which line() needs for Id_Main.
    qint64 plan(int kind, qint64 account, const QString &date, const QString &paper)
    {
        return db().insert(u"INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID, PaperNum) "
                           "VALUES (:k, :a, :d, :y, :p)"_s,
                           {{u"k"_s, kind}, {u"a"_s, account}, {u"d"_s, date}, {u"y"_s, kYears}, {u"p"_s, paper}},
                           u"id"_s);
    }

    // The installment carries the account third, not the plan's party. The two therefore differ on
    // every line, and AccountItemsFollowTheCurrentColumn can tell which one was used.
    qint64 line(qint64 plan, const QString &due, qint64 fee, int status, const QString &text)
    {
        return db().insert(u"INSERT INTO RowChekLv01 (Id_Main, WorkDate, Fee, Id_Status, Explanation, Id_Acc, "
                           "YearsID) VALUES (:m, :w, :f, :s, :e, :a, :y)"_s,
                           {{u"m"_s, plan},
                            {u"w"_s, due},
                            {u"f"_s, fee},
                            {u"s"_s, status},
                            {u"e"_s, text},
                            {u"a"_s, third},
                            {u"y"_s, kYears}},
                           u"ID"_s);
    }

    template <typename T>
    T *control(const char *name)
    {
        // The name must be the widget's object name and T its class; findChild returns null
        // otherwise, and the callers do not test for it.
        return list->findChild<T *>(QString::fromLatin1(name));
    }

    // Widens both date pairs to the whole year, so that only the filter under test limits the
    // list. It loads nothing; the tests press F5 themselves.
    void open()
    {
        list->show();
        for (const char *name : {"MaskDate_Out01", "MaskDate_Work01"})
            control<QLineEdit>(name)->setText(u"1403/01/01"_s);
        for (const char *name : {"MaskDate_Out02", "MaskDate_Work02"})
            control<QLineEdit>(name)->setText(u"1403/12/30"_s);
    }

    // Keys go to the form itself, so F5 and F6 work without focus in the grid.
    void press(int key) { QTest::keyClick(list.get(), Qt::Key(key)); }

    // "explanation|fee|status" per line.
    QStringList lines()
    {
        // Walks the list's own table and leaves its cursor past the last line; a test that needs a
        // current line has to set one afterwards. Before the first load the table is not active,
        // and the result is empty.
        MemoryTable &rows = list->lines();
        QStringList out;
        if (!rows.Active())
            return out;
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.value(u"Lv01_Explanation"_s).toString() + u'|' + rows.value(u"Fee"_s).toString() + u'|'
                       + rows.value(u"Id_Status"_s).toString();
        return out;
    }

    DBGridEh *grid() { return control<DBGridEh>("DBGrid_ReportInstallment"); }

    // The payment dialog, registered as the payments side will register it.
    void registerDialog(std::function<void(InstallmentPaymentHandOver &)> save)
    {
        // The function is copied into the factory, and each dialog made gets its own copy.
        // Variables it captures by reference must outlive the last payment of the test.
        forms.add(GroupPaymentLink::dialogClass(), [save] { return new PaymentDialogStandIn(save); });
    }

    qint64 a1 = 0, a2 = 0, a3 = 0, b1 = 0, out1 = 0;
    // Declared before the list, whose payment callback refers to it; members are destroyed in
    // reverse order, so the registry outlasts the list.
    FormRegistry forms;
    std::unique_ptr<TForm_ReportInstallment> list;
};

// The parameters of a load for each choice: only the chosen date pair is
// sent, with the kind, the status, the account and the period.
TEST(InstallmentListRulesTest, ParametersFollowTheFilter)
{
    const struct
    {
        // The fields are filled in this order: kind, status, work-date switch, first date, last
        // date, account, period.
        Rules::Filter filter;
        QStringList expected;   // account, doc dates, work dates, status, kind, period
    } cases[] = {
        {{Rules::kReceivedKind, 10, true, u"1403/01/01"_s, u"1403/06/31"_s, 0, 3},
         {u"0"_s, u""_s, u""_s, u"1403/01/01"_s, u"1403/06/31"_s, u"10"_s, u"320001"_s, u"3"_s}},
        {{Rules::kPaidKind, 4, false, u"1403/02/01"_s, u"1403/02/31"_s, 15, 3},
         {u"15"_s, u"1403/02/01"_s, u"1403/02/31"_s, u""_s, u""_s, u"4"_s, u"230001"_s, u"3"_s}},
        {{Rules::kReceivedKind, 1, true, u"1403/05/01"_s, u"1403/05/01"_s, 9, 4},
         {u"9"_s, u""_s, u""_s, u"1403/05/01"_s, u"1403/05/01"_s, u"1"_s, u"320001"_s, u"4"_s}},
    };
    // In the second case the switch is false, so 1403/02/01 and 1403/02/31 land in the DocDate
    // pair and the WorkDate pair stays empty, while status 4 and account 15 go to @IdStatus and
    // @Mn_IdAcc. The third case sends one day as both ends of the range.
    for (const auto &c : cases) {
        ProcParams p;
        Rules::fillParameters(p, c.filter);
        QStringList got;
        for (const char *name : {"@Mn_IdAcc", "@DocDate01", "@DocDate02", "@WorkDate01", "@WorkDate02", "@IdStatus",
                                 "@IDInput", "@YearsID_In"})
            got << p.value(QString::fromLatin1(name)).toString();
        EXPECT_EQ(got, c.expected);
        // These are not part of the filter and have to be 0 for each choice.
        for (const char *zero : {"@Row_IdAcc", "@Mn_IdTafsili", "@Row_IdTafsili", "@InpUnit_Code_In", "@Id_InpUnit_In",
                                 "@CommericalType_In"})
            EXPECT_EQ(p.value(QString::fromLatin1(zero)).toInt(), 0) << zero;
    }
}

TEST(InstallmentListRulesTest, ExportNamesAndRightsColumnsBySide)
{
    // The status number picks the sheet name and the status text: 10 gives all, 4 the paid ones
    // and 1 the unpaid ones. The switch picks the caption of the range line, due date for true and
    // payment date for false.
    const Rules::ExportNames all = Rules::exportNames(10, true, u"1403/01/01"_s, u"1403/02/01"_s);
    EXPECT_EQ(all.sheetName, u"ReportCheck_Out_ViewAll"_s);
    EXPECT_EQ(all.statusText, u"همه چک ها"_s);
    EXPECT_EQ(all.rangeLine, u"تاریخ سررسید: 1403/01/01 تا 1403/02/01"_s);
    // The dates are put into the line as they come, so "a" and "b" serve as well as real ones.
    const Rules::ExportNames paid = Rules::exportNames(4, false, u"a"_s, u"b"_s);
    EXPECT_EQ(paid.sheetName, u"ReportCheck_Out_ViewCash"_s);
    EXPECT_EQ(paid.statusText, u"پاس شده"_s);
    EXPECT_EQ(paid.rangeLine, u"تاریخ پرداخت: a تا b"_s);
    EXPECT_EQ(Rules::exportNames(1, true, {}, {}).sheetName, u"ReportCheck_Out_ViewAvailable"_s);
    // The kind alone decides which rights column is asked; RightsAreTestedPerSide builds its
    // rights on these two names.
    EXPECT_EQ(Rules::rightsColumnOf(Rules::kReceivedKind), u"StrChechInp"_s);
    EXPECT_EQ(Rules::rightsColumnOf(Rules::kPaidKind), u"StrCheckOut"_s);
}

// The form opens with its filters set and an empty list; F5 fills it.
TEST_P(InstallmentListTest, OpensEmptyAndLoadsByKindStatusDatesAndAccount)
{
    // Shown without open(), which would overwrite the default dates checked here.
    list->show();
    EXPECT_TRUE(control<QRadioButton>("Radio_Inp")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Radio_ViewAll")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Radio_WorkDate")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Radio_BankAll")->isChecked());
    EXPECT_EQ(control<QLineEdit>("MaskDate_Work01")->text(), u"1403/01/01"_s);
    EXPECT_EQ(control<QLineEdit>("MaskDate_Work02")->text(), u"1403/05/20"_s);
    EXPECT_TRUE(lines().isEmpty());
    open();
    press(Qt::Key_F5);
    // The order is by due date and not by plan: Reza's single installment stands between Ali's
    // first and second.
    EXPECT_EQ(lines(), (QStringList{u"قسط اول|1000|1"_s, u"تنها قسط|500|1"_s, u"قسط دوم|1000|4"_s,
                                    u"قسط سوم|1000|1"_s}));

    control<QRadioButton>("Radio_ViewCash")->click();
    press(Qt::Key_F5);
    EXPECT_EQ(lines(), QStringList{u"قسط دوم|1000|4"_s});
    control<QRadioButton>("Radio_ViewAvailable")->click();
    // The new end cuts off a3, due 04/01; a2 is already out because it is paid.
    control<QLineEdit>("MaskDate_Work02")->setText(u"1403/02/28"_s);
    press(Qt::Key_F5);
    EXPECT_EQ(lines(), (QStringList{u"قسط اول|1000|1"_s, u"تنها قسط|500|1"_s}));

    // By registration date: Reza's plan was entered in the second month.
    control<QRadioButton>("Radio_DateOut")->click();
    // The registration date belongs to the plan. Starting at 02/01 leaves out Ali's plan of 01/10
    // with all its lines and keeps Reza's of 02/10, although a1 is due within the range.
    control<QLineEdit>("MaskDate_Out01")->setText(u"1403/02/01"_s);
    press(Qt::Key_F5);
    EXPECT_EQ(lines(), QStringList{u"تنها قسط|500|1"_s});

    // The kind takes effect at F5.
    control<QRadioButton>("Radio_ViewAll")->click();
    // The start goes back to 01/01 because the paid plan is dated 01/15 and the registration dates
    // still apply.
    control<QLineEdit>("MaskDate_Out01")->setText(u"1403/01/01"_s);
    control<QRadioButton>("Radio_Out")->click();
    // Still the line of the previous load, since the radio buttons only set the filter.
    EXPECT_EQ(lines().size(), 1);
    press(Qt::Key_F5);
    EXPECT_EQ(lines(), QStringList{u"قسط خرید|700|1"_s});

    control<QRadioButton>("Radio_Inp")->click();
    // The account filter looks at the plan's party, so all three of Ali's installments come,
    // whatever their status.
    list->useAccount(quint32(payerA), u"علی"_s);
    press(Qt::Key_F5);
    EXPECT_EQ(lines().size(), 3);
    EXPECT_TRUE(messages.isEmpty());
}

// The list reads only its own columns: each column its grid shows, and
// each one its status colour, its account items and its hand-over read, is
// among the lines it loads.
TEST_P(InstallmentListTest, TheLoadedLinesHoldEveryColumnTheListReads)
{
    open();
    press(Qt::Key_F5);
    // Makes sure a load has filled the table before its fields are examined.
    ASSERT_FALSE(lines().isEmpty());
    // Fields the list reads in code are named by hand, and a new one has to be added here. Those
    // shown in the grid are added by the loop below, so a new column is covered without a change.
    QStringList read{u"Id_Status"_s,   u"Mn_IdAcc"_s,         u"Lv01_IdAcc"_s,      u"IdMain"_s,
                     u"PaperNum"_s,    u"Mn_IdTafsili"_s,     u"Mn_shakhesTafsili"_s, u"Mn_NameTafsili"_s,
                     u"Mn_AccDesc"_s,  u"InpUnit_Code"_s,     u"ID_Input"_s,        u"id"_s};
    for (const GridColumn &c : grid()->gridColumns())
        read << c.FieldName;
    // std::as_const keeps the loop from detaching the Qt list, which would copy it.
    for (const QString &field : std::as_const(read))
        EXPECT_TRUE(list->lines().hasField(field)) << field.toStdString();
}

TEST_P(InstallmentListTest, ASpecialAccountMustBeChosen)
{
    open();
    control<QRadioButton>("Radio_BankSel")->click();
    // Nothing was picked after the choice of a single account, so F5 must stop with a message and
    // load nothing.
    press(Qt::Key_F5);
    EXPECT_EQ(messages, QStringList{u"خطا|بانک را مشخص نمایید"_s});
    EXPECT_TRUE(lines().isEmpty());
    // Going back to all accounts also empties the account edit, so no old choice is left in it.
    control<QRadioButton>("Radio_BankAll")->click();
    EXPECT_EQ(control<QLineEdit>("Ed_IdBank")->text(), QString());
}

// The start-up reminder: unpaid installments due in its range, loaded.
TEST_P(InstallmentListTest, TheReminderShowsUnpaidInstallmentsDueInItsRange)
{
    list->show();
    // showDue sets the filter and loads at once, without F5. The first day counts, as a1 is due on
    // 02/01. a2 falls in the range but is paid, a3 is due after it, and the paid side's 02/15
    // stays out because the list stands on received installments.
    list->showDue(u"1403/02/01"_s, u"1403/03/31"_s);
    EXPECT_TRUE(control<QRadioButton>("Radio_ViewAvailable")->isChecked());
    EXPECT_EQ(control<QLineEdit>("MaskDate_Work01")->text(), u"1403/02/01"_s);
    EXPECT_EQ(lines(), (QStringList{u"قسط اول|1000|1"_s, u"تنها قسط|500|1"_s}));
}

// The reminder finds unpaid installments of either side in its range, and
// shows them in the list the router opened.
TEST_P(InstallmentListTest, TheReminderLooksForUnpaidInstallmentsOfEitherSide)
{
    // Two unpaid installments match: the paid side's of 02/15, and b1 on 02/20, the last day of
    // the range.
    EXPECT_TRUE(InstallmentReminder::anyDue(env(), u"1403/02/10"_s, u"1403/02/20"_s));
    EXPECT_FALSE(InstallmentReminder::anyDue(env(), u"1403/03/01"_s, u"1403/03/31"_s));   // only a paid one
    // One day more than the range before brings in a3, due 04/01, which shows that the last day is
    // included.
    EXPECT_TRUE(InstallmentReminder::anyDue(env(), u"1403/03/01"_s, u"1403/04/01"_s));

    // This list only reads, so it gets neither a context maker nor a payment callback.
    forms.add(TForm_ReportInstallment::className(), [this] {
        InstallmentListServices s;
        s.accounts = hub.get();
        s.records = records.get();
        s.rights = &textRights;
        return new TForm_ReportInstallment(s);
    });
    auto *shown = qobject_cast<TForm_ReportInstallment *>(forms.sharedInstance(TForm_ReportInstallment::className()));
    ASSERT_NE(shown, nullptr);
    shown->show();
    // No list is passed in: the reminder has to reach the shared one through the registry, and the
    // lines checked in shown prove that it did.
    InstallmentReminder::showDue(forms, u"1403/02/10"_s, u"1403/02/20"_s);
    ASSERT_TRUE(shown->lines().Active());
    // Two installments are due in this range, but the list shows one side at a time and starts
    // with the received one, so b1 alone appears.
    EXPECT_EQ(shown->lines().RecordCount(), 1);
    shown->close();
}

// Each side is listed only under its cheque column's report right, and paid
// only under its create right.
TEST_P(InstallmentListTest, RightsAreTestedPerSide)
{
    // Rights for the received side's column only; the list is rebuilt to use them.
    TextRights receivedOnly(u"StrChechInp"_s);
    make(receivedOnly);
    open();
    press(Qt::Key_F5);
    EXPECT_EQ(lines().size(), 4);
    control<QRadioButton>("Radio_Out")->click();
    press(Qt::Key_F5);
    // A refused load also empties the list, so the four received lines do not stay under the paid
    // side's filter.
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(messages, QStringList{u"خطا|شما مجوز گزارش این نوع قسط را ندارید"_s});

    // Reporting without the create right lists but does not pay.
    int shown = 0;
    registerDialog([&shown](InstallmentPaymentHandOver &) { ++shown; });
    TextRights noCreate(u"StrCheckOut"_s);
    // With this text the report is still allowed and the payment is refused, as the loaded line
    // and the last message show.
    noCreate.text = u"11110"_s;
    make(noCreate);
    open();
    control<QRadioButton>("Radio_Out")->click();
    press(Qt::Key_F5);
    ASSERT_EQ(lines().size(), 1);
    grid()->dataModel()->setTicked(0, true);
    press(Qt::Key_F6);
    EXPECT_EQ(shown, 0);
    // The message of the refused report above is still recorded, so only the last one is compared.
    EXPECT_EQ(messages.last(), u"خطا|شما مجوز ثبت پرداخت این نوع قسط را ندارید"_s);
}

// With two lines ticked the first is handed over; the saved payment reloads
// the list, which shows the line paid.
TEST_P(InstallmentListTest, F6PaysTheFirstTickedLineAndReloads)
{
    QList<InstallmentPaymentHandOver> handed;
    registerDialog([this, &handed](InstallmentPaymentHandOver &h) {
        // The copy is taken on arrival, before the saved flag is set, so it shows what the list
        // itself filled in.
        handed << h;
        // Does what a saved payment would do to the row. The id arrives with a separator in front,
        // for example ", 17", and mid(2) drops those two characters to leave 17.
        db().exec(u"UPDATE RowChekLv01 SET Id_Status = 4, DateLastWork = '1403/05/20' WHERE ID = :id"_s,
                  {{u"id"_s, h.IDRow4_SelInstallment.mid(2).toLongLong()}});
        // This flag makes the list reload after the dialog returns; without it the line would
        // still show status 1.
        h.TS4_SaveWork_OnThisForm = true;
    });
    open();
    press(Qt::Key_F6);   // nothing ticked: nothing happens
    press(Qt::Key_F5);
    EXPECT_TRUE(handed.isEmpty());
    DataGridModel *model = grid()->dataModel();
    // Ticked from the bottom up on purpose: b1 must be handed over because it stands higher in the
    // grid, not because it was ticked first.
    model->setTicked(3, true);   // a3
    model->setTicked(1, true);   // b1, first in the grid's order
    press(Qt::Key_F6);
    ASSERT_EQ(handed.size(), 1);
    const InstallmentPaymentHandOver &h = handed.first();
    // The values come from b1 and its plan: paper P-8, plan date 02/10, due date 02/20 and fee
    // 500. The last entry joins two booleans into one text, so "11" means that both are true.
    const struct
    {
        const char *field;
        QString got;
        QString expected;
    } values[] = {
        {"IDRow4_SelInstallment", h.IDRow4_SelInstallment, u", "_s + QString::number(b1)},
        {"InpOut_Id4_WorkStuff", QString::number(h.InpOut_Id4_WorkStuff),
         db().scalar(u"SELECT Id_Main FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, b1}}).toString()},
        {"InpOut_PaperNumber", h.InpOut_PaperNumber, u"P-8"_s},
        {"ID_InputDocMain", QString::number(h.ID_InputDocMain), u"320001"_s},
        {"InpOut_NameAcc4_GroupTafsili", h.InpOut_NameAcc4_GroupTafsili, u"رضا"_s},
        {"InpOut_IDAcc4_GroupTafsili", QString::number(h.InpOut_IDAcc4_GroupTafsili), QString::number(payerB)},
        {"InpOut_Ts4Tafsili_GroupTafsili", QString::number(h.InpOut_Ts4Tafsili_GroupTafsili), u"12"_s},
        {"DocDate4_WorkStuff", h.DocDate4_WorkStuff, u"1403/02/10"_s},
        {"DocDate2_WorkDate", h.DocDate2_WorkDate, u"1403/02/20"_s},
        {"InpOut_4Explan", h.InpOut_4Explan, u"پرداخت قسط_ تنها قسط"_s},
        {"InpOut_Fee_Final", QString::number(h.InpOut_Fee_Final), u"500"_s},
        {"FeeFinalLastWorkInEditMode", QString::number(h.FeeFinalLastWorkInEditMode), u"500"_s},
        {"TS4_ShowErrorFalseFeePayment", QString::number(h.TS4_ShowErrorFalseFeePayment), u"11"_s},
        {"InpOut_Label4_ViewAccFee", h.InpOut_Label4_ViewAccFee, u"-"_s},
        {"flags", QString::number(int(h.TS4Payment_OnWorkStuff_OrOtherWay)) + QString::number(int(h.Ts_4NewDoc)),
         u"11"_s},
    };
    for (const auto &v : values)
        EXPECT_EQ(v.got, v.expected) << v.field;
    EXPECT_EQ(h.FormCallThisForm, list.get());
    // b1 was unpaid, so the question about paying again must not appear.
    EXPECT_TRUE(questions.isEmpty());
    // Reloaded: Reza's installment is now paid, and no line is ticked.
    EXPECT_EQ(lines().at(1), u"تنها قسط|500|4"_s);
    // The reload clears the ticks, a3's included, so it has to be ticked again to be paid.
    EXPECT_EQ(model->tickedCount(), 0);
}

// Paid installments go to the dialog as 230001; with the unpaid filter the
// paid line drops out once the payment is saved.
TEST_P(InstallmentListTest, APaidSideInstallmentLeavesTheUnpaidList)
{
    QList<int> kinds;
    registerDialog([this, &kinds](InstallmentPaymentHandOver &h) {
        kinds << h.ID_InputDocMain;
        // Status 4 takes the line out of the unpaid filter chosen below.
        db().exec(u"UPDATE RowChekLv01 SET Id_Status = 4 WHERE ID = :id"_s,
                  {{u"id"_s, h.IDRow4_SelInstallment.mid(2).toLongLong()}});
        h.TS4_SaveWork_OnThisForm = true;
    });
    open();
    control<QRadioButton>("Radio_Out")->click();
    control<QRadioButton>("Radio_ViewAvailable")->click();
    press(Qt::Key_F5);
    ASSERT_EQ(lines(), QStringList{u"قسط خرید|700|1"_s});
    grid()->dataModel()->setTicked(0, true);
    press(Qt::Key_F6);
    EXPECT_EQ(kinds, QList<int>{Rules::kPaidKind});
    // The reload runs with the same filter, and the only line no longer matches it.
    EXPECT_TRUE(lines().isEmpty());
}

// Unpaid lines show their status white on fuchsia, paid ones white on
// green, returned ones in the grid's colours; only the status cell.
TEST_P(InstallmentListTest, TheStatusCellIsColouredByStatus)
{
    // Gives a3 a third status, so rows 0, 2 and 3 now stand for unpaid, paid and returned.
    db().exec(u"UPDATE RowChekLv01 SET Id_Status = 5 WHERE ID = :id"_s, {{u"id"_s, a3}});
    open();
    press(Qt::Key_F5);
    // The delegate is asked for its look directly, so nothing has to be painted.
    auto *looks = qobject_cast<GridRowDelegate *>(grid()->itemDelegate());
    ASSERT_NE(looks, nullptr);
    DataGridModel *model = grid()->dataModel();
    const int status = grid()->columnOf(u"Str_Status"_s);
    const struct
    {
        int row;
        // An invalid colour means that the grid's own colours stay.
        QColor background;
    } cases[] = {{0, QColor(0xFF, 0x00, 0xFF)}, {2, QColor(0x00, 0x80, 0x00)}, {3, QColor()}};
    for (const auto &c : cases) {
        const GridRowLook look = looks->lookOf(model->index(c.row, status));
        EXPECT_EQ(look.background, c.background) << c.row;
        EXPECT_EQ(look.text, c.background.isValid() ? QColor(Qt::white) : QColor()) << c.row;
    }
    // Row 0 is unpaid and its status cell is coloured, yet its fee cell must have no colour of its
    // own.
    EXPECT_FALSE(looks->lookOf(model->index(0, grid()->columnOf(u"Fee"_s))).background.isValid());
}

// A paid line asks first; "خیر" stops, "بله" goes on. A dialog closed
// without saving leaves the list as it was.
TEST_P(InstallmentListTest, APaidLineAsksBeforeAnotherPayment)
{
    int shown = 0;
    registerDialog([&shown](InstallmentPaymentHandOver &) { ++shown; });
    open();
    press(Qt::Key_F5);
    grid()->dataModel()->setTicked(2, true);   // a2, paid
    // One refusal is queued for the first F6; the second F6 finds the queue empty and gets the
    // fixture's yes.
    answers.enqueue(int(mrCancel));
    press(Qt::Key_F6);
    EXPECT_EQ(questions, QStringList{Rules::paidRowQuestion()});
    EXPECT_EQ(shown, 0);
    press(Qt::Key_F6);   // answered yes
    EXPECT_EQ(shown, 1);
    // The dialog set no saved flag, so there was no reload and the tick is still there.
    EXPECT_EQ(grid()->dataModel()->tickedCount(), 1);
}

TEST_P(InstallmentListTest, WithoutThePaymentDialogTheUserIsTold)
{
    open();
    press(Qt::Key_F5);
    // No dialog was registered in this test. The line is unpaid, so no question comes first and
    // the message is the only outcome.
    grid()->dataModel()->setTicked(0, true);
    press(Qt::Key_F6);
    EXPECT_EQ(messages, QStringList{u"خطا|فرم پرداخت گروهی در این نسخه موجود نیست"_s});
}

// Amounts past 32 bits are totalled whole; the status column is coloured.
TEST_P(InstallmentListTest, TickedLinesAreTotalledIn64Bits)
{
    // 3,000,000,000 is above the signed 32-bit limit of 2,147,483,647, and two of them exceed the
    // unsigned limit as well.
    db().exec(u"UPDATE RowChekLv01 SET Fee = 3000000000 WHERE ID IN (:a, :b)"_s, {{u"a"_s, a1}, {u"b"_s, a2}});
    open();
    press(Qt::Key_F5);
    DataGridModel *model = grid()->dataModel();
    const int fee = grid()->columnOf(u"Fee"_s);
    // The footer adds all four lines: twice 3,000,000,000, then 500 for b1 and 1,000 for a3.
    EXPECT_EQ(grid()->footerText(u"Fee"_s), u"6,000,001,500"_s);
    // Rows 0 and 2 are a1 and a2, the two large amounts.
    model->setTicked(0, true);
    model->setTicked(2, true);
    EXPECT_EQ(model->tickedFooterText(fee), u"6,000,000,000"_s);
    model->clearTicks();
    // With no tick the total is blank and not 0.
    EXPECT_TRUE(model->tickedFooterText(fee).isEmpty());
}

// The account items act on the plan's account at position 7, on the line's
// at position 8, and on none elsewhere.
TEST_P(InstallmentListTest, AccountItemsFollowTheCurrentColumn)
{
    open();
    press(Qt::Key_F5);
    // The current line decides whose accounts are offered, so the cursor is put on a1, which
    // belongs to Ali's plan.
    list->lines().First();
    // payerA is the party of the plan and third the account on the installment itself; 0 means
    // that the column offers no account.
    const struct
    {
        const char *field;
        qint64 expected;
    } cases[] = {{"Str_Status", payerA}, {"DateLastWork", third}, {"Fee", 0}, {"WorkDate", 0}};
    for (const auto &c : cases) {
        grid()->setCurrentField(QString::fromLatin1(c.field));
        EXPECT_EQ(qint64(list->currentCellAccount()), c.expected) << c.field;
    }
}

TEST_P(InstallmentListTest, ExportNamesItsSheetAndTitleLines)
{
    open();
    control<QRadioButton>("Radio_ViewAvailable")->click();
    press(Qt::Key_F5);
    QTemporaryDir folder;
    const QString target = folder.filePath(u"installments.xlsx"_s);
    // Answers with a fixed path where the user would be asked for a file name.
    list->setExportChooser([&target](const QString &, const QString &, const QString &) { return target; });
    // The notice after the export is replaced by an empty function, so the test does not wait on
    // it.
    list->setExportNotice([](const QString &) {});
    // The export returns the path it wrote, and the file is read back only if that is the chosen
    // one.
    ASSERT_EQ(list->N_ExportEhGrid2ExcelClick(), target);
    const XlsxReadBack read = XlsxReadBack::of(target);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    // Excel allows 31 characters in a sheet name. This one has 29, so it arrives uncut.
    EXPECT_EQ(read.sheets.value(0), u"ReportCheck_Out_ViewAvailable"_s.left(31));
    const QJsonArray &values = read.values;
    // The title ends with the text of the chosen status, and the next line repeats the due dates
    // set by open().
    EXPECT_TRUE(values.contains(QJsonValue(u"نمایش قسط های دریافتی و پرداختی -پاس نشده"_s)));
    EXPECT_TRUE(values.contains(QJsonValue(u"تاریخ سررسید: 1403/01/01 تا 1403/12/30"_s)));
    EXPECT_TRUE(values.contains(QJsonValue(u"تنها قسط"_s)));
    // Amounts are number cells.
    EXPECT_TRUE(values.contains(QJsonValue(500)));
    EXPECT_TRUE(values.contains(QJsonValue(u"رضا"_s)));
}

// The TEST_P bodies above run only through this instantiation; the two plain rule tests do not
// depend on it.
VARDA_ON_BOTH_ENGINES(InstallmentListTest);

} // namespace
