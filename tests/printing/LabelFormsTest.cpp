/*
 * Drives the barcode label form and the print texts form through their boxes, keys and buttons,
 * and checks what they list, print and store. The label form works through the service struct
 * built by labels(), whose callbacks read goods rows, hand out queued picks and append each print
 * request to the fixture's `printed` list. The print texts form takes just the environment and is
 * checked through its boxes and the PrintDesc table. SetUp has to create `goods` before a label
 * form is opened, because the template callbacks dereference it.
 */
#include "printing/PrintListFixture.h"

#include "hub/records/GoodsRecords.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "printing/TForm_PrintSetting.h"
#include "printing/TForm_Print_AvBarCodeStuff.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

class LabelFormsTest : public PrintListFixture
{
protected:
    void SetUp() override
    {
        PrintListFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns to this point instead of ending the
        // test, so without the check the inserts would run against a database that may not be
        // there.
        if (IsSkipped() || HasFatalFailure())
            return;
        goods = std::make_unique<GoodsRecords>(env(), flag);
        water = db().insert(u"INSERT INTO MainStuff (shakhes, name) VALUES (12, 'آب')"_s, {}, u"id"_s);
        bread = db().insert(u"INSERT INTO MainStuff (shakhes, name) VALUES (7, 'نان')"_s, {}, u"id"_s);
    }

    LabelPrintServices labels()
    {
        LabelPrintServices s;
        s.env = &env();
        s.prompts = &prompts;
        // Sends the id as a list of one entry to the procedure that takes lists of label goods. An
        // id without a goods gives an empty set, which becomes nullopt.
        s.goodsOf = [this](qint64 id) -> std::optional<LabelPrintServices::Goods> {
            const DataSet row = env().connection().call(u"AV_BarCodeDetailsStuff"_s,
                                                        {{u"@IdStuff_In"_s, QString::number(id)}});
            if (row.IsEmpty())
                return std::nullopt;
            return LabelPrintServices::Goods{id, row.value(u"shakhes"_s).toLongLong(), row.value(u"Name"_s).toString(),
                                             QString()};
        };
        // Takes the front of `picks` on each call, so a test queues one id per pickGoods(); an
        // empty queue means nothing was chosen.
        s.pickGoods = [this](QWidget *, const QString &) { return picks.isEmpty() ? std::nullopt : s_goods(picks.takeFirst()); };
        s.barcodeTemplate = [this] {
            goods->PRO_Setting4_Stuff();
            return goods->Setting4_Stuff.PrintFileNameBarCode;
        };
        s.saveBarcodeTemplate = [this](const QString &file) {
            goods->PRO_CreateEdit_Setting4_Stuff(0, file, 0, kUser);
        };
        s.printBarcodes = [this](const QString &ids, MemoryTable &rows, bool design) {
            printed << ids + u" "_s + QString::number(rows.RecordCount()) + (design ? u" design"_s : QString());
        };
        return s;
    }

    // Carries the id alone, with shakhes 0 and empty texts, so tests that pick can rely on nothing
    // but the id.
    std::optional<LabelPrintServices::Goods> s_goods(qint64 id)
    {
        return LabelPrintServices::Goods{id, 0, QString(), QString()};
    }

    // As a goods form hands a goods over.
    static void handOver(TForm_Print_AvBarCodeStuff &form, qint64 id)
    {
        form.findChild<QLineEdit *>(u"Ed_IdStuff"_s)->setText(QString::number(id));
        form.findChild<QPushButton *>(u"BitBtn4Work2OtherForm"_s)->click();
    }

    // Declared ahead of `goods`, which is given it, so it is destroyed after that object.
    bool flag = false;
    std::unique_ptr<GoodsRecords> goods;
    qint64 water = 0;
    qint64 bread = 0;
    QList<qint64> picks;
};

