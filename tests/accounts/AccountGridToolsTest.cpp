/*
 * Checks the grid tools of the account tree and the bulk editor: export to a workbook, column
 * search, filling one value into ticked rows, and printing. Exports go to a temporary folder
 * through a replaced file chooser and are read back from the written file with XlsxReader. Dialogs
 * are answered by a ModalDriver, which is set up before the action that opens the dialog.
 * AccountDetailsTools builds on the fixture of the tree tests and adds a third sub-account under
 * cash.
 */
#include "accounts/AccountFormsFixture.h"

#include "accounts/TForm_ConfigDetailsAcc.h"
#include "accounts/TForm_CreateAcc_Tree.h"
#include "platform/files/XlsxReader.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace AccountCodes;

namespace {

// Types the text into the dialog's edit and confirms.
std::function<void(QDialog *)> answerWith(const QString &text)
{
    // The text is captured by value because the function runs later, when the dialog is up and the
    // caller's string may be gone.
    return [text](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("Ed_Input"));
        edit->clear();
        edit->setText(text);
        dialog->findChild<QPushButton *>(QStringLiteral("Bit_Ok"))->click();
    };
}

// Every text cell of the workbook's first sheet.
QStringList sheetTexts(const QString &path, QString *sheetName = nullptr)
{
    XlsxReader reader;
    // A workbook that can't be opened gives an empty list and leaves sheetName untouched, so the
    // callers' checks for texts fail.
    if (!reader.open(path))
        return {};
    if (sheetName)
        *sheetName = reader.sheetName(1);
    const std::optional<XlsxSheet> sheet = reader.readSheet(1);
    QStringList texts;
    if (!sheet)
        return texts;
    const XlsxSheet::Range range = sheet->usedRange();
    // Both ends of the used range belong to it, hence the <= in the two loops. Cells of other
    // kinds, such as numbers, are passed over.
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
            const XlsxCell cell = sheet->cell(r, c);
            if (cell.kind == XlsxCell::Kind::Text)
                texts << cell.text;
        }
    }
    return texts;
}

class AccountGridTools : public AccountFormsTest
{
protected:
    void SetUp() override
    {
        AccountFormsTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // The company name and date set here are looked for later in the exported sheets, file
        // names and print titles.
        env->details().NameComany = QStringLiteral("شرکت نمونه");
        env->details().Tarikh_Main = QStringLiteral("1403/07/15");
        env->details().Folder4Export = exports.path() + QLatin1Char('/');
    }

    // The save dialog's stand-in: a file in the export folder, and what it offered.
    GridExporter::FileChooser chooseFile(const QString &name)
    {
        // The chooser holds a pointer to the fixture and adds to offered on each call, so an empty
        // list shows that it was not asked.
        return [this, name](const QString &suggested, const QString &, const QString &) {
            offered << suggested;
            return exports.filePath(name);
        };
    }

    // The folder and its files are removed with the fixture, so each test starts with an empty
    // one.
    QTemporaryDir exports;
    QStringList offered;
};

TEST_P(AccountGridTools, TreeExportWritesEveryRowEvenOfClosedNodes)
{
    TForm_CreateAcc_Tree tree(*hub);
    tree.open();
    // With the nodes closed, an export that followed the visible rows would miss the sub-accounts.
    tree.grid()->dataModel()->collapseAll();
    tree.gridExport().setFileChooser(chooseFile(QStringLiteral("tree")));
    const QString path = tree.exportGrid();
    // The chooser answered "tree" without a suffix, and the export adds .xlsx to it.
    ASSERT_EQ(path, exports.filePath(QStringLiteral("tree.xlsx")));
    ASSERT_EQ(offered.size(), 1);
    // The suggested name carries the main date without its slashes: 1403/07/15 becomes 14030715.
    EXPECT_TRUE(offered.first().contains(QStringLiteral("_TreeAcc_14030715_"))) << offered.first().toStdString();

    QString sheetName;
    const QStringList texts = sheetTexts(path, &sheetName);
    EXPECT_EQ(sheetName, QStringLiteral("TreeAcc"));
    EXPECT_TRUE(texts.contains(QStringLiteral("شرکت نمونه")));
    EXPECT_TRUE(texts.contains(QStringLiteral("نمايش درختي حساب ها -نمایش حساب ها"))) << texts.join(u'|').toStdString();
    for (const QString &title : {QStringLiteral("نام حساب"), QStringLiteral("کد"), QStringLiteral("شاخص")})
        EXPECT_TRUE(texts.contains(title)) << title.toStdString();
    for (qint64 id : {cash, cashTehran, cashShiraz, land}) {
        ASSERT_TRUE(tree.rows().Locate(QStringLiteral("IdNew"), id));
        EXPECT_TRUE(texts.contains(tree.rows().value(QStringLiteral("FullName")).toString()))
            << tree.rows().value(QStringLiteral("FullName")).toString().toStdString();
    }
}

