/*
 * Works out the debit and credit rows of an invoice's voucher, or the refusal that stopped it.
 * build and stockValueRows each make a fresh Builder, whose steps find their accounts among the
 * store's postings or through the automatic-account callback and append to one shared Result. A
 * missing account is noted and the later steps still run, so a Result can hold rows beside an
 * error and a caller must test ok() before using them. An amount past 64 bits throws instead, and
 * the two public methods turn that into a Result holding the error alone.
 */
#include "database/vocabulary/InvoiceVoucherRows.h"

#include "database/vocabulary/DocumentKinds.h"
#include "database/vocabulary/InvoicePostingCodes.h"
#include "database/vocabulary/MissingAutoAccount.h"
#include "platform/money/Money.h"

using namespace Qt::Literals::StringLiterals;
namespace Codes = InvoicePostingCodes;
using StoreAccountRoles::Posting;

namespace {

constexpr int kStoreReceiptValueUnit = 67113;
constexpr int kStoreIssueValueUnit = 67111;

bool isStoreKind(int kind)
{
    return Codes::isStoreDocument(kind);
}

// The role names the refusal of a voucher shows.
QString valueRoleName(int kind)
{
    switch (kind) {
    case 15:
        return u"برگشت از فروش"_s;
    case 7:
    case 72:
    case 73:
        return u"خرید کالا"_s;
    case 16:
        return u"برگشت از خرید"_s;
    case Codes::kStoreReceipt:
    case Codes::kStoreIssue:
        return u"موجودی انبار"_s;
    default:
        return u"فروش کالا"_s;
    }
}

QString missingAccount(const QString &role)
{
    return MissingAutoAccount::message(u"فاکتور"_s, role, true);
}

QString tooLarge()
{
    return u"سند حسابداری فاکتور ثبت نشد: مبالغ فاکتور از حدی که برنامه نگه می دارد بیشتر است."_s;
}

Posting valuePosting(int kind)
{
    switch (kind) {
    case 6:
    case 15:
        return Posting::SaleGoods;
    case 7:
    case 16:
        return Posting::PurchaseGoods;
    case Codes::kStoreReceipt:
        return Posting::StoreReceipt;
    // Pre-invoices and orders (62, 63, 72, 73) land here too, without effect: valueFromStore is
    // false for them, so roleAccount does not look at the posting.
    default:
        return Posting::StoreIssue;
    }
}

// The kinds left out, such as 62 and 73, take their goods value account from the user's automatic
// accounts alone.
bool valueFromStore(int kind)
{
    return kind == 6 || kind == 15 || kind == 7 || kind == 16 || isStoreKind(kind);
}

} // namespace

// One run over one invoice: the rows so far, or the refusal that stopped it.
class InvoiceVoucherRows::Builder
{
public:
    Builder(const InvoiceVoucherRows &owner, const Input &in) : m_owner(owner), m_in(in) {}

    Result run()
    {
        // The order of these calls is the order of the voucher's rows. A store receipt or issue
        // ends after the value row, since costOfGoods passes over it and it is no trade kind.
        counterparty();
        value();
        costOfGoods();
        if (Codes::isTradeKind(m_in.kind)) {
            marketer();
            discount();
            tax();
            additions();
        }
        return m_result;
    }

    Result stockValueRows()
    {
        // Both rows of a store document carry averageCost, so the whole voucher depends on the
        // stock value; for a sale or return just the cost pair does.
        if (isStoreKind(m_in.kind)) {
            counterparty();
            value();
        } else {
            costOfGoods();
        }
        return m_result;
    }

private:
    // A row on the counterparty's side when `counterpartySide`, else on
    // the other; a negative amount lands on the opposite side.
    void post(const Account &account, const QString &text, bool debit, qint64 amount, int code,
              bool counterpartySide = false)
    {
        // A debit of −500 becomes a credit of 500, so no row carries a negative figure. The
        // negation goes through Money because the lowest 64-bit number has no positive
        // counterpart.
        if (amount < 0) {
            debit = !debit;
            amount = Money::require(Money::subtract(0, amount), tooLarge());
        }
        Row row;
        row.account = account;
        row.RowDesc = text;
        (debit ? row.RialBed : row.RialBes) = amount;
        row.InpUnit_Code = code;
        row.counterpartySide = counterpartySide;
        m_result.rows << row;
    }

