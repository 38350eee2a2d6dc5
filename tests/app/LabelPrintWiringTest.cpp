/*
 * Types a name into the label form, presses F11 and reads the laid-out text back from a fake
 * output. SetUp must hand over the template folder and the fakes before the form is made.
 */
#include "OpenProgramTest.h"

#include "hub/printing/PrintFakes.h"

#include "hub/TForm_1View.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/HubForms.h"
#include "shared/TAppDetail.h"

#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// The label form as the program registers it prints through the hub's
// label print on the shipped two-column template.
class LabelPrintWiringTest : public OpenProgramTest
{
protected:
    void SetUp() override
    {
        OpenProgramTest::SetUp();
        // Without a started program objects may be null, so a fatal failure in the base ends the
        // setup here.
        if (HasFatalFailure())
            return;
        TForm_1View &view = objects->view();
        view.environment().details().PrintFolder = QStringLiteral(VARDA_PRINT_TEMPLATES "/");
        view.usePrintDevices(nullptr, PrintDevices{&output, &printers, &prompts, nullptr});
    }

    FakePrinters printers;
    LaidOutOutput output;
    RecordingPrompts prompts;
};

TEST_F(LabelPrintWiringTest, F11PreviewsThePatientsLabelInBothColumns)
{
    std::unique_ptr<QWidget> form(objects->forms().registry().newInstance(u"TForm_LabelPrint"_s));
    ASSERT_NE(form, nullptr);
    form->show();
    form->findChild<QLineEdit *>(u"Ed_Person"_s)->setText(u"Patient A"_s);
    QTest::keyClick(form.get(), Qt::Key_F11);
    // Fatal, because the memo checks below mean nothing unless this one template was laid out.
    ASSERT_EQ(output.files, QStringList{u"Label4Dentist-2Col-01.fr3"_s});
    EXPECT_EQ(output.previews, 1);
    // The single typed name must appear in two memos, one for each column.
    EXPECT_EQ(output.memo(u"Memo_Val13"_s), u"Patient A"_s);
    EXPECT_EQ(output.memo(u"Memo_Val23"_s), u"Patient A"_s);
}

} // namespace
