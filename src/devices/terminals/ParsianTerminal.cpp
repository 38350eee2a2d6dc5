/*
 * Runs a card purchase or a connection test on a terminal through a TMyVar link. Both operations
 * start with reconnect, which builds a new link for the given address and keeps it in m_link after
 * the call. The purchase turns the link's RSCode into 100 or 666 with a message, while the test
 * reports only whether the link is connected.
 */
#include "devices/terminals/ParsianTerminal.h"

#include "platform/devices/TMyVar.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPaid = 100;
constexpr int kNotPaid = 666;
constexpr int kLongestAmount = 12;

} // namespace

ParsianTerminal::ParsianTerminal(int readTimeOutMs) : m_readTimeOutMs(readTimeOutMs) {}

// Defined here because unique_ptr needs the complete TMyVar to delete it, and the header only
// declares that class.
ParsianTerminal::~ParsianTerminal() = default;

bool ParsianTerminal::validAmount(const QString &Amount_Txt)
{
    if (Amount_Txt.isEmpty() || Amount_Txt.size() > kLongestAmount || Amount_Txt == u"0")
        return false;
    bool number = false;
    // Twelve characters cannot overflow 64 bits, so this fails only on text that is no whole
    // number, such as "12.5".
    Amount_Txt.toLongLong(&number);
    return number;
}

TMyVar &ParsianTerminal::reconnect(const QString &IpAddress, int PortNum)
{
    // Frees the old link first; assigning alone would build the new one while the old still
    // exists.
    m_link.reset();
    m_link = std::make_unique<TMyVar>(IpAddress, PortNum);
    m_link->ReadTimeOut = m_readTimeOutMs;
    m_link->Config_TCP_IP(IpAddress);
    return *m_link;
}

QString ParsianTerminal::PRO_PcPosParsian(int &PcPosResultIntCode, const QString &IpAddress, int PortNum,
                                          const QString &Amount_Txt)
{
    PcPosResultIntCode = kNotPaid;
    const QString invalid = u"مبلغ نامعتبر"_s;
    TMyVar &link = reconnect(IpAddress, PortNum);
    if (!validAmount(Amount_Txt))
        return invalid;
    link.ParsianBuy(Amount_Txt);
    if (link.RSCode == u"00") {
        PcPosResultIntCode = kPaid;
        return u"تراکنش پارسیان: موفق است"_s;
    }
    return u"خطا در انجام تراکنش پارسیان"_s;
}

QString ParsianTerminal::PRO_Ts4PcPosParsian(QStringList &Memo4Resul, const QString &IpAddress, int PortNum,
                                             int PcPosResult)
{
    Q_UNUSED(PcPosResult);
    Memo4Resul.clear();
    const TMyVar &link = reconnect(IpAddress, PortNum);
    Memo4Resul << (link.connected() ? u"ارتباط درست است"_s : u"خطا: دستگاه پارسیان پیدا نشد"_s);
    return {};
}
