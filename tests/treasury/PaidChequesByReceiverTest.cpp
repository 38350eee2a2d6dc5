/*
 * Checks the report of paid cheques grouped by receiver and commercial type, from the filters on
 * the form to the grid, the print and the exported workbook. SetUp stores five cheques worth 1,170
 * and builds the form with its print step replaced by a recorder. Tests show the form and set the
 * date ranges with open(), load with F5 or a filter that reloads by itself, and read the result
 * through lines(). Nothing is loaded by open() alone.
 */
#include "treasury/ChequeFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/XlsxReadBack.h"
#include "treasury/cheques/TForm_ReportGroupOutCheck01.h"

#include <QAction>
#include <QGroupBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Paid cheques by receiver over the fixture's company: three cheques to Ali
// from the bank (two commercial, one of them passed, and a non-commercial
// one), and two commercial cheques to Reza, one from another account.
class PaidChequesByReceiverTest : public ChequeFormFixture
{
protected:
    void SetUp() override
    {
        ChequeFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &details = env().details();
        details.Date4_EndThisYears = u"1403/12/30"_s;
        details.NameComany = u"شرکت آزمون"_s;
        // Each cheque is stored first and then given its paid date, due date and status. X2 is the
        // only passed one (4) and Y2 the only one drawn on another account, so the status and bank
        // filters each have a row to tell apart.
        cheque(pay(bank, payerA, u"X1"_s, 100), u"1403/01/10"_s, u"1403/02/01"_s, 1);
        cheque(pay(bank, payerA, u"X2"_s, 300), u"1403/01/20"_s, u"1403/03/01"_s, 4);
        cheque(pay(bank, payerA, u"X3"_s, 50, 2), u"1403/02/05"_s, u"1403/02/15"_s, 1);
        cheque(pay(bank, payerB, u"Y1"_s, 700), u"1403/01/15"_s, u"1403/04/01"_s, 1);
        cheque(pay(third, payerB, u"Y2"_s, 20), u"1403/01/16"_s, u"1403/05/01"_s, 1);
        report = std::make_unique<TForm_ReportGroupOutCheck01>(*hub, *records, nullptr);
        report->setPrompts(ctx->prompts);
        report->setPrint([this](const MemoryTable &lines, const QString &title, const QString &range, bool design) {
            prints << QStringList{QString::number(lines.RecordCount()), title, range, design ? u"design"_s : QString()}
                          .join(u'|');
        });
    }

    void TearDown() override
    {
        report.reset();
        ChequeFormFixture::TearDown();
    }

    // The due date and status sit on the cheque's line, the paid date on its document header,
    // which is found through the line.
    void cheque(qint64 id, const QString &paid, const QString &due, int status)
    {
        db().exec(u"UPDATE RowChekLv01 SET WorkDate = :w, Id_Status = :s WHERE ID = :id"_s,
                  {{u"w"_s, due}, {u"s"_s, status}, {u"id"_s, id}});
        db().exec(u"UPDATE MainChek SET DocDate = :d WHERE id = (SELECT Id_Main FROM RowChekLv01 WHERE ID = :id)"_s,
                  {{u"d"_s, paid}, {u"id"_s, id}});
    }

    template <typename T>
    T *control(const char *name)
    {
        return report->findChild<T *>(QString::fromLatin1(name));
    }

    // Both ranges span the whole year, so all five cheques fall inside whichever date basis is
    // chosen and only the other filters narrow the result.
    void open()
    {
        report->show();
        for (const char *name : {"MaskDate_Out01", "MaskDate_Work01"})
            control<QLineEdit>(name)->setText(u"1403/01/01"_s);
        for (const char *name : {"MaskDate_Out02", "MaskDate_Work02"})
            control<QLineEdit>(name)->setText(u"1403/12/30"_s);
    }

    void press(int key) { QTest::keyClick(report.get(), Qt::Key(key)); }

    // "receiver|type|count|sum|smallest|largest|earliest|latest" per line.
    QStringList lines()
    {
        MemoryTable &rows = report->lines();
        QStringList out;
        if (!rows.Active())
            return out;
        // Walking the table leaves its cursor past the last line, so a test that needs a current
        // line has to move back first.
        for (rows.First(); !rows.Eof(); rows.Next()) {
            QStringList line;
            for (const char *field : {"NameWork", "CommericalType_Str", "RecCount", "SumFee", "MinFee", "MaxFee",
                                      "MinWorkDate", "MaxWorkDate"})
                line << rows.value(QString::fromLatin1(field)).toString();
            out << line.join(u'|');
        }
        return out;
    }

    DBGridEh *grid() { return control<DBGridEh>("DBGrid_View"); }

    std::unique_ptr<TForm_ReportGroupOutCheck01> report;
    QStringList prints;
};

