/*
 * Fills a source and a target company with different accounts and goods, runs the
 * AU_AccStuffBetweenComp copy between them and compares the target's rows afterwards. The fixture
 * seeds both databases in SetUp, and copy() tests the target again before it runs. Rows are read
 * back as flat strings, so a single comparison can cover a whole table. The fixture's tests run on
 * SQLite and PostgreSQL, while the form test builds its own companies on SQLite and drives the
 * copy through the form's controls.
 */
#include "upkeep/CopyCompanies.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/EngineTest.h"
#include "support/QtPrinters.h"
#include "support/RefusedWrites.h"
#include "upkeep/CompanyCopyRun.h"
#include "upkeep/CompanyCopyTarget.h"
#include "upkeep/TForm_AccStuffBetweenComp.h"
#include "support/NamedChild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sent as @Accounts_In or @Goods_In to switch that half of the copy on; copy() sends 0 for a half
// that is left out.
constexpr int kOn = 11;

class ChartGoodsCopyTest : public ::testing::TestWithParam<QString>
{
protected:
    // Builds new companies on each call, so a test may call it again to return to the seeded
    // state.
    void SetUp() override
    {
        VARDA_REQUIRE_ENGINE(GetParam());
        co = std::make_unique<CopyCompanies>(GetParam());
        target = std::make_unique<CompanyCopyTarget>(co->pro());
        target->prompts = co->prompts();
        fillSource();
        fillTarget();
    }

