/*
 * Works out the texts for a template's memo objects from plain figures and caption lists, without
 * touching a report or a database. of() builds the list in order: the date, the balance texts when
 * they are asked for, the number caption, then the titles for the document's kind. A null string
 * means "leave the template's text alone" throughout, and addIfSet() is where such entries are
 * dropped.
 */
#include "hub/printing/WorkStuffMemos.h"

#include "shared/TextNumberProcedures.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSale = 6;
constexpr int kPurchase = 7;
constexpr int kSaleReturn = 15;
constexpr int kPurchaseReturn = 16;
constexpr int kSalePreInvoice = 62;
constexpr int kPurchasePreInvoice = 72;
constexpr int kStoreAdjustment = 601701;
constexpr int kPatientLabelSet = 2;
constexpr int kLastCaptionSet = 6;

// The two balance sums are never negative, so their difference has a
// magnitude inside the 64-bit range.
QString wordsOfDifference(qint64 bed, qint64 bes)
{
    // The side is lost here: sums of 500 and 800 give the words for 300, just as 800 and 500 do.
    return TextNumberProcedures::Pro_ConvertToAlpha(qAbs(bed - bes));
}

void addIfSet(QList<WorkStuffMemos::Memo> &memos, const QString &name, const QString &text)
{
    // Tests for null and not for empty: an empty but non-null caption is still added and blanks
    // the template's text.
    if (!text.isNull())
        memos << WorkStuffMemos::Memo{name, text};
}

} // namespace

QList<WorkStuffMemos::Memo> WorkStuffMemos::of(const Figures &figures, const Captions &captions)
{
    QList<Memo> memos{{u"Memo_CreateDate"_s, figures.today}};
    if (figures.showRemain == kShowRemain)
        addBalances(memos, figures);
    addIfSet(memos, u"Memo_NumCapt"_s, caption(captions.number, figures.captionSet));
    addKindTitles(memos, figures, captions);
    return memos;
}

void WorkStuffMemos::addBalances(QList<Memo> &memos, const Figures &figures)
{
    memos << Memo{u"Memo_RemainAccAll_Alpha"_s, wordsOfDifference(figures.allBed, figures.allBes)}
          << Memo{u"Memo_RemainAccThisDate_Alpha"_s, wordsOfDifference(figures.beforeBed, figures.beforeBes)}
          << Memo{u"Memo_RemainAcc"_s, QString::number(figures.accountBalance)}
          << Memo{u"Memo_Fee2Alpha"_s, u" "_s + TextNumberProcedures::Pro_ConvertToAlpha(figures.feePure)}
          << Memo{u"Memo_AlphaRemainAcc"_s, sidedWords(figures.accountBalance)};
}

QString WorkStuffMemos::sidedWords(qint64 balance)
{
    // A balance from the 64-bit sums is never the lowest 64-bit number.
    const QString words = u" "_s + TextNumberProcedures::Pro_ConvertToAlpha(qAbs(balance));
    // The sign picks the suffix, since the words are made from the magnitude: -250 and 250 share
    // their words and differ in the ending.
    if (balance < 0)
        return words + u"  بس"_s;
    if (balance > 0)
        return words + u"  بد"_s;
    return words;
}

QString WorkStuffMemos::caption(const QStringList &captions, int captionSet)
{
    if (captionSet < 1 || captionSet > kLastCaptionSet)
        return {};
    // value() returns a null string when the index is outside the list, so an item without
    // captions needs no test of its own.
    return captions.value(captionSet - 1);
}

QString WorkStuffMemos::buyerLabel(int kind, int captionSet)
{
    if (captionSet < 1 || captionSet > kLastCaptionSet)
        return {};
    // Set 1 is the one case where the kind matters. Set 2 has its own label, and sets 3 to 6 share
    // the last one.
    if (captionSet == 1)
        return kind == kSale ? u"خريدار"_s : u"خريدار :"_s;
    return captionSet == kPatientLabelSet ? u"بیمار :"_s : u"خريدار :"_s;
}

void WorkStuffMemos::addKindTitles(QList<Memo> &memos, const Figures &figures, const Captions &captions)
{
    QString workType;
    QString label;
    // Sales and sale returns take their title from the caption rows, so with caption set 0 they
    // add neither title nor label. The other listed kinds have fixed texts that ignore the caption
    // set.
    switch (figures.kind) {
    case kSale:
        workType = caption(captions.sale, figures.captionSet);
        label = buyerLabel(kSale, figures.captionSet);
        break;
    case kSaleReturn:
        workType = caption(captions.saleReturn, figures.captionSet);
        label = buyerLabel(kSaleReturn, figures.captionSet);
        break;
    case kPurchase:
        workType = u"فاکتور خريد"_s;
        label = u"فروشنده :"_s;
        break;
    case kPurchaseReturn:
        workType = u"فاکتور برگشت از خريد"_s;
        label = u"فروشنده :"_s;
        break;
    case kSalePreInvoice:
        workType = u"پیش فاکتور فروش"_s;
        label = u"خريدار :"_s;
        break;
    case kPurchasePreInvoice:
        workType = u"پیش فاکتور خرید"_s;
        label = u"فروشنده :"_s;
        break;
    case kStoreAdjustment:
        workType = u"تعدیلات انبار"_s;
        label = u"حساب : "_s;
        break;
    default:
        // An unlisted kind leaves both strings null, so neither memo is added below.
        break;
    }
    addIfSet(memos, u"Memo_WorkType"_s, workType);
    addIfSet(memos, u"Memo_LabelAcc"_s, label);
}
