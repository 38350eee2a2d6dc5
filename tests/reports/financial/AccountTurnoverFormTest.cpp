#include "reports/financial/TForm_BasicReportAcc.h"

#include "TurnoverFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/XlsxReadBack.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class AccountTurnoverFormTest : public TurnoverFormFixture
{
protected:
    static QStringList column(MemoryTable &rows, const QString &field)
    {
        QStringList out;
        for (int pos = 0; pos < rows.RecordCount(); ++pos)
            out << rows.valueAt(pos, rows.fieldIndex(field)).toString();
        return out;
    }

    static DataGridModel *model(TForm_ReportAcc &form) { return namedChild<DBGridEh>(form, "DBGrid_Report")->dataModel(); }

    static void ctrlSpace(TForm_ReportAcc &form, int recNo)
    {
        form.reportTable().setRecNo(recNo);
        QTest::keyClick(namedChild<DBGridEh>(form, "DBGrid_Report"), Qt::Key_Space, Qt::ControlModifier);
    }
};

// Opened with an account, the turnover runs at once: the rows in voucher
// order with the running balance (a balance of exactly 0 shows "--"), the
// closing balance and the account's name and whole-period balance.
TEST_P(AccountTurnoverFormTest, OpenedWithAnAccountItRunsAtOnce)
{
    auto form = open<TForm_BasicReportAcc>(ali);
    MemoryTable &rows = form->reportTable();
    ASSERT_TRUE(rows.Active());
    EXPECT_EQ(column(rows, u"RemainFee"_s), (QStringList{u"1000000"_s, u"600000"_s, u"0"_s, u"50000"_s}));
    EXPECT_EQ(column(rows, u"RemainStr"_s), (QStringList{u"بد"_s, u"بد"_s, u"--"_s, u"بد"_s}));
    EXPECT_EQ(rows.RecNo(), 4);
    EXPECT_EQ(form->whatButton(), 18);
    DataGridModel *m = model(*form);
    EXPECT_EQ(m->footerText(u"RemainStr"_s), u"بد"_s);
    EXPECT_EQ(m->footerText(u"RemainFee"_s), u"50,000"_s);
    EXPECT_EQ(m->footerText(u"RialBed"_s), u"1,050,000"_s);
    EXPECT_EQ(m->footerText(u"RowDesc"_s), u"جمع"_s);
    EXPECT_EQ(m->footerText(u"Id_MnDoc"_s), u"4"_s);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_Name")->text(), u"علی"_s);
    EXPECT_TRUE(namedChild<QLabel>(*form, "Label_ViewAccFee")->text().contains(u"50,000"_s));
    EXPECT_FALSE(namedChild<QWidget>(*form, "Panel_Hidden")->isVisibleTo(form.get()));
}

// From the menu, with no account: nothing runs, the dates come from the
// user's day offsets and the last voucher date, and the first account
// chosen runs the report.
TEST_P(AccountTurnoverFormTest, OpenedFromTheMenuItWaitsForAnAccount)
{
    struct Case
    {
        qint16 start, end;
        QString from, to;
    };
    for (const Case &c : {Case{0, 0, u"1403/04/05"_s, u"1403/04/05"_s}, Case{-1, 0, u"1403/01/01"_s, u"1403/04/05"_s},
                          Case{4, 3, u"1403/04/01"_s, u"1403/04/02"_s}}) {
        settings.startDays = c.start;
        settings.endDays = c.end;
        auto form = open<TForm_BasicReportAcc>(0, QString(), QString());
        EXPECT_FALSE(form->reportTable().Active());
        EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit_01")->text(), c.from) << c.start;
        EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit_02")->text(), c.to) << c.end;
        EXPECT_EQ(model(*form)->footerText(u"RemainFee"_s), QString());
    }
    settings = {};
    auto form = open<TForm_BasicReportAcc>(0, QString(), QString());
    namedChild<QCheckBox>(*form, "RzCheck_Date")->setChecked(false);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "MaskEdit_02")->text(), u"1403/12/30"_s);
    namedChild<QLineEdit>(*form, "Ed_IDAcc")->setText(QString::number(reza));   // as the lookup writes it
    ASSERT_TRUE(form->reportTable().Active());
    EXPECT_EQ(form->reportTable().RecordCount(), 1);
}