    // Accounts 4001 and 4005 point to their parent 4000 through ID_Up, and goods 7001 to 7000.
    // These links hold in the target only if the rows arrive under the same ids.
    void fillSource()
    {
        Database &s = co->source();
        s.exec(u"INSERT INTO GrohAcc (id, codenov, name, KeyNum) VALUES (300, '1', 'دارایی', 97)"_s);
        s.exec(u"INSERT INTO MainAcc (id, ID_Up, Lv_Acc, SubAcc, shakhes, CodeAcc, nameacc) VALUES "
               "(4000, 0, 1, 0, '1', 9701, 'دارایی جاری'), (4001, 4000, 2, 1, '101', 9702, 'صندوق'), "
               "(4005, 4000, 2, 1, '102', 9703, 'مشتری')"_s);
        s.exec(u"INSERT INTO DetailAcc (Id_Acc, MelliCode, MaxBed) VALUES (4005, '0012345678', 900)"_s);
        s.exec(u"INSERT INTO PhoneGroup (ID, GroupName, UserIDCreated) VALUES (600, 'فروش', 1)"_s);
        s.exec(u"INSERT INTO PhoneBook (Id_Acc, FName, Mobile01) VALUES (4005, 'علی', '09120000000')"_s);
        s.exec(u"INSERT INTO Store (id, KeyNum, name, IdAcc4Final_Sale) VALUES (200, 97, 'انبار', 4001)"_s);
        s.exec(u"INSERT INTO MainStuff (id, shakhes, name, SubStuff, ID_Up) VALUES (7000, '1', 'خوراکی', 0, 0), "
               "(7001, '101', 'چای', 1, 7000)"_s);
        s.exec(u"INSERT INTO DetailStuff (Id_Stuff, Barcode, TaxCent) VALUES (7001, '626000', 9)"_s);
        s.exec(u"INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) VALUES (7001, 1, 150000), (7001, 2, 140000)"_s);
        // One row carries the target's period id and the other a period five higher. The goods
        // test expects the first alone to arrive, with its stock of 12 and average fee of 1000
        // turned to 0.
        s.exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, NowStoreUnit01, AvgFee) VALUES "
               "(7001, :target, 12, 1000), (7000, :other, 3, 10)"_s,
               {{u"target"_s, co->targetPeriod()}, {u"other"_s, co->targetPeriod() + 5}});
    }

    // The target's own chart and goods before the copy, and a voucher row
    // already posted on its account 41.
    void fillTarget()
    {
        Database &t = co->target();
        // Account 4001 also exists in the source and 9000 does not, so the chart copy has to
        // replace one row and remove the other.
        t.exec(u"INSERT INTO MainAcc (id, ID_Up, Lv_Acc, SubAcc, shakhes, CodeAcc, nameacc) VALUES "
               "(4001, 0, 1, 1, '9', 9801, 'قدیمی'), (9000, 0, 1, 1, '99', 9802, 'حذف شدنی')"_s);
        // One contact for each case of the PhoneBook rule: an account the source also has, an
        // account it lacks, and the account id 0.
        t.exec(u"INSERT INTO PhoneBook (Id_Acc, FName) VALUES (4001, 'حذف'), (9000, 'ماند'), (0, 'بی حساب')"_s);
        t.exec(u"INSERT INTO MainStuff (id, shakhes, name, SubStuff) VALUES (9900, '9', 'کهنه', 1)"_s);
        // fillSource writes no such row, so the goods copy is expected to leave this table empty.
        t.exec(u"INSERT INTO FeeStuff_4Acc (Id_Acc, LvFee) VALUES (4001, 2)"_s);
        // Posted on 4001, an id that belongs to a different account after the copy; the voucher
        // row itself must not change.
        t.exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RowDesc, RialBed) VALUES (1, 4001, 'سند', 10)"_s);
    }

    // The services hold a pointer into co->pro() and the lambda captures the fixture, so they are
    // valid only while both live.
    CompanyCopyRun::Services services()
    {
        CompanyCopyRun::Services s;
        s.target = &co->pro().Connection4_LocalWork;
        // Counts its calls and reports success, so a test can tell whether a run asked for the
        // clean-up.
        s.cleanUp = [this](const QString &) {
            ++cleanUps;
            return true;
        };
        s.dayNumber = [](const QString &date) { return DocumentServices::PRO_GetDay_4DayNumDoc(date, QString()); };
        return s;
    }

    // Runs the procedure with just the two switches as parameters and hands back the result of
    // run(), so a caller can expect success or failure.
    bool copy(bool accounts, bool goods)
    {
        target->test(co->targetId(), QString());
        CompanyCopyRun::Copy c;
        c.selectedRows = 1;
        c.procedure = u"AU_AccStuffBetweenComp"_s;
        // With this off the clean-up service must stay unused; the chart test checks that its
        // counter is still 0.
        c.cleansUp = false;
        c.params.set(u"@Accounts_In"_s, accounts ? kOn : 0);
        c.params.set(u"@Goods_In"_s, goods ? kOn : 0);
        c.date = u"1403/02/10"_s;
        return CompanyCopyRun(*target, services()).run(c);
    }

    QString column(const QString &sql) { return rowsOf(co->target(), sql); }
    QString sourceColumn(const QString &sql) { return rowsOf(co->source(), sql); }

    // Joins cells with | and rows with ; as in 7001|1|150000;7001|2|140000 for two price rows. A
    // null cell becomes empty text and so reads the same as an empty string. Row order counts in
    // the comparison, so a query that may return several rows needs its own ORDER BY.
    static QString rowsOf(Database &db, const QString &sql)
    {
        QStringList out;
        for (const QVariantList &row : db.query(sql).allRows()) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString();
            out << cells.join(u'|');
        }
        return out.join(u';');
    }

    // Takes a snapshot of whole tables, one line per table, to compare before and after a copy.
    // Sorting by column position lets the same query serve tables with different column names.
    QString tables(const QStringList &names)
    {
        QStringList out;
        for (const QString &t : names)
            out << t + u": "_s + column(u"SELECT * FROM "_s + t + u" ORDER BY 1"_s);
        return out.join(u'\n');
    }

    std::unique_ptr<CopyCompanies> co;
    // Declared after co so that it is destroyed first, since it was built on co->pro().
    std::unique_ptr<CompanyCopyTarget> target;
    int cleanUps = 0;
};

// The two lists split the tables by switch: copying one half must leave the tables of the other
// list exactly as they were. A new table in the copy belongs in one of them, or the snapshots will
// not notice changes to it.
const QStringList kChartTables{u"GrohAcc"_s, u"MainAcc"_s, u"DetailAcc"_s, u"PhoneBook"_s, u"PhoneGroup"_s};
const QStringList kGoodsTables{u"Store"_s,     u"MainStuff"_s, u"DetailStuff"_s, u"DetailStuff4Variable"_s,
                               u"Fee4Stuff"_s, u"FeeStuff_4Acc"_s, u"FeeCentStuff_4Acc"_s};

