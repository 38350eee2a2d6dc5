/*
 * Routes one sale to the service of the binding's terminal kind and turns the outcome, failures
 * included, into an Answer. Kinds 1, 4, 5 and 6 deliver their result code before send() returns;
 * kind 2 only starts a sale on the PosTolmo object, and its result reaches the handler later. That
 * object is made by open(), or by a kind 2 sale that finds it absent, and dropped by close().
 */
#include "treasury/settlement/terminal/CardTerminalPayment.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

CardTerminalPayment::CardTerminalPayment(CardTerminalServices services, ErrorLog log)
    : m_services(std::move(services)), m_log(std::move(log))
{
}

CardTerminalPayment::~CardTerminalPayment() = default;

void CardTerminalPayment::open(QWidget *owner)
{
    m_owner = owner;
    // A repeated open() keeps the existing object and changes only the owner. If creation throws,
    // the object stays null and the next kind 2 sale tries again.
    if (PosTolmo || !m_services.makePosTolmo)
        return;
    try {
        PosTolmo = m_services.makePosTolmo(owner, TPosTolmo::TConnectionType::ctSerialPort);
    } catch (const std::exception &e) {
        if (m_log)
            m_log(&e, u"Creating the Tolmo terminal object failed"_s);
    }
}

void CardTerminalPayment::close()
{
    PosTolmo.reset();
}

QString CardTerminalPayment::connectingMessage(const QString &posTypeName)
{
    return u"ارتباط با دستگاه کارت خوان  "_s + posTypeName + u"  ..."_s;
}

QString CardTerminalPayment::notConfiguredMessage(const QString &bankName)
{
    return u"مشخصات کارت خوان برای بانک  "_s + bankName + u"  انجام نشده است"_s;
}

QString CardTerminalPayment::noToolMessage()
{
    return u"خطا:ابزار ارتباط نصب نشده است"_s;
}

QString CardTerminalPayment::tooLargeMessage()
{
    return u"مبلغ بیش از 2,147,483,647 ریال است و به کارت خوان فرستاده نمی شود"_s;
}

// sent is true though no sale went through, which sets a failed attempt apart from a kind that has
// no terminal; the result code keeps its default, 666.
CardTerminalPayment::Answer CardTerminalPayment::failed(const std::exception *error, const QString &english)
{
    if (m_log)
        m_log(error, english);
    Answer a;
    a.sent = true;
    a.message = noToolMessage();
    a.resultText = u"999"_s;
    return a;
}

CardTerminalPayment::Answer CardTerminalPayment::send(const CardTerminalBinding &b, qint64 amount,
                                                      TPosTolmo::TTransactionResultEvent onResult)
{
    const QString money = QString::number(amount);
    Answer a;
    // Starts as unpaid, so a service that returns without writing a code cannot pass for a
    // payment.
    int code = kNotPaid;
    // The run step writes into a and code by reference, so code is copied only afterwards. After
    // an exception a is abandoned and failed() builds a fresh Answer, dropping any half-written
    // text.
    const auto call = [&](const auto &service, const char *english, const auto &run) -> Answer {
        if (!service)
            return failed(nullptr, QString::fromLatin1(english) + u" is not installed"_s);
        try {
            run();
        } catch (const std::exception &e) {
            return failed(&e, QString::fromLatin1(english) + u" failed"_s);
        }
        a.sent = true;
        a.PcPosResultIntCode = code;
        return a;
    };
    switch (b.IDPosType) {
    case 1:
        return call(m_services.PRO_PcPosBehPardakhtMellat, "The Beh Pardakht Mellat terminal service", [&] {
            a.resultText = m_services.PRO_PcPosBehPardakhtMellat(code, a.message, b.PosIP, b.PosPort, money, {}, {}, {});
        });
    case 2: return sendToTolmo(b, amount, std::move(onResult));
    case 4:
        return call(m_services.PRO_PcPosPardakhtNovin, "The Pardakht Novin terminal service", [&] {
            a.resultText = m_services.PRO_PcPosPardakhtNovin(code, a.message, b.PosTypeName, b.PosIP, b.PosPort, money,
                                                             {}, {}, {});
        });
    case 5:
        return call(m_services.PRO_PcPosSamanKish, "The Saman Kish terminal service", [&] {
            a.resultText = m_services.PRO_PcPosSamanKish(code, a.message, b.PosTypeName, b.PosIP, b.PosPort, money, {},
                                                         {}, {});
        });
    case 6:
        return call(m_services.PRO_PcPosParsian, "The Parsian terminal service", [&] {
            a.resultText = m_services.PRO_PcPosParsian(code, b.PosIP, b.PosPort, money);
            a.message = a.resultText;
        });
    default: return a;    // kind 3 and unknown kinds: no terminal call
    }
}

CardTerminalPayment::Answer CardTerminalPayment::sendToTolmo(const CardTerminalBinding &b, qint64 amount,
                                                             TPosTolmo::TTransactionResultEvent onResult)
{
    // 2147483647 passes and 2147483648 is refused here, before the object is touched, with sent
    // left false.
    if (!fitsTerminal(amount)) {
        Answer a;
        a.message = tooLargeMessage();
        return a;
    }
    if (!PosTolmo)
        open(m_owner);
    if (!PosTolmo)
        return failed(nullptr, u"The Tolmo terminal object is not installed"_s);
    try {
        PosTolmo->setIp(b.PosIP);
        PosTolmo->setRetryTimeOut(5000, 4000, 5000);
        // The handler goes in before the sale starts, since the answer may come at any time after
        // that.
        PosTolmo->setOnTransactionResultEvent(std::move(onResult));
        PosTolmo->setAmount(amount);
        PosTolmo->SetPortionDevideType(5);
        PosTolmo->setPortion(u"1:"_s + QString::number(amount));
        PosTolmo->AsyncSaleTransaction();
    } catch (const std::exception &e) {
        return failed(&e, u"Starting the sale on the Tolmo terminal failed"_s);
    }
    Answer a;
    // The result code is still 666 here, so waits must be checked before reading it as a refusal.
    a.sent = true;
    a.waits = true;
    return a;
}
