/*
 * Asks the terminal to charge an amount and turns its answer into a return code, a paid flag and a
 * Persian message. Each call makes its own TApplication_Layer, so this class holds no exchange
 * state between purchases. Standard exceptions end here: they are logged and the caller gets an
 * empty code.
 */
#include "devices/terminals/MellatTerminal.h"

#include "platform/devices/TApplication_Layer.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPaid = 100;

} // namespace

MellatTerminal::MellatTerminal(TerminalErrorLog log, int responseSeconds)
    : m_log(std::move(log)), m_responseSeconds(responseSeconds)
{
}

// The procedure's own payer id, merchant text and additional data are not
// passed on: the terminal is asked for the amount alone.
QString MellatTerminal::PRO_PcPosBehPardakhtMellat(int &PcPosResultIntCode, QString &Resultmessage,
                                                   const QString &IpAddress, int PortNum, const QString &Str_Money,
                                                   const QString &, const QString &, const QString &)
{
    try {
        TApplication_Layer layer(IpAddress, PortNum, m_responseSeconds);
        const QString code =
            layer.POS_PC_Debits_Goods_And_Service(Str_Money, QString(), QString(), Resultmessage, QString())
                .Result_ReturnCode();
        if (code == u"100") {
            Resultmessage = u"تراکنش ملت: موفق است"_s;
            PcPosResultIntCode = kPaid;
        } else {
            // PcPosResultIntCode is not touched here or in the catch, so the caller must set it to
            // an unpaid value beforehand.
            Resultmessage = u"خطا در انجام تراکنش  ملت"_s;
        }
        // The code goes in front of the text, so a paid purchase reads "100 -" followed by the
        // success message.
        Resultmessage = code + u" -"_s + Resultmessage;
        return code;
    } catch (const std::exception &e) {
        if (m_log)
            m_log(&e, u"Err_PcPosBehPardakhtMellat "_s + Resultmessage);
        return {};
    }
}
