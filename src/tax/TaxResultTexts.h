#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The full and short result texts an inquiry's answer leaves on the
// invoice: the queue lines while the tax system has no verdict, else each
// error's and warning's code and message.
class TaxResultTexts
{
public:
    // answerText: the compact answer of the inquiry. Members that are
    // missing or of another kind go to the reporter.
    static TaxResultTexts of(const QString &answerText,
                             const std::function<void(const QString &, const QString &)> &reportError = {});

    QStringList full;
    QStringList shortResult;
};
