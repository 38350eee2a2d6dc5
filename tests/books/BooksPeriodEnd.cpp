/*
 * Closes the current period into the next one, compares what the next period opens with against
 * what this one closes with, then deletes the next period's documents again. step keeps a text of
 * this period's rows, runs close, checks the opening stock goods by goods, runs deleteNext and
 * compares the text at the end. close has to come first, since it sets m_next, the key that the
 * stock check and the deletion work on. m_next outlives a step, so a later close passes the same
 * key again. A check that fails returns false with its reason in failure.
 */
#include "BooksPeriodEnd.h"

#include "BooksCompany.h"
#include "BooksLog.h"
#include "BooksStockReference.h"

#include "database/vocabulary/MovingAverageCost.h"
#include "database/vocabulary/UpkeepGuard.h"
#include "platform/data/Database.h"
#include "platform/money/Rounding.h"
#include "upkeep/PeriodCreation.h"

#include <QMap>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kNextNumber = 2;

using Balances = QMap<QPair<qint64, qint64>, qint64>;

// Doubles are written with 15 significant digits, so that noise in the last binary digits does not
// read as a change: 0.1 + 0.2 gives 0.3 here.
QString asText(const DataSet &ds)
{
    QStringList out;
    for (const QVariantList &row : ds.allRows()) {
        QStringList cells;
        for (const QVariant &v : row)
            cells << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15) : v.toString());
        out << cells.join(u'|');
    }
    return out.join(u'\n');
}

// One period's vouchers with their rows, kardex and goods figures.
QString periodRows(Database &db, qint64 years)
{
    // The results are compared as plain text, so each query carries its own ORDER BY; without it
    // the same rows in another order would look like a change. The separator keeps the four
    // results apart even when one is empty.
    QStringList out;
    for (const char *query :
         {"SELECT id, DocType, DocDate FROM MainDoc WHERE YearsID = :y ORDER BY id",
          "SELECT r.Id_Main, r.Id_Acc, r.IDTafsili, r.RialBed, r.RialBes FROM RowDoc r JOIN MainDoc d "
          "ON d.id = r.Id_Main WHERE d.YearsID = :y ORDER BY r.id",
          "SELECT Id_Stuff, IdMain, SourceKind, WorkRowid, InpQty, OutQty, InpRowFee, OutRowFee, RemainQty, "
          "RemainRowFee FROM StuffKardex WHERE YearsID = :y ORDER BY Id_Stuff, DocDate, IdMain, SourceKind, WorkRowid",
          "SELECT Id_Stuff, FirstStoreUnit01, FirstFeeUnit01, NowStoreUnit01, AvgFee FROM DetailStuff4Variable "
          "WHERE YearsID = :y ORDER BY Id_Stuff"})
        out << asText(db.query(QString::fromLatin1(query), {{u"y"_s, years}}));
    return out.join(u"\n--\n"_s);
}

// Each account's and detail account's balance, debit less credit, over
// the rows of the vouchers the condition keeps that count in the balances
// (a pre-invoice's or an order's voucher, 21, counts in none); those that
// balance out are left out.
Balances balancesOf(Database &db, const QString &vouchers, qint64 key)
{
    Balances out;
    // The condition is pasted into the statement as it stands, so it must speak of d and use :k as
    // its only parameter. Sums of zero are dropped so that an account that moved and balanced out
    // on one side equals one that is absent on the other.
    const DataSet sums = db.query(u"SELECT r.Id_Acc, r.IDTafsili, SUM(r.RialBed - r.RialBes) FROM RowDoc r "
                                  "JOIN MainDoc d ON d.id = r.Id_Main WHERE d.Ts4StatusDoc <> 21 AND "_s
                                      + vouchers + u" GROUP BY r.Id_Acc, r.IDTafsili"_s,
                                  {{u"k"_s, key}});
    for (const QVariantList &s : sums.allRows())
        if (s.at(2).toLongLong() != 0)
            out.insert({s.at(0).toLongLong(), s.at(1).toLongLong()}, s.at(2).toLongLong());
    return out;
}

// The map runs in key order, so the two lists in a failure text name their accounts in the same
// order and can be read side by side.
QString balancesText(const Balances &b)
{
    QStringList out;
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        out << u"%1/%2: %3"_s.arg(it.key().first).arg(it.key().second).arg(it.value());
    return out.join(u"; "_s);
}