// Counts, totals and bounds per receiver and type against hand-counted
// cheques, under each filter; the date basis shows at once.
TEST_P(PaidChequesByReceiverTest, LinesSumEachReceiverAndTypeUnderTheFilters)
{
    report->show();
    EXPECT_TRUE(control<QRadioButton>("Radio_DateOut")->isChecked());
    EXPECT_TRUE(lines().isEmpty());
    // Without detail accounts the receiver's detail-account filter is hidden.
    EXPECT_TRUE(control<QGroupBox>("RzGroup_Tafsili")->isHidden());
    open();
    press(Qt::Key_F5);
    // Traced for the first line: Reza's 700 and 20 give 720, with due dates from 1403/04/01 to
    // 1403/05/01. Ali gets two lines because his 50 is of the other type.
    EXPECT_EQ(lines(), (QStringList{u"رضا|تجاری|2|720|20|700|1403/04/01|1403/05/01"_s,
                                    u"علی|تجاری|2|400|100|300|1403/02/01|1403/03/01"_s,
                                    u"علی|غیرتجاری|1|50|50|50|1403/02/15|1403/02/15"_s}));
    // The footer counts cheques, not lines: 2 + 2 + 1 = 5, and 720 + 400 + 50 = 1,170.
    EXPECT_EQ(grid()->footerText(u"RecCount"_s), u"5"_s);
    EXPECT_EQ(grid()->footerText(u"SumFee"_s), u"1,170"_s);

    // No F5 follows: the click itself reloads, leaving only X2.
    control<QRadioButton>("Radio_ViewCash")->click();
    EXPECT_EQ(lines(), QStringList{u"علی|تجاری|1|300|300|300|1403/03/01|1403/03/01"_s});
    control<QRadioButton>("Radio_ViewAvailable")->click();
    EXPECT_EQ(lines().size(), 3);

    control<QRadioButton>("Radio_ViewAll")->click();
    // Both ends of the range count: X1 is due on the first day and X2 on the last. The dates go in
    // before the click because that click reloads with them.
    control<QLineEdit>("MaskDate_Work01")->setText(u"1403/02/01"_s);
    control<QLineEdit>("MaskDate_Work02")->setText(u"1403/03/01"_s);
    control<QRadioButton>("Radio_WorkDate")->click();
    EXPECT_EQ(lines(), (QStringList{u"علی|تجاری|2|400|100|300|1403/02/01|1403/03/01"_s,
                                    u"علی|غیرتجاری|1|50|50|50|1403/02/15|1403/02/15"_s}));
    control<QRadioButton>("RzRadio_NonCommerical")->click();
    press(Qt::Key_F5);
    EXPECT_EQ(lines(), QStringList{u"علی|غیرتجاری|1|50|50|50|1403/02/15|1403/02/15"_s});
}

// A chosen bank or receiver reloads at once; chosen but empty, each gives
// its message and no lines.
TEST_P(PaidChequesByReceiverTest, BankAndReceiverFilters)
{
    open();
    control<QRadioButton>("Radio_BankSel")->click();
    press(Qt::Key_F5);
    // Chosen without a bank, the filter complains once for the click and the F5 together.
    EXPECT_EQ(messages, QStringList{u"خطا|بانک را مشخص نمایید"_s});
    EXPECT_TRUE(lines().isEmpty());
    // Y2 is drawn on another account and drops out, taking Reza from 720 to 700.
    report->useBank(bank, u"بانک ملت"_s);
    EXPECT_EQ(lines(), (QStringList{u"رضا|تجاری|1|700|700|700|1403/04/01|1403/04/01"_s,
                                    u"علی|تجاری|2|400|100|300|1403/02/01|1403/03/01"_s,
                                    u"علی|غیرتجاری|1|50|50|50|1403/02/15|1403/02/15"_s}));
    control<QRadioButton>("Radio_BankAll")->click();
    EXPECT_EQ(lines().size(), 3);
    EXPECT_EQ(lines().first(), u"رضا|تجاری|2|720|20|700|1403/04/01|1403/05/01"_s);

    control<QRadioButton>("Radio_AccSel")->click();
    press(Qt::Key_F5);
    EXPECT_EQ(messages.last(), u"خطا|حساب را مشخص نمایید"_s);
    EXPECT_TRUE(lines().isEmpty());
    report->useReceiver(payerB, u"رضا"_s);
    EXPECT_EQ(lines(), QStringList{u"رضا|تجاری|2|720|20|700|1403/04/01|1403/05/01"_s});
    EXPECT_EQ(messages.size(), 2);
}

