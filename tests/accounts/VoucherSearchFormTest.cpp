/*
 * Drives the voucher search form over a scratch company and checks what it finds, refuses and
 * passes on. A test picks the kind of search with setSearchCode, types into the edit that search
 * reads and calls runSearch; delete, edit, print and the reports then act on the voucher found, so
 * the search has to come first. Deleting, editing and printing end in the lists deleted, edited
 * and printed of the base fixture, so a deleted voucher is still in the database. The prompts
 * object answers the form's questions with one preset value and keeps the texts that were shown or
 * asked.
 */
#include "accounts/TForm_Ed_Doc.h"
#include "accounts/VoucherToolsFormFixture.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Adds two accounts to post to and a form built on the services of the base. Members of a derived
// class are destroyed before those of its base, so the form goes before the connection, details
// and prompts behind its services.
class VoucherSearchForm : public VoucherToolsFormFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFormFixture::SetUp();
        // A skip or failure in the base returns only from the base's own SetUp. Without this check
        // the lines below would run on a books pointer that may still be null.
        if (IsSkipped() || HasFailure())
            return;
        cash = books->account(QStringLiteral("صندوق"), VoucherBooks::kPermanent, 101);
        sales = books->account(QStringLiteral("فروش"), VoucherBooks::kTemporary, 601);
        form = std::make_unique<TForm_Ed_Doc>(services);
    }

    // A voucher whose rows come from the given sources, in that order.
    qint64 voucherFrom(const QList<int> &kinds)
    {
        // The date is fixed because the title of the grid report repeats it in the last test.
        const qint64 v = books->voucher(years, {QStringLiteral("1403/04/04")});
        // Each kind adds a balanced pair of rows, 1000 on cash against 1000 on sales, so {6, 3}
        // makes four rows and the voucher still balances. The 7 is the source number that the edit
        // test meets again in "6/7/voucher".
        for (const int kind : kinds) {
            books->row(v, cash, 1000, 0, QStringLiteral("ردیف سند"), kind, 7);
            books->row(v, sales, 0, 1000, QStringLiteral("ردیف سند"), kind, 7);
        }
        return v;
    }

    QLineEdit *field(const char *name) { return form->findChild<QLineEdit *>(QLatin1String(name)); }
    // The click goes through the widget's event handling, so a disabled button would ignore it.
    void click(const char *name) { QTest::mouseClick(form->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton); }

    qint64 cash = 0, sales = 0;
    std::unique_ptr<TForm_Ed_Doc> form;
};


// Each row: the sources of the voucher's rows in order, whether the delete
// is refused, warned, or goes straight on.
struct DeleteCase
{
    const char *name;
    QList<int> kinds;
    bool refused;
    bool warned;
};

class VoucherDeleteRefusals : public VoucherSearchForm, public ::testing::WithParamInterface<DeleteCase>
{
};

TEST_P(VoucherDeleteRefusals, EveryRowOfTheVoucherCounts)
{
    const DeleteCase &c = GetParam();
    const qint64 voucher = voucherFrom(c.kinds);
    // Every question is answered yes, so a warned voucher still ends up deleted and only a refused
    // one stays out of the list.
    prompts.answer = true;
    field("Ed_ID")->setText(QString::number(voucher));
    form->setSearchCode(1);
    ASSERT_TRUE(form->runSearch());
    click("Bit_Del");
    EXPECT_EQ(deleted.contains(int(voucher)), !c.refused);
    const QString said = prompts.told.join(QLatin1Char('|'));
    EXPECT_EQ(said.contains(QStringLiteral("توانایی پاک کردن این سند را ندارید")), c.refused) << said.toStdString();
    // Equality checks both directions. In {6, 3} the 3 alone would bring the warning, but the
    // refusal has to win and no question may be asked.
    EXPECT_EQ(said.contains(QStringLiteral("بهتر است از بخش خودشات")), c.warned);
    EXPECT_EQ(prompts.asked.contains(QStringLiteral("آیا همه ردیف سند های این عملیات پاک شود")), c.warned);
}

