#include "database/procedures/invoices/StockValuePostings.h"

#include "database/procedures/documents/AutoPosting.h"
#include "database/procedures/documents/RowSourceCondition.h"
#include "database/procedures/invoices/StoredInvoiceVoucher.h"
#include "database/vocabulary/InvoicePostingCodes.h"
#include "database/vocabulary/InvoiceVoucherRows.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

using namespace Qt::Literals::StringLiterals;
using Rows = InvoiceVoucherRows;

namespace {

struct StoredRow
{
    qint64 id = 0;
    qint64 voucher = 0;
    Rows::Account account;
    qint64 bed = 0;
    qint64 bes = 0;
    QString desc;
    bool taken = false;
};

bool sameAccount(const Rows::Account &a, const Rows::Account &b)
{
    return a.acc == b.acc && a.tafsili == b.tafsili;
}

bool isKey(const QList<Rows::Account> &keys, const Rows::Account &account)
{
    for (const Rows::Account &k : keys)
        if (sameAccount(k, account))
            return true;
    return false;
}

QList<StoredRow> storedRows(Database &db, qint64 document, int kind)
{
    const DataSet rows =
        db.query(u"SELECT id, Id_Main, Id_Acc, IDTafsili, RialBed, RialBes, RowDesc FROM RowDoc WHERE "_s
                     + RowSourceCondition::ofHeader(u"doc"_s) + u" AND InpUnit_Code = :kind ORDER BY id"_s,
                 {{u"doc"_s, document}, {u"kind"_s, kind}});
    QList<StoredRow> out;
    for (const QVariantList &r : rows.allRows())
        out << StoredRow{r.at(0).toLongLong(), r.at(1).toLongLong(), {r.at(2).toLongLong(), r.at(3).toLongLong()},
                         r.at(4).toLongLong(),  r.at(5).toLongLong(), r.at(6).toString()};
    return out;
}

// The description a pair added later takes: the one the value row carries,
// as a save writes the pair with the value row's text.
QString valueRowText(const QList<StoredRow> &rows, const QList<Rows::Account> &keys, int kind)
{
    const bool valueCredits = InvoicePostingCodes::counterpartyDebits(kind);
    for (const StoredRow &r : rows)
        if (!isKey(keys, r.account) && (valueCredits ? r.bes > 0 : r.bed > 0))
            return r.desc;
    return rows.isEmpty() ? QString() : rows.first().desc;
}

} // namespace

void StockValuePostings::repost(const QList<qint64> &documents)
{
    for (qint64 document : documents)
        repostOne(document);
}

void StockValuePostings::repostOne(qint64 document)
{
    const DataSet head = StoredInvoiceVoucher::head(m_db, document);
    if (head.IsEmpty())
        return;
    const int kind = head.value(u"ID_Input"_s).toInt();
    QList<StoredRow> stored = storedRows(m_db, document, kind);
    if (!Rows::postsStockValue(kind) || stored.isEmpty())
        return;
    const int user = StoredInvoiceVoucher::userOf(head);
    const Rows::Input in = StoredInvoiceVoucher::input(m_db, head, user);
    const Rows builder(Rows::plainUnits(kind), StoredInvoiceVoucher::autoAccounts(m_db, user));
    const Rows::Result now = builder.stockValueRows(in);
    if (!now.ok())
        throw DbError(now.error);
    const QList<Rows::Account> keys = builder.stockValueAccounts(in);
    const QString text = valueRowText(stored, keys, kind);
    AutoPosting posting(m_db, {stored.first().voucher, kind, document, user});
    for (const Rows::Row &row : now.rows) {
        StoredRow *same = nullptr;
        for (StoredRow &s : stored)
            if (!same && !s.taken && sameAccount(s.account, row.account))
                same = &s;
        if (!same) {
            posting.post({row.account.acc, row.account.tafsili}, row.RialBed, row.RialBes, text, document,
                         row.counterpartySide ? head.value(u"IdCostCentral"_s).toLongLong() : 0,
                         row.counterpartySide ? head.value(u"IdProjectCentral"_s).toLongLong() : 0);
            continue;
        }
        same->taken = true;
        if (same->bed == row.RialBed && same->bes == row.RialBes)
            continue;
        posting.checkTotals(row.RialBed, row.RialBes);
        m_db.exec(u"UPDATE RowDoc SET RialBed = :bed, RialBes = :bes WHERE id = :id"_s,
                  {{u"bed"_s, row.RialBed}, {u"bes"_s, row.RialBes}, {u"id"_s, same->id}});
    }
    for (const StoredRow &s : stored)
        if (!s.taken && isKey(keys, s.account))
            m_db.exec(u"DELETE FROM RowDoc WHERE id = :id"_s, {{u"id"_s, s.id}});
}
