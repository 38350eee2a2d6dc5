/*
 * Sends a trace text through the SMS service with the account copied from the settings at
 * construction, so later changes to the settings do not reach an existing object.
 */
#include "frame/main/DiagnosticSender.h"

#include "platform/devices/SmsPanelCodes.h"
#include "platform/devices/TSendSmsWS.h"
#include "shared/InstallationSettings.h"

DiagnosticSender::DiagnosticSender(const InstallationSettings &settings)
    : m_login(settings.SmsDiagnosticLogin), m_password(settings.SmsDiagnosticPassword),
      m_sender(settings.SmsDiagnosticSender), m_recipient(settings.SmsDiagnosticRecipient)
{
    service.endpoint = QUrl(settings.SmsServiceURL);
    service.serviceNamespace = settings.SmsServiceNamespace;
}

QString DiagnosticSender::send(const QString &traceText) const
{
    // The call needs a place for the batch id, but its value is not used afterwards.
    qint32 batchSmsId = 0;
    // An installation without a recipient has an empty list, which the
    // client refuses before any network work.
    const ArrayOfString recipients =
        m_recipient.trimmed().isEmpty() ? ArrayOfString() : ArrayOfString{m_recipient.trimmed()};
    try {
        const qint32 status = TSendSmsWS::SendSms(service, m_login, m_password, recipients, m_sender,
                                                  TSendSmsWS::UTF8EncodeToString(traceText), false, batchSmsId);
        // A status from the service and a refused argument both become text for the caller; other
        // exceptions pass through.
        return SmsPanelCodes::messageStatusText(status);
    } catch (const TSendSmsWS::ArgumentError &e) {
        return e.text();
    }
}
