/*
 * Checks that report codes open the right window through the router, and that the limits warning
 * appears at login only when a goods item calls for it. Windows are found by class name among the
 * visible top-level widgets. The login tests do nothing in their bodies but look, because the base
 * fixture has already logged in by then; their data must be in place earlier, through companyMade.
 */
#include "OpenProgramTest.h"

#include "hub/router/FormRequest.h"
#include "hub/router/Router.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// The comparison is with the exact class name, so a window of a derived class does not match.
// Hidden windows are skipped, and null means none is showing.
QWidget *visibleOfClass(const char *className)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && QByteArray(w->metaObject()->className()) == className)
            return w;
    return nullptr;
}

class GoodsReportFormCodesTest : public OpenProgramTest
{
};

// Each code of the store summaries, the limits warning and the
// stock-taking list opens its class through the router.
TEST_F(GoodsReportFormCodesTest, EveryCodeOpensItsReport)
{
    const std::pair<int, const char *> codes[] = {{6173, "TForm_RepSumAnyWorkStuffStore"},
                                                  {4071700, "TForm_RepSumAnyWorkStuffStorePure"},
                                                  {4071400, "TForm_RepSumAnyValuedFeeInWorkStore"},
                                                  {4071800, "TForm_RepSumAnyValuedFeeInWorkStorePure"},
                                                  {4080600, "TForm_RepFinalFeeStuff4Sale"},
                                                  {6172, "TForm_ReportStor_4Store"},
                                                  {991020010, "TForm_ReportRemainOnlyStorStuff"}};
    for (const auto &[code, className] : codes) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(objects->router().isAvailable(code));
        objects->router().show(FormRequest::fromList(code, u"گزارش"_s, 0));
        QWidget *opened = visibleOfClass(className);
        ASSERT_NE(opened, nullptr);
        // Closed so that no report stays open while the next code is tried.
        opened->close();
    }
}

// A goods item under its minimum at login: the warning opens after it.
class GoodsLimitAtLoginTest : public OpenProgramTest
{
protected:
    void companyMade() override
    {
        {
            // A named connection of its own keeps this apart from the program's connections. The
            // inner block makes the handle and the query go out of scope before removeDatabase,
            // which Qt requires; otherwise it warns that the connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"limits"_s);
            db.setDatabaseName(installation.folder() + u"Data/DBVarda0001.sqlite"_s);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(u"INSERT INTO MainStuff (code, shakhes, name, CodeAnbar4Stuff01, SubStuff) "
                               "VALUES (9001, 9001, 'کم', 1, 1)"_s));
            // Read before the next exec, which would replace the query's result. The id ties the
            // limits row to the goods row.
            const qint64 id = q.lastInsertId().toLongLong();
            // The minimum is 5 and no stock is entered for the item, so its quantity of 0 lies
            // below the limit.
            ASSERT_TRUE(q.exec(u"INSERT INTO DetailStuff (Id_Stuff, MinStoreUnit01) VALUES (%1, 5)"_s.arg(id)));
            db.close();
        }
        QSqlDatabase::removeDatabase(u"limits"_s);
    }
};

TEST_F(GoodsLimitAtLoginTest, TheWarningOpensAfterLogin)
{
    QWidget *warning = visibleOfClass("TForm_ReportRemainOnlyStorStuff");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->windowTitle(), u"هشدار کالاهای عبور از حدمجاز"_s);
    warning->close();
}

// Without such goods no warning opens.
TEST_F(GoodsReportFormCodesTest, NoGoodsOutsideTheirLimitsOpensNoWarning)
{
    // This fixture adds no goods of its own, so login has nothing to warn about.
    EXPECT_EQ(visibleOfClass("TForm_ReportRemainOnlyStorStuff"), nullptr);
}

} // namespace