// A trigger that refuses every deletion of a voucher header, while it lives.
class RefusedDeletion
{
public:
    // The trigger fires once for each header row, so it refuses nothing in a period without
    // vouchers; close has already made sure of an opening voucher. The PostgreSQL function
    // outlives the trigger, hence CREATE OR REPLACE for the next time round.
    explicit RefusedDeletion(Database &db) : m_db(db)
    {
        if (m_db.dialect().isPostgres()) {
            m_db.execDdl(u"CREATE OR REPLACE FUNCTION books_refuse_delete() RETURNS trigger AS "
                         "'BEGIN RAISE EXCEPTION ''refused''; END' LANGUAGE plpgsql"_s);
            m_db.execDdl(u"CREATE TRIGGER books_refuse BEFORE DELETE ON MainDoc FOR EACH ROW "
                         "EXECUTE FUNCTION books_refuse_delete()"_s);
        } else {
            m_db.execDdl(u"CREATE TRIGGER books_refuse BEFORE DELETE ON MainDoc BEGIN "
                         "SELECT RAISE(ABORT, 'refused'); END"_s);
        }
    }
    ~RefusedDeletion()
    {
        // The trigger belongs to the database and not to this object, so it must be dropped here
        // or it would refuse the real deletion too. PostgreSQL wants the table named in the DROP.
        m_db.execDdl(m_db.dialect().isPostgres() ? u"DROP TRIGGER books_refuse ON MainDoc"_s
                                                 : u"DROP TRIGGER books_refuse"_s);
    }

private:
    Database &m_db;
};

// The result of the call is not looked at, so a failure shows here only as an exception.
// deleteNext counts on that in its first pass.
void deleteDocuments(BooksCompany &company, qint64 years)
{
    company.connection().call(u"AD_DelOrTruncateDocComp"_s, {{u"@YearsID_In"_s, years},
                                                            {u"@Ts4AllYears"_s, UpkeepGuard::kThisPeriod},
                                                            {u"@IDWork"_s, UpkeepGuard::kDeleteDocuments}});
}

} // namespace

bool BooksPeriodEnd::step(BooksCompany &company, BooksBook &book, BooksDraw &, BooksLog &log, QString &failure)
{
    const QString before = periodRows(company.db(), BooksCompany::kYears);
    if (!close(company, log, failure)) {
        // The next period goes whatever the close left, so that this
        // period's books stand alone again.
        if (m_next > 0)
            deleteDocuments(company, m_next);
        return false;
    }
    // The next period opens with the stock this one closes with, at its
    // average to the rial, never below nothing; a goods item that closes
    // at none or below opens at none, and one that never moved may have
    // no figures at all.
    const BooksStockReference reference(company.db(), book, BooksCompany::kYears);
    // Differences are gathered and not returned at once, because deleteNext still has to clear the
    // next period. If that fails as well, its text is the one reported.
    QStringList wrong;
    for (qint64 goods : company.goods()) {
        const BooksStockReference::Position closing = reference.of(goods);
        const bool held = closing.quantity > 0;
        // Half-even rounding takes an average of 1000.5 to 1000 and one of 1001.5 to 1002; a
        // negative average becomes 0. An item closing at -5 is not held, so it is expected to open
        // at 0 with a cost of 0.
        const qint64 fee =
            held ? std::max<qint64>(Rounding::toRials(reference.averageOf(goods), Rounding::Rule::HalfEven), 0) : 0;
        const DataSet opening = company.db().query(u"SELECT FirstStoreUnit01, FirstFeeUnit01 FROM DetailStuff4Variable "
                                                   "WHERE Id_Stuff = :g AND YearsID = :y"_s,
                                                   {{u"g"_s, goods}, {u"y"_s, m_next}});
        // Goods without a row read as zero quantity and zero cost, which passes only if nothing is
        // expected to open.
        const QVariantList figures = opening.allRows().value(0, QVariantList{0.0, 0.0});
        const qint64 quantity = MovingAverageCost::quantityOf(figures.at(0).toDouble());
        const qint64 openingFee = Rounding::toRials(figures.at(1), Rounding::Rule::HalfEven);
        if (quantity != (held ? closing.quantity : 0) || openingFee != fee)
            wrong << u"goods %1 opens at %2 (ten-thousandths) at %3, it closed at %4 at %5"_s.arg(goods)
                         .arg(quantity)
                         .arg(openingFee)
                         .arg(closing.quantity)
                         .arg(fee);
    }
    if (!deleteNext(company, log, failure))
        return false;
    if (!wrong.isEmpty()) {
        failure = wrong.join(u"; "_s);
        return false;
    }
    // Row ids are part of the text, so a voucher replaced by an equal one under a new id counts as
    // a change as well.
    if (periodRows(company.db(), BooksCompany::kYears) != before) {
        failure = u"closing the period and deleting the next one's documents changed this period"_s;
        return false;
    }
    return true;
}