// The two merged vouchers carry the refused kind 6 once at the start and once at the end. A check
// of the first row alone would let {0, 3, 2, 6} through, and a check of the last row alone would
// let {6, 3} through; together they demand that every row is looked at.
INSTANTIATE_TEST_SUITE_P(
    Kinds, VoucherDeleteRefusals,
    ::testing::Values(DeleteCase{"Manual", {0}, false, false},
                      DeleteCase{"ReceivedCheque", {3}, false, true},
                      DeleteCase{"CashReceipt", {1101}, false, true},
                      DeleteCase{"Production", {67002}, false, true},
                      DeleteCase{"SaleInvoice", {6}, true, false},
                      DeleteCase{"PurchaseReturn", {16}, true, false},
                      DeleteCase{"PreInvoice", {62}, true, false},
                      DeleteCase{"StoreReceipt", {601722}, true, false},
                      DeleteCase{"StoreIssue", {602701}, true, false},
                      DeleteCase{"MergedInvoiceFirst", {6, 3}, true, false},
                      DeleteCase{"MergedChequesFirst", {0, 3, 2, 6}, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(VoucherSearchForm, AWarnedDeleteWaitsForTheAnswer)
{
    const qint64 voucher = voucherFrom({3});
    // Kind 3 brings the question, and answering no must keep the voucher out of the deleted list.
    prompts.answer = false;
    field("Ed_ID")->setText(QString::number(voucher));
    form->runSearch();
    form->deleteCurrent();
    EXPECT_TRUE(deleted.isEmpty());
}

TEST_F(VoucherSearchForm, RefusedSearchesSayWhyAndLeaveTheGridEmpty)
{
    // With a voucher present, an empty grid can only come from the refusal and not from an empty
    // company.
    voucherFrom({0});
    struct Case
    {
        int code;
        const char *field;
        QString text;
        QString message;
    };
    // The description is three letters between two spaces. It is five characters long and still
    // refused, so the outer spaces do not count towards the length.
    const QList<Case> cases{
        {1, "Ed_ID", QStringLiteral(""), QStringLiteral("شناسه سند را وارد نمایید")},
        {2, "Ed_ConstNum", QStringLiteral("0"), QStringLiteral("شماره قطعی وارد نمایید")},
        {5, "Ed_Desc", QStringLiteral(" ردی "), QStringLiteral("تعداد حروف شرح سند باید بیشتر از 3 حرف باشد")},
        {4, "Mask_Date", QStringLiteral("1403/07/31"), QStringLiteral("تاریخ را درست وارد نمایید")},
    };
    // The date has the usual form, but the seventh month ends on day 30. The refusal itself comes
    // from the fixture's checkDate, which answers false for whatever stands in this list.
    badDates << QStringLiteral("1403/07/31");
    for (const Case &c : cases) {
        // The comparison below wants exactly one message, so the one from the case before has to
        // go.
        prompts.told.clear();
        field(c.field)->setText(c.text);
        form->setSearchCode(c.code);
        EXPECT_FALSE(form->runSearch());
        EXPECT_EQ(prompts.told, QStringList{c.message});
        // A result set that was never opened counts as empty too, and IsEmpty is asked only of an
        // open one.
        EXPECT_FALSE(form->rows().Active() && !form->rows().IsEmpty());
    }
    // The wrong date gives way to today's; the empty id to "0".
    EXPECT_EQ(field("Mask_Date")->text(), details.Tarikh_Main);
    EXPECT_EQ(field("Ed_ID")->text(), QStringLiteral("0"));
}

TEST_F(VoucherSearchForm, DescriptionOfFourLettersAndAmountsWithSeparatorsAreSearched)
{
    const qint64 voucher = voucherFrom({0});
    // Four letters, one more than the three that are refused above. Both rows of the pair carry
    // the text, hence two records.
    field("Ed_Desc")->setText(QStringLiteral("ردیف"));
    form->setSearchCode(5);
    ASSERT_TRUE(form->runSearch());
    EXPECT_EQ(form->rows().RecordCount(), 2);
    // The separator has to be dropped before the amounts are compared. With this radio button
    // checked both sides match: the 1000 on the cash row and the 1000 on the sales row.
    field("Ed_Amount")->setText(QStringLiteral("1,000"));
    form->findChild<QRadioButton *>(QStringLiteral("Radio_BedBes"))->setChecked(true);
    form->setSearchCode(6);
    ASSERT_TRUE(form->runSearch());
    EXPECT_EQ(form->rows().RecordCount(), 2);
    EXPECT_EQ(form->rows().value(QStringLiteral("Id_MnDoc")).toLongLong(), voucher);
    // The amount 0 is a search too.
    field("Ed_Amount")->setText(QStringLiteral("0"));
    EXPECT_TRUE(form->runSearch());
}

TEST_F(VoucherSearchForm, OpensOnTheLastVoucherAndBrowsesWithPageKeys)
{
    // No voucher exists yet, so the form shows the id 0 and no rows.
    form->prepare();
    EXPECT_EQ(field("Ed_ID")->text(), QStringLiteral("0"));
    EXPECT_FALSE(form->rows().Active() && !form->rows().IsEmpty());

    // The checks below rely on ids rising in the order the vouchers are written.
    const qint64 first = voucherFrom({0});
    const qint64 last = voucherFrom({3});
    form->prepare();
    EXPECT_EQ(field("Ed_ID")->text(), QString::number(last));
    EXPECT_EQ(form->rows().value(QStringLiteral("Id_MnDoc")).toLongLong(), last);
    const QStringList before = caller->called;
    // No voucher lies above the last one, so the id stays and the rows are not fetched again. The
    // size of the earlier call list marks where new calls would begin.
    form->browse(field("Ed_ID"), true);   // PgUp on the highest id
    EXPECT_EQ(field("Ed_ID")->text(), QString::number(last));
    EXPECT_FALSE(caller->called.mid(before.size()).contains(QStringLiteral("AV_ViewRowMainDoc")));
    QTest::keyClick(field("Ed_ID"), Qt::Key_PageDown);
    EXPECT_EQ(field("Ed_ID")->text(), QString::number(first));
    EXPECT_EQ(form->rows().value(QStringLiteral("Id_MnDoc")).toLongLong(), first);
}

TEST_F(VoucherSearchForm, EditOpensTheRowsOwnerAndADoubleClickPrints)
{
    const qint64 voucher = voucherFrom({6});
    field("Ed_ID")->setText(QString::number(voucher));
    form->runSearch();
    click("Bit_Edit");
    // The entry reads kind, source and voucher, so for a voucher with id 12 it is "6/7/12".
    EXPECT_EQ(edited, QStringList{QStringLiteral("6/7/%1").arg(voucher)});
    form->printCurrent(false);
    // The recorder negates the id of a composite print, so a positive id shows that this one was
    // not composite. The size check after it shows that printing opened no document.
    EXPECT_EQ(printed, QList<int>{int(voucher)});
    EXPECT_EQ(edited.size(), 1);
}

// The grid report, the sheet and the turnover reports follow the search
// and the row under the cursor.
TEST_F(VoucherSearchForm, GridReportSheetAndTurnoversFollowTheSearch)
{
    QStringList calls;
    // Captured by reference, so changing it later changes what the next print reports back.
    bool printerWorks = true;
    services.printGrid = [&](DBGridEh *, const QString &title, bool preview) {
        calls << (preview ? QStringLiteral("preview ") : QStringLiteral("print ")) + title;
        return printerWorks;
    };
    services.exportGrid = [&](QWidget *, DBGridEh *, const QString &sheet, const QString &line1) {
        calls << QStringLiteral("sheet ") + sheet + QLatin1Char('|') + line1;
    };
    services.openForm = [&](int code, int id, const QString &caption, const QString &name, const QString &value) {
        calls << QStringLiteral("form %1 %2 %3 %4=%5").arg(code).arg(id).arg(caption, name, value);
    };
    // The form from SetUp was built before these three services were set, so a new one is made
    // here.
    form = std::make_unique<TForm_Ed_Doc>(services);
    voucherFrom({0});
    field("Ed_Desc")->setText(QStringLiteral("ردیف"));
    form->setSearchCode(5);
    ASSERT_TRUE(form->runSearch());

    form->exportGrid();
    // No means a preview and yes means a print on paper. The first click therefore previews with a
    // working printer, and the second prints with a failing one and leaves the single error
    // message.
    prompts.answer = false;
    click("Bit_PrintGrid");
    printerWorks = false;
    prompts.answer = true;
    click("Bit_PrintGrid");
    QTest::keyClick(form.get(), Qt::Key_F5, Qt::ControlModifier);
    form->findChild<QAction *>(QStringLiteral("N_ReportProjectCentral"))->trigger();
    // The first date is that of the voucher's rows, the second is the working date Tarikh_Main of
    // the details.
    const QString title = QStringLiteral("گزارش سند ها\nتاریخ سند : 1403/04/04\nتاریخ گزارش : 1403/06/15");
    // One list keeps the order across the three services. The cursor stands on the first row of
    // the pair, so the account report opens with the id of cash; its name and value are empty,
    // which leaves the bare "=".
    EXPECT_EQ(calls, (QStringList{QStringLiteral("sheet Doc_RowDescردیف|شرح: ردیف"), QStringLiteral("preview ") + title,
                                  QStringLiteral("print ") + title,
                                  QStringLiteral("form 255 %1 گزارش حساب =").arg(cash),
                                  QStringLiteral("form 4030100 0  Ed_FormNUpMenu=4030100")}));
    EXPECT_EQ(prompts.told, QStringList{QStringLiteral("خطا در فراخوانی چاپگر")});
    EXPECT_EQ(prompts.asked.value(0), QStringLiteral("گزارش چاپ شود یا یک پیش نمایش، نشان داده شود"));
}

} // namespace
