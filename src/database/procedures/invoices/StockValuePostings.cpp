#include "database/procedures/invoices/StockValuePostings.h"

#include "database/procedures/documents/AutoPosting.h"
#include "database/procedures/documents/RowSourceCondition.h"
#include "database/procedures/invoices/StoredInvoiceVoucher.h"
#include "database/vocabulary/InvoicePostingCodes.h"
#include "database/vocabulary/InvoiceVoucherRows.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;
using Rows = InvoiceVoucherRows;

namespace {

// Stands for the account a stored row already carries.
constexpr qint64 kPostedAccount = std::numeric_limits<qint64>::max();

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

// The description of the first row of the voucher that names the document.
QString textNaming(Database &db, qint64 voucher, qint64 document)
{
    return db.scalar(u"SELECT MIN(RowDesc) FROM RowDoc WHERE Id_Main = :voucher AND Id_InpUnit = :doc"_s,
                     {{u"voucher"_s, voucher}, {u"doc"_s, document}})
        .toString();
}

void updateAmounts(Database &db, AutoPosting &posting, const StoredRow &stored, const Rows::Row &row)
{
    if (stored.bed == row.RialBed && stored.bes == row.RialBes)
        return;
    posting.checkTotals(row.RialBed, row.RialBes);
    db.exec(u"UPDATE RowDoc SET RialBed = :bed, RialBes = :bes WHERE id = :id"_s,
            {{u"bed"_s, row.RialBed}, {u"bes"_s, row.RialBes}, {u"id"_s, stored.id}});
}

} // namespace

void StockValuePostings::repost(int kind, const QList<qint64> &documents)
{
    for (qint64 document : withVoucherRows(kind, documents))
        repostOne(document);
}

// Documents kept without a voucher (their voucher switched off, or written
// by another program) are many in a full re-post and need no closer look:
// one query a share of the documents finds those with voucher rows.
QList<qint64> StockValuePostings::withVoucherRows(int kind, const QList<qint64> &documents)
{
    constexpr int kPerQuery = 500;
    QList<qint64> out;
    for (qsizetype at = 0; at < documents.size(); at += kPerQuery) {
        QVariantMap params{{u"kind"_s, kind}};
        QStringList ids;
        const QList<qint64> part = documents.mid(at, kPerQuery);
        for (int i = 0; i < part.size(); ++i) {
            params.insert(u"d%1"_s.arg(i), part.at(i));
            ids << u":d%1"_s.arg(i);
        }
        const DataSet posted = m_db.query(u"SELECT DISTINCT Id_InpUnit FROM RowDoc WHERE InpUnit_Code = :kind AND "
                                          "Id_InpUnit IN (%1) ORDER BY Id_InpUnit"_s.arg(ids.join(u", "_s)),
                                          params);
        for (const QVariantList &r : posted.allRows())
            out << r.at(0).toLongLong();
    }
    return out;
}

void StockValuePostings::postInItsVoucher(qint64 document)
{
    repostOne(document);
}

// The rows keep the accounts the save posted them on: the builder is asked
// only for their amounts and sides, and for the cost-of-sale pair's
// accounts, which come from the store alone. A document without rows of
// its own (a sale whose settlement posted it, its cost then nothing) gets
// them in the voucher its header names, described as the rows there that
// name it.
void StockValuePostings::repostOne(qint64 document)
{
    const DataSet head = StoredInvoiceVoucher::head(m_db, document);
    if (head.IsEmpty())
        return;
    const int kind = head.value(u"ID_Input"_s).toInt();
    QList<StoredRow> stored = storedRows(m_db, document, kind);
    const qint64 voucher = stored.isEmpty() ? head.value(u"ID_Doc"_s).toLongLong() : stored.first().voucher;
    if (!Rows::postsStockValue(kind) || voucher <= 0)
        return;
    const int user = StoredInvoiceVoucher::userOf(head);
    const Rows::Input in = StoredInvoiceVoucher::input(m_db, head, user);
    const Rows builder(Rows::plainUnits(kind), [](int) { return Rows::Account{kPostedAccount, 0}; });
    const Rows::Result now = builder.stockValueRows(in);
    if (!now.ok())
        throw DbError(now.error);
    AutoPosting posting(m_db, {voucher, kind, document, user});
    if (InvoicePostingCodes::isStoreDocument(kind)) {
        // Every row of a store document carries the value, in the order
        // they were posted.
        if (now.rows.size() != stored.size())
            return;
        for (qsizetype i = 0; i < stored.size(); ++i)
            updateAmounts(m_db, posting, stored.at(i), now.rows.at(i));
        return;
    }
    const QList<Rows::Account> keys = builder.stockValueAccounts(in);
    const QString text = stored.isEmpty() ? textNaming(m_db, voucher, document) : valueRowText(stored, keys, kind);
    for (const Rows::Row &row : now.rows) {
        StoredRow *same = nullptr;
        for (StoredRow &s : stored)
            if (!same && !s.taken && sameAccount(s.account, row.account))
                same = &s;
        if (same) {
            same->taken = true;
            updateAmounts(m_db, posting, *same, row);
        } else {
            posting.post({row.account.acc, row.account.tafsili}, row.RialBed, row.RialBes, text, document, 0, 0);
        }
    }
    for (const StoredRow &s : stored)
        if (!s.taken && isKey(keys, s.account))
            m_db.exec(u"DELETE FROM RowDoc WHERE id = :id"_s, {{u"id"_s, s.id}});
}