// The period closed into the next one with its balances and its stock;
// the opening voucher carries every balance of the period's vouchers.
bool BooksPeriodEnd::close(BooksCompany &company, BooksLog &log, QString &failure)
{
    PeriodCreation::Request r;
    // Zero until a creation has succeeded; after that it is the key of the period made earlier.
    r.key = m_next;
    r.number = kNextNumber;
    r.currentNumber = BooksCompany::kYears;
    r.currentKey = BooksCompany::kYears;
    r.start = u"1404/01/01"_s;
    r.end = u"1404/12/29"_s;
    r.user = BooksCompany::kUser;
    r.carryBalances = true;
    r.goods = PeriodCreation::Goods::StockOnly;
    r.rowDescription = u"مانده حساب از دوره پیشین مالی"_s;
    log.note(m_next > 0 ? u"close the period into the next one again"_s : u"close the period into a new one"_s);
    const PeriodCreation::Outcome outcome = PeriodCreation(company.connection(), company.db()).run(r);
    if (!outcome.ok()) {
        failure = u"closing the period failed: "_s + outcome.error + u" "_s + outcome.detail;
        return false;
    }
    // Kept before the checks below, because step needs the key to delete a period whose opening
    // turns out wrong.
    m_next = outcome.key;
    // The vouchers are counted apart from the balances, since two opening vouchers could still add
    // up to the right sums.
    const qint64 openings =
        company.db()
            .scalar(u"SELECT COUNT(*) FROM MainDoc WHERE YearsID = :k AND DocType = 11"_s, {{u"k"_s, m_next}})
            .toLongLong();
    const Balances closing = balancesOf(company.db(), u"d.YearsID = :k"_s, BooksCompany::kYears);
    const Balances opening = balancesOf(company.db(), u"d.YearsID = :k AND d.DocType = 11"_s, m_next);
    if (openings != 1 || opening != closing) {
        failure = u"the next period opens with %1 opening vouchers holding [%2], the period closes with [%3]"_s
                      .arg(openings)
                      .arg(balancesText(opening), balancesText(closing));
        return false;
    }
    return true;
}

// The next period's documents deleted: a deletion that fails deletes
// nothing; then every one of them goes.
bool BooksPeriodEnd::deleteNext(BooksCompany &company, BooksLog &log, QString &failure)
{
    Database &db = company.db();
    const QString next = periodRows(db, m_next);
    log.note(u"delete the next period's documents with a failure on the way"_s);
    bool refused = false;
    {
        // The inner block ends the trigger's life before the second deletion starts.
        RefusedDeletion refusal(db);
        try {
            deleteDocuments(company, m_next);
        } catch (const std::exception &) {
            refused = true;
        }
    }
    // Both halves are needed: an exception alone does not prove that the rows are all still there,
    // and unchanged rows alone do not prove that the failure was reported.
    if (!refused || periodRows(db, m_next) != next) {
        failure = refused ? u"a deletion that failed deleted part of the next period"_s
                          : u"a deletion whose statement failed was reported done"_s;
        return false;
    }
    log.note(u"delete the next period's documents"_s);
    deleteDocuments(company, m_next);
    // Vouchers and kardex rows must be gone altogether, while a goods row may stay if its
    // quantities and average are zero. Counts cannot be negative, so a total of 0 means that all
    // three are 0.
    const qint64 left =
        db.scalar(u"SELECT (SELECT COUNT(*) FROM MainDoc WHERE YearsID = :k) + (SELECT COUNT(*) FROM StuffKardex "
                  "WHERE YearsID = :k) + (SELECT COUNT(*) FROM DetailStuff4Variable WHERE YearsID = :k AND "
                  "(FirstStoreUnit01 <> 0 OR NowStoreUnit01 <> 0 OR AvgFee <> 0))"_s,
                  {{u"k"_s, m_next}})
            .toLongLong();
    if (left != 0) {
        failure = u"the next period keeps %1 vouchers, kardex rows or goods figures after its documents were deleted"_s
                      .arg(left);
        return false;
    }
    return true;
}
