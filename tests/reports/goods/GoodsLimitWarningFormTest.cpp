/*
 * Checks the warning about goods whose stock lies outside their limits, from the login step to the
 * window that lists them. The fixture buys goods up to known stocks, gives each its limits and
 * reposts the ledger. A window test calls fetch() first, which keeps the rows in a
 * GoodsLimitWarning, and then opens the form on that same object. The form shows the kept rows,
 * and closing it drops them, so the order of fetch, open and close decides what is listed.
 */
#include "reports/goods/TForm_ReportRemainOnlyStorStuff.h"

#include "StockReportFormFixture.h"

#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "reports/goods/GoodsLimitWarning.h"
#include "support/ModalDriver.h"
#include "support/NamedChild.h"
#include "support/QtPrinters.h"
#include "support/XlsxReadBack.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Low stands at 3 under a minimum of 5, high at 12 over a maximum of 10;
// a service sits under its minimum and is never listed; plenty at 7 lies
// within 5 and 10.
class GoodsLimitWarningFormTest : public StockReportFormFixture
{
protected:
    void SetUp() override
    {
        StockReportFormFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        limits = std::make_unique<GoodsLimitWarning>(&env());
        low = limited(u"کم"_s, 110, 3, 5, 0);
        high = limited(u"زیاد"_s, 111, 12, 0, 10);
        plenty = limited(u"بسنده"_s, 112, 7, 5, 10);
        service = limited(u"خدمت"_s, 113, 0, 5, 0);
        // With no stock and a minimum of 5 this item would count as low; this mark is what keeps
        // it out of the list.
        db().exec(u"UPDATE MainStuff SET ID_StuffService = 2 WHERE id = :s"_s, {{u"s"_s, service}});
        // Runs last, when the purchases and the service mark are all in the database.
        ledger->repostAll();
    }

    // Makes one item, buys the given quantity and stores its limits. A limit of 0 means there is
    // none, so low with a most of 0 is not over its maximum at a stock of 3.
    qint64 limited(const QString &name, int code, double bought, double least, double most)
    {
        const qint64 id = goods(name, code);
        // A quantity of 0 enters no document, so the service has limits but no purchase.
        if (bought > 0)
            ledger->document(7, u"1403/01/05"_s, {{id, bought, 100}});
        db().exec(u"INSERT INTO DetailStuff (Id_Stuff, MinStoreUnit01, MaxStoreUnit01) VALUES (:g, :l, :m)"_s,
                  {{u"g"_s, id}, {u"l"_s, least}, {u"m"_s, most}});
        return id;
    }

    std::unique_ptr<TForm_ReportRemainOnlyStorStuff> open()
    {
        auto form = std::make_unique<TForm_ReportRemainOnlyStorStuff>(baseServices(u"limits.xlsx"_s), warning());
        // The unique_ptr owns the form and a test goes on using it after close(), so closing must
        // not delete it.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        return form;
    }

    // Lists the ids in table order without moving the current record. An inactive table gives an
    // empty list, which is what the test expects once the rows are gone.
    static QList<qint64> ids(TForm_ReportRemainOnlyStorStuff &form)
    {
        QList<qint64> out;
        MemoryTable &rows = form.reportTable();
        for (int pos = 0; rows.Active() && pos < rows.RecordCount(); ++pos)
            out << MemoryTable::wholeNumberOf(rows.valueAt(pos, rows.fieldIndex(u"id"_s)));
        return out;
    }

    std::unique_ptr<GoodsLimitWarning> limits;
    // Valid only after SetUp has made the object; a skipped SetUp leaves limits null.
    GoodsLimitWarning &warning() { return *limits; }
    qint64 low = 0, high = 0, plenty = 0, service = 0;
};

// The return value tells whether anything was found, and rows() holds the result for the window.
TEST_P(GoodsLimitWarningFormTest, TheLoginStepFindsTheGoodsOutsideTheirLimits)
{
    EXPECT_TRUE(warning().fetch());
    ASSERT_TRUE(warning().rows().has_value());
    // Stocks stay at 3 and 12 and only the limits go, so the false below shows that 0 limits
    // nothing and that fetch() reads the database again.
    db().exec(u"UPDATE DetailStuff SET MinStoreUnit01 = 0, MaxStoreUnit01 = 0"_s);
    EXPECT_FALSE(warning().fetch());
}

// The limit crossed stands out white on fuchsia; a service never would.
TEST_P(GoodsLimitWarningFormTest, TheWindowShowsWhatTheLoginStepFetched)
{
    ASSERT_TRUE(warning().fetch());
    auto form = open();
    EXPECT_EQ(ids(*form), (QList<qint64>{low, high}));
    auto *grid = namedChild<DBGridEh>(*form, "DBGridEh_Work");
    // The remainders of the two listed goods, 3 and 12.
    EXPECT_EQ(grid->dataModel()->footerText(u"RemainUnit01"_s), u"15"_s);
    auto *delegate = qobject_cast<GridRowDelegate *>(grid->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    DataGridModel *m = grid->dataModel();
    // Asks the delegate for the background it would use, so nothing has to be painted. An invalid
    // QColor() means the cell has no colour of its own.
    const auto look = [&](int row, const QString &field) {
        return delegate->lookOf(m->index(row, m->columnOf(field))).background;
    };
    EXPECT_EQ(look(0, u"MinStoreUnit01"_s), QColor(Qt::magenta));
    EXPECT_EQ(look(1, u"MaxStoreUnit01"_s), QColor(Qt::magenta));
    // The item over its maximum has a minimum of 0, so only its maximum cell is coloured. The
    // remainder cell stays plain even in a row that crosses a limit.
    EXPECT_EQ(look(1, u"MinStoreUnit01"_s), QColor());
    EXPECT_EQ(look(0, u"RemainUnit01"_s), QColor());
    // Record numbers start at 1, so this is the first row, low, and both actions below must carry
    // its id.
    form->reportTable().setRecNo(1);
    form->openKardex();
    ASSERT_EQ(routed.size(), 1);
    EXPECT_EQ(routed.at(0).IDObject_4Work, int(low));
    EXPECT_EQ(routed.at(0).StartDate_4Work, u"1403/01/01"_s);
    form->editGoods();
    EXPECT_EQ(edited, QList<qint64>{low});
    // Made before the export, because a modal dialog would hold up that call; the callback rejects
    // the dialog it is given.
    ModalDriver box([](QDialog *d) { d->reject(); });
    const XlsxReadBack book = XlsxReadBack::of(form->exportGrid());
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.sheets.value(0), u"StuffRemain_MinMaxValue"_s);
}

// F5 binds the list again without a query; once closed the list is gone.
TEST_P(GoodsLimitWarningFormTest, F5AsksNothingAndClosingLetsTheListGo)
{
    ASSERT_TRUE(warning().fetch());
    auto form = open();
    // Removes the stock movements behind the open window, so a list read afresh from them would
    // differ from the one compared below.
    db().exec(u"DELETE FROM StuffKardex"_s);
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(ids(*form), (QList<qint64>{low, high}));
    form->close();
    EXPECT_FALSE(warning().rows().has_value());
    // The same form is shown again, so the empty list comes from the dropped rows and not from a
    // newly built window.
    form->show();
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(ids(*form).isEmpty());
}

VARDA_ON_BOTH_ENGINES(GoodsLimitWarningFormTest);

} // namespace
