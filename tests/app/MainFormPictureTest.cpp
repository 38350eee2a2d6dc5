// The main window's background picture belongs to the company, the period
// and the user: the login loads it, and the steps a switch of period runs
// load the new period's.

#include "OpenProgramTest.h"

#include "frame/services/ApplicationDetails.h"
#include "shared/TForm_Pro.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

class MainFormPictureTest : public OpenProgramTest
{
protected:
    void SetUp() override
    {
        picture(QStringLiteral("Back.bmp"), QSize(40, 30));
        OpenProgramTest::SetUp();
    }

    void picture(const QString &path, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(path.startsWith(QLatin1Char('/')) ? path : installation.folder() + path, "BMP"));
    }

    QString personalPicture()
    {
        TForm_Pro &pro = objects->pro();
        return ApplicationDetails(pro.DetailsApp, pro.Detail4Sql).backgroundFileName();
    }

    QSize shown() { return objects->mainForm().Image_MainForm->pixmap().size(); }
};

TEST_F(MainFormPictureTest, TheLoginAndASwitchOfPeriodLoadTheirPeriodsPicture)
{
    TForm1 &main = objects->mainForm();
    ASSERT_TRUE(QFile::exists(personalPicture())) << "the login made the period's own picture from Back.bmp";
    EXPECT_EQ(shown(), QSize(40, 30));

    // Another period with a picture of its own.
    objects->pro().DetailsApp.YearsShowingID = 2;
    picture(personalPicture(), QSize(24, 18));
    ASSERT_TRUE(main.applyApplicationDetails);
    main.applyApplicationDetails();
    EXPECT_EQ(shown(), QSize(24, 18));
}

} // namespace
