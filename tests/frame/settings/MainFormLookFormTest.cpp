/*
 * Drives the main-form look settings form against a test database and reads the outcome back from
 * widgets, SettingItem rows and bitmap files. The fixture seeds the rows first, then hands the
 * form callbacks in place of its dialogs, so a test edits by calling editItem, the pick methods
 * and applyEdited in that order. Those calls change the model shown in the form; save then writes
 * the rows and the picture file and calls applyToMainForm. The later tests check where the
 * background picture comes from and goes to, and how the model lays out its panels.
 */
#include "hub/HubDatabaseTest.h"

#include "frame/settings/TForm_SettingMainForm.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// User 4's item rows: one for each bar and for the document group, two for
// the treasury group. The dialogs are stand-ins.
class MainFormLookFormTest : public HubDatabaseTest
{
protected:
    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked again here before env() and db() are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().UserID = 4;
        env().details().ExtractFileAddress = folder.path();
        env().details().YearsShowingID = 2;
        // Company 7, period 2 and user 4 together give the background file its name,
        // Back7-Yr2-Ur4.bmp, inside the temporary folder.
        env().sqlDetails().IDUnit_Co = u"7"_s;
        // RzGroup_Chek with two rows and RzGroup_Stuff with none are the two cases in which
        // editItem has to refuse.
        for (const QString &name : {u"RzGroup_Doc"_s, u"RzGroup_Chek"_s, u"RzGroup_Chek"_s, u"RzGroupBar_Work"_s,
                                    u"RzGroupBar_ReportAll"_s})
            db().exec(u"INSERT INTO SettingItem (UserID, ItemName, ItemCaption01) VALUES (4, :n, 'x')"_s,
                      {{u"n"_s, name}});
        picture = folder.filePath(u"chosen.bmp"_s);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // BMP keeps pixel values exactly, so a test can recognise this picture by comparing one
        // pixel with dark green.
        image.save(picture, "BMP");
        // Bold and italic together: the first test expects only fsBold in FontStyle for this font,
        // with 13 in FontSize.
        services.chooseFont = [](const QFont &, QWidget *) {
            QFont font(u"DejaVu Sans"_s, 13);
            font.setBold(true);
            font.setItalic(true);
            return std::optional<QFont>(font);
        };
        // Red 12, green 34 and blue 56 are stored in reverse byte order, as $00563412.
        services.chooseColour = [](const QColor &, QWidget *) { return std::optional<QColor>(QColor(0x12, 0x34, 0x56)); };
        services.choosePicture = [this](QWidget *) { return picture; };
        services.applyToMainForm = [this] { ++appliedToMain; };
        form = std::make_unique<TForm_SettingMainForm>(env(), nullptr, services);
        form->show();
    }

    QWidget *item(const QString &name) { return form->findChild<QWidget *>(name); }

    QString stored(const QString &item, const QString &column)
    {
        return db().scalar(u"SELECT %1 FROM SettingItem WHERE UserID = 4 AND ItemName = :n"_s.arg(column),
                           {{u"n"_s, item}}).toString();
    }

    QTemporaryDir folder;
    QString picture;
    TForm_SettingMainForm::Services services;
    int appliedToMain = 0;
    // Declared last and so destroyed first, while the services, the counter and the folder its
    // callbacks reach still exist.
    std::unique_ptr<TForm_SettingMainForm> form;
};

TEST_P(MainFormLookFormTest, OnlyAnItemWithOneRowOpensTheEditorAndItsLookIsSaved)
{
    QWidget *editor = item(u"RzPanel_ItemDetails"_s);
    EXPECT_FALSE(form->editItem(item(u"RzGroup_Chek"_s)));
    EXPECT_FALSE(form->editItem(item(u"RzGroup_Stuff"_s)));
    EXPECT_TRUE(editor->isHidden());

    ASSERT_TRUE(form->editItem(item(u"RzGroup_Doc"_s)));
    EXPECT_FALSE(editor->isHidden());
    EXPECT_FALSE(form->findChild<QLineEdit *>(u"Ed_HeightLen"_s)->isEnabled());
    form->pickFont();
    form->pickColour(u"Color"_s);
    form->applyEdited();
    // Closing after applyEdited must not undo the look: the bold font is still on the group, and
    // the save below stores it.
    form->closeEditor();
    EXPECT_TRUE(item(u"RzGroup_Doc"_s)->font().bold());

    form->save();
    EXPECT_EQ(stored(u"RzGroup_Doc"_s, u"FontStyle"_s), u"fsBold"_s);
    EXPECT_EQ(stored(u"RzGroup_Doc"_s, u"Color"_s), u"$00563412"_s);
    EXPECT_EQ(stored(u"RzGroup_Doc"_s, u"FontSize"_s), u"13"_s);
    // A group without a row gets one, captioned with its title.
    EXPECT_EQ(stored(u"RzGroup_Stuff"_s, u"ItemCaption01"_s),
              form->findChild<QGroupBox *>(u"RzGroup_Stuff"_s)->title());
    EXPECT_EQ(appliedToMain, 1);
}

