/*
 * Checks a bill picker against a real database: which bills it lists, which one it hands back, and
 * what it remembers between showings. Before each database test the fixture stores two products
 * and four bills, then builds the picker and prepares it for kind 67001, so that b1 and b2 are the
 * only bills it should list. The tests then type into the picker's boxes and read its row set back
 * through listed(). A choice comes out in flag and chosen, while the search mode travels through
 * the shared details and a settings file. The first test needs no database, as it calls the
 * narrowing rule directly.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "goods/production/BillPickerSearch.h"
#include "goods/production/TForm_1Grid_4MainMaterial4Stuff.h"
#include "platform/files/PickerSearchFile.h"
#include "platform/files/PickerSearchSettings.h"
#include "support/NamedChild.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

using S = BillPickerSearch;

// Three bills of the period (one of them a parts analysis) and one of
// another period, filtered in the picker and handed back.
class BillPickerTest : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so it has to be
        // tested here before the database and context are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        TAppDetail &d = env().details();
        d.YearsID = kYears;
        d.AppOptionFolder = options.path() + u"/"_s;
        d.DataBaseName = u"DBVarda1"_s;
        d.Tarikh_Main = u"1403/05/10"_s;
        // The starting search mode, which prepare() reads; it has to be set before the picker is
        // shown.
        d.ID4SearchItem_MainMaterial4Stuff = S::kId;
        goods(501, 12, u"نان سنگک"_s);
        goods(502, 345, u"کیک O'Neil"_s);
        b1 = bill(501, u"1403/02/01"_s, 67001, kYears);
        b2 = bill(502, u"1403/05/01"_s, 67001, kYears);
        // Differs from b2's neighbours only in its kind, 67021, and the next bill only in its
        // year. Both fall in month 05, so a date search that lost either condition would list them
        // too.
        bill(501, u"1403/05/02"_s, 67021, kYears);
        bill(502, u"1403/05/03"_s, 67001, kYears + 1);
        picker = std::make_unique<TForm_1Grid_4MainMaterial4Stuff>(env(), *ctx, flag, chosen);
        MadeStuffPickerShow r;
        r.IDInput_In4View = 67001;
        picker->prepare(r);
    }

    void TearDown() override
    {
        // The picker was built over the base fixture's env() and ctx, so it goes before the base
        // class tears down.
        picker.reset();
        DocumentEngineTest::TearDown();
    }

    void goods(qint64 id, qint64 shakhes, const QString &name)
    {
        db().exec(u"INSERT INTO MainStuff (id, shakhes, name) VALUES (:i, :s, :n)"_s,
                  {{u"i"_s, id}, {u"s"_s, shakhes}, {u"n"_s, name}});
    }

    qint64 bill(qint64 product, const QString &date, int kind, int years)
    {
        return db().insert(u"INSERT INTO MainMaterial4Stuff (Id_Stuff, DocDate, ID_Input, YearsID, Fee) "
                           "VALUES (:p, :d, :k, :y, 700)"_s,
                           {{u"p"_s, product}, {u"d"_s, date}, {u"k"_s, kind}, {u"y"_s, years}}, u"Id"_s);
    }

    // Walks the picker's own row set, so the cursor ends past the last row instead of where it
    // stood.
    QList<qint64> listed()
    {
        QList<qint64> ids;
        MemoryTable &rows = picker->rows();
        for (rows.First(); !rows.Eof(); rows.Next())
            ids << rows.value(u"id"_s).toLongLong();
        return ids;
    }

    QLineEdit *box(const char *name) { return namedChild<QLineEdit>(*picker, name); }

    QTemporaryDir options;
    bool flag = false;
    TMain1Material4Stuff chosen;
    std::unique_ptr<TForm_1Grid_4MainMaterial4Stuff> picker;
    qint64 b1 = 0, b2 = 0;
};

// A name or date search grown by a key only narrows what was shown; a number
// search, a blank start or a changed text does not.
TEST(BillPickerSearch, AGrownTextNarrowsTheShownRows)
{
    const struct
    {
        int mode;
        QString before;
        QString after;
        // The narrowing cases hold the old text inside the new one, ignoring letter case and at
        // any position: "Ab" is found in "xaBc". Numbers are matched whole, so the rows for 1
        // cannot contain those for 12 and a fresh search is needed.
        bool narrows;
    } cases[]{{S::kName, u"کی"_s, u"کیک"_s, true},   {S::kName, u"Ab"_s, u"xaBc"_s, true},
              {S::kName, u"کیک"_s, u"کی"_s, false},  {S::kName, u"  "_s, u"a"_s, false},
              {S::kName, u"ab"_s, u"ba"_s, false},   {S::kDate, u"1403//"_s, u"1403/0/"_s, false},
              {S::kDate, u"1403/05/"_s, u"1403/05/1"_s, true}, {S::kId, u"1"_s, u"12"_s, false},
              {S::kCode, u"1"_s, u"12"_s, false}};
    for (const auto &c : cases)
        EXPECT_EQ(S::narrows(c.mode, c.before, c.after), c.narrows)
            << c.before.toStdString() << " -> " << c.after.toStdString();
}

TEST_P(BillPickerTest, FiltersOnIdCodeNameAndDate)
{
    EXPECT_TRUE(namedChild<QRadioButton>(*picker, "Radio_Num")->isChecked());
    EXPECT_EQ(listed(), (QList<qint64>{b2, b1})) << "the period's bills, newest first";

    const struct
    {
        const char *box;
        QString text;
        // Code 34 finds nothing although 345 begins with it, whereas a name matches on a part of
        // it. Blank number and name boxes list everything, but an empty date lists nothing.
        QList<qint64> rows;
    } cases[]{{"Ed_Num", QString::number(b1), {b1}},
              {"Ed_Num", QString(), {b2, b1}},
              {"Ed_ShakhNum", u"345"_s, {b2}},
              {"Ed_ShakhNum", u"34"_s, {}},
              {"Ed_Name", u"o'neil"_s, {b2}},
              {"Ed_Name", u"سنگک"_s, {b1}},
              {"Ed_Name", u"  "_s, {b2, b1}},
              {"MaskEdit_Srch", u"1403/05"_s, {b2}},
              {"MaskEdit_Srch", QString(), {}}};
    // No box is cleared before the next one is used: "o'neil" must find b2 even though the code
    // search just before it, 34, found nothing. Its apostrophe also has to get through the search
    // as plain text.
    for (const auto &c : cases) {
        box(c.box)->setText(c.text);
        EXPECT_EQ(listed(), c.rows) << c.box << " " << c.text.toStdString();
    }
}

TEST_P(BillPickerTest, ChoosingHandsBackTheBillAndEscNothing)
{
    // Searching by the full id leaves b2 as the single row, so there is no doubt which bill is
    // taken.
    box("Ed_Num")->setText(QString::number(b2));
    ASSERT_TRUE(picker->PRO_KeyControl_Edit());
    EXPECT_TRUE(flag);
    EXPECT_EQ(chosen.IdMain, quint32(b2));
    EXPECT_EQ(chosen.Id_Stuff, 502u);
    EXPECT_EQ(chosen.NameStuff, u"کیک O'Neil"_s);

    // With no row listed there is nothing to choose, and the call reports that by returning false.
    box("Ed_Num")->setText(u"999"_s);
    EXPECT_FALSE(picker->PRO_KeyControl_Edit());
}

TEST_P(BillPickerTest, TheSearchModeIsKeptInThePickerSettingsFile)
{
    namedChild<QRadioButton>(*picker, "Radio_Date")->setChecked(true);
    EXPECT_EQ(listed(), (QList<qint64>{b2, b1})) << "by date descending";
    // Closing without a choice still stores the mode, both in the shared details and in the file
    // found from the option folder and database name.
    picker->reject();
    EXPECT_EQ(env().details().ID4SearchItem_MainMaterial4Stuff, S::kDate);
    PickerSearchSettings kept;
    PickerSearchFile::read(PickerSearchFile::filePath(env().details().AppOptionFolder, u"DBVarda1"_s), kept);
    EXPECT_EQ(kept.ID4SearchItem_MainMaterial4Stuff, S::kDate);

    MadeStuffPickerShow r;
    r.IDInput_In4View = 67001;
    // The same picker is shown again, so the mode has to come back from what was kept and flag
    // must be false.
    picker->prepare(r);
    EXPECT_TRUE(namedChild<QRadioButton>(*picker, "Radio_Date")->isChecked());
    EXPECT_FALSE(flag);
}

// The key typed in the calling form starts the search in the kept mode's
// box; a letter the number box refuses starts the name search instead, and
// Enter starts none.
TEST_P(BillPickerTest, TheTypedKeyStartsTheSearch)
{
    const struct
    {
        int kept;
        QString key;
        const char *radio;
        const char *box;
        // For "ی" only b2's name contains the letter. For the date mode both bills stay listed
        // although neither is dated 1403/05/10, so the date put in the box at the start does not
        // filter.
        QList<qint64> rows;
    } cases[]{{S::kId, u"9"_s, "Radio_Num", "Ed_Num", {}},
              {S::kId, u"ی"_s, "Radio_Name", "Ed_Name", {b2}},
              {S::kName, u"o"_s, "Radio_Name", "Ed_Name", {b2}},
              {S::kCode, u"\r"_s, "Radio_Shakhes", "Ed_ShakhNum", {b2, b1}},
              {S::kDate, u"7"_s, "Radio_Date", "MaskEdit_Srch", {b2, b1}}};
    for (const auto &c : cases) {
        // Set before prepare(), which picks the radio button and box from it. One picker serves
        // all the cases, so each prepare() must also replace the text left by the one before.
        env().details().ID4SearchItem_MainMaterial4Stuff = c.kept;
        MadeStuffPickerShow r;
        r.IDInput_In4View = 67001;
        r.keyText = c.key;
        picker->prepare(r);
        EXPECT_TRUE(namedChild<QRadioButton>(*picker, c.radio)->isChecked()) << c.radio;
        // In date mode the box shows the working date from Tarikh_Main, not the typed 7. Elsewhere
        // it shows the key, and trimming turns Enter's "\r" into the expected empty text.
        EXPECT_EQ(box(c.box)->text(), c.kept == S::kDate ? u"1403/05/10"_s : c.key.trimmed()) << c.box;
        EXPECT_EQ(listed(), c.rows) << c.key.toStdString();
    }
}

VARDA_ON_BOTH_ENGINES(BillPickerTest);

} // namespace
