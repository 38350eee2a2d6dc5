/*
 * Runs one purchase: input checks, request building, the exchange over MediaTCP, then reading the
 * reply into the member R. The caller gets a reference to R, so the next purchase on the same
 * object changes what an earlier reference shows.
 */
#include "platform/devices/TApplication_Layer.h"

#include "platform/devices/MellatMessages.h"

TApplication_Layer::TApplication_Layer(const QString &IpAddress, int PortNumber, int Response_Second)
    : fResponse_Second(Response_Second), fPortNumber(PortNumber), fIpAddress(IpAddress)
{
}

const Result_Transaction_Table &TApplication_Layer::POS_PC_Debits_Goods_And_Service(
    const QString &Str_Money, const QString &Str_Payerid, const QString &Str_Merchant, QString &Result_Message,
    const QString &MerchantAdditionalData)
{
    // The payer check runs only if the amount check passed, so Result_Message comes from the first
    // check that failed.
    if (!MellatMessages::MellatCheckAmount(Str_Money, Result_Message)
        || !MellatMessages::MellatCheckPayerId(Str_Payerid, Result_Message))
        return R;
    MediaTCP.Config_TCP_IP(fIpAddress, fPortNumber, fResponse_Second);
    const QByteArray request =
        MellatMessages::MellatRequestJson(Str_Money, Str_Payerid, Str_Merchant, MerchantAdditionalData);
    QByteArray reply;
    // The returned status is the same text as Result_Message. After a failed exchange reply is
    // empty, and it still goes on to MellatReplyToResult.
    MediaTCP.Send_Message_Then_Read_Data(request, reply, fResponse_Second, Result_Message);
    MellatMessages::MellatReplyToResult(reply, Result_Message, R);
    return R;
}
