#pragma once

#include <QString>

// What the SMS panel's answers mean to the user and what a send costs.
class SmsPanelCodes
{
public:
    // The Persian text of a SendSms result; empty for a code the panel
    // does not give.
    static QString messageStatusText(int statusCode);
    // 250 per SMS part per receiver.
    static int sendCost(int smsTextCount, int smsSendCount);
};