// The same goods picked twice is one line of two labels; three of
// water and one of bread send "w,w,w,b," and print four labels. The template
// saved keeps the stored fee and average-fee types.
TEST_P(LabelFormsTest, BarcodeListAndTemplateSave)
{
    // The template name sits in the row of kUser (3) and the fee types in the row of user 0, so
    // the test can tell which row the box is filled from and which one must keep its types.
    db().exec(u"INSERT INTO Setting4_Stuff (ID_User, ID_TypeFee, ID_AvgFee, PrintFileNameBarCode) "
              "VALUES (0, 4, 2, ''), (3, 0, 0, 'Old.fr3')"_s);
    TForm_Print_AvBarCodeStuff form(labels());
    form.show();
    EXPECT_EQ(form.findChild<QLineEdit *>(u"Ed_PrintFileName"_s)->text(), u"Old.fr3"_s);
    // A new form already holds one empty line. The first pick fills it, which is why the count is
    // still 1 after both picks.
    ASSERT_EQ(form.rows().RecordCount(), 1);
    picks = {water, water};
    form.pickGoods();
    form.pickGoods();
    EXPECT_EQ(form.rows().RecordCount(), 1);
    EXPECT_EQ(form.rows().value(u"Col2RowRepeat"_s).toInt(), 2);
    form.rows().setValue(u"Col2RowRepeat"_s, 3);
    form.rows().Post();
    // A goods form's hand-over adds a line after a line that holds a goods.
    handOver(form, bread);
    EXPECT_EQ(form.rows().RecordCount(), 2);
    const QString ids = form.print(false);
    EXPECT_EQ(ids, u"%1,%1,%1,%2,"_s.arg(water).arg(bread));
    EXPECT_EQ(printed, QStringList{ids + u" 4"_s});
    EXPECT_EQ(form.printRows().RecordCount(), 4);
    EXPECT_EQ(db().scalar(u"SELECT ID_TypeFee FROM Setting4_Stuff WHERE ID_User = 0"_s).toInt(), 4);
    EXPECT_EQ(db().scalar(u"SELECT ID_AvgFee FROM Setting4_Stuff WHERE ID_User = 0"_s).toInt(), 2);
}

// Deleting the only line leaves one empty line; an empty template box
// prints nothing.
TEST_P(LabelFormsTest, EmptyLineAndEmptyTemplate)
{
    TForm_Print_AvBarCodeStuff form(labels());
    form.show();
    handOver(form, water);
    QTest::keyClick(&form, Qt::Key_F8);
    ASSERT_EQ(form.rows().RecordCount(), 1);
    EXPECT_EQ(form.rows().value(u"Id_Stuff"_s).toLongLong(), 0);
    // The line has no goods and no template was stored, so print() returns an empty string without
    // reaching printBarcodes, which would have left an entry in `printed`.
    EXPECT_EQ(form.print(false), QString());
    EXPECT_TRUE(printed.isEmpty());
}

// Blank boxes (after trimming) write nothing; the stored texts stay.
TEST_P(LabelFormsTest, PrintTextsBlankBoxesWriteNothing)
{
    TForm_PrintSetting form(&env());
    form.show();
    auto *sale = form.findChild<QPlainTextEdit *>(u"Memo_SaleDesc"_s);
    auto *preSale = form.findChild<QPlainTextEdit *>(u"Memo_PreSaleDesc"_s);
    sale->setPlainText(u"   "_s);
    preSale->setPlainText(QString());
    form.findChild<QPushButton *>(u"Bit_Save"_s)->click();
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PrintDesc"_s).toInt(), 0);
    EXPECT_EQ(sale->toPlainText(), QString());
    sale->setPlainText(u"  با تشکر از خرید شما  "_s);
    form.Bit_SaveClick();
    // The box itself cuts the text to 500 characters as soon as it is set, before any save.
    preSale->setPlainText(QString(600, u'x'));
    EXPECT_EQ(preSale->toPlainText().size(), 500);
    form.close();
    // A second form has to load the text from the database, so this shows that the trimmed text
    // was stored and not merely shown.
    TForm_PrintSetting again(&env());
    again.show();
    EXPECT_EQ(again.findChild<QPlainTextEdit *>(u"Memo_SaleDesc"_s)->toPlainText(), u"با تشکر از خرید شما"_s);
}

VARDA_ON_BOTH_ENGINES(LabelFormsTest);

} // namespace
