/*
 * Builds the cheque windows through the form registry, presses their print and design buttons, and
 * reads back which template was used and what text was laid out. SetUp swaps the hub's print
 * devices for the fixture's own recorders, so a print ends in `output` and a question or message
 * in `prompts`. The order in a test is to build the window, load and select a row where the print
 * needs one, press, then read the recorder. All windows of one test share that recorder, so the
 * loops clear it on each pass. Errors the hub reports are collected and fail the test in TearDown.
 */
#include "OpenProgramTest.h"

#include "hub/printing/PrintFakes.h"

#include "hub/TForm_1View.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/HubForms.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "shared/TForm_Pro.h"
#include "treasury/cheques/CheckBookWindow.h"
#include "treasury/cheques/OpeningChequeForm.h"
#include "treasury/cheques/RasSide.h"
#include "treasury/cheques/TForm_CheckRais.h"
#include "treasury/cheques/lists/ChequeListForm.h"

#include <QPushButton>

#include <memory>

namespace {

using namespace Qt::Literals::StringLiterals;

// The treasury forms as the program registers them, their print buttons
// pressed: each reaches its hub print with its own rows, kind and texts.
// The hub prints into recorders over the shipped templates.
class ChequePrintWiringTest : public OpenProgramTest
{
protected:
    void SetUp() override
    {
        OpenProgramTest::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so it has to be
        // asked for here before `objects` is used.
        if (HasFatalFailure())
            return;
        TForm_1View &view = objects->view();
        view.environment().details().PrintFolder = QStringLiteral(VARDA_PRINT_TEMPLATES "/");
        // The exception may be null, in which case only the English text is kept. Nothing fails at
        // this point; the list is judged in TearDown.
        view.environment().setErrorReporter([this](const std::exception *e, bool, const QString &english,
                                                   const QString &) {
            errors << english + (e ? u": "_s + QString::fromUtf8(e->what()) : QString());
        });
        // The view gets the addresses of fixture members, which outlive TearDown because they are
        // destroyed with the fixture.
        view.usePrintDevices(nullptr, PrintDevices{&output, &printers, &prompts, nullptr});
    }

    void TearDown() override
    {
        // The windows go before the base TearDown takes the program down, and before the error
        // check, so an error reported while a window is destroyed still counts.
        for (QWidget *form : std::as_const(forms))
            delete form;
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        OpenProgramTest::TearDown();
    }

    template <typename T>
    T *form(const QString &className)
    {
        QWidget *made = objects->forms().registry().newInstance(className);
        // Recorded before the cast, so a window of an unexpected class is still deleted. The
        // caller then gets null and has to assert on it.
        forms << made;
        auto *typed = qobject_cast<T *>(made);
        EXPECT_NE(typed, nullptr) << className.toStdString();
        return typed;
    }

    // One row with the columns of the catalogue's data set (as the form
    // would load it), the named values filled in.
    DataSet sampleOf(int code, const QList<std::pair<QString, QVariant>> &parameters, const QVariantMap &values)
    {
        DataSet data;
        EXPECT_TRUE(DataSetCatalogue(objects->view().environment()).configure(code, data));
        // The parameters are set before Open, so the data set opens with them. Only its column
        // names are used afterwards; rows it returns are dropped.
        for (const auto &[name, value] : parameters)
            data.Parameters().set(name, value);
        data.Open();
        // The row follows the column order, and a column without a named value gets 0: with
        // ChekNumber "C-77" and Fee 900 given, the others not named hold 0. A name in `values`
        // that matches no column is silently ignored, so a misspelt one shows up only as a 0.
        QVariantList row;
        for (const QString &column : data.fieldNames())
            row << values.value(column, 0);
        return DataSet(data.fieldNames(), {row});
    }

    static void press(QWidget *form, const char *button)
    {
        auto *b = form->findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        // QPushButton::click() does nothing on a disabled button, so the button is enabled
        // whatever state the form left it in. The click runs its slots before returning, which
        // lets tests read the recorder on the next line.
        b->setEnabled(true);
        b->click();
    }

