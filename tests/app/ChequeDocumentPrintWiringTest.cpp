/*
 * Follows the print and design buttons of the cheque, cash and bank windows through the view's
 * print hub to an output that only records. SetUp stores the documents, templates and settings and
 * swaps the print devices for fakes; open() then makes a window and points it at a stored
 * document. After a click, the rows bound to a named component are read from the hub, and the
 * previews, copies, designs and questions from the fakes.
 */
#include "OpenProgramTest.h"

#include "hub/printing/PrintFakes.h"

#include "frame/main/TForm1.h"
#include "hub/TForm_1View.h"
#include "hub/printing/PrintHub.h"
#include "hub/router/HubForms.h"
#include "hub/router/Router.h"
#include "hub/TForm_1Con.h"
#include "platform/data/Database.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace Qt::Literals::StringLiterals;

// The cheque, cash and bank windows as the program registers them, over a
// company with a received-cheque document of two cheques (9000), a paid one
// of three (9001), a cash receipt of one line (9002) and an operation on
// each side's cheques (9003 received, 9004 paid). The user's settings of
// those kinds print two copies without a preview.
class ChequeDocumentPrintWiringTest : public OpenProgramTest
{
protected:
    void SetUp() override
    {
        OpenProgramTest::SetUp();
        // A fatal failure in the base returns only from its own SetUp, and the lines below need
        // the program objects it prepares.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_print.isValid());
        TAppDetail &app = objects->pro().DetailsApp;
        app.PrintFolder = m_print.path() + u"/"_s;
        // A minimal template with one text field is enough for a print to load. The settings rows
        // below name Sheet.fr3 alone; the other two names appear in no settings row.
        for (const char *name : {"Sheet.fr3", "PaperWorkInpChek.fr3", "PaperWorkOutChek.fr3"}) {
            QFile file(m_print.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<report><summary height=\"8\"><text name=\"Memo_StrFee\" x=\"0\" y=\"0\" w=\"100\" h=\"7\"/>"
                       "</summary></report>");
        }
        Database &db = objects->con().Connection_Sql.db();
        // The settings are stored per user and kind, so they carry the id of the user who is
        // logged in. The 10 goes with no preview and the 2 with two copies in the expectations
        // below.
        for (int kind : {2, 3, 1101})
            db.exec(u"INSERT INTO SettingWorkDoc (IdUser, ID_Input, ShowPreview, PrintCount, PrintFileNameA4, "
                    "PrintFileNameA5, PrintFileNameA6) VALUES (:u, :k, 10, 2, 'Sheet.fr3', 'Sheet.fr3', 'Sheet.fr3')"_s,
                    {{u"u"_s, int(app.UserID)}, {u"k"_s, kind}});
        const struct
        {
            int id, kind, lines;
        } documents[] = {{9000, 3, 2}, {9001, 2, 3}, {9002, 1101, 1}};
        // The documents have 2, 3 and 1 lines, so the number of bound rows tells which one was
        // printed.
        for (const auto &d : documents) {
            db.exec(u"INSERT INTO MainChek (id, ID_Input, DocDate) VALUES (:i, :k, '1403/05/18')"_s,
                    {{u"i"_s, d.id}, {u"k"_s, d.kind}});
            // The fees rise by line: document 9001 gets 1000, 2000 and 3000.
            for (int line = 1; line <= d.lines; ++line)
                db.exec(u"INSERT INTO RowChekLv01 (Id_Main, WorkDate, Fee) VALUES (:m, '1403/06/01', :f)"_s,
                        {{u"m"_s, d.id}, {u"f"_s, line * 1000}});
        }
        for (const auto &[operation, source] : {std::pair{9003, 9000}, std::pair{9004, 9001}}) {
            db.exec(u"INSERT INTO MainChek (id, ID_Input) VALUES (:i, 1011)"_s, {{u"i"_s, operation}});
            // An operation holds no cheques itself but points to the rows of its source document.
            // Copying their ids gives 9003 two rows and 9004 three.
            db.exec(u"INSERT INTO RowChekLv02 (Id_Main, Id_Source) SELECT :o, ID FROM RowChekLv01 WHERE Id_Main = :s"_s,
                    {{u"o"_s, operation}, {u"s"_s, source}});
        }
        // The view gets the addresses of these members, so they have to stay where they are for
        // the whole test.
        objects->view().usePrintDevices(&rights, PrintDevices{&output, &printers, &prompts, nullptr});
    }

    // The window as the router makes it, shown (so it reads its settings),
    // then pointed at the stored document.
    std::unique_ptr<QWidget> open(const QString &formClass, int document, int kind)
    {
        std::unique_ptr<QWidget> form(objects->forms().registry().newInstance(formClass));
        // An unknown class gives back null, which the caller checks before using the form.
        if (!form)
            return form;
        // The kind goes in before the window is shown, because showing it reads the settings of
        // that kind. A window without this edit is left as it is.
        if (auto *kindEdit = form->findChild<QLineEdit *>(u"Ed_Id_InputDoc"_s))
            kindEdit->setText(QString::number(kind));
        form->show();
        form->findChild<QLineEdit *>(u"Ed_IdMain"_s)->setText(QString::number(document));
        return form;
    }

    int boundRows(const char *component)
    {
        // Counts the rows that the hub holds for this component after the latest print.
        return objects->view().printing().bindings().rows(QString::fromLatin1(component)).rowCount();
    }

    QTemporaryDir m_print;
    AdminRights rights;
    FakePrinters printers;
    RecordingOutput output;
    RecordingPrompts prompts;
};