TEST_P(ChartGoodsCopyTest, TheChartArrivesUnderItsIdsAndTheNextAccountTakesAFreshId)
{
    const QString goodsBefore = tables(kGoodsTables);
    ASSERT_TRUE(copy(true, false)) << co->errors.join(u'\n').toStdString() << co->messages.join(u'\n').toStdString();
    EXPECT_EQ(co->messages, QStringList{CompanyCopyRun::kDoneText});
    EXPECT_EQ(cleanUps, 0);
    // Comparing all rows and columns with the source also covers removal: account 9000 must be
    // gone, and 4001 must carry the source's values.
    for (const QString &sql : {u"SELECT * FROM MainAcc ORDER BY id"_s, u"SELECT * FROM GrohAcc ORDER BY id"_s,
                               u"SELECT * FROM DetailAcc ORDER BY Id_Acc"_s, u"SELECT * FROM PhoneGroup ORDER BY ID"_s})
        EXPECT_EQ(column(sql), sourceColumn(sql)) << sql.toStdString();
    // Only the start is compared, which leaves room for source accounts with ids above 4005.
    EXPECT_TRUE(column(u"SELECT id, nameacc FROM MainAcc WHERE id >= 4000 ORDER BY id"_s)
                    .startsWith(u"4000|دارایی جاری;4001|صندوق;4005|مشتری"_s));
    // The contacts of no account of the source's chart stay; the one of a
    // replaced account goes.
    EXPECT_EQ(column(u"SELECT Id_Acc, FName FROM PhoneBook WHERE FName IN ('علی', 'حذف', 'ماند', 'بی حساب') "
                     "ORDER BY Id_Acc"_s),
              u"0|بی حساب;4005|علی;9000|ماند"_s);
    // A document already in the target keeps its account id.
    EXPECT_EQ(column(u"SELECT Id_Acc FROM RowDoc"_s), u"4001"_s);
    EXPECT_EQ(tables(kGoodsTables), goodsBefore);
    // No id is given, so the database picks one. Rows written with explicit ids do not advance a
    // PostgreSQL sequence, so unless the copy moves it on, a later insert could be given an id
    // that is already taken.
    const qint64 next = co->target().insert(u"INSERT INTO MainAcc (nameacc, shakhes, CodeAcc) VALUES ('تازه', '5', 9999)"_s, {},
                                            u"id"_s);
    EXPECT_GT(next, co->source().scalar(u"SELECT MAX(id) FROM MainAcc"_s).toLongLong());
    const qint64 group = co->target().insert(u"INSERT INTO GrohAcc (name, KeyNum) VALUES ('تازه', 98)"_s, {}, u"id"_s);
    EXPECT_GT(group, 300);
}

// Runs the goods half alone, with the chart snapshot showing that accounts stay put.
// DetailStuff4Variable is left out of the comparison with the source because its rows are meant to
// differ.
TEST_P(ChartGoodsCopyTest, GoodsArriveWithTheirPricesAndNoStockOfThePeriod)
{
    const QString chartBefore = tables(kChartTables);
    ASSERT_TRUE(copy(false, true)) << co->errors.join(u'\n').toStdString();
    for (const QString &sql : {u"SELECT * FROM MainStuff ORDER BY id"_s, u"SELECT * FROM Store ORDER BY id"_s,
                               u"SELECT * FROM DetailStuff ORDER BY Id_Stuff"_s,
                               u"SELECT * FROM Fee4Stuff ORDER BY Id_Stuff, LvFee"_s})
        EXPECT_EQ(column(sql), sourceColumn(sql)) << sql.toStdString();
    EXPECT_EQ(column(u"SELECT id, name, ID_Up FROM MainStuff WHERE id >= 7000 ORDER BY id"_s),
              u"7000|خوراکی|0;7001|چای|7000"_s);
    EXPECT_EQ(column(u"SELECT Id_Stuff, LvFee, Fee FROM Fee4Stuff WHERE Id_Stuff = 7001 ORDER BY LvFee"_s),
              u"7001|1|150000;7001|2|140000"_s);
    // Only the row of the target period's id comes, with no figures.
    EXPECT_EQ(column(u"SELECT Id_Stuff, YearsID, NowStoreUnit01, AvgFee FROM DetailStuff4Variable"_s),
              u"7001|%1|0|0"_s.arg(co->targetPeriod()));
    // This table counts as goods: the row seeded for account 4001 must go even though the accounts
    // are not copied.
    EXPECT_EQ(column(u"SELECT COUNT(*) FROM FeeStuff_4Acc"_s), u"0"_s);
    EXPECT_EQ(tables(kChartTables), chartBefore);
    const qint64 next = co->target().insert(u"INSERT INTO MainStuff (name, shakhes) VALUES ('تازه', '5')"_s, {},
                                            u"id"_s);
    EXPECT_GT(next, co->source().scalar(u"SELECT MAX(id) FROM MainStuff"_s).toLongLong());
}

