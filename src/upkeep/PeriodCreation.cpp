/*
 * Creates a period or edits its dates by calling stored procedures in a fixed order inside one
 * TransactionScope. The period row comes first, because its key is an argument of the opening
 * voucher and of the stock carry-over. The procedure calls run inside stage(), which turns an
 * exception into a StageFailed carrying that stage's message, and run() turns a StageFailed into
 * an Outcome. The commit comes after the last stage, so a stage that throws leaves the scope
 * uncommitted.
 */
#include "upkeep/PeriodCreation.h"

#include "database/vocabulary/YearsGuard.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/TransactionScope.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// A stage's failure on its way out of the transaction, with its message.
class StageFailed : public std::runtime_error
{
public:
    // The detail travels as UTF-8 in what(), and run() reads it back with fromUtf8, so the two
    // conversions must stay a pair.
    StageFailed(const QString &message, const QString &detail)
        : std::runtime_error(detail.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Runs one step and hands back whatever it returns, so a stage can yield a key as well as just
// succeed.
template <typename Step>
auto stage(const QString &message, Step step)
{
    try {
        return step();
    } catch (const StageFailed &) {
        // This handler must stand before the general one: a StageFailed is also a std::exception
        // and would otherwise get its message replaced by this stage's.
        throw;
    } catch (const std::exception &e) {
        throw StageFailed(message, QString::fromUtf8(e.what()));
    }
}

} // namespace

PeriodCreation::PeriodCreation(ProcedureCaller &caller, Database &db, std::function<void(int)> progress)
    : m_caller(caller), m_db(db), m_progress(std::move(progress))
{
}

void PeriodCreation::mark(int percent)
{
    // The callback defaults to an empty std::function, and calling an empty one throws.
    if (m_progress)
        m_progress(percent);
}

PeriodCreation::Outcome PeriodCreation::run(const Request &r)
{
    mark(20);
    try {
        TransactionScope tx(m_db);
        const qint64 key = writePeriod(r);
        mark(50);
        // The current period's own dates change alone: it carries nothing
        // over from itself.
        if (key != r.currentKey) {
            writeOpeningVoucher(r, key);
            mark(75);
            carryStock(r, key);
        }
        tx.commit();
        mark(100);
        return {key, {}, {}};
    } catch (const StageFailed &e) {
        // Unwinding has already destroyed the transaction scope when this handler runs. Exceptions
        // of other types are not turned into an Outcome here and go on to the caller.
        return {0, e.message(), QString::fromUtf8(e.what())};
    }
}

qint64 PeriodCreation::writePeriod(const Request &r)
{
    // Key 0 sends kCreate, any other key kChangeRange; the procedure's Expr1 becomes the key that
    // the later stages work on.
    const qint64 key = stage(periodFailed(), [this, &r] {
        return m_caller
            .call(u"AA_CreateEdit_YearsTb"_s,
                  {{u"@ID_In"_s, r.key},
                   {u"@YearsID"_s, r.number},
                   {u"@YearsID_Old"_s, r.currentNumber},
                   {u"@StartD"_s, r.start},
                   {u"@FinishD"_s, r.end},
                   {u"@UserID"_s, r.user},
                   {u"@StatusYears"_s, 1},
                   {u"@WorkID"_s, r.key != 0 ? YearsGuard::kChangeRange : YearsGuard::kCreate},
                   {u"@ID4Inp"_s, YearsGuard::kID4Inp}})
            .Expr1();
    });
    // The procedure can also answer without throwing and still give no usable key. Zero must not
    // get through, since an Outcome uses key 0 for nothing kept.
    if (key <= 0)
        throw StageFailed(periodFailed(), u"AA_CreateEdit_YearsTb answered 0"_s);
    return key;
}

// A new period always opens with the balances; an existing one only when
// the user chose to carry them.
void PeriodCreation::writeOpeningVoucher(const Request &r, qint64 key)
{
    if (r.key != 0 && !r.carryBalances)
        return;
    // Only an exception fails this stage; the procedure's answer is not looked at.
    stage(voucherFailed(), [this, &r, key] {
        return m_caller.call(u"AA_Create_DocOpened4AccPerpetual"_s,
                             {{u"@YearsID_ThatClosed"_s, r.currentKey},
                              {u"@YearsID4_Opened"_s, key},
                              {u"@Explanation_Doc"_s, QString()},
                              {u"@RowDesc_Doc"_s, r.rowDescription.trimmed()},
                              {u"@DayNum_Doc"_s, 1},
                              {u"@IdCreateUser_In"_s, r.user},
                              {u"@ID4_Inp"_s, YearsGuard::kOpeningVoucher}});
    });
}

void PeriodCreation::carryStock(const Request &r, qint64 key)
{
    // The procedure is called for NoStock too, with another work code and another failure message.
    // StockAndPendingOrders and StockOnly take the same path here. Unlike the voucher, this stage
    // does not depend on carryBalances.
    const bool withStock = r.goods != Goods::NoStock;
    stage(withStock ? stockFailed() : goodsFailed(), [this, &r, key, withStock] {
        return m_caller.call(u"AU_FirstRemainStuff_FromOldYears"_s,
                             {{u"@YearsID_Old"_s, r.currentKey},
                              {u"@YearsID_New"_s, key},
                              {u"@TS4_AVGFee"_s, 1},
                              {u"@Ts4_UpDateRemain"_s, 0},
                              {u"@ID4_Work"_s, withStock ? YearsGuard::kCarryStock : YearsGuard::kGoodsWithoutStock}});
    });
}