// Sorting by another column recomputes every balance in the new order;
// the selected rows' footers sum them in 64-bit rials.
TEST_P(AccountTurnoverFormTest, ReSortRecomputesTheBalanceAndSelectionSums)
{
    auto form = open<TForm_BasicReportAcc>(ali);
    DataGridModel *m = model(*form);
    m->toggleSort(u"RialBes"_s, false);   // credits 0, 0, 400,000, 600,000 ... ascending
    MemoryTable &rows = form->reportTable();
    EXPECT_EQ(column(rows, u"RemainFee"_s), (QStringList{u"1000000"_s, u"1050000"_s, u"650000"_s, u"50000"_s}));
    EXPECT_EQ(m->footerText(u"RemainFee"_s), u"50,000"_s);

    m->setTicked(0, true);
    m->setTicked(2, true);
    EXPECT_EQ(m->tickedFooterText(m->columnOf(u"Id_MnDoc"_s)), u"2"_s);
    EXPECT_EQ(m->tickedFooterText(m->columnOf(u"RialBed"_s)), u"1,000,000"_s);
    EXPECT_EQ(m->tickedFooterText(m->columnOf(u"RemainStr"_s)), u"بد"_s);
    EXPECT_EQ(m->tickedFooterText(m->columnOf(u"RemainFee"_s)), u"600,000"_s);
    EXPECT_EQ(m->tickedFooterText(m->columnOf(u"RowDesc"_s)), u"جمع انتخاب ها"_s);
    m->clearTicks();
    EXPECT_EQ(m->tickedFooterText(m->columnOf(u"RemainFee"_s)), QString());
}

// The ranges send 0 when unticked or when the text is no number; the
// voucher-id range narrows the rows.
TEST_P(AccountTurnoverFormTest, RangesSendZeroUnlessTickedAndWhole)
{
    auto form = open<TForm_BasicReportAcc>(ali);
    namedChild<QCheckBox>(*form, "RzCheck_IDDoc")->setChecked(true);
    namedChild<QLineEdit>(*form, "Ed_IDDoc01")->setText(QString::number(v1 + 1));
    namedChild<QLineEdit>(*form, "Ed_IDDoc02")->setText(u"12a"_s);   // refused by the edit or sent as 0
    form->Bit_F5Click();
    EXPECT_EQ(form->reportTable().RecordCount(), 3);
    namedChild<QCheckBox>(*form, "RzCheck_IDDoc")->setChecked(false);
    EXPECT_EQ(namedChild<QLineEdit>(*form, "Ed_IDDoc01")->text(), u"0"_s);
    form->Bit_F5Click();
    EXPECT_EQ(form->reportTable().RecordCount(), 4);
}

// Ctrl+Space stamps a row and stores the stamps after a plain show, not
// after F6; a removed stamp stays removed after the next run and the
// user's other stamps stay.
TEST_P(AccountTurnoverFormTest, SeenStampsAreStoredOnlyAfterAPlainShowAndRemovalsLast)
{
    auto form = open<TForm_BasicReportAcc>(ali);
    ctrlSpace(*form, 1);
    ctrlSpace(*form, 2);
    EXPECT_EQ(stampsOf(kUser), 2);
    form->Bit_F5Click();
    MemoryTable &rows = form->reportTable();
    EXPECT_EQ(column(rows, u"UserViewDate"_s).mid(0, 2), (QStringList{u"1403/06/01"_s, u"1403/06/01"_s}));
    const auto *delegate = qobject_cast<GridRowDelegate *>(namedChild<DBGridEh>(*form, "DBGrid_Report")->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->lookOf(model(*form)->index(0, 1)).background, QColor(0, 0x80, 0));
    EXPECT_FALSE(delegate->lookOf(model(*form)->index(3, 1)).background.isValid());

    ctrlSpace(*form, 1);   // removes the stamp of the first row
    EXPECT_EQ(stampsOf(kUser), 1);
    form->Bit_F5Click();
    EXPECT_EQ(column(rows, u"UserViewDate"_s).mid(0, 2), (QStringList{QString(), u"1403/06/01"_s}));

    form->Bit_F6Click();
    EXPECT_EQ(form->whatButton(), 19);
    ctrlSpace(*form, 4);
    EXPECT_EQ(stampsOf(kUser), 1);
    form->Bit_F5Click();
    ctrlSpace(*form, 4);
    EXPECT_EQ(stampsOf(kUser), 2);
}

// A group pick runs over both accounts with the head account's name in
// the descriptions; no stamp is stored and the account edit does nothing.
TEST_P(AccountTurnoverFormTest, AGroupPickTurnsOverEveryAccountPicked)
{
    auto form = open<TForm_BasicReportAcc>(0);
    namedChild<QLineEdit>(*form, "MaskEdit_01")->setText(u"1403/01/01"_s);
    ids[1] = qint32(ali);
    ids[2] = qint32(reza);
    namedChild<QLineEdit>(*form, "Ed_IDAcc")->setText(u"%1, %2, "_s.arg(ali).arg(reza));
    ASSERT_TRUE(form->reportTable().Active());
    EXPECT_EQ(form->reportTable().RecordCount(), 5);
    EXPECT_TRUE(namedChild<QCheckBox>(*form, "RzCheck_TS4_AccIsUper")->isChecked());
    ctrlSpace(*form, 1);
    EXPECT_EQ(stampsOf(kUser), 0);
    form->editChosenAccount(false);
    form->editChosenAccount(true);
    ASSERT_EQ(accountsEdited.size(), 1);
    EXPECT_EQ(accountsEdited.first(), qMakePair(true, qint64(0)));
}

