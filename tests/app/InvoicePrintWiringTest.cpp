/*
 * Drives the invoice form and two print settings forms of a logged-in program with fake print
 * devices. SetUp stores one settings row and one invoice in the company database and hands the
 * fakes to the hub's view. A test then makes a form from the registry, fills its edits, sends a
 * key or a click, and reads the outcome from the fakes and the print log.
 */
#include "OpenProgramTest.h"

#include "hub/printing/PrintFakes.h"

#include "hub/TForm_1Con.h"
#include "hub/TForm_1View.h"
#include "hub/printing/PrintHub.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/HubForms.h"
#include "platform/data/Database.h"
#include "shared/TAppDetail.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// The invoice form as the program registers it, showing a stored purchase
// whose settings name an A4 printer: F11 prints it through the hub's
// invoice print on the shipped template and logs the copy.
class InvoicePrintWiringTest : public OpenProgramTest
{
protected:
    void SetUp() override
    {
        OpenProgramTest::SetUp();
        // A failed assertion in the base SetUp only leaves that function, and objects may still be
        // null, so stop before it is dereferenced.
        if (HasFatalFailure())
            return;
        TForm_1View &view = objects->view();
        TAppDetail &app = view.environment().details();
        app.PrintFolder = QStringLiteral(VARDA_PRINT_TEMPLATES "/");
        view.usePrintDevices(nullptr, PrintDevices{&output, &printers, &prompts, nullptr});
        Database &db = objects->con().Connection_Sql.db();
        // One map serves all three statements, though each names only part of it: the delete uses
        // :u, the settings insert :u and :p, the invoice insert :y.
        const QVariantMap user{{u"u"_s, int(app.UserID)}, {u"p"_s, printers.installed.at(0)},
                               {u"y"_s, int(app.YearsID)}};
        // Clears the user's settings for kind 7 first, so the row inserted next is the only one.
        db.exec(u"DELETE FROM SettingWorkStuff WHERE IdUser = :u AND ID_Input = 7"_s, user);
        db.exec(u"INSERT INTO SettingWorkStuff (IdUser, ID_Input, ShowPrint, PrintCount, PrintFileNameA4, "
                "PrinterFileNameA4) VALUES (:u, 7, 10, 1, 'WorkStuff_A4.fr3', :p)"_s,
                user);
        invoice = db.insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, YearsID) "
                            "VALUES (7, 1, '1403/01/05', :y)"_s,
                            user, u"id"_s);
    }

    int logRows()
    {
        // Counts this invoice's rows only, so log entries of other documents cannot affect the
        // result.
        return objects->con()
            .Connection_Sql.db()
            .scalar(u"SELECT COUNT(*) FROM PrintLog4WorkStuff WHERE IDMain = :i"_s, {{u"i"_s, invoice}})
            .toInt();
    }

    FakePrinters printers;
    LaidOutOutput output;
    RecordingPrompts prompts;
    qint64 invoice = 0;
};

TEST_F(InvoicePrintWiringTest, F11OnAStoredInvoicePrintsIt)
{
    std::unique_ptr<QWidget> form(objects->forms().registry().newInstance(u"TForm_BasicWorkStuff"_s));
    ASSERT_NE(form, nullptr);
    // Kind 7 and the id match the row SetUp inserted, so the form points at a stored invoice.
    form->findChild<QLineEdit *>(u"Ed_Id_InputDoc"_s)->setText(u"7"_s);
    form->findChild<QLineEdit *>(u"Ed_IdMain"_s)->setText(QString::number(invoice));
    form->findChild<QLineEdit *>(u"Ed_TsEdit"_s)->setText(u"1"_s);
    form->show();
    QTest::keyClick(form.get(), Qt::Key_F11);
    EXPECT_EQ(output.files, QStringList{u"WorkStuff_A4.fr3"_s});
    EXPECT_EQ(output.printed, QStringList{printers.installed.at(0)});
    EXPECT_EQ(logRows(), 1);
}

// "طراحی چاپ" beside a paper size of the invoice and of the store-document
// settings opens the designer on the template shown, without a question.
TEST_F(InvoicePrintWiringTest, TheSettingsDesignButtonsOpenTheDesigner)
{
    for (const QString &settingsForm : {u"TForm_SettingWorkStuff"_s, u"TForm_SettingWorkStore"_s}) {
        SCOPED_TRACE(settingsForm.toStdString());
        // The fakes outlive each round of the loop, so the count restarts here; the other two
        // lists must stay empty throughout and need no reset.
        output.designs = 0;
        std::unique_ptr<QWidget> form(objects->forms().registry().newInstance(settingsForm));
        ASSERT_NE(form, nullptr);
        form->show();
        form->findChild<QLineEdit *>(u"Ed_PrintFileNameA4"_s)->setText(u"WorkStuff_A4.fr3"_s);
        auto *design = form->findChild<QPushButton *>(u"Bit_Design_PrintFileNameA4"_s);
        ASSERT_NE(design, nullptr);
        design->click();
        EXPECT_EQ(output.designs, 1);
        EXPECT_TRUE(prompts.asked.isEmpty());
        EXPECT_TRUE(output.printed.isEmpty());
    }
}

} // namespace
