/*
 * Replaces the card terminals in tests with objects that record what they are told and answer as
 * the test sets. StandInTerminals builds the service table for the code under test; the
 * synchronous services write to its call list, while the Tolmo object writes to a separate log. A
 * Tolmo sale gives no answer by itself: the test takes the stored handler from the log and calls
 * it with a result made by answer().
 */
#pragma once

#include "treasury/settlement/terminal/CardTerminalServices.h"
#include "platform/devices/TPosTolmo.h"

#include <QStringList>

#include <memory>
#include <stdexcept>

namespace terminal_test {

using namespace Qt::Literals::StringLiterals;

// A Tolmo terminal object that records what the dialog set and hands the
// answer the test gives it to the dialog's handler.
class StandInPosTolmo : public TPosTolmo
{
public:
    // Kept outside the terminal object, which its user owns, so a test can read the calls and fire
    // the handler without holding that object.
    struct Log
    {
        QStringList calls;
        TTransactionResultEvent handler;
        bool failStart = false;
    };
    explicit StandInPosTolmo(Log &log) : m_log(log) {}

    void setIp(const QString &ip) override { m_log.calls << u"Ip="_s + ip; }
    void setRetryTimeOut(int a, int b, int c) override { m_log.calls << u"RetryTimeOut=%1,%2,%3"_s.arg(a).arg(b).arg(c); }
    void setOnTransactionResultEvent(TTransactionResultEvent handler) override { m_log.handler = std::move(handler); }
    void setAmount(qint64 amount) override { m_log.calls << u"Amount="_s + QString::number(amount); }
    void SetPortionDevideType(int type) override { m_log.calls << u"PortionDevideType="_s + QString::number(type); }
    void setPortion(const QString &portion) override { m_log.calls << u"Portion="_s + portion; }
    void AsyncSaleTransaction() override
    {
        // Thrown before the entry is written, so a failed start leaves the settings in the log but
        // no AsyncSaleTransaction.
        if (m_log.failStart)
            throw std::runtime_error("terminal control missing");
        m_log.calls << u"AsyncSaleTransaction"_s;
    }

private:
    Log &m_log;
};

// Terminal services answering as the test says: every synchronous service
// records its call and leaves `code` (100 paid, 666 declined).
struct StandInTerminals
{
    QStringList calls;
    int code = 100;
    StandInPosTolmo::Log tolmo;

    // The services capture this object's address, so it must outlive them and not move. They read
    // code at call time, so a test can change it between two payments.
    CardTerminalServices services()
    {
        CardTerminalServices s;
        s.PRO_PcPosBehPardakhtMellat = [this](int &result, QString &message, const QString &ip, int port,
                                              const QString &money, const QString &payer, const QString &merchant,
                                              const QString &extra) {
            calls << u"Mellat|%1|%2|%3%4%5%6"_s.arg(ip).arg(port).arg(money, payer, merchant, extra);
            // A declined payment leaves result as the caller set it, unlike the other services,
            // which write code into it.
            if (code == 100)
                result = 100;
            message = code == 100 ? u"100 -تراکنش ملت: موفق است"_s : u"51 -خطا در انجام تراکنش  ملت"_s;
            return code == 100 ? u"100"_s : u"51"_s;
        };
        const auto named = [this](const char *name) {
            return [this, name](int &result, QString &message, const QString &type, const QString &ip, int port,
                                const QString &money, const QString &, const QString &, const QString &) {
                calls << u"%1|%2|%3|%4|%5"_s.arg(QString::fromLatin1(name), type, ip).arg(port).arg(money);
                result = code;
                message = u"message of "_s + QString::fromLatin1(name);
                return u"result of "_s + QString::fromLatin1(name);
            };
        };
        s.PRO_PcPosPardakhtNovin = named("Novin");
        s.PRO_PcPosSamanKish = named("Saman");
        s.PRO_PcPosParsian = [this](int &result, const QString &ip, int port, const QString &money) {
            calls << u"Parsian|%1|%2|%3"_s.arg(ip).arg(port).arg(money);
            result = code;
            return code == 100 ? u"تراکنش پارسیان: موفق است"_s : u"خطا در انجام تراکنش پارسیان"_s;
        };
        // Every object made here writes to the same log, so entries of successive terminals follow
        // one another.
        s.makePosTolmo = [this](QWidget *, TPosTolmo::TConnectionType connection) {
            tolmo.calls << u"created|"_s + QString::number(int(connection));
            return std::make_unique<StandInPosTolmo>(tolmo);
        };
        return s;
    }

    // Only 00 gives status 0 and the success text; any other code, such as 51, gives status 1 and
    // the text for insufficient funds.
    static TTransactionResult answer(const QString &responseCode)
    {
        TTransactionResult r;
        r.TransactionNo = u"T1"_s;
        r.Rrn = u"R1"_s;
        r.TransactionDate = u"1403/05/10"_s;
        r.TransactionTime = u"10:20"_s;
        r.ResponseCode = responseCode;
        r.StatusCode = responseCode == u"00"_s ? 0 : 1;
        r.StatusCodeText = responseCode == u"00"_s ? u"تراکنش موفق"_s : u"موجودی ناکافی"_s;
        r.OptionalField = u"کارت 6037"_s;
        return r;
    }
};

} // namespace terminal_test