    bool refuse(const QString &role)
    {
        // The first refusal is kept, so the user reads about the earliest role that lacks an
        // account.
        if (m_result.error.isEmpty())
            m_result.error = missingAccount(role);
        return false;
    }

    // The store's account of the posting, else the user's automatic account
    // of the unit.
    Account roleAccount(Posting posting, bool fromStore, int unit) const
    {
        // A store's account comes without a detail account. When the store names none, the
        // callback is asked, unless the unit is 0 or there is no callback; the account then stays
        // unset and the calling step decides what that means.
        const qint32 stored = fromStore ? StoreAccountRoles::accountFor(posting, m_in.store) : 0;
        if (stored > 0)
            return {stored, 0};
        return unit > 0 && m_owner.m_autoAccount ? m_owner.m_autoAccount(unit) : Account{};
    }

    bool partyDebits() const { return Codes::counterpartyDebits(m_in.kind); }
    bool saleSide() const { return Codes::isSaleSide(m_in.kind); }

    qint64 counterpartyAmount() const
    {
        if (isStoreKind(m_in.kind))
            return m_in.averageCost;
        // With separation the counterparty's main row carries the goods value, and the discount,
        // tax and addition steps post its other rows. A sale of 1,000 with 50 off and 95 tax shows
        // debits of 1,000 and 95 and a credit of 50; without separation it is one debit of 1,045.
        return m_in.separation ? balancingValue(m_in) : m_in.Fee_FinalForPayment;
    }

    void counterparty()
    {
        if (!m_in.counterparty.isSet()) {
            refuse(u"طرف حساب فاکتور"_s);
            return;
        }
        post(m_in.counterparty, m_in.counterpartyText, partyDebits(), counterpartyAmount(), m_in.kind, true);
    }

    void value()
    {
        const int unit = m_in.kind == Codes::kStoreReceipt ? kStoreReceiptValueUnit
                         : m_in.kind == Codes::kStoreIssue ? kStoreIssueValueUnit
                                                            : m_owner.m_units.value;
        const Account account = roleAccount(valuePosting(m_in.kind), valueFromStore(m_in.kind), unit);
        const qint64 amount = isStoreKind(m_in.kind) ? m_in.averageCost : balancingValue(m_in);
        // A row of 0 can be left out without upsetting the balance, so a missing account is
        // refused only when there is an amount to post.
        if (!account.isSet()) {
            if (amount != 0)
                refuse(valueRoleName(m_in.kind));
            return;
        }
        post(account, m_in.fullText, !partyDebits(), amount, m_in.kind);
    }

    // A sale moves its goods' cost, the value its rows left stock at, from
    // stock to the cost of goods sold; a return moves the value it came back
    // at the other way. A store without a stock account posts no pair; a
    // value below zero (stock at a negative average) posts the pair turned
    // round.
    void costOfGoods()
    {
        if ((m_in.kind != 6 && m_in.kind != 15) || m_in.averageCost == 0)
            return;
        const qint32 cost = StoreAccountRoles::accountFor(Posting::CostOfSaleDebit, m_in.store);
        const qint32 stock = StoreAccountRoles::accountFor(Posting::CostOfSaleCredit, m_in.store);
        if (cost <= 0 || stock <= 0)
            return;
        const bool sale = m_in.kind == 6;
        // For a cost of 700 a sale debits the cost account and credits stock with 700; a return
        // swaps the accounts and keeps the sides.
        post({sale ? cost : stock, 0}, m_in.fullText, true, m_in.averageCost, m_in.kind);
        post({sale ? stock : cost, 0}, m_in.fullText, false, m_in.averageCost, m_in.kind);
    }

