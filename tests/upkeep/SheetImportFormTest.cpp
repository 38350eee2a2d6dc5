/*
 * Runs the shared frame of the sheet imports on small workbooks written to a temporary folder.
 * NoteImport gives the frame two fields and turns each imported row into a line of text, so a test
 * can see which cells arrived and in what order. The steps build on each other: choose a file,
 * pick a sheet, read it, assign columns, mark rows, transfer. The last test leaves the form aside
 * and checks how single cells are converted.
 */
#include "upkeep/CopyCompanies.h"
#include "upkeep/SheetCellValue.h"
#include "upkeep/SheetImportForm.h"
#include "support/SheetWorkbook.h"

#include "hub/HubEnvironment.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The frame with two fields; each row import notes the row's cells.
class NoteImport : public SheetImportForm
{
public:
    // Each field ties a combo and a check box, by name, to a caption. Of the five texts, the third
    // and fourth are the two questions before the transfer, and the last follows the count in the
    // closing message.
    NoteImport(Services s)
        : SheetImportForm(std::move(s), 1,
                          {{u"RzCombo_Name"_s, u"RzCheckBox_Name"_s, u"نام"_s},
                           {u"RzCombo_Code"_s, u"RzCheckBox_Code"_s, u"کد"_s}},
                          {u"ورودی"_s, u"انتقال"_s, u"ستون ها؟"_s, u"اضافه شود؟"_s, u"  ردیف به درستی اضافه شد"_s})
    {
    }
    QStringList notes;

protected:
    void importRow() override
    {
        // A cell is asked for by the name of its combo, so the column the user chose there decides
        // which value comes back.
        notes << SheetCellValue::text(cell(u"RzCombo_Name"_s)) + u"|"_s + SheetCellValue::text(cell(u"RzCombo_Code"_s));
        // The row counts as added only because of this step; the frame's returned count and
        // closing message are 3 after three such calls.
        ++CounterTrueStuffAdd;
    }
};

class SheetImportFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to exist before the form, which gets a bare pointer to it. Members are destroyed in
        // reverse order, so the form also goes before the environment.
        env = std::make_unique<HubEnvironment>(co.sourceConnection(), co.registry(), co.pro());
        SheetImportForm::Services s;
        s.env = env.get();
        s.prompts = co.prompts();
        // Takes the place of the file dialog and reads chosen at the time of the call, so a test
        // sets the path first and then presses the button.
        s.chooseFile = [this](QWidget *, const QString &) { return chosen; };
        form = std::make_unique<NoteImport>(s);
        form->show();
    }

    // Chooses the workbook written with these sheets, picks the sheet and reads it.
    bool read(const QList<SheetWorkbook::Sheet> &sheets, int sheetIndex = 0)
    {
        chosen = dir.filePath(u"book.xlsx"_s);
        if (!SheetWorkbook::write(chosen, sheets) || !form->SpeedButton_4FileExcelClick())
            return false;
        // The sheet is picked after the file is chosen, since the sheet names come from that file.
        namedChild<QComboBox>(*form, "RzCombo_SheetName")->setCurrentIndex(sheetIndex);
        return form->Bit_ExcelReadClick();
    }

    QComboBox *combo(const char *name) { return namedChild<QComboBox>(*form, name); }

    CopyCompanies co{u"sqlite"_s};
    std::unique_ptr<HubEnvironment> env;
    std::unique_ptr<NoteImport> form;
    QTemporaryDir dir;
    QString chosen;
};

// The header has blanks around the first name and the codes mix numbers with the text "13", so
// trimming and cell conversion are both exercised by the same sheet.
const SheetWorkbook::Sheet kPeople{u"مشتری"_s,
                                   {{u" نام "_s, u"کد"_s}, {u"علی"_s, 12}, {u"رضا"_s, u"13"_s}, {u"مینا"_s, 14}}};

} // namespace

