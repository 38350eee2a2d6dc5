#pragma once

#include "platform/data/ProcParams.h"

#include <QString>
#include <functional>

class CompanyCopyTarget;
class ProcedureCaller;

// The common frame of a copy of chosen documents into the tested target:
// the checks and the question, the clean-up of what an interrupted copy
// left, the copy itself as one procedure in the target (one transaction
// there: it lands whole or not at all) and the messages of its outcome.
class CompanyCopyRun
{
public:
    struct Copy
    {
        int selectedRows = 0;
        QString firstFailure;   // shown when the clean-up before the copy fails
        QString procedure;
        ProcParams params;      // the copy's own; the run adds the target's values
        QString date;           // the copy date, "yyyy/mm/dd"
        // The question before the copy, and its caption.
        QString question = QStringLiteral("سند ها جابجا شود");
        QString questionCaption = QStringLiteral("جابجایی");
        // A copy that marks nothing while it runs needs no clean-up.
        bool cleansUp = true;
    };

    struct Services
    {
        // The auxiliary connection, pointed at the target.
        ProcedureCaller *target = nullptr;
        // PRO_DeleteErrorAllRow4BetWeen of the tested target.
        std::function<bool(const QString &database)> cleanUp;
        std::function<int(const QString &date)> dayNumber;
    };

    static const QString kNotConnectedText;   // "ارتباط با شرکت دوم انجام نشده است"
    static const QString kNoRowText;          // "ردیفی از جدول انتخاب نشده است"
    static const QString kDoneText;           // "جابجایی انجام شد"

    CompanyCopyRun(CompanyCopyTarget &target, Services services);

    // Answers whether the copy landed.
    bool run(const Copy &copy);

private:
    bool ready(const Copy &copy);
    void failed(const Copy &copy, const std::exception &e, const QString &stepText);

    CompanyCopyTarget &m_target;
    Services m_s;
};
