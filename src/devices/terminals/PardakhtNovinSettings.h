#pragma once

#include <QString>

// What the Pardakht Novin exchange needs beyond a binding: its connect and
// read time-outs (long enough for the card holder's part at the terminal)
// and the two fixed identifiers the purchase request carries as BI and PI.
struct PardakhtNovinSettings
{
    int connectTimeOutMs = 10000;
    int readTimeOutMs = 60000;
    QString billId = QStringLiteral("000000000000000");
    QString paymentId = QStringLiteral("000000000000000");
};
