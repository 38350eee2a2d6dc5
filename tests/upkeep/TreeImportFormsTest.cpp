/*
 * Tests the two imports that create accounts and goods below a parent node from a workbook. A
 * helper template opens either form over a company, writes the sheet, assigns its columns, marks
 * the rows and runs the transfer, returning the form's count of nodes made. The tests then query
 * the company's tables, since the forms write through its real procedures. Failures are brought in
 * at two depths: a caller that throws for one procedure, and a table that refuses writes.
 */
#include "upkeep/CopyCompanies.h"
#include "upkeep/TForm_Excel2CreateAcc.h"
#include "upkeep/TForm_Excel2CreateStuff.h"

#include "database/vocabulary/AccountCodes.h"
#include "database/vocabulary/GoodsTreeCodes.h"
#include "hub/HubEnvironment.h"
#include "platform/data/DbError.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/RefusedWrites.h"
#include "support/SheetWorkbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The company's procedures, one of them made to fail.
class FailingCaller : public ProcedureCaller
{
public:
    // Keeps a reference, so the inner caller must outlive this object.
    FailingCaller(ProcedureCaller &inner, QString failing) : m_inner(inner), m_failing(std::move(failing)) {}
    DataSet call(const QString &name, const ProcParams &params) override
    {
        // Thrown before the inner caller is reached, so the failing procedure leaves no trace in
        // the company.
        if (name == m_failing)
            throw DbError(u"the disk is full"_s);
        return m_inner.call(name, params);
    }

private:
    ProcedureCaller &m_inner;
    QString m_failing;
};

// A form of the two imports over the company, opened under a parent.
template <typename Form>
class TreeImport
{
public:
    TreeImport(CopyCompanies &co, ProcedureCaller &caller, qint64 parent)
        : env(caller, co.registry(), co.pro())
    {
        SheetImportForm::Services s;
        s.env = &env;
        s.prompts = co.prompts();
        s.chooseFile = [this](QWidget *, const QString &) { return chosen; };
        form = std::make_unique<Form>(s);
        // The parent is given as text in the form's field, as a user would see it; 0 means no
        // parent.
        namedChild<QLineEdit>(*form, "Ed_IDUp_In")->setText(QString::number(parent));
        form->show();
    }

    // The sheet read, its columns taken by the fields in order, every row marked.
    int transfer(const QList<QVariantList> &rows, const QStringList &combos)
    {
        // The same name is used each time, so a second transfer through one form overwrites the
        // first workbook.
        chosen = dir.filePath(u"book.xlsx"_s);
        if (!SheetWorkbook::write(chosen, {{u"ورود"_s, rows}}) || !form->SpeedButton_4FileExcelClick() ||
            !form->Bit_ExcelReadClick())
            return -2;
        // Field i takes column i + 1, because index 0 means no column: the name at position 0 is
        // column 1, the code column 2.
        for (int i = 0; i < combos.size(); ++i)
            form->template findChild<QComboBox *>(combos.at(i))->setCurrentIndex(i + 1);
        QTest::keyClick(namedChild<QWidget>(*form, "DBGrid_Main"), Qt::Key_A, Qt::ControlModifier);
        return form->Bit_Inp4ExcelStoreStuffClick();
    }

    HubEnvironment env;
    std::unique_ptr<Form> form;
    QTemporaryDir dir;
    QString chosen;
};

// The order must match kAccountTitles, as transfer pairs fields and columns by position alone.
const QStringList kAccountColumns{u"RzCombo_ExcelCol4Name"_s,       u"RzCombo_ExcelCol4Code"_s,
                                  u"RzCombo_ExcelCol4Shakhes"_s,    u"RzCombo_ExcelCol4MelliCode"_s,
                                  u"RzCombo_ExcelCol4EconomyCode"_s, u"RzCombo_ExcelCol4PostCode"_s,
                                  u"RzCombo_ExcelCol4Mobile01"_s,   u"RzCombo_ExcelCol4Address01"_s};
const QVariantList kAccountTitles{u"نام"_s, u"کد"_s, u"شاخص"_s, u"ملی"_s, u"اقتصادی"_s, u"پستی"_s, u"همراه"_s, u"نشانی"_s};

