/*
 * Checks the list of goods to load for a set of invoices. The shared loading data is written into
 * the test's database first, then the procedure is called with the invoice ids as one text and its
 * rows are compared.
 */
#include "database/vouchers/VoucherToolsFixture.h"
#include "platform/data/DbError.h"
#include "reports/goods/LoadingFixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class LoadingGoodsTest : public VoucherToolsFixture
{
protected:
    DataSet goodsOf(const QString &ids)
    {
        return call(u"AV_ExportStuff_FromStore_IDMn"_s, {{u"@IdMain_In"_s, ids}});
    }
};

// The goods of the listed invoices only, summed per item in both units.
TEST_P(LoadingGoodsTest, SumsTheGoodsOfTheListedInvoicesPerItem)
{
    LoadingFixture f(db());
    // The list starts with a comma, a form the procedure has to accept.
    const DataSet rows = goodsOf(u", %1, %2"_s.arg(f.invoices[0]).arg(f.invoices[1]));
    ASSERT_EQ(rows.RecordCount(), 2);
    const auto line = [&rows](int i) {
        const QVariantList &r = rows.allRows().at(i);
        // Quantities pass through double so that whole numbers print as "2", whatever decimals the
        // engine returns.
        return u"%1 %2 %3 %4 %5 %6"_s.arg(r.at(rows.fieldIndex(u"StuffShakhes"_s)).toString(),
                                          r.at(rows.fieldIndex(u"StuffName"_s)).toString(),
                                          QString::number(r.at(rows.fieldIndex(u"Unit02Sum"_s)).toDouble()),
                                          r.at(rows.fieldIndex(u"Unit02Name"_s)).toString(),
                                          QString::number(r.at(rows.fieldIndex(u"Unit01Sum"_s)).toDouble()),
                                          r.at(rows.fieldIndex(u"Unit01Name"_s)).toString());
    };
    EXPECT_EQ(line(0), u"1201 پیچ 2 کارتن 5 عدد"_s);
    EXPECT_EQ(line(1), u"1202 مهره 4 کارتن 4 عدد"_s);
    EXPECT_EQ(goodsOf(u", %1"_s.arg(f.invoices[2])).RecordCount(), 1);
    // An empty list means no invoices, not all of them.
    EXPECT_EQ(goodsOf(QString()).RecordCount(), 0);
}

// A list that is no list of ids fails the call and reads nothing.
TEST_P(LoadingGoodsTest, RefusesAMalformedList)
{
    LoadingFixture f(db());
    EXPECT_THROW(goodsOf(u", 1) OR (1=1"_s), DbError);
}

VARDA_ON_BOTH_ENGINES(LoadingGoodsTest);

} // namespace