    void marketer()
    {
        if ((!m_in.marketer.isSet() && m_in.marketer.tafsili <= 0) || m_in.Fee_SallerCent <= 0)
            return;
        // A marketer known only by a detail account needs the group it sits under.
        if (!m_in.marketer.isSet()) {
            refuse(u"بازاریاب"_s);
            return;
        }
        // The share's account is asked of the callback alone, not of the store's postings.
        const Account share = m_owner.m_autoAccount ? m_owner.m_autoAccount(m_owner.m_units.marketerShare) : Account{};
        if (!share.isSet()) {
            refuse(u"سهم بازاریاب"_s);
            return;
        }
        const int code = Codes::codeOf(m_in.kind, Codes::MarketerShare);
        // Both rows carry the same amount on opposite sides, so they balance by themselves and
        // balancingValue leaves the share out. Returns (15 and 16) turn the two sides round.
        const bool shareDebits = m_in.kind != 15 && m_in.kind != 16;
        post(share, m_in.marketerCaption + u" "_s + m_in.marketerName + u"- "_s + m_in.fullText, shareDebits,
             m_in.Fee_SallerCent, code);
        post(m_in.marketer, m_in.marketerCaption + u" "_s + m_in.fullText, !shareDebits, m_in.Fee_SallerCent, code);
    }

    void discount()
    {
        if (m_in.Fee_AllDiscount <= 0)
            return;
        // saleSide picks the account and partyDebits the side, and the two differ for returns: a
        // sale return (15) uses the sale discount account but credits it.
        const Account account = roleAccount(saleSide() ? Posting::SaleDiscount : Posting::PurchaseDiscount, true,
                                            m_owner.m_units.discount);
        if (!account.isSet()) {
            refuse(saleSide() ? u"تخفیف فروش"_s : u"تخفیف خرید"_s);
            return;
        }
        const int code = Codes::codeOf(m_in.kind, Codes::Discount);
        post(account, m_in.discountCaption + u" "_s + m_in.fullText, partyDebits(), m_in.Fee_AllDiscount, code);
        // Without separation the counterparty already stands at the reduced payable, so this row
        // would take the discount off twice.
        if (m_in.separation)
            post(m_in.counterparty, m_in.discountCaption + u" "_s + m_in.counterpartyText, !partyDebits(),
                 m_in.Fee_AllDiscount, code, true);
    }

    void tax()
    {
        if (m_in.Fee4_AllTax <= 0)
            return;
        const Account account =
            roleAccount(saleSide() ? Posting::SaleTax : Posting::PurchaseTax, true, m_owner.m_units.tax);
        if (!account.isSet()) {
            refuse(saleSide() ? u"مالیات فروش"_s : u"مالیات خرید"_s);
            return;
        }
        const int code = Codes::codeOf(m_in.kind, Codes::Tax);
        // As with the discount, the counterparty's own tax row exists only with separation, where
        // its main row leaves the tax out. The tax account takes the side opposite the
        // counterparty.
        if (m_in.separation)
            post(m_in.counterparty, m_in.taxCaption + u" "_s + m_in.counterpartyText, partyDebits(), m_in.Fee4_AllTax,
                 code, true);
        post(account, m_in.taxCaption + u" "_s + m_in.fullText, !partyDebits(), m_in.Fee4_AllTax, code);
    }

    // An addition is owed by the counterparty of a sale, a deduction is
    // owed to it; a purchase turns both round.
    void additions()
    {
        // The voucher balances when the lines posted here add up to Fee_AllPluss and Fee_AllMinus,
        // because balancingValue reads those totals and not the lines.
        for (const Addition &a : m_in.additions) {
            if (!a.account.isSet() || (a.AllFeePluss <= 0 && a.AllFeeMinus <= 0))
                continue;
            // A line holding both amounts is tagged as an addition, and its row carries both.
            const int code =
                Codes::codeOf(m_in.kind, a.AllFeePluss > 0 ? Codes::Addition : Codes::Deduction);
            const qint64 partyBed = partyDebits() ? a.AllFeePluss : a.AllFeeMinus;
            const qint64 partyBes = partyDebits() ? a.AllFeeMinus : a.AllFeePluss;
            if (m_in.separation)
                pair(m_in.counterparty, a.RowDesc + u"- "_s + m_in.counterpartyText, partyBed, partyBes, code, true);
            // The two sides are handed over swapped: an addition of 30 on a sale credits this
            // account with 30, against the 30 the counterparty owes.
            pair(a.account, a.RowDesc + u"- "_s + m_in.fullText, partyBes, partyBed, code, false);
        }
    }

