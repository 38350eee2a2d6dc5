/*
 * Tests the style picker with plain files in a temporary folder and no database. Showing the form
 * lists the style sheets and marks the active one; point() selects a style and loads its preview,
 * and save() records the file name in StyleManager.st, from which VisualStyle finds the sheet at
 * the next start.
 */
#include "frame/main/VisualStyle.h"
#include "frame/settings/TForm_Skin.h"
#include "shared/TForm_Pro.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class StyleForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(dir.path()).mkdir(u"Styles"_s);
        pro.DetailsApp.ExtractFileAddress = dir.path();
        pro.DetailsApp.StylesFolder = dir.filePath(u"Styles/"_s);
        write(u"Styles/Glow.vsf"_s, "QWidget { color: #203040; }\n");
        write(u"Styles/Plain.vsf"_s, "QPushButton { border: 1px solid gray; }\n");
        // The missing closing brace makes this sheet invalid, for the test in which save has to
        // reject it.
        write(u"Styles/Broken.vsf"_s, "QWidget { color: red;\n");
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // Only Glow gets a preview picture, so Plain serves as the style without one.
        ASSERT_TRUE(picture.save(dir.filePath(u"Styles/Glow.png"_s)));
        // Shown after the files are written, because the list is filled when the form is shown.
        form.show();
    }

    void write(const QString &name, const QByteArray &text)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray manager()
    {
        QFile file(dir.filePath(u"StyleManager.st"_s));
        // The fallback text tells a file that was not written from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    void point(const QString &style)
    {
        auto *list = form.findChild<QListWidget *>(u"RzListBoxStyle"_s);
        // value(0) gives null when no item matches. The click handler is called directly below
        // because setCurrentItem sends no click.
        list->setCurrentItem(list->findItems(style, Qt::MatchExactly).value(0));
        form.RzListBoxStyleClick();
    }
    void save() { form.findChild<QPushButton *>(u"Bit_Save"_s)->click(); }
    QString status() { return form.findChild<QLabel *>(u"Label_Rs"_s)->text(); }

    QTemporaryDir dir;
    TForm_Pro pro;
    // Built from pro, which therefore has to be declared before it.
    TForm_Skin form{pro};
};

TEST_F(StyleForm, AChosenStyleIsRecordedAsOneLineAndReadBackAtTheNextStart)
{
    auto *list = form.findChild<QListWidget *>(u"RzListBoxStyle"_s);
    ASSERT_EQ(list->count(), 3);
    // Index 1 fits the alphabetical order Broken, Glow, Plain; the names are listed without their
    // extension.
    EXPECT_EQ(list->item(1)->text(), u"Glow"_s);

    point(u"Glow"_s);
    EXPECT_EQ(status(), u"--"_s);
    EXPECT_FALSE(form.findChild<QLabel *>(u"Image_Styles"_s)->pixmap().isNull());
    save();
    EXPECT_EQ(manager(), "Glow.vsf\n");
    EXPECT_EQ(status(), u"برای فعال سازی پوسته جدید، باید نرم افزار بسته شود"_s);
    EXPECT_EQ(VisualStyle::chosenStyleSheet(dir.path()), u"QWidget { color: #203040; }\n"_s);

    // Shown again, the form names and selects the active style.
    form.hide();
    form.show();
    EXPECT_EQ(form.findChild<QLabel *>(u"Label_Styles"_s)->text(), u"Glow  :پوسته فعال"_s);
    EXPECT_EQ(list->currentItem()->text(), u"Glow"_s);
}

TEST_F(StyleForm, AStyleWithoutPreviewSavesAndAnInvalidOneDoesNot)
{
    point(u"Plain"_s);
    EXPECT_EQ(status(), u"تصویر پیش نمایش پیدا نشد"_s);
    save();
    EXPECT_EQ(manager(), "Plain.vsf\n");

    point(u"Broken"_s);
    save();
    EXPECT_EQ(status(), u"--"_s);
    // The rejected save leaves the earlier choice in the file.
    EXPECT_EQ(manager(), "Plain.vsf\n");
}

TEST_F(StyleForm, AMissingStylesFolderIsTold)
{
    pro.DetailsApp.StylesFolder = dir.filePath(u"NoStyles/"_s);
    form.hide();
    form.show();
    EXPECT_EQ(status(), u"پوشه فایل های پوسته نرم افزار پیدا نشد"_s);
    // The three names listed by the first show must be gone as well.
    EXPECT_EQ(form.findChild<QListWidget *>(u"RzListBoxStyle"_s)->count(), 0);
}

} // namespace