TEST_P(AccountGridTools, TreeExportOfNothingAsksNothing)
{
    TForm_CreateAcc_Tree tree(*hub);
    tree.gridExport().setFileChooser(chooseFile(QStringLiteral("never")));
    EXPECT_EQ(tree.exportGrid(), QString());   // not opened yet
    tree.open();
    // An empty path stands for a cancelled dialog. This chooser records nothing, so the check of
    // offered below speaks for the call made before open().
    tree.gridExport().setFileChooser([](const QString &, const QString &, const QString &) { return QString(); });
    EXPECT_EQ(tree.exportGrid(), QString());   // dialog cancelled
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_TRUE(QDir(exports.path()).isEmpty());
}

TEST_P(AccountGridTools, TreeF4FiltersTheLoadedRowsAndCanBeUndone)
{
    TForm_CreateAcc_Tree tree(*hub);
    tree.Ed_TS4_CreateOrReportAcc->setText(QStringLiteral("-2"));   // searching is no editing command
    tree.open();
    const int all = tree.rows().RecordCount();
    {
        // The driver must exist before the key press, because the dialog is modal and holds up the
        // code after it until it is closed.
        ModalDriver driver(answerWith(QStringLiteral("شیراز")));
        QTest::keyClick(tree.grid(), Qt::Key_F4);
        ASSERT_TRUE(driver.shown());
    }
    EXPECT_EQ(tree.grid()->dataModel()->columnSearchField(), QStringLiteral("FullName"));
    // Of the loaded rows just cashShiraz has the word in its name, and its parent is not kept in
    // view with it.
    ASSERT_EQ(tree.rows().RecordCount(), 1);
    tree.rows().First();
    EXPECT_EQ(tree.rows().value(QStringLiteral("IdNew")).toLongLong(), cashShiraz);

    // A search that hides every row still opens the box, so it can be removed.
    {
        ModalDriver driver(answerWith(QStringLiteral("ناموجود")));
        tree.search();
    }
    ASSERT_EQ(tree.rows().RecordCount(), 0);
    {
        ModalDriver clear([](QDialog *dialog) {
            // QLineEdit reports a change only when its text differs, so a letter is put in first
            // to make sure that clearing it counts as one.
            dialog->findChild<QLineEdit *>(QStringLiteral("Ed_Input"))->setText(QStringLiteral("x"));
            dialog->findChild<QLineEdit *>(QStringLiteral("Ed_Input"))->clear();
            // Rejecting the dialog doesn't bring the old search back: the emptied text has already
            // removed the filter, and all rows return.
            dialog->reject();
        });
        tree.search();
        EXPECT_TRUE(clear.shown());
    }
    EXPECT_EQ(tree.rows().RecordCount(), all);
}

class AccountDetailsTools : public AccountGridTools
{
protected:
    void SetUp() override
    {
        AccountGridTools::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        cashIsfahan = chart->sub(cash, 10103, QStringLiteral("صندوق اصفهان"));
    }

    QString postCodeOf(qint64 id)
    {
        // Each call refills the shared record, so the post code is returned as a copy that later
        // reads can't change.
        hub->record().PRO_Get_1AccAndDetails_Of_MainAcc(int(id), 0, 0, 0, 0, 2, 0);
        return hub->record().Details1Acc.PostCode;
    }

    // Ticks the rows of these accounts and stands on the given column.
    void tick(TForm_ConfigDetailsAcc &form, const QList<qint64> &ids, const QString &field)
    {
        // Ticks are set by model row while Locate() moves by record, so rowOfRecNo() translates
        // between the two. The ASSERT macros need a function that returns void.
        DataGridModel &model = *form.DBGrid_Main->dataModel();
        for (qint64 id : ids) {
            ASSERT_TRUE(form.rows().Locate(QStringLiteral("Id_Acc"), id));
            model.setTicked(model.rowOfRecNo(form.rows().RecNo()), true);
        }
        form.DBGrid_Main->setCurrentField(field);
        ASSERT_EQ(form.DBGrid_Main->currentFieldName(), field);
    }

    qint64 cashIsfahan = 0;
};

