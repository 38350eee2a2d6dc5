/*
 * Collects sheet rows into sale invoices, one add() at a time, and splits the result into whole
 * invoices and refusals. add() finds or opens the row's group by keyOf(), and refusalOf() checks
 * the row against the group's head. invoices() and refusals() later read the same list, one taking
 * the groups with an empty refusal text and the other the rest, so a group appears in exactly one
 * of the two answers.
 */
#include "upkeep/SheetInvoiceRows.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDateLength = 10;

QString invoiceName(const SheetSaleInvoice &invoice)
{
    return invoice.number > 0 ? u"فاکتور %1"_s.arg(invoice.number) : u"فاکتور بی شماره"_s;
}

} // namespace

bool SheetInvoiceRows::usable(const Read &read)
{
    const SheetSaleInvoice::Row &r = read.row;
    return read.date.trimmed().size() >= kDateLength && read.account != 0 && r.rowNumber != 0 && r.goods != 0 &&
           (r.quantity != 0 || r.wholeQuantity != 0) && (r.fee != 0 || r.wholeFee != 0);
}

QString SheetInvoiceRows::keyOf(const Read &read)
{
    if (read.number != 0)
        return QString::number(read.number);
    // A row dated 1403/02/01 for account 7 gives "|1403/02/01|7"; the leading bar keeps it apart
    // from a numbered key such as "120".
    return u"|"_s + read.date.trimmed() + u"|"_s + QString::number(read.account);
}

QString SheetInvoiceRows::refusalOf(const Read &read, const SheetSaleInvoice *invoice)
{
    const QString row = u"ردیف %1 اکسل: "_s.arg(read.row.sheetRow);
    if (!usable(read))
        return row + u"تاریخ، کد حساب، شماره ردیف، کد کالا، مقدار و مبلغ واحد باید مشخص باشد"_s;
    if (invoice && (invoice->date != read.date.trimmed() || invoice->account != read.account))
        return row + u"تاریخ یا کد حساب با ردیف های دیگر همین فاکتور یکی نیست"_s;
    return QString();
}

void SheetInvoiceRows::add(const Read &read)
{
    const QString key = keyOf(read);
    Gathered *found = nullptr;
    for (Gathered &g : m_gathered)
        if (g.key == key)
            found = &g;
    if (!found) {
        Gathered g;
        g.key = key;
        g.invoice.number = read.number;
        g.invoice.paperNumber = read.paperNumber;
        g.invoice.date = read.date.trimmed();
        g.invoice.account = read.account;
        g.invoice.contract = read.contract.trimmed();
        m_gathered.append(g);
        // Taken after the append, since appending may move the list's elements.
        found = &m_gathered.last();
        // The head was just copied from this row, so null leaves only the usable() test.
        found->refusal = refusalOf(read, nullptr);
    } else if (found->refusal.isEmpty()) {
        // The first refusal stays; later rows still join the group but cannot clear it.
        found->refusal = refusalOf(read, &found->invoice);
    }
    found->invoice.rows.append(read.row);
}

QList<SheetSaleInvoice> SheetInvoiceRows::invoices() const
{
    QList<SheetSaleInvoice> out;
    for (const Gathered &g : m_gathered)
        if (g.refusal.isEmpty())
            out << g.invoice;
    return out;
}

QStringList SheetInvoiceRows::refusals() const
{
    QStringList out;
    for (const Gathered &g : m_gathered)
        if (!g.refusal.isEmpty())
            out << g.refusal + u"؛ "_s + invoiceName(g.invoice) + u" ثبت نشد"_s;
    return out;
}
