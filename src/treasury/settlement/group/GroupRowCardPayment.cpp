/*
 * Charges one group row's amount on the card terminal bound to its account and marks the row with
 * the outcome. pay reads the binding, settles the amount, marks the row unpaid where a terminal is
 * called, sends the sale and recomputes the totals. A terminal that answers later reaches the row
 * through the callback handed to send. The returned text is for the message line.
 */
#include "treasury/settlement/group/GroupRowCardPayment.h"

#include "treasury/settlement/SettlementBalance.h"
#include "treasury/settlement/group/GroupPaymentModel.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

GroupRowCardPayment::GroupRowCardPayment(CardTerminalPayment &terminal, ProcedureCaller &caller,
                                         CardTerminalPayment::ErrorLog log)
    : m_terminal(terminal), m_caller(caller), m_log(std::move(log))
{
}

QString GroupRowCardPayment::pay(GroupPaymentModel &m, int row, AnswerHandler onAnswer,
                                 const std::function<void(const QString &)> &connecting)
{
    if (row < 0 || row >= m.paymentGroup.size() || m.paymentGroup.at(row).Id_Acc <= 0)
        return {};
    m.PRO_CalculateFee();
    const GroupPaymentRow &r = m.paymentGroup.at(row);
    CardTerminalBinding binding;
    try {
        binding = CardTerminalBinding::read(m_caller, r.Id_Acc);
    } catch (const std::exception &e) {
        if (m_log)
            m_log(&e, u"Reading the card terminal of a bank account failed"_s);
        return {};
    }
    if (!binding.usable(CardTerminalBinding::kGroupAddressLength))
        return CardTerminalPayment::notConfiguredMessage(r.headerDescription());

    qint64 amount = r.Fee;
    // An amount of 0 stands for the balance still to settle, taken from the totals just computed.
    // It is written to the row so that the row and the totals agree with what is charged; a zero
    // balance ends here without a sale.
    if (amount == 0) {
        amount = SettlementBalance::settlingAmount(m.FeeFinalRemainAcc4FinalPayment, m.kinds.mode);
        m.paymentGroup[row].Fee = amount;
        m.PRO_CalculateFee();
        if (amount == 0)
            return {};
    }
    if (binding.IDPosType == 2 && !CardTerminalPayment::fitsTerminal(amount))
        return CardTerminalPayment::tooLargeMessage();

    // The answer of kind 2 finds its row again by the account and detail
    // account, which name one row of the list.
    const qint64 account = r.Id_Acc;
    const qint64 detail = r.IDTafsili;
    auto answered = [&m, account, detail, onAnswer = std::move(onAnswer)](const TTransactionResult &result) {
        for (GroupPaymentRow &x : m.paymentGroup)
            if (x.Id_Acc == account && x.IDTafsili == detail && x.PcPosResultIntCode == CardTerminalPayment::kNotPaid
                && result.saleCompleted())
                x.PcPosResultIntCode = CardTerminalPayment::kPaid;
        if (onAnswer)
            onAnswer(result);
    };
    // Not paid until the terminal says so; kind 2 may answer before the
    // sale call returns.
    if (CardTerminalPayment::callsTerminal(binding.IDPosType))
        m.paymentGroup[row].PcPosResultIntCode = CardTerminalPayment::kNotPaid;
    if (connecting)
        connecting(CardTerminalPayment::connectingMessage(binding.PosTypeName));
    const CardTerminalPayment::Answer a = m_terminal.send(binding, amount, std::move(answered));
    // A waiting terminal is left out: its callback may already have set the row to paid, and this
    // line would overwrite that.
    if (a.sent && !a.waits)
        m.paymentGroup[row].PcPosResultIntCode = a.PcPosResultIntCode;
    m.PRO_CalculateFee();
    switch (binding.IDPosType) {
    case 4:
    case 5:
    case 6: return a.resultText;
    default: return a.message;
    }
}