// Same pairing with kGoodsTitles: the opening price is column 6, the opening stock column 7, the
// two price levels columns 8 and 9.
const QStringList kGoodsColumns{u"RzCombo_ExcelCol4Name"_s,      u"RzCombo_ExcelCol4Code"_s,
                                u"RzCombo_ExcelCol4Shakhes"_s,   u"RzCombo_ExcelCol4BarCode"_s,
                                u"RzCombo_ExcelCol4TaxStuffID"_s, u"RzCombo_ExcelCol4FirstFee"_s,
                                u"RzCombo_ExcelCol4FirstRemain"_s, u"RzCombo_ExcelCol4Fee01"_s,
                                u"RzCombo_ExcelCol4Fee02"_s};
const QVariantList kGoodsTitles{u"نام"_s, u"کد"_s, u"شاخص"_s, u"بارکد"_s, u"مودیان"_s,
                                u"بها"_s, u"موجودی"_s, u"قیمت1"_s, u"قیمت2"_s};

class TreeImportFormsTest : public ::testing::Test
{
protected:
    // Creates the node the accounts go under with the company's own procedure and returns its id.
    qint64 parentAccount()
    {
        return co.call(co.source(), u"AA_CreateEdit_Acc"_s,
                       {{u"@Id_In"_s, 0}, {u"@Shakhes_In"_s, 1}, {u"@CodeAcc_In"_s, 9}, {u"@NameAcc_In"_s, u"مشتریان"_s},
                        {u"@LvAcc_In"_s, 0}, {u"@SubAcc_In"_s, 0},
                        {u"@ID_Up_In"_s, AccountCodes::kGroupRowBase + 1}, {u"@VisableRow_In"_s, 1},
                        {u"@CodeGroup4Acc01"_s, 0}, {u"@Ts4StatusType_In"_s, 11}, {u"@Ts4Nature_In"_s, 11},
                        {u"@Ts4Tafsili_In"_s, 12}, {u"@CostCentral_In"_s, 12}, {u"@ProjectCentral_In"_s, 12},
                        {u"@IDYears_In"_s, AccountCodes::kAllPeriods}, {u"@Work_ID"_s, AccountCodes::kCreate}})
            .Expr1();
    }

    // The goods counterpart: a group at the top of the tree, its id returned.
    qint64 goodsGroup()
    {
        return co.call(co.source(), u"AA_CreateEdit_Stuff"_s,
                       {{u"@Id_In"_s, 0}, {u"@Shakhes_In"_s, 1}, {u"@Code_In"_s, 100}, {u"@LvStuff_In"_s, 0},
                        {u"@Name_In"_s, u"نوشیدنی"_s}, {u"@SubStuff_In"_s, 0}, {u"@IDUp_In"_s, 0},
                        {u"@IDStuffService_In"_s, 1}, {u"@CodeAnbar4Stuff01"_s, 1}, {u"@VisableRow_In"_s, 1},
                        {u"@Desc01_In"_s, QString()}, {u"@Desc02_In"_s, QString()}, {u"@Desc03_In"_s, QString()},
                        {u"@ID4FinalWorkedFee_In"_s, GoodsTreeCodes::kOneStoreCostMethod},
                        {u"@Work_ID"_s, GoodsTreeCodes::kCreateNode}})
            .Expr1();
    }

    // Turns each result row into one text with | between the cells. A null becomes an empty cell,
    // so "1003|0|,8888,|1|||" ends in three empty details. The order of the rows is that of the
    // query, hence ORDER BY wherever several are expected.
    QStringList rowsOf(const QString &sql, const QVariantMap &params = {})
    {
        QStringList out;
        for (const QVariantList &r : co.source().query(sql, params).allRows()) {
            QStringList cells;
            for (const QVariant &v : r)
                cells << v.toString();
            out << cells.join(u'|');
        }
        return out;
    }

    CopyCompanies co{u"sqlite"_s};
};

} // namespace