// F2 edits the row's document and the next show returns to that row; the
// voucher, the account and the centre turnover open from the row.
TEST_P(AccountTurnoverFormTest, DrillsDownFromTheRow)
{
    auto form = open<TForm_BasicReportAcc>(ali);
    form->reportTable().setRecNo(1);
    QTest::keyClick(form.get(), Qt::Key_F2);
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.first(), (QList<qint64>{6, 77, v1, aliRows.first()}));
    form->Bit_F5Click();
    EXPECT_EQ(form->reportTable().RecNo(), 1);

    form->showVoucher();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().second, v1);
    form->editRowAccount();
    EXPECT_EQ(accountsEdited.value(0), qMakePair(false, ali));
    db().exec(u"UPDATE RowDoc SET IdCostCentral = 9 WHERE id = :r"_s, {{u"r"_s, aliRows.first()}});
    form->Bit_F5Click();
    form->reportTable().setRecNo(1);
    form->centreTurnover(false);
    form->centreTurnover(true);   // the row has no project
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.first().ID_Form4Show, 4030100);
    EXPECT_EQ(routed.first().IDObject_4Work, 9);
    EXPECT_EQ(routed.first().pairs.valueFor(u"Ed_FormNUpMenu"_s), u"4030100"_s);
}

// The report right on accounts is needed; without it nothing runs.
TEST_P(AccountTurnoverFormTest, NeedsTheReportRight)
{
    rights.text = u"10111"_s;
    auto form = open<TForm_BasicReportAcc>(ali);
    EXPECT_FALSE(form->reportTable().Active());
}

// Print goes through the account print with the name, range and template;
// a template chosen is every user's template of kinds 0 and 1.
TEST_P(AccountTurnoverFormTest, PrintsThroughTheTemplateTheUserChose)
{
    for (int user : {kUser, 8})
        for (int kind : {0, 1, 2})
            db().exec(u"INSERT INTO SettingWorkDoc (IdUser, ID_Input) VALUES (:u, :k)"_s, {{u"u"_s, user}, {u"k"_s, kind}});
    QFile file(options.filePath(u"Mine.fr3"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TurnoverServices s = services();
    s.chooseTemplate = [this](QWidget *, const QString &) { return options.filePath(u"Mine.fr3"_s); };
    TForm_BasicReportAcc form(s);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    namedChild<QLineEdit>(form, "Ed_IDObject")->setText(QString::number(ali));
    namedChild<QLineEdit>(form, "MaskEdit1")->setText(u"1403/01/01"_s);
    form.show();
    form.chooseTemplate();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SettingWorkDoc WHERE PrintReport01 = 'Mine.fr3'"_s).toInt(), 4);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM SettingWorkDoc WHERE ID_Input = 2 AND PrintReport01 = 'Mine.fr3'"_s).toInt(), 0);
    QTest::keyClick(&form, Qt::Key_F11);
    form.Bit_PrintClick(true);
    ASSERT_EQ(printed.size(), 2);
    EXPECT_FALSE(printed.first().goods);
    EXPECT_EQ(printed.first().rows, 4);
    EXPECT_EQ(printed.first().name, u"علی"_s);
    EXPECT_EQ(printed.first().file, u"Mine.fr3"_s);
    EXPECT_TRUE(printed.first().range.startsWith(u"از تاريخ  :  "_s));
    EXPECT_TRUE(printed.last().design);
}

// The export writes the grid under the account's sheet name with its two
// heading lines, read back with openpyxl.
TEST_P(AccountTurnoverFormTest, ExportReadsBackWithItsHeadings)
{
    auto form = open<TForm_BasicReportAcc>(ali);
    ModalDriver written([](QDialog *box) { box->reject(); });
    const QString path = form->N_ExportEhGrid2ExcelClick();
    ASSERT_FALSE(path.isEmpty());
    const XlsxReadBack book = XlsxReadBack::of(path);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"ReportAcc_0"_s);
    EXPECT_TRUE(book.texts.join(u'|').contains(u"نام حساب: علی -کد: 0"_s));
    EXPECT_TRUE(book.numbers.contains(1000000));
    EXPECT_TRUE(book.numbers.contains(600000));
}

VARDA_ON_BOTH_ENGINES(AccountTurnoverFormTest);

} // namespace