// The replacement is one transaction: a failure at any table leaves every
// table of the target as it was, the goods untouched by a failed chart.
TEST_P(ChartGoodsCopyTest, AFailureAnywhereLeavesTheTargetAsItWas)
{
    // Three chart tables and two goods tables are refused in turn with both halves switched on, so
    // a failure in one half must also undo whatever was written in the other.
    for (const QString &table : {u"GrohAcc"_s, u"DetailAcc"_s, u"PhoneGroup"_s, u"MainStuff"_s, u"Fee4Stuff"_s}) {
        SCOPED_TRACE(table.toStdString());
        // Each pass starts from newly seeded companies, so that the refusal set for one table does
        // not carry over to the next.
        SetUp();
        refuseWritesTo(co->target(), table);
        const QString before = tables(kChartTables + kGoodsTables);
        EXPECT_FALSE(copy(true, true));
        EXPECT_EQ(co->errors.size(), 1);
        EXPECT_TRUE(target->TS4CanDoWorking);
        EXPECT_EQ(tables(kChartTables + kGoodsTables), before);
    }
}

// The form: nothing at all without a ticked box; the question names what
// each ticked box replaces; the copy lands in the target's first period.
TEST(TForm_AccStuffBetweenCompTest, TheTickedBoxesChooseWhatIsReplacedAfterTheQuestion)
{
    CopyCompanies co(u"sqlite"_s);
    co.source().exec(u"INSERT INTO MainStuff (id, shakhes, name, SubStuff) VALUES (7001, '1', 'چای', 1)"_s);
    HubEnvironment env(co.sourceConnection(), co.registry(), co.pro());
    TForm_AccStuffBetweenComp::Services s;
    s.env = &env;
    s.copy.cleanUp = [](const QString &) { return true; };
    s.copy.dayNumber = [](const QString &date) { return DocumentServices::PRO_GetDay_4DayNumDoc(date, QString()); };
    TForm_AccStuffBetweenComp form(s);
    form.target().prompts = co.prompts();
    form.show();
    auto *combo = namedChild<QComboBox>(form, "RzCombo_CompID");
    // The target is chosen by its id and tested with the button first, as a user would do; the
    // assertion stops the test here if that did not work.
    combo->setCurrentIndex(combo->findText(co.targetId()));
    QTest::mouseClick(namedChild<QPushButton>(form, "BitBtn_TSDB"), Qt::LeftButton);
    ASSERT_TRUE(form.target().tested());
    // With no box ticked the click must return false before the user is asked anything.
    EXPECT_FALSE(form.Bit_WorkClick());
    EXPECT_TRUE(co.questions.isEmpty());
    namedChild<QCheckBox>(form, "RzCheck_Stuff")->setChecked(true);
    ASSERT_TRUE(form.Bit_WorkClick());
    // Only the goods box is ticked, so the question holds that one caption and nothing about
    // accounts.
    EXPECT_EQ(co.questions, QStringList{u"آیا\n\n"_s + TForm_AccStuffBetweenComp::kGoodsCaption});
    EXPECT_EQ(co.messages, QStringList{CompanyCopyRun::kDoneText});
    EXPECT_EQ(co.target().scalar(u"SELECT name FROM MainStuff WHERE id = 7001"_s).toString(), u"چای"_s);
}

// Runs the fixture's tests once per engine; the form test is a plain TEST and is not repeated.
INSTANTIATE_TEST_SUITE_P(Engines, ChartGoodsCopyTest, ::testing::Values(u"sqlite"_s, u"postgres"_s));

} // namespace
