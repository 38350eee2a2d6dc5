/*
 * Drives the scale-loading form against the fixture's database. SetUp writes goods, scale numbers
 * and prices first and builds the form last, so the form's first show already finds them. A test
 * then works the form through keys, direct calls or its child widgets, and reads the outcome from
 * the load table, the progress bar and the recorded messages. The pause between load steps is
 * replaced by a counter with a hook, which spares the delay and lets a test press keys in the
 * middle of a load. The export test reads the written workbook back in a separate Python process.
 */
#include "goods/StoreFixture.h"

#include "invoices/counter/TForm_Rilo_Ins2Tozin.h"
#include "platform/data/MemoryTable.h"
#include "support/ModalDriver.h"
#include "support/RefusedWrites.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProgressBar>
#include <QCheckBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Four goods under "لبنیات": ماست (scale 11, level 3 at 5,000), پنیر
// (scale 12, a level 1 price only), شیر (no scale number), کره (scale 13,
// level 3 at 0). A stale row sits in the load table.
class ScaleLoadTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // A skip or fatal failure in the base set-up ends only that call, so without this return
        // the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        const qint64 group =
            db().insert(u"INSERT INTO MainStuff (name, SubStuff, Lv_Stuff) VALUES ('لبنیات', 2, 1)"_s, {}, u"id"_s);
        // The level 1 price stands beside the level 3 price so that a load taking the wrong level
        // would show 4000 instead of 5000.
        yogurt = goods(group, u"ماست"_s, 11, {{3, 5000}, {1, 4000}});
        goods(group, u"پنیر"_s, 12, {{1, 9000}});
        goods(group, u"شیر"_s, 0, {{3, 3000}});
        goods(group, u"کره"_s, 13, {{3, 0}});
        // This row tells a load that replaced the table from one that left it alone: it must be
        // gone after a good load and still there after a failed or empty one.
        db().exec(u"INSERT INTO TozinSadrLoad (Num4Tozin, Id_Stuff, Fee) VALUES (99, 1, 1)"_s);
        ScaleFormServices s;
        s.env = &env();
        s.prompts = &prompts;
        s.editGoods = [this](bool create, qint64 id) { routed << u"edit %1 %2"_s.arg(int(create)).arg(id); };
        s.route = [this](int code, const QString &caption, qint64 id) {
            routed << u"%1 %2 %3"_s.arg(code).arg(caption).arg(id);
        };
        form = std::make_unique<TForm_Rilo_Ins2Tozin>(s);
        // The count goes up before the hook runs, so a hook that tests for waits == 1 acts during
        // the first wait.
        form->setStepWait([this] {
            ++waits;
            if (onWait)
                onWait();
        });
        form->show();
    }

    // Writes the goods row, its detail row with the scale number, and one price row for each level
    // given. The code is raised before use, so the first goods item gets 501. A scale number of 0
    // means none.
    qint64 goods(qint64 group, const QString &name, int scale, const QList<std::pair<int, qint64>> &fees)
    {
        const qint64 id = db().insert(u"INSERT INTO MainStuff (name, SubStuff, Lv_Stuff, ID_Up, code) "
                                        "VALUES (:n, 1, 2, :g, :c)"_s,
                                      {{u"n"_s, name}, {u"g"_s, group}, {u"c"_s, ++code}}, u"id"_s);
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, Num4Tozin) VALUES (:i, :t)"_s, {{u"i"_s, id}, {u"t"_s, scale}});
        for (const auto &[level, fee] : fees)
            db().exec(u"INSERT INTO Fee4Stuff (Id_Stuff, LvFee, Fee) VALUES (:i, :l, :f)"_s,
                      {{u"i"_s, id}, {u"l"_s, level}, {u"f"_s, fee}});
        return id;
    }

    // Gives each row as number/goods/fee/level in order of scale number, so a whole table compares
    // with a list. The stale row is inserted without LvFee and reads back as 99/1/1/1, so the
    // table supplies that 1 itself.
    QStringList loaded()
    {
        QStringList out;
        const DataSet rows = db().query(u"SELECT Num4Tozin, Id_Stuff, Fee, LvFee FROM TozinSadrLoad ORDER BY Num4Tozin"_s);
        for (const QVariantList &row : rows.allRows())
            out << u"%1/%2/%3/%4"_s.arg(row.at(0).toString(), row.at(1).toString(), row.at(2).toString(),
                                         row.at(3).toString());
        return out;
    }

    int progress() const { return form->findChild<QProgressBar *>(u"ProgressBar_Load"_s)->value(); }
    QSpinBox *level() const { return form->findChild<QSpinBox *>(u"SpinEdit_LvFee"_s); }

    std::unique_ptr<TForm_Rilo_Ins2Tozin> form;
    qint64 yogurt = 0;
    int code = 500;
    int waits = 0;
    std::function<void()> onWait;
    QStringList routed;
};