    FakePrinters printers;
    LaidOutOutput output;
    RecordingPrompts prompts;
    QStringList errors;
    QList<QWidget *> forms;
};

// Both cheque-book windows print their leaves under the bank's caption;
// the design button opens the designer for the administrator.
TEST_F(ChequePrintWiringTest, TheCheckBooksPrintTheirList)
{
    for (const QString &className : {u"TForm_CheckBook"_s, u"TForm_CheckBookNew"_s}) {
        SCOPED_TRACE(className.toStdString());
        // Without the reset the second class would see the first one's file and design count, and
        // the exact comparisons below would fail.
        output.files.clear();
        output.designs = 0;
        CheckBookWindow *book = form<CheckBookWindow>(className);
        ASSERT_NE(book, nullptr);
        book->rows().load(DataSet({u"SerialCheck"_s, u"SayyadNum"_s, u"WorkDate"_s, u"ShakhesAccLv01"_s,
                                   u"NameAccLv01"_s, u"NameTafsiliLv01"_s, u"Fee"_s, u"CommericalType_Str"_s,
                                   u"Str_Status"_s, u"DateLastWork"_s},
                                  {{u"770001"_s, u"S-9"_s, u"1403/03/01"_s, 1103, u"Reza"_s, QString(), 250000,
                                    QString(), QString(), QString()}}));
        book->rows().First();
        press(book, "Bit_Print");
        ASSERT_EQ(output.files, QStringList{u"ReportCheckBook.fr3"_s});
        // Only the fixed start is compared, since the bank's own text follows it.
        EXPECT_TRUE(output.memo(u"Memo_Capt"_s).startsWith(u"گزارش دسته چک بانک  :  "_s));
        EXPECT_TRUE(output.texts().contains(u"770001"_s));
        press(book, "Bit_DesignPrint");
        EXPECT_EQ(output.designs, 1);
    }
}

// Each cheque list prints on its side's template with its title and range.
TEST_F(ChequePrintWiringTest, TheChequeListsPrintTheirSide)
{
    const QList<std::pair<QString, QString>> lists{{u"TForm_ReportInpChek"_s, u"ReportInpChek.fr3"_s},
                                                   {u"TForm_ReportOutChek"_s, u"ReportOutChek.fr3"_s}};
    for (const auto &[className, file] : lists) {
        SCOPED_TRACE(className.toStdString());
        output.files.clear();
        ChequeListForm *list = form<ChequeListForm>(className);
        ASSERT_NE(list, nullptr);
        // Both lists take their columns from data set 20; the side passed as parameter is what
        // differs between them.
        list->rows().load(sampleOf(20, {{u"@IDInput"_s, list->variant().side}},
                                   {{u"ChekNumber"_s, u"C-77"_s}, {u"WorkDate"_s, u"1403/03/01"_s},
                                    {u"DocDate"_s, u"1403/02/01"_s}, {u"Fee"_s, 900}}));
        list->rows().First();
        press(list, "Bit_Print");
        ASSERT_EQ(output.files, QStringList{file});
        EXPECT_FALSE(output.memo(u"Memo_Capt"_s).isEmpty());
        // Only the joining word between the two dates is checked, because the dates themselves
        // come from the form.
        const QString range = output.memo(u"Memo_DateRang"_s);
        EXPECT_TRUE(range.contains(u"  تا  "_s)) << range.toStdString();
        EXPECT_TRUE(output.texts().contains(u"C-77"_s));
    }
}

// Each opening-cheque sheet prints its own kind once, without the print
// question; the design button opens the designer.
TEST_F(ChequePrintWiringTest, TheOpeningSheetsPrintTheirKind)
{
    struct Case
    {
        QString className, file, caption;
    };
    const QList<Case> cases{
        {u"TForm_FirstInpCheck"_s, u"PaperFirstCheckInp.fr3"_s, u"برگه چک های دریافتی اول دوره"_s},
        {u"TForm_FirstOutCheck"_s, u"PaperFirstCheckOut.fr3"_s, u"برگه چک های پرداختی اول دوره"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className.toStdString());
        output.files.clear();
        output.printed.clear();
        output.previews = output.designs = 0;
        OpeningChequeForm *sheet = form<OpeningChequeForm>(c.className);
        ASSERT_NE(sheet, nullptr);
        // The sheet's kind serves twice, as the catalogue code and as the query's parameter.
        sheet->rows().load(sampleOf(sheet->kind(), {{u"@IDInput_In"_s, sheet->kind()}},
                                    {{u"ChekNumber"_s, u"P-1"_s}, {u"WorkDate"_s, u"1403/03/01"_s}}));
        press(sheet, "Bit_Print");
        ASSERT_EQ(output.files, QStringList{c.file});
        // Either a direct print or a preview is accepted, but exactly one of them: 1 + 0 or 0 + 1
        // passes, 1 + 1 does not.
        EXPECT_EQ(output.printed.size() + output.previews, 1);
        EXPECT_EQ(output.memo(u"Memo_CaptPaper"_s), c.caption);
        press(sheet, "Bit_DesignPrint");
        EXPECT_EQ(output.designs, 1);
    }
    // The prompts are not cleared between passes, so this covers both sheets and their design
    // buttons.
    EXPECT_TRUE(prompts.asked.isEmpty());
}

// The calculator prints its cheque side with the side's base date and
// total and the account's name.
TEST_F(ChequePrintWiringTest, TheDueDateCalculatorPrintsItsChequeSide)
{
    TForm_CheckRais *rais = form<TForm_CheckRais>(u"TForm_CheckRais"_s);
    ASSERT_NE(rais, nullptr);
    rais->newCalculation();
    press(rais, "Bit_OutPrint");
    ASSERT_EQ(output.files, QStringList{u"CheckRais_Inp.fr3"_s});
    EXPECT_EQ(output.memo(u"Memo_BasicDate"_s), rais->chequeSide().baseDate());
    // No cheque is entered after newCalculation, so the total is zero.
    EXPECT_EQ(output.memo(u"Memo_FinalFee"_s), u"0"_s);
    press(rais, "Bit_DesignPrint");
    EXPECT_EQ(output.designs, 1);
}

} // namespace
