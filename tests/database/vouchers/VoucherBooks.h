/*
 * Gives tests a short way to fill the accounting tables with plain inserts, without going through
 * the procedures under test. A period and accounts come first, then a voucher header, then its
 * rows, because each insert returns the id that the next one needs. Nothing is checked on the way,
 * so a test can also build states such as an unbalanced voucher.
 */
#pragma once

#include "platform/data/Database.h"

#include <QString>
#include <QVariantMap>

// A small company's books written straight into the tables: a fiscal
// period, accounts of both kinds, vouchers with their rows and the user's
// automatic-voucher bindings.
class VoucherBooks
{
public:
    static constexpr int kPermanent = 11;
    static constexpr int kTemporary = 12;

    // The database is held by reference and must outlive this object.
    explicit VoucherBooks(Database &db) : m_db(db) {}

    // The period number is fixed at 1. The returned value is the generated row id, not that
    // number.
    int period(const QString &start = QStringLiteral("1403/01/01"), const QString &end = QStringLiteral("1403/12/30"))
    {
        return int(m_db.insert(QStringLiteral("INSERT INTO YearsTb (YearsID, StartD, FinishD) VALUES (1, :s, :e)"),
                               {{QStringLiteral("s"), start}, {QStringLiteral("e"), end}}, QStringLiteral("id")));
    }

    qint64 account(const QString &name, int statusType, qint64 code)
    {
        return m_db.insert(QStringLiteral("INSERT INTO MainAcc (CodeAcc, nameacc, Ts4StatusType) VALUES (:c, :n, :t)"),
                           {{QStringLiteral("c"), code}, {QStringLiteral("n"), name}, {QStringLiteral("t"), statusType}},
                           QStringLiteral("id"));
    }

    // Tests fill this by position, so the order of the fields matters: {date, 0, 11, 0, 99} sets
    // the final number to 99. A field added anywhere but at the end would shift such values
    // silently.
    struct Header
    {
        QString date;
        int kind = 0;            // InpUnit_Code of the header
        // 11 is the status that balance() counts, so a voucher is live unless a test says
        // otherwise.
        int status = 11;
        int docType = 0;
        int decisive = 0;
        int groupNum = 0;
    };

    qint64 voucher(int years, const Header &h)
    {
        return m_db.insert(QStringLiteral("INSERT INTO MainDoc (DocDate, InpUnit_Code, Ts4StatusDoc, DocType, "
                                          "DecisiveNum, GroupNum, YearsID, Explanation) VALUES (:d, :k, :s, :t, "
                                          ":n, :g, :y, 'x')"),
                           {{QStringLiteral("d"), h.date},
                            {QStringLiteral("k"), h.kind},
                            {QStringLiteral("s"), h.status},
                            {QStringLiteral("t"), h.docType},
                            {QStringLiteral("n"), h.decisive},
                            {QStringLiteral("g"), h.groupNum},
                            {QStringLiteral("y"), years}},
                           QStringLiteral("id"));
    }

    // Writes one line and leaves balancing to the caller, who adds the opposite side or gives
    // equal debit and credit. The detail account is left to the column default. A null description
    // is stored as empty text, since a null QString may otherwise be bound as SQL NULL.
    qint64 row(qint64 voucher, qint64 account, qint64 bed, qint64 bes, const QString &desc = QString(), int kind = 0,
               int source = 0)
    {
        return m_db.insert(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes, RowDesc, "
                                          "InpUnit_Code, Id_InpUnit) VALUES (:m, :a, :bed, :bes, :d, :k, :s)"),
                           {{QStringLiteral("m"), voucher},
                            {QStringLiteral("a"), account},
                            {QStringLiteral("bed"), bed},
                            {QStringLiteral("bes"), bes},
                            {QStringLiteral("d"), desc.isNull() ? QStringLiteral("") : desc},
                            {QStringLiteral("k"), kind},
                            {QStringLiteral("s"), source}},
                           QStringLiteral("id"));
    }

    // A plain insert that does not look for an existing binding, so a second call for the same
    // role adds a row instead of replacing the first.
    void bind(int user, int role, qint64 account, int mode = 11)
    {
        m_db.exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, :r, :a, :m)"),
                  {{QStringLiteral("u"), user}, {QStringLiteral("r"), role}, {QStringLiteral("a"), account},
                   {QStringLiteral("m"), mode}});
    }

    // Debit less credit of an account over the live vouchers of the period.
    qint64 balance(int years, qint64 account)
    {
        // COALESCE turns the NULL sum of an account without rows into 0. A credit balance comes
        // out negative.
        return m_db.scalar(QStringLiteral("SELECT CAST(COALESCE(SUM(r.RialBed - r.RialBes), 0) AS BIGINT) FROM RowDoc r "
                                          "JOIN MainDoc d ON d.id = r.Id_Main WHERE d.YearsID = :y "
                                          "AND d.Ts4StatusDoc = 11 AND r.Id_Acc = :a"),
                           {{QStringLiteral("y"), years}, {QStringLiteral("a"), account}})
            .toLongLong();
    }

    // Returns the first value of any query as an integer, so tests also use it to read a single
    // column such as DecisiveNum. A NULL reads as 0.
    qint64 count(const QString &sql, const QVariantMap &params = {}) { return m_db.scalar(sql, params).toLongLong(); }

private:
    Database &m_db;
};
