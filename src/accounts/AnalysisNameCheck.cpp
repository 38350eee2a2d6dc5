/*
 * Looks for other items with the same name through one service query, whose last argument chooses
 * between the items under one parent (false) and the whole table (true). The first check answers
 * the caller so that the save can stop; the second just shows a message.
 */
#include "accounts/AnalysisNameCheck.h"

#include "hub/accounts/AccountPrompts.h"
#include "hub/accounts/AnalysisTreeServices.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;

// The item's own id goes along as `self`, so that saving an item under its unchanged name is not
// refused because of itself.
bool AnalysisNameCheck::refusedAmongSiblings(const QString &name, qint64 parent, qint64 self, const QString &label)
{
    if (m_services.sameName(m_group, name, parent, self, false).IsEmpty())
        return false;
    m_prompts.tell(label + u"  تکراری است"_s, u"خطا"_s, u"بازگشت"_s, mtError);
    return true;
}

void AnalysisNameCheck::warnTableWide(const QString &name, qint64 self, const QString &usedFor, bool withParent)
{
    DataSet rows = m_services.sameName(m_group, name, 0, self, true);
    if (rows.IsEmpty())
        return;
    // Several items may share the name; the message describes the first row found.
    rows.First();
    QString text = u"نام وارده  تکراری است\r"_s + usedFor + u"\r\rکد  :  "_s + rows.value(u"CodeAcc"_s).toString()
                   + u"\rنام   :  "_s + rows.value(u"nameacc"_s).toString() + u"\rشاخص  :  "_s
                   + rows.value(u"shakhes"_s).toString();
    if (withParent)
        text += u"\rدارای سرگروه به نام   :  "_s + rows.value(u"NameUpOnly"_s).toString();
    m_prompts.tell(text, u"هشدار"_s, u"ادامه"_s, mtError);
}