TEST_P(AccountDetailsTools, SameValueFillsExactlyTheTickedRowsAndSavesThem)
{
    TForm_ConfigDetailsAcc form(*hub);
    form.chooseParent(cash, QStringLiteral("صندوق"));
    ASSERT_EQ(form.rows().RecordCount(), 3);
    // cashShiraz is left unticked, so a fill that reached every row would be caught.
    tick(form, {cashTehran, cashIsfahan}, QStringLiteral("PostCode"));
    {
        ModalDriver driver(answerWith(QStringLiteral(" 1234567890 ")));
        form.setSameValueForSelected();
        ASSERT_TRUE(driver.shown());
    }
    // Filling the rows only edits them in the form; this call writes them. The spaces typed around
    // the value are gone by then.
    form.saveEdits();
    EXPECT_EQ(form.Lab_Status->text(), QStringLiteral("ویرایش ها ذخیره شد"));
    EXPECT_EQ(postCodeOf(cashTehran), QStringLiteral("1234567890"));
    EXPECT_EQ(postCodeOf(cashIsfahan), QStringLiteral("1234567890"));
    EXPECT_EQ(postCodeOf(cashShiraz), QString());
}

TEST_P(AccountDetailsTools, SameValueAsksNothingOnReadOnlyColumnsOrWithoutTicks)
{
    TForm_ConfigDetailsAcc form(*hub);
    form.chooseParent(cash, QStringLiteral("صندوق"));
    struct Case
    {
        QList<qint64> ticked;
        const char *field;
    };
    // Two cases tick a row but stand on a read-only column, and the last stands on a writable
    // column with nothing ticked.
    const Case cases[] = {{{cashTehran}, "nameacc"}, {{cashTehran}, "CodeAcc"}, {{}, "PostCode"}};
    for (const Case &c : cases) {
        // The form is shared by the cases, so ticks from the one before would spoil the case that
        // needs none.
        form.DBGrid_Main->dataModel()->clearTicks();
        tick(form, c.ticked, QString::fromLatin1(c.field));
        // The driver would reject a dialog that opened against expectation, so the test fails
        // instead of waiting for an answer.
        ModalDriver driver([](QDialog *dialog) { dialog->reject(); });
        form.setSameValueForSelected();
        QApplication::processEvents();
        EXPECT_FALSE(driver.shown()) << c.field;
        EXPECT_FALSE(form.rows().UpdatesPending()) << c.field;
    }
}

TEST_P(AccountDetailsTools, ExportAndPrintNameTheChosenParent)
{
    TForm_ConfigDetailsAcc form(*hub);
    form.gridExport().setFileChooser(chooseFile(QStringLiteral("details.xlsx")));
    form.printRows();
    // Without a parent both commands stop early: the export gives no path and printing doesn't
    // even ask its question.
    EXPECT_EQ(form.exportGrid(), QString());   // no parent chosen yet
    EXPECT_TRUE(prompts.asked.isEmpty());

    form.chooseParent(cash, QStringLiteral("صندوق"));
    const QString path = form.exportGrid();
    // The chosen name already ends in .xlsx, so no second suffix is added.
    ASSERT_EQ(path, exports.filePath(QStringLiteral("details.xlsx")));
    QString sheetName;
    const QStringList texts = sheetTexts(path, &sheetName);
    EXPECT_EQ(sheetName, QStringLiteral("ConfigAcc_Acc"));
    // The sheet's heading ends with the parent's id, whereas the print title below carries its
    // name.
    EXPECT_TRUE(texts.contains(QStringLiteral("ویرایش مشخصات حساب ها -سرگروه حساب: ") + QString::number(cash)))
        << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("تاریخ: 1403/07/15")));
    for (const QString &name : {QStringLiteral("صندوق تهران مرکز"), QStringLiteral("صندوق شیراز"),
                                QStringLiteral("صندوق اصفهان")})
        EXPECT_TRUE(texts.contains(name)) << name.toStdString();

    EXPECT_EQ(form.printTitle(), QStringLiteral("گزارش حساب ها حساب : صندوق\nتاریخ گزارش: 1403/07/15"));
    // Answering no ends the printing after its question, so the test needs no printer.
    prompts.answer = false;
    form.printRows();
    EXPECT_EQ(prompts.asked, QStringList{QStringLiteral("گزارش چاپ شود")});
}

VARDA_ON_BOTH_ENGINES(AccountGridTools);
// Parameterized tests are instantiated by suite, so the derived fixture needs its own line
// although it inherits from AccountGridTools.
VARDA_ON_BOTH_ENGINES(AccountDetailsTools);

} // namespace
