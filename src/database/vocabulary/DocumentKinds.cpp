/*
 * Answers questions about a document kind from a single table that pairs ranges of kind numbers
 * with ready-made profiles. Builder functions fill the profile of a family, and wrappers take a
 * profile by value, change a field or two and hand it on, so a table row reads from the innermost
 * call outwards. The table is built on first use and only read afterwards. Each public question
 * goes through profileOf and reads a few fields of the row it finds, so a kind changes its
 * behaviour in its table row alone.
 */
#include "database/vocabulary/DocumentKinds.h"

#include <QVector>

namespace DocumentKinds {

namespace {

using P = DocumentKindProfile;

// A range of kinds, both ends included, that share a profile; a single kind has first equal to
// last.
struct KindRow
{
    int first;
    int last;
    P profile;
};

// Families of kinds; a row of the table starts from one and sets what
// differs.
P chequeKind(const QString &title, bool chequePerRow)
{
    // Starts from the defaults of DocumentKindProfile, so what is not set here keeps them: the
    // voucher is posted, in status 11, and no stock is recomputed.
    P p;
    p.headerWriter = P::HeaderWriter::MainChek;
    p.mainTable = QStringLiteral("MainChek");
    // isChequeOrCashForm recognises its kinds by this RowChekLv01 name, so a change here changes
    // its answer too.
    p.rowTable = chequePerRow ? QStringLiteral("RowChekLv01") : QStringLiteral("RowChekLv02");
    p.storedHeader = P::StoredHeader::MainChek;
    p.readBack = P::StoredHeader::MainChek;
    p.voucherTitle = title;
    p.rowTest = P::RowTest::Cheque;
    p.hostedTab = chequePerRow;
    p.asksBeforePrint = chequePerRow;
    return p;
}

P goodsKind(const QString &title, P::Stock stock = P::Stock::None)
{
    P p;
    p.headerWriter = P::HeaderWriter::MainWorkOnStuff;
    p.mainTable = QStringLiteral("MainWorkOnStuff");
    p.rowTable = QStringLiteral("RowWorkOnStuff");
    p.storedHeader = P::StoredHeader::MainWorkOnStuff;
    p.readBack = P::StoredHeader::MainWorkOnStuff;
    p.voucherTitle = title;
    p.stock = stock;
    p.afterRows = P::AfterRows::DetailRows;
    // The Goods test suits the whole family; the table replaces it for 601701 and 607706 by
    // wrapping the finished profile in withRowTest.
    p.rowTest = P::RowTest::Goods;
    return p;
}

P invoice(const QString &title, P::Stock stock = P::Stock::None, bool hostedTab = false)
{
    P p = goodsKind(title, stock);
    p.hostedTab = hostedTab;
    p.asksBeforePrint = true;
    return p;
}

// Pre-invoices and orders that post: their vouchers wait in status 21.
P pending(const QString &title)
{
    // The stock stays None, as invoice is called without one: a pre-invoice or order moves no
    // stock in step 501.
    P p = invoice(title);
    p.voucherStatus = 21;
    return p;
}

P withoutVoucher(P p)
{
    // Only the flag changes. The title set by the family stays, so kind 60 still has one, and a
    // title does not tell that a kind posts.
    p.postsVoucher = false;
    return p;
}

P withoutStoredHeader(P p)
{
    // readBack is left alone, so step 301 still reads the header of such a kind while the voucher
    // step finds none to read.
    p.storedHeader = P::StoredHeader::None;
    return p;
}

P postingStockValue(P p)
{
    // The flag is independent of the stock field: 67002 and 67006 carry it while their stock stays
    // None, and their work after the rows is chosen by afterRows.
    p.voucherAtStockValue = true;
    return p;
}

P withRowTest(P p, P::RowTest test)
{
    p.rowTest = test;
    return p;
}

// The writer is the one difference between 601 and 701: 601 stores a header through Payment4Sale,
// 701 passes None and keeps the form's header id. The main table stays the default MainDoc for
// both.
P settlement(P::HeaderWriter writer)
{
    P p;
    p.headerWriter = writer;
    p.rowTable = QStringLiteral("Payment4Sale");
    p.settlement = true;
    p.afterRows = P::AfterRows::Settlement;
    return p;
}

P billOfMaterial()
{
    P p;
    p.headerWriter = P::HeaderWriter::MainMaterial4Stuff;
    p.mainTable = QStringLiteral("MainMaterial4Stuff");
    p.rowTable = QStringLiteral("RowMaterial4Stuff");
    p.postsVoucher = false;
    p.rowTest = P::RowTest::Production;
    return p;
}

P production(const QString &title, P::AfterRows afterRows)
{
    P p;
    p.headerWriter = P::HeaderWriter::MainMadeStuff;
    p.mainTable = QStringLiteral("MainMadeStuff");
    p.rowTable = QStringLiteral("RowMadeStuff");
    p.storedHeader = P::StoredHeader::MainMadeStuff;
    p.readBack = P::StoredHeader::MainMadeStuff;
    p.voucherTitle = title;
    p.afterRows = afterRows;
    p.rowTest = P::RowTest::Production;
    return p;
}

P storedAs(P p, int kind)
{
    p.storedAs = kind;
    return p;
}

// The combined payment and receipt forms keep their voucher in a cheque header.
P readingChequeHeader(P p, const QString &title)
{
    // headerWriter stays None, so isChequeKind is false for these kinds although their voucher is
    // found through a cheque header.
    p.storedHeader = P::StoredHeader::MainChek;
    p.voucherTitle = title;
    return p;
}

P browsing(P p, int first, int last)
{
    // A range with different ends widens the browse filter, as 20 to 29 does; equal ends redirect
    // browsing to that one kind, as 67002 does for 67006.
    p.browseFirst = first;
    p.browseLast = last;
    return p;
}

P table(const QString &mainTable)
{
    // With an empty name the form keeps its own table; the other fields stay those of an unlisted
    // kind.
    P p;
    p.mainTable = mainTable;
    return p;
}

P hosted()
{
    P p;
    p.hostedTab = true;
    return p;
}

P printAsked()
{
    P p;
    p.asksBeforePrint = true;
    return p;
}

const QVector<KindRow> &kindTable()
{
    using S = P::Stock;
    using A = P::AfterRows;
    const QString sale = QStringLiteral("فروش");
    const QString purchase = QStringLiteral("خرید");
    // Built once, on the first call, and never changed, which lets profileOf return references
    // into it. The ranges do not overlap, so row order has no effect; a new row that overlapped an
    // earlier one would be hidden by it for the shared kinds.
    static const QVector<KindRow> rows{
        // vouchers
        {0, 0, withRowTest(hosted(), P::RowTest::Voucher)},
        // cheques, cheque operations, cash and bank
        {2, 2, chequeKind(QStringLiteral("پرداخت چک"), true)},
        {3, 3, chequeKind(QStringLiteral("دریافت چک"), true)},
        {20, 29, browsing(chequeKind(QString(), false), 20, 29)},
        {30, 31, browsing(chequeKind(QString(), false), 30, 39)},
        {32, 32, browsing(chequeKind(QStringLiteral("جریان وصول چک"), false), 30, 39)},
        {33, 33, browsing(chequeKind(QStringLiteral("خرج چک"), false), 30, 39)},
        {34, 34, browsing(chequeKind(QStringLiteral("وصول چک"), false), 30, 39)},
        {35, 35, browsing(chequeKind(QStringLiteral("برگشت خوردن چک"), false), 30, 39)},
        {36, 36, browsing(chequeKind(QStringLiteral("برگشت چک به شخص"), false), 30, 39)},
        {37, 39, browsing(chequeKind(QString(), false), 30, 39)},
        {134, 134, withRowTest(P(), P::RowTest::Cheque)},
        {234, 234, withRowTest(P(), P::RowTest::Cheque)},
        {1101, 1101, chequeKind(QStringLiteral("دریافت نقدی"), true)},
        {1102, 1102, chequeKind(QStringLiteral("پرداخت نقدی"), true)},
        {1151, 1151, chequeKind(QStringLiteral("حواله دریافتی بانک"), true)},
        {1152, 1152, chequeKind(QStringLiteral("حواله پرداختی بانک"), true)},
        {200201, 200201, table(QStringLiteral("MainChek"))},
        {300301, 300301, table(QStringLiteral("MainChek"))},
        {205202, 205202, readingChequeHeader(table(QString()), QStringLiteral("پرداخت یکپارچه"))},
        {305101, 305101, readingChequeHeader(table(QString()), QStringLiteral("دریافت یکپارچه"))},
        // invoices, pre-invoices and orders
        {6, 6, postingStockValue(invoice(sale, S::WithoutAverageCost, true))},
        {7, 7, invoice(purchase, S::WithAverageCost, true)},
        {15, 15, postingStockValue(invoice(QStringLiteral("برگشت. ف"), S::WithAverageCost, true))},
        {16, 16, invoice(QStringLiteral("برگشت. خ"), S::WithoutAverageCost, true)},
        {60, 61, withoutVoucher(invoice(sale))},
        {62, 62, pending(QStringLiteral("پیش فاکتور فروش"))},
        {63, 63, pending(QStringLiteral("سفارش فروش"))},
        {64, 65, withoutVoucher(invoice(sale))},
        {70, 71, withoutVoucher(invoice(purchase))},
        {72, 72, pending(QStringLiteral("پیش فاکتور خرید"))},
        {73, 73, pending(QStringLiteral("سفارش خرید"))},
        {74, 75, withoutVoucher(invoice(purchase))},
        {8, 8, printAsked()},
        {17, 17, printAsked()},
        // store documents
        {601701, 601701, withRowTest(goodsKind(QStringLiteral("تعدیلات انبار به یک حساب"), S::WithAverageCost),
                                     P::RowTest::Adjustment)},
        {601702, 601702, withoutStoredHeader(goodsKind(QString()))},
        {601720, 601721, goodsKind(QStringLiteral("رسید ورود کالا به انبار"))},
        {601722, 601722, postingStockValue(goodsKind(QStringLiteral("رسید ورود کالا به انبار"), S::WithAverageCost))},
        {601723, 601729, goodsKind(QStringLiteral("رسید ورود کالا به انبار"))},
        {602701, 602701, withoutStoredHeader(goodsKind(QString()))},
        {602720, 602721, goodsKind(QStringLiteral("حواله خروج کالا از انبار"))},
        {602722, 602722,
         postingStockValue(goodsKind(QStringLiteral("حواله خروج کالا از انبار"), S::WithoutAverageCost))},
        {602723, 602729, goodsKind(QStringLiteral("حواله خروج کالا از انبار"))},
        {607706, 607706, withRowTest(withoutStoredHeader(withoutVoucher(goodsKind(QString(), S::WithAverageCost))),
                                     P::RowTest::Described)},
        {67111, 67111, table(QStringLiteral("MainWorkOnStuff"))},
        // settlements of pre-invoices
        {601, 601, settlement(P::HeaderWriter::Payment4Sale)},
        {701, 701, settlement(P::HeaderWriter::None)},
        // bills of material, production and separation
        {67001, 67001, billOfMaterial()},
        {67021, 67021, billOfMaterial()},
        {67002, 67002, postingStockValue(production(QStringLiteral("تولید کالا براساس آنالیز"), A::ProductionByAnalysis))},
        {67006, 67006,
         storedAs(browsing(postingStockValue(production(QStringLiteral("تولید کالا براساس  رسید ساخت"),
                                                        A::ProductionByReceipt)),
                           67002, 67002),
                  67002)},
        {67022, 67022, withoutStoredHeader(withoutVoucher(production(QString(), A::Separation)))},
        {67221, 67221, table(QStringLiteral("MainStuff"))},
        {67222, 67222, table(QStringLiteral("DetailStuff"))},
        // tabs of host forms
        {1030900, 1030900, hosted()},
        {3051010, 3051010, hosted()},
    };
    return rows;
}

} // namespace

const DocumentKindProfile &profileOf(int kind)
{
    // The first range that holds the kind wins: 601725 lands in 601723 to 601729, while 601710
    // lies in a gap and falls through to the unlisted profile.
    for (const KindRow &row : kindTable())
        if (kind >= row.first && kind <= row.last)
            return row.profile;
    // Static because a reference to it is returned and must outlive the call.
    static const P unlisted;
    return unlisted;
}

bool isChequeKind(int kind)
{
    // Tests the writer and not the main table: 200201 browses MainChek but has no header writer,
    // so it is not a cheque kind.
    return profileOf(kind).headerWriter == P::HeaderWriter::MainChek;
}

bool isChequeOrCashForm(int kind)
{
    return profileOf(kind).rowTable == QLatin1String("RowChekLv01");
}

bool isGoodsKind(int kind)
{
    return profileOf(kind).headerWriter == P::HeaderWriter::MainWorkOnStuff;
}

bool isProductionKind(int kind)
{
    // Bills of material have a header writer of their own, so both writers have to be tested.
    const P::HeaderWriter writer = profileOf(kind).headerWriter;
    return writer == P::HeaderWriter::MainMaterial4Stuff || writer == P::HeaderWriter::MainMadeStuff;
}

QString mainTableOf(int kind)
{
    return profileOf(kind).mainTable;
}

QString rowTableOf(int kind)
{
    return profileOf(kind).rowTable;
}

bool postsNoVoucher(int kind)
{
    return !profileOf(kind).postsVoucher;
}

int voucherStatusOf(int kind)
{
    return profileOf(kind).voucherStatus;
}

QString voucherTitleOf(int kind)
{
    return profileOf(kind).voucherTitle;
}

QString kindFilterText(int kind)
{
    const P &p = profileOf(kind);
    // Unset bounds are both 0 and so count as equal. Kind 32 gives BetWeen 30 And 39; kind 6 gives
    // = 6; kind 67006, with both bounds 67002, gives = 67002 through browsedKindOf.
    if (p.browseFirst != p.browseLast)
        return QStringLiteral(" (ID_Input BetWeen %1 And %2) ").arg(p.browseFirst).arg(p.browseLast);
    return QStringLiteral(" (ID_Input = %1) ").arg(browsedKindOf(kind));
}

int storedKindOf(int kind)
{
    const int stored = profileOf(kind).storedAs;
    // 0 means the kind is stored under its own number: 67006 gives 67002, 67001 gives 67001.
    return stored != 0 ? stored : kind;
}

int browsedKindOf(int kind)
{
    const P &p = profileOf(kind);
    // Only a range of one kind redirects. Kind 32 browses 30 to 39, which names no single kind, so
    // it answers 32.
    return p.browseFirst != 0 && p.browseFirst == p.browseLast ? p.browseFirst : kind;
}

} // namespace DocumentKinds