    // Unlike post, this writes both sides of one row just as given and turns no negative amount
    // round.
    void pair(const Account &account, const QString &text, qint64 bed, qint64 bes, int code, bool counterpartySide)
    {
        Row row;
        row.account = account;
        row.RowDesc = text;
        row.RialBed = bed;
        row.RialBes = bes;
        row.InpUnit_Code = code;
        row.counterpartySide = counterpartySide;
        m_result.rows << row;
    }

    // Held by reference, so a Builder must not outlive the input; build and stockValueRows use it
    // within a single expression.
    const InvoiceVoucherRows &m_owner;
    const Input &m_in;
    Result m_result;
};

InvoiceVoucherRows::InvoiceVoucherRows(const Units &units, AutoAccount autoAccount)
    : m_units(units), m_autoAccount(std::move(autoAccount))
{
}

InvoiceVoucherRows::Units InvoiceVoucherRows::plainUnits(int kind)
{
    const bool sale = Codes::isSaleSide(kind) || kind == Codes::kStoreIssue;
    // The values follow the field order of Units: kind 6 gives 6, 61, 12, 9 and kind 7 gives 7,
    // 71, 13, 10. Store documents use none of them, as value() has fixed units for them and they
    // post no secondary rows.
    return {kind, sale ? 61 : 71, Codes::isSaleSide(kind) ? 12 : 13, Codes::isSaleSide(kind) ? 9 : 10};
}

// The detail mode keeps its discount and tax accounts under the posting
// sub-codes; base + 1 there is the marketers' group account, so the share
// itself stays on the plain unit.
InvoiceVoucherRows::Units InvoiceVoucherRows::detailUnits(int kind)
{
    // Kind 6 gives 6, 61, 612, 613.
    return {kind, plainUnits(kind).marketerShare, Codes::codeOf(kind, Codes::Discount),
            Codes::codeOf(kind, Codes::Tax)};
}

qint64 InvoiceVoucherRows::balancingValue(const Input &in)
{
    // Payable 1,045, discount 50, deductions 20, tax 95 and additions 30 give 1,045 + 50 + 20 − 95
    // − 30 = 990. The result may be below zero; post then turns the row round.
    Money::Sum sum;
    sum.add(in.Fee_FinalForPayment);
    sum.add(in.Fee_AllDiscount);
    sum.add(in.Fee_AllMinus);
    sum.add(Money::require(Money::subtract(0, in.Fee4_AllTax), tooLarge()));
    sum.add(Money::require(Money::subtract(0, in.Fee_AllPluss), tooLarge()));
    return Money::require(sum.value(), tooLarge());
}

InvoiceVoucherRows::Result InvoiceVoucherRows::build(const Input &in) const
{
    try {
        return Builder(*this, in).run();
    } catch (const AmountOutOfRange &e) {
        // Rows gathered before the throw are lost with the Builder, so no partial voucher comes
        // back from an overflow.
        Result failed;
        failed.error = QString::fromUtf8(e.what());
        return failed;
    }
}

InvoiceVoucherRows::Result InvoiceVoucherRows::stockValueRows(const Input &in) const
{
    try {
        return Builder(*this, in).stockValueRows();
    } catch (const AmountOutOfRange &e) {
        Result failed;
        failed.error = QString::fromUtf8(e.what());
        return failed;
    }
}

// Rows of any value post to the same accounts; a value of nothing posts no
// cost-of-sale pair, so the accounts are those of a value of one rial.
QList<InvoiceVoucherRows::Account> InvoiceVoucherRows::stockValueAccounts(const Input &in) const
{
    Input any = in;
    any.averageCost = 1;
    QList<Account> out;
    // A role without an account adds nothing and its error is not passed on, so the list may be
    // shorter than the voucher needs; repeated accounts stay repeated.
    for (const Row &row : stockValueRows(any).rows)
        out << row.account;
    return out;
}

bool InvoiceVoucherRows::postsStockValue(int kind)
{
    return DocumentKinds::profileOf(kind).voucherAtStockValue;
}