TEST_F(ChequeDocumentPrintWiringTest, PrintButtonsReachTheirPrintsWithTheirArguments)
{
    // The recorded question in one string: the title, the text and the captions for yes and no,
    // divided by bars.
    const QString operationQuestion = u"چاپ|برگه چاپ شود|بله|خير"_s;
    const struct
    {
        const char *formClass;
        int document, kind;
        const char *button;
        const char *component;
        // The expected figures follow from how each button prints. Sheets that obey the settings
        // give no preview and two copies, cheque leaves give one preview per cheque, so 3 for
        // document 9001, and an operation sheet gives a single preview for all its rows.
        int rows, previews, copies;
        bool asked;
    } cases[] = {
        // Receipt sheets: no question, preview and copies as the kind's settings say.
        {"TForm_BasicInpCheck", 9000, 3, "Bit_Print", "frxDB_PaperInpOutChek", 2, 0, 2, false},
        {"TForm_BasicInpCheckNew", 9000, 3, "Bit_Print", "frxDB_PaperInpOutChek", 2, 0, 2, false},
        {"TForm_BasicOutCheck", 9001, 2, "Bit_Print", "frxDB_PaperInpOutChek", 3, 0, 2, false},
        {"TForm_BasicOutCheckNew", 9001, 2, "Bit_Print", "frxDB_PaperInpOutChek", 3, 0, 2, false},
        // Cheque leaves: every cheque of the paid document, each previewed.
        {"TForm_BasicOutCheck", 9001, 2, "Bit_PrintCheckSayd", "frxDB_PaperInpOutChek", 3, 3, 0, false},
        {"TForm_BasicOutCheckNew", 9001, 2, "Bit_PrintCheckSayd", "frxDB_PaperInpOutChek", 3, 3, 0, false},
        // Operation sheets: asked first, always previewed.
        {"TForm_WorkInpChek", 9003, 0, "Bit_Print", "frxDB_PaperChekLLv02", 2, 1, 0, true},
        {"TForm_WorkOutChek", 9004, 0, "Bit_Print", "frxDB_PaperChekLLv02", 3, 1, 0, true},
        {"TForm_WorkOutChekNew", 9004, 0, "Bit_Print", "frxDB_PaperChekLLv02", 3, 1, 0, true},
        // The cash slip: no question, as the kind's settings say.
        {"TForm_BasicInpOut4CashorBank", 9002, 1101, "Bit_Print", "frxDB_CashBankInpOut", 1, 0, 2, false},
        {"TForm_BasicInpOut4CashorBankNew", 9002, 1101, "Bit_Print", "frxDB_CashBankInpOut", 1, 0, 2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.formClass) + ' ' + c.button);
        // The counts would otherwise run on from the case before. Assigning in place keeps the
        // address that the view was given.
        output = RecordingOutput();
        prompts.asked.clear();
        std::unique_ptr<QWidget> form = open(QString::fromLatin1(c.formClass), c.document, c.kind);
        ASSERT_NE(form, nullptr);
        auto *button = form->findChild<QPushButton *>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        // Clicking a disabled button from code does nothing, so it is ruled out here and does not
        // turn up later as a wrong count.
        ASSERT_TRUE(button->isEnabled());
        button->click();
        EXPECT_EQ(boundRows(c.component), c.rows);
        EXPECT_EQ(output.previews, c.previews);
        // The output notes the printer once per copy, so two copies make a list with the same name
        // twice and no copies make an empty one.
        EXPECT_EQ(output.printed, QStringList(c.copies, u"Canon LBP2900"_s));
        EXPECT_EQ(prompts.asked, c.asked ? QStringList{operationQuestion} : QStringList());
        // Messages are not cleared between the cases, so one shown in any earlier case would fail
        // here too.
        EXPECT_TRUE(prompts.told.isEmpty()) << prompts.told.join(u'\n').toStdString();
    }
}

// The document settings' design buttons open the designer on the kind's
// template through its print, with no rows bound.
TEST_F(ChequeDocumentPrintWiringTest, DesignButtonsOfTheDocumentSettingsOpenTheKindsTemplates)
{
    const struct
    {
        const char *radio;
        const char *column;
        int kind;           // whose settings name the template
        const char *component;
    } cases[] = {
        {"Radio_TCheckInp", "PrintFileNameA4", 3, "frxDB_PaperInpOutChek"},
        {"Radio_TCheckInp", "PrintFileNameA6", 3, "frxDB_PaperChekLLv02"},
        {"Radio_TCheckOut", "PrintFileNameA5", 2, "frxDB_PaperInpOutChek"},
        {"Radio_TCashInp", "PrintFileNameA4", 1101, "frxDB_CashBankInpOut"},
    };
    std::unique_ptr<QWidget> form(objects->forms().registry().newInstance(u"TForm_SettingWorkDoc"_s));
    ASSERT_NE(form, nullptr);
    form->show();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.radio) + ' ' + c.column);
        output = RecordingOutput();
        // Choosing the radio button sets the kind that ID_Input is checked for below, so it comes
        // before the template name is typed and the designer opened.
        form->findChild<QRadioButton *>(QString::fromLatin1(c.radio))->click();
        const QString column = QString::fromLatin1(c.column);
        // The edit and the button are both named after the column: PrintFileNameA4 leads to
        // Ed_PrintFileNameA4 and Bit_Design_PrintFileNameA4.
        form->findChild<QLineEdit *>(u"Ed_"_s + column)->setText(u"Sheet.fr3"_s);
        form->findChild<QPushButton *>(u"Bit_Design_"_s + column)->click();
        EXPECT_EQ(output.designs, 1);
        EXPECT_EQ(output.previews, 0);
        EXPECT_EQ(objects->view().SettingWorkDoc.ID_Input, c.kind);
        EXPECT_EQ(boundRows(c.component), 0);
        EXPECT_TRUE(prompts.asked.isEmpty());
    }
}

} // namespace
