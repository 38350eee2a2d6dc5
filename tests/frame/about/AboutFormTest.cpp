#include "frame/about/AboutDetails.h"
#include "frame/about/AboutForms.h"
#include "frame/about/TForm38_H.h"
#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "hub/router/ReportOpener.h"
#include "hub/router/HubForms.h"
#include "hub/router/Router.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Answers 0 to every question about rights, and the menu code is still expected to be available.
class NoRights : public RightsSource
{
public:
    quint16 PRO_GetStatusOneCol_OfTableK(int, const QString &, quint16) override { return 0; }
};

// Returns an empty data set for every procedure, so what the form shows has to come from the
// program state and the folder.
class NoDatabase : public ProcedureCaller
{
public:
    DataSet call(const QString &, const ProcParams &) override { return {}; }
};

// A modal show cannot wait in a test: the form just shows.
class ShowingPresenter : public FormPresenter
{
public:
    // The count lets a test tell that the form was requested modally, which its mere visibility
    // would not show.
    void showModal(QWidget *form) override
    {
        ++modal;
        form->show();
    }
    int modal = 0;
};

// The file is flushed and closed when the function returns, so a form opened afterwards reads the
// whole text.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

class AboutFormTest : public ::testing::Test
{
protected:
    AboutFormTest()
    {
        pro.DetailsApp.ExtractFileAddress = folder.path() + QLatin1Char('/');
        auto showing = std::make_unique<ShowingPresenter>();
        // The plain pointer is taken before ownership moves to forms, and it is used to read the
        // modal count.
        presenter = showing.get();
        forms.setPresenter(std::move(showing));
        AboutForms::registerForms(router, pro, &mainForm);
        mainForm.show();
    }
    // about() searches the whole application, so a form left open by one test could be found by
    // the next.
    ~AboutFormTest() override
    {
        if (TForm38_H *form = about())
            form->close();
    }

    TForm38_H *openAbout()
    {
        FormRequest request;
        request.ID_Form4Show = 5070000;
        router.show(request);
        return about();
    }

    // A closed form can remain a top-level widget until it is deleted, so only a visible one
    // counts. Returns null when there is none.
    static TForm38_H *about()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<TForm38_H *>(w); form && form->isVisible())
                return form;
        return nullptr;
    }

    // Members are built in the order of declaration, and env, reports and router take references
    // to members above them, so this order must be kept.
    QTemporaryDir folder;
    TForm_Pro pro;
    ProcedureRegistry registry;
    NoDatabase noDatabase;
    HubEnvironment env{noDatabase, registry, pro};
    NoRights rights;
    HubForms forms;
    ReportOpener reports{forms};
    Router router{env, rights, forms, reports};
    ShowingPresenter *presenter = nullptr;
    QWidget mainForm;
};

} // namespace

TEST_F(AboutFormTest, TheMenuCodeOpensTheFormModallyOverADisabledMainForm)
{
    EXPECT_TRUE(router.isAvailable(5070000));
    TForm38_H *form = openAbout();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(presenter->modal, 1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("درباره وردا حسابگر"));
    EXPECT_FALSE(mainForm.isEnabled());
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);

    form->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
    // The pointer is read after the click, so closing must not delete the form on the spot.
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(mainForm.isEnabled());
}

TEST_F(AboutFormTest, BareInstallationShowsVersionAndReleaseYearOnly)
{
    TForm38_H *form = openAbout();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->lineText(QStringLiteral("Label_200")), QStringLiteral("1403 - ") + AboutDetails::versionNumber());
    // Without a date of the last data update, the line falls back to the release year alone.
    EXPECT_EQ(form->lineText(QStringLiteral("Label_210")), QStringLiteral("1403"));
    EXPECT_TRUE(form->lineText(QStringLiteral("Label_500")).isEmpty());
    EXPECT_TRUE(form->lineText(QStringLiteral("Label_600")).isEmpty());
    EXPECT_TRUE(form->lineText(QStringLiteral("Ed_SetupDownload")).isEmpty());
}

TEST_F(AboutFormTest, InstallationFilesFillTheLines)
{
    pro.DetailsApp.SqlDataUpDate = QStringLiteral("1403/05/01");
    writeFile(QDir(folder.path()).filePath(QStringLiteral("Installation.ini")),
              "[About]\nSupportPhone=021-12345678\nSetupDownload=https://example.org/setup.exe\n");
    const QString research = QStringLiteral("گروه پژوهش");
    // The scrambled text stands between a space and a line break, which must not get in the way of
    // reading it back.
    writeFile(QDir(folder.path()).filePath(QStringLiteral("NetSys.dll")),
              " " + pro.PRO_EncStr(research, TextScrambler::builtInKey()).toUtf8() + "\n");

    TForm38_H *form = openAbout();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->lineText(QStringLiteral("Label_210")), QStringLiteral("(آخرین بروز رسانی : 1403/05/01)"));
    EXPECT_EQ(form->lineText(QStringLiteral("Label_500")), QStringLiteral("021-12345678"));
    EXPECT_EQ(form->lineText(QStringLiteral("Label_600")), research);
    EXPECT_EQ(form->lineText(QStringLiteral("Ed_SetupDownload")), QStringLiteral("https://example.org/setup.exe"));
}

// Text that cannot be unscrambled has to give an empty line, not unreadable characters. The reader
// is called directly, without opening the form.
TEST_F(AboutFormTest, AResearchFileThatIsNotScrambledShowsNothing)
{
    writeFile(QDir(folder.path()).filePath(QStringLiteral("NetSys.dll")), "plain words");
    EXPECT_TRUE(AboutDetails::researchLine(folder.path(), pro).isEmpty());
}

TEST_F(AboutFormTest, MaintenanceInstallationsGetTheLargeSize)
{
    // The file is empty: its presence alone selects the large size.
    writeFile(QDir(folder.path()).filePath(QStringLiteral("UpSpTb.Ocx")), "");
    TForm38_H *form = openAbout();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), QSize(1390, 880));
}
