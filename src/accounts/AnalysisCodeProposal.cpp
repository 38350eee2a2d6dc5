/*
 * Works out the code a new tree item starts with: it asks the services for the next free numbers
 * under the parent, lets the code rules turn them into a full code and drops the result when
 * another item already has it.
 */
#include "accounts/AnalysisCodeProposal.h"

#include "database/vocabulary/AnalysisCodeRules.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/accounts/AnalysisTreeServices.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

QString AnalysisCodeProposal::takenText(const QString &code)
{
    return u"کد پیشنهادی  "_s + code + u"  قبلا برای ردیف دیگری استفاده شده است\r\rکد را وارد نمایید"_s;
}

AnalysisCodeProposal::Result AnalysisCodeProposal::propose(const Parent &parent)
{
    const AnalysisTreeServices::NextNumbers next = m_services.nextNumbers(m_group, parent.id);
    Result result;
    // The two trees have their own numbering rules; a result of 0 means that no code can be
    // proposed.
    const qint64 code = m_group == 0 ? AnalysisCodeRules::propose(next.code, parent.code, parent.level)
                                     : AnalysisCodeRules::proposeWorkCentral(next.code, parent.code, parent.level);
    result.code = QString::number(code);
    if (m_group != 0)
        result.index = QString::number(next.index);
    // Zero is tested first, so the tree is not searched for a code that does not exist. Zero
    // leaves the box empty silently, a taken code is named in a message first. The index of a cost
    // object is kept in both cases.
    if (code == 0 || m_services.codeTaken(m_group, code, 0)) {
        if (code != 0)
            m_prompts.tell(takenText(result.code), u"هشدار"_s, u"بازگشت"_s, mtWarning);
        result.code.clear();
    }
    return result;
}
