#pragma once

#include "platform/money/Money.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtGlobal>
#include <optional>

class Database;

// Writing the automatic voucher rows that the database builders make: one
// debit or credit row of a document in its voucher, and the account bound to
// a user's automatic-voucher role.
class AutoPosting
{
public:
    struct Account
    {
        qint64 acc = 0;
        qint64 tafsili = 0;
    };

    struct Posting
    {
        qint64 voucherId = 0;
        int kind = 0;            // InpUnit_Code of the rows
        qint64 documentId = 0;   // Id_InpUnitMain of the rows, and the Id_InpUnit of those naming no line
        int user = 0;
    };

    AutoPosting(Database &db, Posting posting) : m_db(db), m_posting(posting) {}

    // The first binding of the user's role (AccAuto); acc 0 when none.
    static Account boundAccount(Database &db, int user, int role);
    // The binding of the detail-account mode (12) first, else the plain one.
    static Account detailModeAccount(Database &db, int user, int role);

    // Removes what the document posted before, so that a second build of an
    // edited document does not double its rows: every row of the posting's
    // kind that the document wrote into the voucher, naming its header or
    // one of its lines (those of lines removed since too). Other documents'
    // rows in a voucher they share stay, whatever ids their rows name.
    void clear();
    // A row with no account would post into nothing: it is refused, which
    // fails the save that asked for it. So is a row that would take the
    // voucher's debit or credit total past 64 bits (AmountOutOfRange): the
    // database could no longer add up its rows.
    void debit(const Account &account, qint64 amount, const QString &desc);
    void credit(const Account &account, qint64 amount, const QString &desc);

    // A row naming its own source (a line of the document) and carrying a
    // cost centre and project, under the same refusals.
    void post(const Account &account, qint64 bed, qint64 bes, const QString &desc, qint64 sourceId, qint64 cost,
              qint64 project);

    struct Row
    {
        Account account;
        qint64 bed = 0;
        qint64 bes = 0;
        QString desc;
        qint64 sourceId = 0;
        qint64 cost = 0;
        qint64 project = 0;
    };
    // Many such rows in one bulk write, in the order given, each refused as
    // post() refuses it (and then none is written).
    void postAll(const QList<Row> &rows);

    // The same refusals for a row written elsewhere into the voucher.
    void checkTotals(qint64 bed, qint64 bes);

private:
    void write(const Account &account, qint64 bed, qint64 bes, const QString &desc);
    void check(const Account &account, qint64 bed, qint64 bes, qint64 sourceId);
    QVariantList valuesOf(const Row &row) const;
    void checkVoucherTotals(qint64 bed, qint64 bes);
    void checkLedgerTotals(qint64 bed, qint64 bes);

    struct Totals
    {
        Money::Sum bed;
        Money::Sum bes;
    };

    Database &m_db;
    Posting m_posting;
    std::optional<Totals> m_totals;   // the voucher's, read at the first row
    struct HeldSums
    {
        double bed = 0;
        double bes = 0;
    };
    HeldSums m_held;   // of the rows postAll() has checked and not yet written
};
