// The re-posting at moving average over a company whose goods went into a
// production: purchases saved through the invoice form, a production
// through the production forms' save, then a purchase dated before the
// production. Re-posted, the production consumes at the average of its date
// as the books now stand, its made goods come in at what they consumed, its
// voucher posts that, and the stock accounts hold what the kardex holds.

#include "BooksBook.h"
#include "BooksChecks.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksInvoices.h"
#include "BooksLog.h"
#include "BooksProduction.h"
#include "BooksStockReference.h"

#include "database/vocabulary/MovingAverageCost.h"
#include "database/vocabulary/UpkeepGuard.h"
#include "platform/data/Database.h"
#include "support/ScratchDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Purchases only, each a new one.
class Purchases : public BooksInvoices
{
protected:
    int drawKind(BooksDraw &) const override { return 7; }
};

class BooksRepostingTest : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        VARDA_REQUIRE_ENGINE(GetParam());
        scratch = std::make_unique<ScratchDatabase>(GetParam());
        company = std::make_unique<BooksCompany>(scratch->db(), BooksCompany::Mode::Plain);
    }

    Database &db() { return scratch->db(); }

    // A new purchase, kept in the book; its header.
    qint64 purchase()
    {
        BooksBook alone;
        QString failure;
        EXPECT_TRUE(purchases.step(*company, alone, draw, log, failure)) << failure.toStdString();
        if (alone.documents().isEmpty())
            return 0;
        return book.add(alone.documents().last()).header;
    }

    QString dateOf(const QString &table, qint64 header)
    {
        return db().scalar(u"SELECT DocDate FROM %1 WHERE id = :h"_s.arg(table), {{u"h"_s, header}}).toString();
    }

    bool purchaseBuys(qint64 header, const QList<qint64> &goods)
    {
        for (qint64 g : goods)
            if (db().scalar(u"SELECT COUNT(*) FROM RowWorkOnStuff WHERE Id_Main = :h AND Id_Stuff = :g"_s,
                            {{u"h"_s, header}, {u"g"_s, g}})
                    .toLongLong()
                > 0)
                return true;
        return false;
    }

    QList<qint64> componentsOf(qint64 production)
    {
        QList<qint64> out;
        for (const QVariantList &r : db().query(u"SELECT DISTINCT Id_Stuff FROM RowSubMadeStuff "
                                                "WHERE ID_MainMadeStuff = :p ORDER BY Id_Stuff"_s,
                                                {{u"p"_s, production}})
                                         .allRows())
            out << r.at(0).toLongLong();
        return out;
    }

    std::unique_ptr<ScratchDatabase> scratch;
    std::unique_ptr<BooksCompany> company;
    BooksBook book;
    BooksDraw draw{20261228};
    BooksLog log;
    Purchases purchases;
};

TEST_P(BooksRepostingTest, AProductionAfterABackDatedPurchaseConsumesAtTheNewAverage)
{
    for (int i = 0; i < 4; ++i)
        ASSERT_GT(purchase(), 0) << log.text().toStdString();
    BooksProduction production;
    QString failure;
    for (int i = 0; i < 40 && book.live(u"production"_s).isEmpty(); ++i)
        ASSERT_TRUE(production.step(*company, book, draw, log, failure)) << failure.toStdString();
    ASSERT_FALSE(book.live(u"production"_s).isEmpty()) << log.text().toStdString();
    const qint64 made = book.live(u"production"_s).first()->header;
    const QString madeOn = dateOf(u"MainMadeStuff"_s, made);
    const QList<qint64> consumed = componentsOf(made);
    ASSERT_FALSE(consumed.isEmpty());

    // A purchase of a consumed goods item, dated before the production.
    qint64 backDated = 0;
    for (int i = 0; i < 60 && backDated == 0; ++i) {
        const qint64 p = purchase();
        if (dateOf(u"MainWorkOnStuff"_s, p) < madeOn && purchaseBuys(p, consumed))
            backDated = p;
    }
    ASSERT_GT(backDated, 0) << log.text().toStdString();
    const auto fees = [this, made] {
        QStringList out;
        for (const QVariantList &r : db().query(u"SELECT Id_Stuff, Fee FROM RowSubMadeStuff WHERE "
                                                "ID_MainMadeStuff = :p ORDER BY id"_s,
                                                {{u"p"_s, made}})
                                         .allRows())
            out << r.at(0).toString() + u'@' + QString::number(r.at(1).toDouble(), 'f', 4);
        return out;
    };
    const QStringList before = fees();

    ASSERT_EQ(company->connection()
                  .call(u"GG_ReBuildWorkStuffAndDoc_AVGFee"_s, {{u"@ID4Type_AVG"_s, 1},
                                                               {u"@YearsID_In"_s, BooksCompany::kYears},
                                                               {u"@IDWork"_s, UpkeepGuard::kRepostAtAverage}})
                  .Expr1(),
              UpkeepGuard::kRepostDone);

    // Each component at its goods item's average as of the production's
    // date, the production itself left out, as the walk's own moving
    // average has it.
    BooksBook others = book;
    for (BooksDocument *d : others.live(u"production"_s))
        d->deleted = d->header == made || d->deleted;
    const BooksStockReference atProduction(db(), others, BooksCompany::kYears, madeOn, 0);
    QStringList expected;
    for (const QVariantList &r : db().query(u"SELECT Id_Stuff FROM RowSubMadeStuff WHERE ID_MainMadeStuff = :p "
                                            "ORDER BY id"_s,
                                            {{u"p"_s, made}})
                                     .allRows())
        expected << r.at(0).toString() + u'@'
                        + QString::number(atProduction.averageOf(r.at(0).toLongLong()), 'f', 4);
    EXPECT_EQ(fees(), expected) << log.text().toStdString();
    EXPECT_NE(fees(), before) << "the purchase dated before it changed what the production consumes";

    // What the components left at is what the made goods came in at and
    // what the voucher posts, and the stock accounts hold the stock's worth.
    const BooksStockReference now(db(), book, BooksCompany::kYears);
    EXPECT_EQ(now.producedChangeOf(made), 0);
    EXPECT_EQ(BooksChecks(*company, book).all().join(u'\n').toStdString(), "") << log.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, BooksRepostingTest, ::testing::Values(u"sqlite"_s, u"postgres"_s),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
