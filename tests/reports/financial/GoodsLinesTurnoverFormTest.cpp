#include "reports/financial/TForm_BasicReportAccWith.h"

#include "TurnoverFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/QtPrinters.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace {

// The turnover with goods lines over the fixture's company, with the sale
// invoice of V1 carrying two goods lines.
class GoodsLinesTurnoverFormTest : public TurnoverFormFixture
{
protected:
    void SetUp() override
    {
        TurnoverFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const qint64 invoice =
            db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate) VALUES (6, '1403/01/10')"_s, {}, u"id"_s);
        db().exec(u"UPDATE RowDoc SET Id_InpUnit = :i, Id_InpUnitMain = :i WHERE Id_Main = :v"_s,
                  {{u"i"_s, invoice}, {u"v"_s, v1}});
        const qint64 unit = db().insert(u"INSERT INTO StuffUnit (name) VALUES ('عدد')"_s, {}, u"id"_s);
        for (const auto &[name, quantity, fee] : {std::tuple(u"چای"_s, 4, 150000), std::tuple(u"برنج"_s, 2, 200000)}) {
            const qint64 stuff =
                db().insert(u"INSERT INTO MainStuff (name) VALUES (:n)"_s, {{u"n"_s, name}}, u"id"_s);
            db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Id_Unit01, Fee) "
                      "VALUES (:m, :s, :q, :u, :f)"_s,
                      {{u"m"_s, invoice}, {u"s"_s, stuff}, {u"q"_s, quantity}, {u"u"_s, unit}, {u"f"_s, fee}});
        }
        for (const char *name : {"Plain.fr3", "Goods.fr3", "GoodsMain.fr3"}) {
            QFile file(options.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        settings.PrintReport01 = u"Plain.fr3"_s;
        settings.PrintReport02 = u"Goods.fr3"_s;
        settings.PrintReport03 = u"GoodsMain.fr3"_s;
    }

    static DBGridEh *plainGrid(QWidget &form) { return namedChild<DBGridEh>(form, "DBGrid_Report"); }
    static DBGridEh *goodsGrid(QWidget &form) { return namedChild<DBGridEh>(form, "DBGrid_ReportAcc4WithWorkStuff"); }
    static QString templateOf(QWidget &form) { return namedChild<QLineEdit>(form, "Ed_PrintReport")->text(); }
};

// Opened with an account it runs at once in the plain view; F6 shows the
// goods lines under the invoice's voucher row in the goods-line grid, with
// the template of that view, and the print takes the print with goods.
TEST_P(GoodsLinesTurnoverFormTest, F6ShowsTheGoodsLinesInTheirOwnGrid)
{
    auto form = open<TForm_BasicReportAccWith>(ali);
    EXPECT_TRUE(plainGrid(*form)->isVisibleTo(form.get()));
    EXPECT_FALSE(goodsGrid(*form)->isVisibleTo(form.get()));
    EXPECT_EQ(form->reportTable().RecordCount(), 4);
    EXPECT_EQ(templateOf(*form), u"Plain.fr3"_s);

    form->Bit_F6Click();
    EXPECT_EQ(form->whatButton(), 20);
    EXPECT_TRUE(goodsGrid(*form)->isVisibleTo(form.get()));
    EXPECT_FALSE(plainGrid(*form)->isVisibleTo(form.get()));
    EXPECT_EQ(form->shownGrid(), goodsGrid(*form));
    EXPECT_EQ(form->reportTable().RecordCount(), 6);
    EXPECT_EQ(templateOf(*form), u"GoodsMain.fr3"_s);
    DataGridModel *goods = goodsGrid(*form)->dataModel();
    EXPECT_EQ(goods->footerText(u"RemainFee"_s), u"50,000"_s);
    goods->setTicked(1, true);
    goods->setTicked(2, true);
    EXPECT_EQ(goods->tickedFooterText(goods->columnOf(u"WorkStuff2ValueUnit01"_s)).toDouble(), 6);

    form->Bit_PrintClick(false);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.first().goods);
    EXPECT_EQ(printed.first().file, u"GoodsMain.fr3"_s);
    form->Bit_F5Click();
    form->Bit_PrintClick(false);
    EXPECT_FALSE(printed.last().goods);
    EXPECT_EQ(templateOf(*form), u"Plain.fr3"_s);
}

// F6 switches the view even without an account; with the main-unit
// quantity hidden it offers the second template and stores a choice there.
TEST_P(GoodsLinesTurnoverFormTest, TheTemplateFollowsTheGridShown)
{
    db().exec(u"INSERT INTO SettingWorkDoc (IdUser, ID_Input) VALUES (3, 1)"_s);
    TurnoverServices s = services();
    s.chooseTemplate = [this](QWidget *, const QString &) { return options.filePath(u"Plain.fr3"_s); };
    TForm_BasicReportAccWith form(s);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.show();
    form.Bit_F6Click();
    EXPECT_FALSE(form.reportTable().Active());
    EXPECT_TRUE(goodsGrid(form)->isVisibleTo(&form));
    goodsGrid(form)->setColumnHidden(goodsGrid(form)->columnOf(u"WorkStuff2ValueUnit02"_s), true);
    form.Bit_F6Click();
    EXPECT_EQ(templateOf(form), u"Goods.fr3"_s);
    form.chooseTemplate();
    EXPECT_EQ(db().scalar(u"SELECT PrintReport02 FROM SettingWorkDoc WHERE IdUser = 3"_s).toString(), u"Plain.fr3"_s);
    EXPECT_EQ(db().scalar(u"SELECT PrintReport01 FROM SettingWorkDoc WHERE IdUser = 3"_s).toString(), QString());
}

// Stamps are stored once per Ctrl+Space in the plain view and not after F6.
TEST_P(GoodsLinesTurnoverFormTest, StampsOnlyInThePlainView)
{
    auto form = open<TForm_BasicReportAccWith>(ali);
    form->reportTable().setRecNo(2);
    form->toggleSeenStamp();
    EXPECT_EQ(stampsOf(kUser), 1);
    form->Bit_F6Click();
    form->reportTable().setRecNo(1);
    form->toggleSeenStamp();
    EXPECT_EQ(stampsOf(kUser), 1);
}

VARDA_ON_BOTH_ENGINES(GoodsLinesTurnoverFormTest);

} // namespace
