/*
 * Runs one copy as a fixed sequence: check the target and the selection, ask the user, clean up,
 * call the procedure on the target's connection, report. TS4CanDoWorking in the shared target
 * serves as the lock: it goes down just before the call and comes up again on success and on a
 * caught failure, so a second run() in that time returns false without a message.
 */
#include "upkeep/CompanyCopyRun.h"

#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "upkeep/CompanyCopyTarget.h"

using namespace Qt::Literals::StringLiterals;

const QString CompanyCopyRun::kNotConnectedText = u"ارتباط با شرکت دوم انجام نشده است"_s;
const QString CompanyCopyRun::kNoRowText = u"ردیفی از جدول انتخاب نشده است"_s;
const QString CompanyCopyRun::kDoneText = u"جابجایی انجام شد"_s;

CompanyCopyRun::CompanyCopyRun(CompanyCopyTarget &target, Services services)
    : m_target(target), m_s(std::move(services))
{
}

// The checks go from target to selection to question, so the user is asked only about a copy that
// can start; an answer other than mrOk stops it silently.
bool CompanyCopyRun::ready(const Copy &copy)
{
    const ServicePrompts &p = m_target.prompts;
    if (!m_target.tested()) {
        p.message(kNotConnectedText, u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
    if (copy.selectedRows <= 0) {
        p.message(kNoRowText, u"خطا"_s, u"بازگشت"_s, mtWarning);
        return false;
    }
    return p.question(copy.question, copy.questionCaption, u"خیر"_s, u"بله"_s, mtWarning, 2) == mrOk;
}

bool CompanyCopyRun::run(const Copy &copy)
{
    if (!m_target.TS4CanDoWorking || !ready(copy))
        return false;
    const QString database = m_target.testedName();
    // This stop comes before the lock is taken, so a failed clean-up leaves the form ready for
    // another try.
    if (copy.cleansUp && !m_s.cleanUp(database)) {
        m_target.prompts.message(copy.firstFailure, u"خطا"_s, u"بستن"_s, mtError);
        return false;
    }
    m_target.TS4CanDoWorking = false;
    // The copy's parameters are const, so the run adds its five values to its own set: the source
    // database's name, then the day number, date, user and period for the target.
    ProcParams params = copy.params;
    params.set(u"@DB4First"_s, m_target.sourceName());
    params.set(u"@DayNum4Last"_s, m_s.dayNumber(copy.date));
    params.set(u"@DocDate4Last"_s, copy.date);
    params.set(u"@IDCreateUser4Last"_s, m_target.UserIDUser2DB);
    params.set(u"@YearsID4Last"_s, m_target.YearsIDUse2DB);
    try {
        m_s.target->call(copy.procedure, params);
    } catch (const DbError &e) {
        // DbError is itself a std::exception, so its handler has to come first; the general one
        // would lose the text meant for the user.
        failed(copy, e, e.userText());
        return false;
    } catch (const std::exception &e) {
        failed(copy, e, QString());
        return false;
    }
    m_target.prompts.message(kDoneText, u"انجام کار"_s, u"بستن"_s, mtInformation);
    m_target.TS4CanDoWorking = true;
    return true;
}

// The copy took itself back whole; the clean-up still runs, as after every
// failed copy, for what an earlier one may have left.
void CompanyCopyRun::failed(const Copy &copy, const std::exception &e, const QString &stepText)
{
    if (copy.cleansUp)
        m_s.cleanUp(m_target.testedName());
    // Only a DbError brings a text here. Without one the user gets no separate message, but the
    // error is still reported below.
    if (!stepText.isEmpty())
        m_target.prompts.message(stepText, u"خطا"_s, u"بستن"_s, mtError);
    m_target.TS4CanDoWorking = true;
    m_target.prompts.reportError(&e, true, u"Can Not Copy Between Companies"_s, u"Bit_WorkClick"_s);
}
