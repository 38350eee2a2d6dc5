/*
 * Has the database re-post its goods vouchers, then brings the book's expected postings in line
 * with the new values. The step goes no further on an answer other than kRepostDone, so the book
 * is untouched in that case. Otherwise it walks the live documents of the stores area, looks up
 * the saved kind of each one that posts, and lets postAt rewrite receipts and issues at the value
 * BooksStockReference gives.
 */
#include "BooksUpkeep.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksLog.h"
#include "BooksStockReference.h"

#include "database/vocabulary/UpkeepGuard.h"
#include "platform/data/DataSet.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The lookup in MainWorkOnStuff matches these saved kinds, which differ from the 601702 and 602701
// that BooksStores::Entry lists.
constexpr int kSavedReceipt = 601722;
constexpr int kSavedIssue = 602722;
constexpr int kReceiptStockUnit = 67113;
constexpr int kIssueStockUnit = 67111;

// A receipt's or issue's two postings at a new value: the stock side and
// the counterparty's, a negative value on the other sides.
void postAt(BooksDocument &d, qint64 stockAccount, bool receipt, qint64 value)
{
    for (BooksPosting &p : d.postings) {
        // A posting on the stock account that carries a detail counts as the counterparty's side.
        const bool stock = p.account == stockAccount && p.detail == 0;
        bool debit = stock ? receipt : !receipt;
        qint64 amount = value;
        // Amounts stay positive: a receipt at −500 credits stock with 500 and debits the
        // counterparty with 500.
        if (amount < 0) {
            debit = !debit;
            amount = -amount;
        }
        p.debit = debit ? amount : 0;
        p.credit = debit ? 0 : amount;
    }
}

} // namespace

bool BooksUpkeep::step(BooksCompany &company, BooksBook &book, BooksDraw &, BooksLog &log, QString &failure)
{
    const BooksStockReference reference(company.db(), book, BooksCompany::kYears);
    log.note(u"re-post the goods vouchers at moving average"_s);
    const qint64 answer = company.connection()
                              .call(u"GG_ReBuildWorkStuffAndDoc_AVGFee"_s,
                                    {{u"@ID4Type_AVG"_s, 1},
                                     {u"@YearsID_In"_s, BooksCompany::kYears},
                                     {u"@IDWork"_s, UpkeepGuard::kRepostAtAverage}})
                              .Expr1();
    if (answer != UpkeepGuard::kRepostDone) {
        failure = u"the re-posting answered %1"_s.arg(answer);
        return false;
    }
    for (BooksDocument *d : book.live(u"stores"_s)) {
        if (!d->postsVoucher || d->postings.isEmpty())
            continue;
        const int kind = company.db()
                             .scalar(u"SELECT ID_Input FROM MainWorkOnStuff WHERE id = :h AND ID_Doc > 0"_s,
                                     {{u"h"_s, d->header}})
                             .toInt();
        // Documents of other kinds keep the postings the book already holds.
        if (kind != kSavedReceipt && kind != kSavedIssue)
            continue;
        const bool receipt = kind == kSavedReceipt;
        postAt(*d, company.accountOfUnit(receipt ? kReceiptStockUnit : kIssueStockUnit), receipt,
               reference.valueOf(d->header));
    }
    return true;
}
