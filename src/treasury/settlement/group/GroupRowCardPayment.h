#pragma once

#include "treasury/settlement/terminal/CardTerminalPayment.h"
#include "platform/devices/TTransactionResult.h"

#include <QString>

#include <functional>

class ProcedureCaller;
struct GroupPaymentModel;

// The group list's cell "مبلغ|به کارت خوان": pays one row's amount on the
// card terminal bound to its account and keeps on the row whether the
// terminal charged it (100) or not (666). A row whose terminal is not set
// up, or whose amount a terminal cannot take, is left as it was.
class GroupRowCardPayment
{
public:
    using AnswerHandler = std::function<void(const TTransactionResult &)>;

    GroupRowCardPayment(CardTerminalPayment &terminal, ProcedureCaller &caller, CardTerminalPayment::ErrorLog log);

    // Pays row `row` of the model; answers the text of the message line.
    // The kind-2 terminal answers later: the row then takes 100 when the
    // sale went through, and onAnswer (the dialog's response box and message
    // line) is called with the answer.
    // `connecting` is told the message line's text while the terminal is
    // being reached.
    QString pay(GroupPaymentModel &model, int row, AnswerHandler onAnswer,
                const std::function<void(const QString &)> &connecting = {});

    static QString buttonCaption() { return QStringLiteral("ارسال کارتCtrl+P"); }

private:
    CardTerminalPayment &m_terminal;
    ProcedureCaller &m_caller;
    CardTerminalPayment::ErrorLog m_log;
};
