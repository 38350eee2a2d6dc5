#pragma once

#include <QString>
#include <functional>

class Database;
class ProcedureCaller;

// The work of "انجام کار" in the creating form once the user agreed: the
// period row (created or its dates changed), its opening voucher and its
// opening stock, in one transaction. A stage that fails takes the others
// with it, so the company stays as it was and the stage's message says
// what failed.
class PeriodCreation
{
public:
    enum class Goods { StockAndPendingOrders, StockOnly, NoStock };

    struct Request
    {
        qint64 key = 0;           // 0 creates
        int number = 0;
        int currentNumber = 0;
        qint64 currentKey = 0;
        QString start;
        QString end;
        int user = 0;
        bool carryBalances = false;
        Goods goods = Goods::NoStock;
        QString rowDescription;
    };

    struct Outcome
    {
        qint64 key = 0;           // the period's key; 0 when nothing was kept
        QString error;            // the failed stage's message; empty on success
        QString detail;           // what failed, for the error log
        bool ok() const { return error.isEmpty(); }
    };

    // progress gets the bar's marks as the stages pass (20, 50, 75, 100).
    PeriodCreation(ProcedureCaller &caller, Database &db, std::function<void(int)> progress = {});

    Outcome run(const Request &r);

    // The messages of the stages.
    static QString periodFailed() { return QStringLiteral("خطا در ساخت دوره مالی"); }
    static QString voucherFailed() { return QStringLiteral("خطا در ساخت سند افتتاحیه دوره مالی"); }
    static QString stockFailed() { return QStringLiteral("خطا در جابجایی مانده ابتدای دوره انبار"); }
    static QString goodsFailed() { return QStringLiteral("خطا در ساخت انبار و کالا"); }

private:
    qint64 writePeriod(const Request &r);
    void writeOpeningVoucher(const Request &r, qint64 key);
    void carryStock(const Request &r, qint64 key);
    void mark(int percent);

    ProcedureCaller &m_caller;
    Database &m_db;
    std::function<void(int)> m_progress;
};