// The list holds the goods with a scale number; level 3 loads only those
// with a level 3 price above 0, at that price, and ends at 100 per cent
// whatever the maker ticks say. F4 and Esc are idle during the load.
TEST_P(ScaleLoadTest, LevelThreeLoadsTheGoodsWithAScaleNumberAndThatPrice)
{
    // A scale number of 0 keeps شیر off the list, while پنیر and کره are listed although level 3
    // will not load them.
    EXPECT_EQ(form->rows().RecordCount(), 3);
    // The level is held between 1 and 4: 7 becomes 4 and 0 becomes 1.
    level()->setValue(7);
    EXPECT_EQ(level()->value(), 4);
    level()->setValue(0);
    EXPECT_EQ(level()->value(), 1);
    level()->setValue(3);
    form->findChild<QCheckBox *>(u"RzCheckBox_TozinSadr"_s)->setChecked(false);
    // The hook presses the keys at the first wait only. A second load would push the count past
    // 101, and a working Esc would hide the form.
    onWait = [this] {
        if (waits == 1) {
            QTest::keyClick(form.get(), Qt::Key_F4);
            QTest::keyClick(form.get(), Qt::Key_Escape);
        }
    };
    QTest::keyClick(form.get(), Qt::Key_F4);
    EXPECT_EQ(waits, 101) << "one load only";
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(progress(), 100);
    EXPECT_EQ(prompts.told, QStringList{u"بارگذاری داده ها انجام شد"_s});
    // One row is left: the stale 99 is gone, پنیر has no level 3 price, and the level 3 price of
    // کره is 0.
    EXPECT_EQ(loaded(), QStringList{u"11/%1/5000/3"_s.arg(yogurt)});
    EXPECT_FALSE(form->loading());
}

// A failing load leaves the progress at 60, logs without a box and says so;
// the table keeps what it held.
TEST_P(ScaleLoadTest, AFailedLoadStopsAtSixty)
{
    // The refusal has to start after SetUp, which itself writes the stale row checked at the end.
    refuseWritesTo(db(), u"TozinSadrLoad"_s);
    form->Bit_LoadClick();
    EXPECT_EQ(progress(), 60);
    EXPECT_EQ(prompts.told, QStringList{u"خطا: بارگذاری داده ها انجام نشد"_s});
    // Must be fatal, because last() needs a list that is not empty.
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_FALSE(reports.last().box);
    EXPECT_TRUE(reports.last().text.contains(u"بارگذاری کالا در ترازو توزین صدر"_s));
    EXPECT_EQ(loaded(), QStringList{u"99/1/1/1"_s});
}

// An empty list makes no call and says nothing; print asks nothing either.
TEST_P(ScaleLoadTest, AnEmptyListLoadsNothing)
{
    db().exec(u"UPDATE DetailStuff SET Num4Tozin = 0"_s);
    // The goods were read when SetUp showed the form, so it is closed and shown again to take in
    // the cleared scale numbers.
    form->close();
    form->show();
    ASSERT_TRUE(form->rows().IsEmpty());
    form->Bit_LoadClick();
    form->Bit_PrintClick();
    EXPECT_EQ(progress(), 0);
    EXPECT_EQ(waits, 0);
    EXPECT_TRUE(prompts.told.isEmpty());
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(loaded(), QStringList{u"99/1/1/1"_s});
}

// The export writes the sheet "Stuff2Tozin" with the titles and the prices.
TEST_P(ScaleLoadTest, ExportReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"scale.xlsx"_s);
    form->setExportChooser([&](const QString &, const QString &, const QString &) { return path; });
    // Dismisses the dialog raised around the export, which would otherwise wait for a user.
    ModalDriver written([](QDialog *box) { box->reject(); });
    ASSERT_EQ(form->exportRows(), path);
    QProcess python;
    // After -c, Python puts the code's first argument in sys.argv[1], here the workbook path. The
    // script prints one JSON object with the sheet names and the filled cells of the first sheet.
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, u"import json,sys,openpyxl\nwb=openpyxl.load_workbook(sys.argv[1])\n"
                           "ws=wb.worksheets[0]\nprint(json.dumps({'sheets':wb.sheetnames,"
                           "'cells':[c.value for r in ws.iter_rows() for c in r if c.value is not None]},"
                           "ensure_ascii=False))"_s,
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject book = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(book.value(u"sheets"_s).toArray().first().toString(), u"Stuff2Tozin"_s);
    QStringList texts;
    QList<double> numbers;
    // Cells are sorted by JSON type because the price may come back as the number 5000 or as the
    // text "5,000"; the last check takes either.
    for (const QJsonValue &cell : book.value(u"cells"_s).toArray()) {
        if (cell.isString())
            texts << cell.toString();
        else
            numbers << cell.toDouble();
    }
    for (const QString &title : {u"شماره حافظه در ترازو"_s, u"فروش سه"_s, u"ماست"_s})
        EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(), [&title](const QString &t) { return t.contains(title); }))
            << title.toStdString();
    EXPECT_TRUE(numbers.contains(5000.0) || texts.contains(u"5,000"_s)) << texts.join(u"|"_s).toStdString();
}

// TEST_P bodies run only once their suite is instantiated, which this line does.
VARDA_ON_BOTH_ENGINES(ScaleLoadTest);

} // namespace
