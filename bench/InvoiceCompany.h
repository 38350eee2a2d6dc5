#pragma once

// A trading company for the invoice benchmarks: the vouchers of
// BenchCompany (1,000,000 voucher rows) and 250,000 invoices of four goods
// rows each (1,000,000 invoice rows) spread over the first 300 days of the
// period, all made in bulk by the engine itself in one transaction. Every
// fifth invoice is a purchase (kind 7), the others sales (kind 6): 200,000
// sales. Invoice i has number i, paper number "P<i>", customer 5001 +
// i mod 1,000 and voucher (i − 1) mod 100,000 + 1; row j moves goods item
// j mod 1,000 + 1 at the price 1,000 + j mod 199,999 and is described as
// "پیچ <j mod 50,000> میلی".
#include "BenchCompany.h"

#include "database/procedures/invoices/InvoicePayable.h"

#include <QElapsedTimer>
#include <cstdio>

namespace bench {

constexpr qint64 kInvoiceRows = 1'000'000;
constexpr int kRowsPerInvoice = 4;
constexpr qint64 kInvoices = kInvoiceRows / kRowsPerInvoice;
constexpr int kInvoiceDays = 300;
constexpr int kCustomers = 1000;
constexpr qint64 kFirstCustomer = 5001;
constexpr int kGoodsItems = 1000;
constexpr int kInvoiceStore = 1;
constexpr int kSaleKind = 6;
constexpr int kPurchaseKind = 7;

// The solar date of day index (expression) 0 .. 359 of year 1403, thirty
// days a month, as an expression of the engine.
inline QString solarDateOf(const Database &db, const QString &dayIndex)
{
    const QString month = QStringLiteral("(%1) / 30 + 1").arg(dayIndex);
    const QString day = QStringLiteral("(%1) - (%1) / 30 * 30 + 1").arg(dayIndex);
    const auto two = [&db](const QString &e) {
        return db.dialect().isPostgres() ? QStringLiteral("lpad(CAST(%1 AS TEXT), 2, '0')").arg(e)
                                         : QStringLiteral("substr('0' || (%1), -2)").arg(e);
    };
    return QStringLiteral("'1403/' || %1 || '/' || %2").arg(two(month), two(day));
}

// The date of day index 0 .. 359 as the benchmarks type it.
inline QString solarDate(int dayIndex)
{
    return QStringLiteral("1403/%1/%2")
        .arg(dayIndex / 30 + 1, 2, 10, QLatin1Char('0'))
        .arg(dayIndex % 30 + 1, 2, 10, QLatin1Char('0'));
}

// Writes made in bulk in one transaction, the tables' statistics gathered
// afresh after them.
template <typename Writes>
void writeInBulk(Database &db, Writes writes)
{
    db.beginTransaction();
    writes();
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

class InvoiceCompany : public BenchCompany
{
public:
    explicit InvoiceCompany(bool postgres) : BenchCompany(postgres, 1'000'000)
    {
        QElapsedTimer timer;
        timer.start();
        fillInvoices();
        std::printf("  %lld invoices of %lld rows added in %lld ms\n", kInvoices, kInvoiceRows, timer.elapsed());
    }

    // The day index the invoice with id falls on.
    static int dayOf(qint64 invoice) { return int((invoice - 1) * kInvoiceDays / kInvoices); }

private:
    void fillInvoices()
    {
        const QString numbers = numbersQuery(*m_db);
        const auto n = [](qint64 count) { return QVariantMap{{QStringLiteral("n"), count}}; };
        m_db->beginTransaction();
        m_db->exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) SELECT %1 + i - 1, 31000 + i, "
                                  "31000 + i, 'مشتری ' || i FROM (%2) AS n")
                       .arg(kFirstCustomer)
                       .arg(numbers),
                   n(kCustomers));
        m_db->exec(QStringLiteral("INSERT INTO MainStuff (id, name, shakhes, CodeAnbar4Stuff01, SubStuff, Lv_Stuff) "
                                  "SELECT i, 'کالا ' || i, i, %1, 1, 3 FROM (%2) AS n")
                       .arg(kInvoiceStore)
                       .arg(numbers),
                   n(kGoodsItems));
        m_db->exec(QStringLiteral("INSERT INTO Store (KeyNum, name, VisableRow, Creator) VALUES (:k, 'مرکزی', 1, 1)"),
                   {{QStringLiteral("k"), kInvoiceStore}});
        m_db->exec(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, PaperNum, DocDate, Id_Acc, "
                                  "ID_Doc, YearsID) SELECT CASE WHEN i - i / 5 * 5 = 0 THEN %1 ELSE %2 END, i, "
                                  "'P' || i, %3, %4 + i - i / %5 * %5, (i - 1) - (i - 1) / 100000 * 100000 + 1, 1 "
                                  "FROM (%6) AS n")
                       .arg(kPurchaseKind)
                       .arg(kSaleKind)
                       .arg(solarDateOf(*m_db, QStringLiteral("(i - 1) * %1 / %2").arg(kInvoiceDays).arg(kInvoices)))
                       .arg(kFirstCustomer)
                       .arg(kCustomers)
                       .arg(numbers),
                   n(kInvoices));
        m_db->exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, IDStore, Id_Stuff, StuffDesc, ValueUnit01, "
                                  "Id_Unit01, Fee) SELECT (i - 1) / %1 + 1, %2, i - i / %3 * %3 + 1, "
                                  "'پیچ ' || (i - i / 50000 * 50000) || ' میلی', 1 + i - i / 3 * 3, 1, "
                                  "1000 + i - i / 199999 * 199999 FROM (%4) AS n")
                       .arg(kRowsPerInvoice)
                       .arg(kInvoiceStore)
                       .arg(kGoodsItems)
                       .arg(numbers),
                   n(kInvoiceRows));
        // The payable amounts as the row writers keep them.
        InvoicePayable::store(*m_db, QString());
        m_db->commit();
        m_db->execDdl(QStringLiteral("ANALYZE"));
    }
};

// A benchmark's prompts: errors and messages are printed, every question
// is answered with its first button.
template <typename Prompts>
void printPrompts(Prompts &prompts)
{
    prompts.reportError = [](const std::exception *e, bool, const QString &, const QString &where) {
        std::printf("  error in %s: %s\n", qPrintable(where), e ? e->what() : "");
    };
    prompts.message = [](const QString &text, const QString &, const QString &, int) {
        std::printf("  message: %s\n", qPrintable(text));
        return 1;
    };
}

} // namespace bench
