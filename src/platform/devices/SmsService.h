#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Where the SMS panel's service is and how a failed call is told: the
// endpoint (an http address whose path is "/SendService.svc" unless the
// installation says otherwise), the namespace of its operations, the
// HTTP time-out, and the notice that shows "خطا در ارتباط با سرويس دهنده".
struct SmsService
{
    QUrl endpoint;
    QString serviceNamespace;
    int timeoutMs = 30000;
    // Given the Persian text of a failed call; when empty, a plain message
    // box in front of the active window shows it.
    std::function<void(const QString &)> failureNotice;

    void notifyFailure(const QString &text) const;
};