// With detail accounts the bank is the cheque's bank detail account and the
// receiver's detail account filters too, at the next F5.
TEST_P(PaidChequesByReceiverTest, DetailAccountsFilterTheBankAndTheReceiver)
{
    const auto detail = [this](const QString &name) {
        return db().insert(u"INSERT INTO MainTafsili (nameacc) VALUES (:n)"_s, {{u"n"_s, name}}, u"ID"_s);
    };
    const qint64 branch = detail(u"شعبه مرکزی"_s);
    const qint64 person = detail(u"آقای احمدی"_s);
    // The bank's detail account goes on the document headers, the receiver's on the cheque line.
    // Y2's header is on another account, so it gets no branch.
    db().exec(u"UPDATE MainChek SET IDTafsili = :t WHERE Id_Acc = :b AND ID_Input = 2"_s,
              {{u"t"_s, branch}, {u"b"_s, bank}});
    db().exec(u"UPDATE RowChekLv01 SET IDTafsili = :t WHERE ChekNumber = 'X1'"_s, {{u"t"_s, person}});
    env().details().Employer2_Ts4UseTafsili = 11;
    open();
    EXPECT_FALSE(control<QGroupBox>("RzGroup_Tafsili")->isHidden());
    // In this mode the id is that of the detail account, not of the bank account.
    report->useBank(branch, u"شعبه مرکزی"_s);
    EXPECT_EQ(lines(), (QStringList{u"رضا|تجاری|1|700|700|700|1403/04/01|1403/04/01"_s,
                                    u"علی|تجاری|2|400|100|300|1403/02/01|1403/03/01"_s,
                                    u"علی|غیرتجاری|1|50|50|50|1403/02/15|1403/02/15"_s}));
    report->useReceiverDetail(person, u"آقای احمدی"_s);
    // The three lines stay until F5 applies the new filter; then only X1, the cheque marked with
    // this person, is left.
    EXPECT_EQ(lines().size(), 3);
    press(Qt::Key_F5);
    EXPECT_EQ(lines(), QStringList{u"علی|تجاری|1|100|100|100|1403/02/01|1403/02/01"_s});
}

// The account commands act on the line's receiver only from its columns;
// the averaging item is off; ticked lines are totalled.
TEST_P(PaidChequesByReceiverTest, ReceiverColumnsTicksAndMenu)
{
    open();
    press(Qt::Key_F5);
    // The first line is Reza's, which is why payerB is expected below.
    report->lines().First();
    for (const char *field : {"ShakhesWork", "NameWork", "CodeWork"}) {
        grid()->setCurrentField(QString::fromLatin1(field));
        EXPECT_EQ(qint64(report->lineAccount()), payerB) << field;
    }
    grid()->setCurrentField(u"SumFee"_s);
    EXPECT_EQ(report->lineAccount(), 0u);
    auto *averaging = report->findChild<QAction *>(u"N_RaisSelected"_s);
    ASSERT_NE(averaging, nullptr);
    EXPECT_FALSE(averaging->isEnabled());

    DataGridModel *model = grid()->dataModel();
    model->setTicked(0, true);
    model->setTicked(2, true);
    EXPECT_EQ(model->tickedFooterText(grid()->columnOf(u"SumFee"_s)), u"770"_s);
}

// The passed-cheques view is chosen on the form, and its wording must then reach the print title,
// the sheet name and the heading in the workbook.
TEST_P(PaidChequesByReceiverTest, PrintsAndExportsWithTheStatusTexts)
{
    open();
    press(Qt::Key_F11);
    EXPECT_TRUE(prints.isEmpty());
    control<QRadioButton>("Radio_ViewCash")->click();
    press(Qt::Key_F11);
    EXPECT_EQ(prints, QStringList{u"1|گزارش چک های پرداختی پاس شده|تاریخ پرداخت از  :  1403/01/01  تا  1403/12/30|"_s});

    QTemporaryDir folder;
    const QString target = folder.filePath(u"paid.xlsx"_s);
    // The file chooser and the closing notice are replaced, so the export runs without a dialogue
    // and writes to the temporary folder.
    report->setExportChooser([&target](const QString &, const QString &, const QString &) { return target; });
    report->setExportNotice([](const QString &) {});
    ASSERT_EQ(report->N_ExportEhGrid2ExcelClick(), target);
    const XlsxReadBack read = XlsxReadBack::of(target);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    // Workbook sheet names are limited to 31 characters; this one has 29 and comes through uncut.
    EXPECT_EQ(read.sheets.value(0), u"ReportGroupCheck_Out_ViewCash"_s.left(31));
    const QJsonArray &values = read.values;
    EXPECT_TRUE(values.contains(QJsonValue(u"نمايش همه چک هاي پرداختي با وضعيت -پاس شده"_s)));
    EXPECT_TRUE(values.contains(QJsonValue(u"تاریخ پرداخت: 1403/01/01 تا 1403/12/30"_s)));
    EXPECT_TRUE(values.contains(QJsonValue(u"علی"_s)));
    // Matches a number, so an amount exported as text would fail.
    EXPECT_TRUE(values.contains(QJsonValue(300)));
}

// TEST_P bodies run only once instantiated, which this does for SQLite and PostgreSQL.
VARDA_ON_BOTH_ENGINES(PaidChequesByReceiverTest);

} // namespace
