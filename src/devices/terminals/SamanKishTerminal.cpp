/*
 * Drives a terminal through the factory and result objects that PcPosComponentLoader creates.
 * Purchase and query follow the same path: create both objects, set the address, initialise with a
 * time-out, make one call and read the IPosResult it returns. They differ in how they report a
 * library that is not installed: the purchase answers with a message and a log entry, the query
 * throws.
 */
#include "devices/terminals/SamanKishTerminal.h"

#include "platform/devices/PcPosPrintData.h"
#include "platform/devices/TerminalLinkError.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPaid = 100;
constexpr int kNotPaid = 666;

using Field = QString (IPosResult::*)() const;

// Pairs each memo label with the getter that fills it. The order here is the order of the memo
// lines, and a further field needs only another entry.
const std::pair<const char *, Field> kInfoLines[] = {
    {"ResponseCode: ", &IPosResult::ResponseCode},
    {"ResponseDescription: ", &IPosResult::ResponseDescription},
    {"TerminalId: ", &IPosResult::TerminalId},
    {"POS_Version: ", &IPosResult::POS_Version},
    {"TraceNumber: ", &IPosResult::TraceNumber},
    {"SerialId: ", &IPosResult::SerialId},
    {"RRN: ", &IPosResult::RRN},
    {"ReqAmount: ", &IPosResult::ReqAmount},
    {"AffectiveAmount: ", &IPosResult::AffectiveAmount},
    {"PaidAmount: ", &IPosResult::PaidAmount},
    {"SubsidiseAmount: ", &IPosResult::SubsidiseAmount},
    {"TxnDate: ", &IPosResult::TxnDate},
    {"CardNumberMask: ", &IPosResult::CardNumberMask},
    {"CardNumberHash_Sha1: ", &IPosResult::CardNumberHash_Sha1},
    {"ENC_NationalCode: ", &IPosResult::ENC_NationalCode},
    {"CardNumberHash_Sha2: ", &IPosResult::CardNumberHash_Sha2},
};

} // namespace

SamanKishTerminal::SamanKishTerminal(PcPosComponentLoader components, TerminalErrorLog log)
    : edt_Pur_AddData(PcPosPrintData::defaultAdditionalData()), m_components(std::move(components)),
      m_log(std::move(log))
{
}

// The port, payer, merchant and additional-data arguments are unnamed because nothing here uses
// them; the additional data sent comes from edt_Pur_AddData.
QString SamanKishTerminal::PRO_PcPosSamanKish(int &PcPosResultIntCode, QString &Resultmessage,
                                              const QString &PosTypeName, const QString &IpAddress, int,
                                              const QString &Str_Money, const QString &, const QString &,
                                              const QString &)
{
    // Set before any library call, so that an exception leaves the code at "not paid".
    PcPosResultIntCode = kNotPaid;
    std::unique_ptr<IPcPosFactory> PosFactory = m_components.createPcPosFactory();
    // This first result only shows that the component can be created; the purchase's answer
    // replaces it below.
    std::shared_ptr<IPosResult> PosResult = m_components.createPosResult();
    if (!PosFactory || !PosResult) {
        Resultmessage = u"خطا:ابزار ارتباط نصب نشده است"_s;
        if (m_log)
            m_log(nullptr, u"The PC-POS library of Saman Kish is not installed"_s);
        return u"ابزار ارتباط نصب نشده است"_s;
    }
    PosFactory->SetLan(IpAddress);
    PosFactory->Initialization_(0, kTimeOutSeconds, 0);
    PosResult = PosFactory->PcStarterPurchase(Str_Money, 0, edt_Pur_AddData, edt_Pur_Refdata, edt_Conf_Terminal, 0,
                                              0, -1, 0, -1, -1);
    // Without a result there is no response code to judge, so the caller gets an exception and
    // Resultmessage stays as it was.
    if (!PosResult)
        throw TerminalLinkError(u"The PC-POS library answered no result"_s);
    Resultmessage = u"وضعیت ارتباط "_s + PosTypeName + u" -"_s + IpAddress + u" : "_s
                    + PosResult->ResponseDescription();
    const QString code = PosResult->ResponseCode();
    bool number = false;
    // "00" reads as 0 and gives 100, and "51" gives 666. Text that is no number, an empty one
    // included, is logged and leaves 666 in place. The caller gets the code text untrimmed either
    // way.
    const int value = code.trimmed().toInt(&number);
    if (!number) {
        if (m_log)
            m_log(nullptr, u"Err PRO_PcPosSamanKish: "_s + code);
    } else {
        PcPosResultIntCode = value == 0 ? kPaid : kNotPaid;
    }
    return code;
}

void SamanKishTerminal::PRO_Ts4PcPosSamanKish(QStringList &Memo4Resul, const QString &IpAddress, int ConfigTimeOut,
                                              int PcPosResult)
{
    Q_UNUSED(PcPosResult);
    Memo4Resul.clear();
    std::unique_ptr<IPcPosFactory> PosFactory = m_components.createPcPosFactory();
    std::shared_ptr<IPosResult> PosResult = m_components.createPosResult();
    if (!PosFactory || !PosResult)
        throw TerminalLinkError(u"ابزار ارتباط نصب نشده است"_s);
    PosFactory->SetLan(IpAddress);
    PosFactory->Initialization_(0, ConfigTimeOut, 0);
    PosResult = PosFactory->TerminalInfo();
    if (!PosResult)
        throw TerminalLinkError(u"The PC-POS library answered no result"_s);
    // Each getter is called through its member pointer on the result just received.
    for (const auto &[label, field] : kInfoLines)
        Memo4Resul << QString::fromLatin1(label) + (PosResult.get()->*field)();
}