// The sheet's first row names the columns; every combo offers "ندارد" and
// the trimmed names, and starts at "ندارد" with its box ticked.
TEST_F(SheetImportFormTest, ReadingListsTheColumnsInEveryCombo)
{
    ASSERT_TRUE(read({kPeople, {u"دوم"_s, {{u"x"_s}}}}));
    EXPECT_EQ(combo("RzCombo_SheetName")->count(), 2);
    for (const char *name : {"RzCombo_Name", "RzCombo_Code"}) {
        QComboBox *c = combo(name);
        ASSERT_EQ(c->count(), 3);
        EXPECT_EQ(c->itemText(0), SheetImportForm::kNoColumn);
        EXPECT_EQ(c->itemText(1), u"نام"_s);
        // The item's data is the column's position counted from 1: the second column, کد, is item
        // 2 and carries "2". Item 0 is the choice of no column.
        EXPECT_EQ(c->itemData(2).toString(), u"2"_s);
        EXPECT_EQ(c->currentIndex(), 0);
    }
    EXPECT_TRUE(namedChild<QCheckBox>(*form, "RzCheckBox_Code")->isChecked());
    EXPECT_TRUE(co.messages.isEmpty());
}

// The column limit is measured on the sheet chosen for reading: 40 pass,
// 41 are refused, even when the first sheet is narrow.
TEST_F(SheetImportFormTest, FortyColumnsAreReadFortyOneRefused)
{
    ASSERT_TRUE(read({kPeople, SheetWorkbook::wide(u"پهن"_s, 40)}, 1));
    // 40 columns and the entry for none make 41 items.
    EXPECT_EQ(combo("RzCombo_Name")->count(), 41);
    EXPECT_FALSE(read({kPeople, SheetWorkbook::wide(u"پهن"_s, 41)}, 1));
    EXPECT_EQ(co.messages, QStringList{u"تعداد ستون های نباید بیشتر از 40 عدد باشد"_s});
}

TEST_F(SheetImportFormTest, ReadRefusesWithoutFileOrSheet)
{
    EXPECT_FALSE(form->Bit_ExcelReadClick());
    // The file is turned down at the choice, so reading gives the same message as with no file at
    // all.
    chosen = u"a.xls"_s;
    EXPECT_FALSE(form->SpeedButton_4FileExcelClick());
    EXPECT_FALSE(form->Bit_ExcelReadClick());
    chosen = dir.filePath(u"missing.xlsx"_s);
    EXPECT_FALSE(form->SpeedButton_4FileExcelClick());
    EXPECT_FALSE(form->Bit_ExcelReadClick());
    // A damaged workbook, its zip cut short: no sheet to read, no crash.
    ASSERT_TRUE(SheetWorkbook::write(dir.filePath(u"good.xlsx"_s), {kPeople}));
    QFile good(dir.filePath(u"good.xlsx"_s));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QFile cut(dir.filePath(u"cut.xlsx"_s));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // A zip keeps its directory at the end, so the first half alone has lost the list of its
    // entries.
    cut.write(good.read(good.size() / 2));
    cut.close();
    chosen = cut.fileName();
    EXPECT_FALSE(form->SpeedButton_4FileExcelClick());
    EXPECT_FALSE(form->Bit_ExcelReadClick());
    const QString noSheet = u"نام صفحه (SheetName) در فایل اکسل را مشخص نمایید"_s;
    // The four messages belong to the four reads, in order: no file, the .xls, the missing file
    // and the cut one. The failed choices themselves say nothing.
    EXPECT_EQ(co.messages,
              (QStringList{u"فایل اکسل را مشخص نمایید"_s, u"فایل اکسل را مشخص نمایید"_s, noSheet, noSheet}));
}

// Choosing a column ticks its box; unticking a box clears that column only.
TEST_F(SheetImportFormTest, UntickingABoxClearsItsColumnOnly)
{
    ASSERT_TRUE(read({kPeople}));
    auto *nameBox = namedChild<QCheckBox>(*form, "RzCheckBox_Name");
    // Boxes start ticked, so it is unticked first; otherwise the check after choosing a column
    // would prove nothing.
    nameBox->setChecked(false);
    combo("RzCombo_Name")->setCurrentIndex(1);
    EXPECT_TRUE(nameBox->isChecked());
    combo("RzCombo_Code")->setCurrentIndex(2);
    namedChild<QCheckBox>(*form, "RzCheckBox_Code")->setChecked(false);
    EXPECT_EQ(combo("RzCombo_Code")->currentIndex(), 0);
    EXPECT_EQ(combo("RzCombo_Name")->currentIndex(), 1);
    // Closing with Esc lets the sheet go: nothing is left to transfer.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    // -1 means that no transfer took place. Here it comes without a message, unlike the case of a
    // sheet with no marked rows.
    EXPECT_EQ(form->Bit_Inp4ExcelStoreStuffClick(), -1);
    EXPECT_TRUE(co.messages.isEmpty());
}

