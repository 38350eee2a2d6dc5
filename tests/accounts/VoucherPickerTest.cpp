/*
 * Runs the voucher picker over three stored vouchers: filtering by id, date or final number,
 * choosing a row, leaving without one, and keeping the search mode. Loading lowers the shared
 * flag, and a choice runs the callback that stores the id and raises it again, so the flag tells a
 * choice from a cancel.
 */
#include "accounts/TForm_1Grid_4MainDoc.h"
#include "accounts/VoucherToolsFormFixture.h"
#include "hub/HubEnvironment.h"
#include "platform/files/PickerSearchFile.h"
#include "platform/files/PickerSearchSettings.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TForm_Pro.h"
#include "support/QtPrinters.h"

#include <QTemporaryDir>

namespace {

class VoucherPicker : public VoucherToolsFormFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFormFixture::SetUp();
        // The rest needs the connection, books and years of the base set-up, so a skipped or
        // failed one ends here.
        if (IsSkipped() || HasFailure())
            return;
        env = std::make_unique<HubEnvironment>(*connection, registry, pro);
        env->setErrorReporter([](const std::exception *, bool, const QString &, const QString &) {});
        env->details().YearsID = quint16(years);
        // This folder and the database name give the path of the saved search mode. The folder is
        // new for each test, so no mode carries over.
        env->details().AppOptionFolder = options.path() + QLatin1Char('/');
        env->details().DataBaseName = QStringLiteral("DBVarda1");
        // The last value is the final number; 31 belongs to june alone.
        april = books->voucher(years, {QStringLiteral("1403/04/10"), 0, 11, 0, 12});
        aprilToo = books->voucher(years, {QStringLiteral("1403/04/20")});
        june = books->voucher(years, {QStringLiteral("1403/06/01"), 0, 11, 0, 31});
        picker = std::make_unique<TForm_1Grid_4MainDoc>(*env, flag, [this](int id) {
            chosen = id;
            flag = true;
        });
        picker->load({});
    }

    // Walks the picker's own cursor to the end. Ids come in row order, so comparing lists checks
    // order as well as filter.
    QList<qint64> shown()
    {
        QList<qint64> ids;
        for (picker->rows().First(); !picker->rows().Eof(); picker->rows().Next())
            ids << picker->rows().value(QStringLiteral("Id")).toLongLong();
        return ids;
    }

    TForm_Pro pro;
    QTemporaryDir options;
    std::unique_ptr<HubEnvironment> env;
    bool flag = true;
    int chosen = 0;
    qint64 april = 0, aprilToo = 0, june = 0;
    // Declared last to be destroyed first, while the env and flag it was built on still exist.
    std::unique_ptr<TForm_1Grid_4MainDoc> picker;
};

TEST_F(VoucherPicker, SearchModesFilterTheLoadedRows)
{
    EXPECT_FALSE(flag);   // lowered when the picker shows
    EXPECT_EQ(shown(), (QList<qint64>{april, aprilToo, june}));
    const DBGridEh *grid = picker->findChild<DBGridEh *>(QStringLiteral("DBGrid_Main"));
    ASSERT_TRUE(grid->footerVisible());
    EXPECT_EQ(grid->footerText(QStringLiteral("Id")), QStringLiteral("3"));
    picker->search(QStringLiteral("abc"));   // letters in id mode keep every row
    EXPECT_EQ(shown().size(), 3);
    picker->search(QString::number(june));
    EXPECT_EQ(shown(), QList<qint64>{june});
    picker->setMode(TForm_1Grid_4MainDoc::ByDate);
    picker->search(QStringLiteral("/04/"));
    EXPECT_EQ(shown(), (QList<qint64>{april, aprilToo}));
    picker->setMode(TForm_1Grid_4MainDoc::ByFinalNumber);
    picker->search(QStringLiteral("31"));
    EXPECT_EQ(shown(), QList<qint64>{june});
}

TEST_F(VoucherPicker, EnterChoosesEscLeavesTheFlagDownAndTheModeIsKept)
{
    picker->search(QString::number(aprilToo));
    EXPECT_TRUE(picker->choose());
    EXPECT_EQ(chosen, int(aprilToo));
    EXPECT_TRUE(flag);

    // Lowers the flag the choice raised, so a false after reject shows that leaving does not run
    // the callback.
    picker->load({});
    picker->setMode(TForm_1Grid_4MainDoc::ByDate);
    picker->reject();
    EXPECT_FALSE(flag);
    PickerSearchSettings saved;
    PickerSearchFile::read(PickerSearchFile::filePath(env->details().AppOptionFolder, env->details().DataBaseName),
                           saved);
    EXPECT_EQ(saved.ID4SearchItem_MainDoc, int(TForm_1Grid_4MainDoc::ByDate));
    picker->load({});
    EXPECT_EQ(picker->mode(), int(TForm_1Grid_4MainDoc::ByDate));
}

TEST_F(VoucherPicker, AnEmptyPickerChoosesNothing)
{
    picker->search(QStringLiteral("999999"));
    EXPECT_FALSE(picker->choose());
    EXPECT_EQ(chosen, 0);
}

} // namespace
