#pragma once

#include "platform/devices/SmsService.h"

#include <QString>

struct InstallationSettings;

// The main form's diagnostic sender: the trace text goes as one SMS, not
// flash, from the account and sender number of the installation's [Sms]
// section to its one recipient, and the answer comes back as the panel's
// Persian status text.
class DiagnosticSender
{
public:
    explicit DiagnosticSender(const InstallationSettings &settings);

    // What the trace edit shows: the status text of the send, or the reason
    // nothing was sent.
    QString send(const QString &traceText) const;

    SmsService service;

private:
    QString m_login;
    QString m_password;
    QString m_sender;
    QString m_recipient;
};
