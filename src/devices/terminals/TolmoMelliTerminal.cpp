/*
 * Starts a sale in the background and returns the answer texts held at that moment. Each call sets
 * up the kept terminal object again, with PRO_PcPosTolmoMelliOnTransactionResult as its handler;
 * that handler fills the txt fields which a later call reads. Exceptions raised on the way are
 * logged and not passed to the caller.
 */
#include "devices/terminals/TolmoMelliTerminal.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

TolmoMelliTerminal::TolmoMelliTerminal(MakeTolmo make, TerminalErrorLog log)
    : m_make(std::move(make)), m_log(std::move(log))
{
}

TolmoMelliTerminal::~TolmoMelliTerminal() = default;

QString TolmoMelliTerminal::PRO_PcPosTolmoMelli(QWidget *&Form4Work, QString &Resultmessage, const QString &,
                                                const QString &IpAddress, int, const QString &Str_Money,
                                                const QString &, const QString &, const QString &, int)
{
    // This value is returned only when something below throws. Once the sale has started it is
    // replaced by txtResponseCode, which is empty until a first answer has arrived.
    QString result = u"50"_s;
    try {
        // When no object could be made, the pointer stays null and the next call tries again.
        if (!PcPosTolmo)
            PcPosTolmo = m_make ? m_make(Form4Work) : nullptr;
        if (!PcPosTolmo)
            throw std::runtime_error("The Quillex control is not installed");
        PcPosTolmo->setIp(IpAddress);
        PcPosTolmo->setRetryTimeOut(5000, 4000, 5000);
        PcPosTolmo->setOnTransactionResultEvent(
            [this](const TTransactionResult &r) { PRO_PcPosTolmoMelliOnTransactionResult(r); });
        bool number = false;
        // Only whole numbers pass; an empty text, "12.5" or "1,000" is refused before the amount
        // is set.
        const qint64 amount = Str_Money.toLongLong(&number);
        if (!number)
            throw std::runtime_error(u"'%1' is not a valid floating point value"_s.arg(Str_Money).toStdString());
        PcPosTolmo->setAmount(amount);
        PcPosTolmo->SetPortionDevideType(5);
        // The whole amount goes to one item: "250000" gives "1:250000", whose sum under type 5
        // equals the amount, so the portion check passes.
        PcPosTolmo->setPortion(u"1:"_s + Str_Money);
        PcPosTolmo->AsyncSaleTransaction();
        Resultmessage = u"کارت ملی: "_s + txtDesc;
        result = txtResponseCode;
    } catch (const std::exception &e) {
        if (m_log)
            m_log(&e, u"PRO_PcPosTolmoMelli failed"_s);
    }
    return result;
}

void TolmoMelliTerminal::PRO_PcPosTolmoMelliOnTransactionResult(const TTransactionResult &AResult)
{
    txtTransactionNo = AResult.TransactionNo;
    txtRrn = AResult.Rrn;
    txtTransactionDateTime = AResult.TransactionDate + u" "_s + AResult.TransactionTime;
    txtResponseCode = AResult.ResponseCode;
    txtStatus = QString::number(AResult.StatusCode) + u" - "_s + AResult.StatusCodeText;
    txtDesc = AResult.OptionalField + u" - "_s + AResult.StatusCodeText + u" - "_s + AResult.ResponseCode;
}