// Accounts under the parent with their details and, where the row has a
// usable mobile or address, a contact; the skip rules and the mobile
// normalisation as a table of rows.
TEST_F(TreeImportFormsTest, AccountsWithDetailsAndContacts)
{
    const qint64 parent = parentAccount();
    ASSERT_GT(parent, 0);
    TreeImport<TForm_Excel2CreateAcc> in(co, co.sourceConnection(), parent);
    // Four of the six rows become accounts. The name of two letters is skipped, and the second use
    // of code 1001 is refused. The mobile with spaces and the number beginning with 98 do not stop
    // their accounts; they just give no contact.
    const int made = in.transfer({kAccountTitles,
                                  {u"علی رضایی"_s, 1001, 11, u"0012345678"_s, u"411"_s, u"1234567890"_s,
                                   u"09121234567"_s, u"تهران"_s},
                                  {u"اب"_s, 1002, 0, QVariant(), QVariant(), QVariant(), u"09121234567"_s, QVariant()},
                                  {u"مینا نوری"_s, 1003, 0, QVariant(), QVariant(), QVariant(), u"0912 123 4567"_s, QVariant()},
                                  {u"سارا کاظمی"_s, 1004, 0, QVariant(), QVariant(), QVariant(), 989121234567.0, QVariant()},
                                  {u"رضا تکراری"_s, 1001, 0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
                                  {u"پویا"_s, 1005, 0, QVariant(), QVariant(), QVariant(), 9121112233.0, QVariant()}},
                                 kAccountColumns);
    EXPECT_EQ(made, 4);
    // The closing message is the last one and repeats the returned count.
    EXPECT_EQ(co.messages.last(), u"تعداد  4  حساب به درستی اضافه شد"_s);
    // The duplicate must not have altered the first account: 1001 still has its own name and
    // details.
    EXPECT_EQ(rowsOf(u"SELECT a.nameacc, a.CodeAcc, a.shakhes, a.IDYears, d.AccStatusType, d.MelliCode, d.EconomyID, "
                       "d.PostCode FROM MainAcc a JOIN DetailAcc d ON d.Id_Acc = a.id WHERE a.ID_Up = :p ORDER BY a.CodeAcc"_s,
                     {{u"p"_s, parent}}),
              (QStringList{u"علی رضایی|1001|11|,8888,|1|0012345678|411|1234567890"_s,
                           u"مینا نوری|1003|0|,8888,|1|||"_s, u"سارا کاظمی|1004|0|,8888,|1|||"_s,
                           u"پویا|1005|0|,8888,|1|||"_s}));
    // The leading zero is dropped, 09121234567 becoming 9121234567, and a number cell without it
    // is kept as it is. Accounts 1003 and 1004 have no address either, so they are absent here.
    EXPECT_EQ(rowsOf(u"SELECT LName, WorkName, Mobile01, Address01, MelliCode FROM PhoneBook ORDER BY Id"_s),
              (QStringList{u"علی رضایی|علی رضایی|9121234567|تهران|0012345678"_s, u"پویا|پویا|9121112233||"_s}));
}

// "این دوره مالی" makes the accounts for the current period only; an
// unticked person type stores none.
TEST_F(TreeImportFormsTest, AccountsOfThisPeriodWithoutPersonType)
{
    const qint64 parent = parentAccount();
    TreeImport<TForm_Excel2CreateAcc> in(co, co.sourceConnection(), parent);
    // Chosen before the transfer; without it IDYears is ,8888, as in the test above.
    in.form->findChild<QRadioButton *>(u"RzRadioButton_ThisYear"_s)->setChecked(true);
    // The steps are taken one by one here, because the person type has to be looked at between
    // reading and transferring. The data row has just a name and a code.
    ASSERT_TRUE(SheetWorkbook::write(in.dir.filePath(u"b.xlsx"_s), {{u"ورود"_s, {kAccountTitles, {u"نسرین"_s, 1101}}}}));
    in.chosen = in.dir.filePath(u"b.xlsx"_s);
    ASSERT_TRUE(in.form->SpeedButton_4FileExcelClick());
    ASSERT_TRUE(in.form->Bit_ExcelReadClick());
    // Index 0 is the starting type and is stored as 1, as the test above shows; unticking moves
    // the box to -1, which is stored as 0.
    EXPECT_EQ(namedChild<QComboBox>(*in.form, "RzCombo_StatusType")->currentIndex(), 0);
    namedChild<QCheckBox>(*in.form, "RzCheckBox_StatusType")->setChecked(false);
    EXPECT_EQ(namedChild<QComboBox>(*in.form, "RzCombo_StatusType")->currentIndex(), -1);
    in.form->findChild<QComboBox *>(u"RzCombo_ExcelCol4Name"_s)->setCurrentIndex(1);
    in.form->findChild<QComboBox *>(u"RzCombo_ExcelCol4Code"_s)->setCurrentIndex(2);
    QTest::keyClick(namedChild<QWidget>(*in.form, "DBGrid_Main"), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(in.form->Bit_Inp4ExcelStoreStuffClick(), 1);
    // The period's number stands between commas, and the account still has a details row, with
    // type 0.
    EXPECT_EQ(rowsOf(u"SELECT a.IDYears, d.AccStatusType FROM MainAcc a JOIN DetailAcc d ON d.Id_Acc = a.id "
                       "WHERE a.ID_Up = :p"_s,
                     {{u"p"_s, parent}}),
              QStringList{u",%1,|0"_s.arg(co.sourcePeriod())});
}

// Without a parent nothing is made; a failed details write leaves the
// account made and counted, the failure reported.
TEST_F(TreeImportFormsTest, NoParentMakesNothingAFailedDetailsWriteStillCounts)
{
    const qint64 parent = parentAccount();
    // Two cells a row are enough: the remaining columns are chosen but empty.
    const QList<QVariantList> rows{kAccountTitles, {u"بهرام"_s, 1201}, {u"کاوه"_s, 1202}};
    {
        // The form without a parent runs first, in a scope of its own. It uses no codes, so the
        // same rows serve again below.
        TreeImport<TForm_Excel2CreateAcc> in(co, co.sourceConnection(), 0);
        EXPECT_EQ(in.transfer(rows, kAccountColumns), 0);
    }
    // Only the details procedure fails; creating the account goes through to the company.
    FailingCaller failing(co.sourceConnection(), u"AA_CreateEdit_DetailAcc"_s);
    TreeImport<TForm_Excel2CreateAcc> in(co, failing, parent);
    co.errors.clear();
    EXPECT_EQ(in.transfer(rows, kAccountColumns), 2);
    // One report for each account, and both accounts are counted all the same.
    EXPECT_EQ(co.errors.size(), 2);
    EXPECT_EQ(rowsOf(u"SELECT nameacc FROM MainAcc WHERE ID_Up = :p ORDER BY CodeAcc"_s, {{u"p"_s, parent}}),
              (QStringList{u"بهرام"_s, u"کاوه"_s}));
}

// Goods under the group with their details and opening values; price
// levels only where one is given; a code the tree holds is refused and
// not counted.
TEST_F(TreeImportFormsTest, GoodsWithDetailsOpeningValuesAndPrices)
{
    const qint64 group = goodsGroup();
    ASSERT_GT(group, 0);
    TreeImport<TForm_Excel2CreateStuff> in(co, co.sourceConnection(), group);
    // Two of the four rows become goods. The name of two letters is skipped, and code 501 is
    // refused the second time although its name is new, so its price of 9000 must not appear
    // anywhere.
    const int made = in.transfer({kGoodsTitles,
                                  {u"چای سبز"_s, 501, 5, u"626001"_s, u"T-1"_s, 1000, 2.5, 0, QVariant()},
                                  {u"قهوه"_s, 502, 6, QVariant(), QVariant(), 0, 0, 7000, 0},
                                  {u"نا"_s, 503, 7, QVariant(), QVariant(), 0, 0, 0, 0},
                                  {u"قهوه تلخ"_s, 501, 8, QVariant(), QVariant(), 0, 0, 0, 9000}},
                                 kGoodsColumns);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(co.messages.last(), u"تعداد  2  کالا به درستی اضافه شد"_s);
    // The item without barcode and tax id still gets a details row, with empty cells.
    EXPECT_EQ(rowsOf(u"SELECT m.name, m.code, m.shakhes, m.Lv_Stuff, d.Barcode, d.TaxStuffID FROM MainStuff m "
                       "JOIN DetailStuff d ON d.Id_Stuff = m.id WHERE m.ID_Up = :g ORDER BY m.code"_s,
                     {{u"g"_s, group}}),
              (QStringList{u"چای سبز|501|5|2|626001|T-1"_s, u"قهوه|502|6|2||"_s}));
    // Stock is selected before price, the reverse of the sheet's columns, so 1000 and 2.5 read as
    // 2.5|1000.
    EXPECT_EQ(rowsOf(u"SELECT v.FirstStoreUnit01, v.FirstFeeUnit01 FROM DetailStuff4Variable v JOIN MainStuff m "
                       "ON m.id = v.Id_Stuff WHERE m.code = 501 AND v.YearsID = :y"_s,
                     {{u"y"_s, co.sourcePeriod()}}),
              QStringList{u"2.5|1000"_s});
    // Item 502 has 7000 for the first level and 0 for the second, so only level 1 carries a price.
    // Zero prices are filtered out here and looked for separately below.
    EXPECT_EQ(rowsOf(u"SELECT m.code, f.LvFee, f.Fee FROM Fee4Stuff f JOIN MainStuff m ON m.id = f.Id_Stuff "
                       "WHERE f.Fee <> 0 ORDER BY m.code, f.LvFee"_s),
              QStringList{u"502|1|7000"_s});
    // Counts rows of any price: with both levels 0 or empty, item 501 gets no price row at all,
    // not even one of zero.
    EXPECT_EQ(rowsOf(u"SELECT COUNT(*) FROM Fee4Stuff f JOIN MainStuff m ON m.id = f.Id_Stuff WHERE m.code = 501"_s),
              QStringList{u"0"_s});
}

// The rows of a transfer land a batch at a time in one transaction of the
// company: each item's opening stock is its stock now once the batch is
// worked out, and a details write refused inside the batch is undone alone,
// reported, while its item and the batch's other writes stay and count.
TEST_F(TreeImportFormsTest, AFailedWriteInsideABatchUndoesOnlyItselfAndTheStockIsWorkedOut)
{
    const qint64 group = goodsGroup();
    ASSERT_GT(group, 0);
    TreeImport<TForm_Excel2CreateStuff> in(co, co.sourceConnection(), group);
    // Opening stocks of 2.5 and 4 are the only movement of these goods, so the stock now must be
    // the same figures once the batch is finished.
    EXPECT_EQ(in.transfer({kGoodsTitles,
                           {u"چای سبز"_s, 501, 5, u"626001"_s, QVariant(), 1000, 2.5, 0, 0},
                           {u"قهوه"_s, 502, 6, QVariant(), QVariant(), 300, 4, 7000, 0}},
                          kGoodsColumns),
              2);
    EXPECT_EQ(rowsOf(u"SELECT m.code, v.NowStoreUnit01 FROM DetailStuff4Variable v JOIN MainStuff m "
                       "ON m.id = v.Id_Stuff WHERE v.YearsID = :y ORDER BY m.code"_s,
                     {{u"y"_s, co.sourcePeriod()}}),
              (QStringList{u"501|2.5"_s, u"502|4"_s}));
    // Set after the first transfer, whose goods need their details, and in force for the second.
    refuseWritesTo(co.source(), u"DetailStuff"_s);
    co.errors.clear();
    // Runs through the same form and group, with new codes so that nothing is refused as a
    // duplicate.
    EXPECT_EQ(in.transfer({kGoodsTitles,
                           {u"نبات"_s, 601, 7, u"626009"_s, QVariant(), 0, 0, 5000, 0},
                           {u"قند"_s, 602, 8, QVariant(), QVariant(), 0, 0, 0, 0}},
                          kGoodsColumns),
              2);
    // One report per item, since both details writes are refused.
    EXPECT_EQ(co.errors.size(), 2) << co.errors.join(u'\n').toStdString();
    // Had the refusal undone the whole batch, 601 and 602 would be missing.
    EXPECT_EQ(rowsOf(u"SELECT code FROM MainStuff WHERE ID_Up = :g ORDER BY code"_s, {{u"g"_s, group}}),
              (QStringList{u"501"_s, u"502"_s, u"601"_s, u"602"_s}));
    // The price of 601 is in the same batch as its refused details and must still be there. The
    // limit of 600 leaves out the 7000 that item 502 got from the first transfer.
    EXPECT_EQ(rowsOf(u"SELECT m.code, f.Fee FROM Fee4Stuff f JOIN MainStuff m ON m.id = f.Id_Stuff "
                       "WHERE f.Fee <> 0 AND m.code > 600"_s),
              QStringList{u"601|5000"_s});
}

// Opened without a parent the goods import makes nothing.
TEST_F(TreeImportFormsTest, GoodsWithoutParentMakeNothing)
{
    TreeImport<TForm_Excel2CreateStuff> in(co, co.sourceConnection(), 0);
    EXPECT_EQ(in.transfer({kGoodsTitles, {u"چای سبز"_s, 501}}, kGoodsColumns), 0);
    // The count is reported even when it is 0.
    EXPECT_EQ(co.messages.last(), u"تعداد  0  کالا به درستی اضافه شد"_s);
}