// The marked rows in grid order after two yes answers; the count reported.
TEST_F(SheetImportFormTest, TransferVisitsTheMarkedRowsAndReportsTheCount)
{
    ASSERT_TRUE(read({kPeople}));
    // No column is chosen either, yet the message is about rows, so the marks are checked before
    // the questions about columns.
    EXPECT_EQ(form->Bit_Inp4ExcelStoreStuffClick(), -1);
    EXPECT_EQ(co.messages, QStringList{u"هیچ ردیفی از جدول انتخاب نشده است"_s});
    combo("RzCombo_Name")->setCurrentIndex(1);
    combo("RzCombo_Code")->setCurrentIndex(2);
    auto *grid = namedChild<QWidget>(*form, "DBGrid_Main");
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    // A no to the question gives -1 again and leaves the rows unimported.
    co.answer = 0;
    EXPECT_EQ(form->Bit_Inp4ExcelStoreStuffClick(), -1);
    EXPECT_TRUE(form->notes.isEmpty());
    co.answer = 1;
    // Both lists hold entries from the refused attempts, so they are emptied to compare the
    // successful run alone.
    co.messages.clear();
    co.questions.clear();
    EXPECT_EQ(form->Bit_Inp4ExcelStoreStuffClick(), 3);
    EXPECT_EQ(co.questions, (QStringList{u"ستون ها؟"_s, u"اضافه شود؟"_s}));
    // The numeric 12 and the text "13" come out in the same form, without a decimal part.
    EXPECT_EQ(form->notes, (QStringList{u"علی|12"_s, u"رضا|13"_s, u"مینا|14"_s}));
    EXPECT_EQ(co.messages, QStringList{u"تعداد  3  ردیف به درستی اضافه شد"_s});
    EXPECT_EQ(namedChild<QProgressBar>(*form, "RzProgressBarWork")->value(), 100);
    // Takes the marks away again, after which the transfer is refused as at the start.
    QTest::keyClick(grid, Qt::Key_D, Qt::ControlModifier);
    co.messages.clear();
    EXPECT_EQ(form->Bit_Inp4ExcelStoreStuffClick(), -1);
    EXPECT_EQ(co.messages, QStringList{u"هیچ ردیفی از جدول انتخاب نشده است"_s});
}

// Cells as the imports read them: empty gives the default, a word where a
// number belongs cannot be read.
TEST(SheetCellValueTest, CellsReadAsTheFieldWants)
{
    // An empty optional means that the cell cannot be read as that kind of number, which differs
    // from the 0 an empty cell gives.
    struct Case { QVariant cell; std::optional<qint64> whole; std::optional<double> real; QString text; };
    const QList<Case> cases{
        {QVariant(), 0, 0.0, QString()},
        {QVariant(15.0), 15, 15.0, u"15"_s},
        {QVariant(2.5), std::nullopt, 2.5, u"2.5"_s},
        {QVariant(u" 40 "_s), 40, 40.0, u" 40 "_s},
        {QVariant(u"0912 000"_s), std::nullopt, std::nullopt, u"0912 000"_s},
        {QVariant(u"1403/01/05"_s), std::nullopt, std::nullopt, u"1403/01/05"_s},
        {QVariant(QDate(2024, 3, 4)), std::nullopt, std::nullopt, u"2024/03/04"_s},
    };
    for (const Case &c : cases) {
        // 2.5 is refused as a whole number and not rounded. Blanks around " 40 " do no harm to the
        // number but stay in the text, while the blank inside "0912 000" makes it no number at
        // all.
        EXPECT_EQ(SheetCellValue::whole(c.cell), c.whole) << c.text.toStdString();
        EXPECT_EQ(SheetCellValue::real(c.cell), c.real) << c.text.toStdString();
        EXPECT_EQ(SheetCellValue::text(c.cell), c.text);
    }
}