TEST_P(MainFormLookFormTest, OnlyTheReportBarTakesATypedHeight)
{
    for (const QString &bar : {u"RzGroupBar_Work"_s, u"RzGroupBar_ReportAll"_s}) {
        ASSERT_TRUE(form->editItem(item(bar)));
        form->findChild<QLineEdit *>(u"Ed_WidthLen"_s)->setText(u"222"_s);
        // setText also works on a disabled field, so 333 is typed for both bars and the work bar
        // has to come out without it.
        form->findChild<QLineEdit *>(u"Ed_HeightLen"_s)->setText(u"333"_s);
        form->applyEdited();
    }
    EXPECT_EQ(item(u"RzGroupBar_Work"_s)->maximumWidth(), 222);
    EXPECT_NE(item(u"RzGroupBar_Work"_s)->maximumHeight(), 333);
    EXPECT_EQ(item(u"RzGroupBar_ReportAll"_s)->maximumHeight(), 333);
}

TEST_P(MainFormLookFormTest, TheBackgroundIsKeptPerCompanyPeriodAndUser)
{
    QTest::mouseDClick(item(u"Image_4Tmp"_s), Qt::LeftButton);
    form->save();
    const QString first = folder.filePath(u"Back7-Yr2-Ur4.bmp"_s);
    EXPECT_EQ(form->backgroundFile(), first);
    EXPECT_TRUE(QFile::exists(first));

    // Hiding and showing again lets the form pick up the new period; the picture saved for period
    // 2 must survive the save for period 3.
    form->hide();
    env().details().YearsShowingID = 3;
    form->show();
    QTest::mouseDClick(item(u"Image_4Tmp"_s), Qt::LeftButton);
    form->save();
    EXPECT_TRUE(QFile::exists(folder.filePath(u"Back7-Yr3-Ur4.bmp"_s)));
    EXPECT_TRUE(QFile::exists(first));
}

// The model starts from the picture the main form shows (not from the
// user's file), and a save gives the main form the model's picture.
TEST_P(MainFormLookFormTest, TheModelTakesTheMainFormsPictureAndASaveGivesItBack)
{
    QWidget main;
    main.resize(1000, 700);
    auto *mainPicture = new QLabel(&main);
    mainPicture->setObjectName(u"Image_MainForm"_s);
    QPixmap red(6, 6);
    red.fill(Qt::red);
    mainPicture->setPixmap(red);
    // Blue goes into the user's own file and red into the main form, so the colour found in the
    // model tells which of the two it was loaded from.
    QPixmap blue(6, 6);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(folder.filePath(u"Back7-Yr2-Ur4.bmp"_s), "BMP"));

    // As a child of main this form must be destroyed before it, or main would delete a stack
    // object; declaring it after main gives that order.
    TForm_SettingMainForm withMain(env(), &main, services);
    withMain.show();
    auto *model = withMain.findChild<QLabel *>(u"Image_4Tmp"_s);
    EXPECT_EQ(model->pixmap().toImage().pixelColor(2, 2), QColor(Qt::red));

    QTest::mouseDClick(model, Qt::LeftButton);
    withMain.save();
    EXPECT_EQ(mainPicture->pixmap().toImage().pixelColor(2, 2), QColor(Qt::darkGreen));
    EXPECT_EQ(QImage(folder.filePath(u"Back7-Yr2-Ur4.bmp"_s)).pixelColor(2, 2), QColor(Qt::darkGreen));
}

// The model's panels lie over its picture as on the main form: the goods
// panel stands on the bottom edge right of the date panel, the work bar
// along the right edge.
TEST_P(MainFormLookFormTest, TheModelStacksItsPanelsOverThePicture)
{
    QWidget *picture = item(u"Image_4Tmp"_s);
    const QRect area = picture->geometry();
    const QRect dateTime = item(u"Panel_DateTime_00"_s)->geometry();
    const QRect goods = item(u"Panel_StuffDetails"_s)->geometry();
    // QRect's right() and bottom() name the last pixel inside, so touching neighbours differ by
    // one: a panel at x 0 of width 100 has right() 99, and the next starts at 100.
    EXPECT_EQ(area, picture->parentWidget()->rect());
    EXPECT_EQ(dateTime.bottom(), area.bottom());
    EXPECT_EQ(goods.bottom(), area.bottom());
    EXPECT_EQ(goods.left(), dateTime.right() + 1);
    EXPECT_EQ(item(u"RzGroupBar_Work"_s)->geometry().right(), area.right());
    EXPECT_EQ(item(u"RzGroupBar_ReportAll"_s)->y(), item(u"Panel_ShowChek"_s)->geometry().bottom() + 1);
}

} // namespace

VARDA_ON_BOTH_ENGINES(MainFormLookFormTest);
