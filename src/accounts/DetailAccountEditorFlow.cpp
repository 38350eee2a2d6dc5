/*
 * Checks the typed particulars of a floating detail account and writes them through the tree
 * services, asking the user along the way. A save first normalises code, index and name, then
 * either takes the removal path or goes through the ledger question, the name rules and, for an
 * edit, a confirmation before the write. Each step that fails or is declined ends the save before
 * the service is called. The service's answer becomes the saved id, which the caller reads after a
 * Saved outcome. The static helpers hold no state.
 */
#include "accounts/DetailAccountEditorFlow.h"

#include "accounts/AnalysisNameCheck.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/accounts/AnalysisTreeServices.h"
#include "hub/records/DetailAccountRecords.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;
using namespace AnalysisTreeCodes;

namespace {

// Caps only the reading of a list; ledgerList writes as many ids as it is given.
constexpr int kMaxLedgers = 100;
// Sent in place of a period number when a new account is to exist in all periods.
constexpr int kAllPeriods = 8888;

// A blank box counts as 0, so the number conversion in save does not fail on it.
QString trimmedOrZero(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? u"0"_s : t;
}

} // namespace

// Every id ends up between two commas, so a search for ",5," cannot hit the 57 in ",12,57,".
QString DetailAccountEditorFlow::ledgerList(const QList<qint64> &ids)
{
    QString list = u","_s;
    for (qint64 id : ids)
        list += QString::number(id) + u","_s;
    return list;
}

// Skipping empty pieces drops the outer commas that ledgerList adds. Blanks around a number are
// allowed: ",3, 7,x,9," gives 3 and 7, since the x ends the reading and the 9 is not reached.
QList<qint64> DetailAccountEditorFlow::parseLedgerList(const QString &list)
{
    QList<qint64> ids;
    for (const QString &piece : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = piece.trimmed().toLongLong(&ok);
        if (!ok || ids.size() >= kMaxLedgers)
            break;
        ids << id;
    }
    return ids;
}

// Level 3 is shown with the number 2, because the first level carries no number; 0 and negative
// levels read like level 1.
QString DetailAccountEditorFlow::captionOf(int level)
{
    return level <= 1 ? u"تفصیلی"_s : u"حساب جزء تفصیلی سطح "_s + QString::number(level - 1);
}

// One sufficient field is enough, and surrounding blanks do not count towards its length.
bool DetailAccountEditorFlow::phoneBookWanted(const QString &tel, const QString &mobile, const QString &address)
{
    return tel.trimmed().size() >= 8 || mobile.trimmed().size() >= 10 || address.trimmed().size() >= 6;
}

// Answers 22 to 55 share the closing sentence, while 11 carries its own. removeFromPeriod relies
// on the empty result to tell an unexplained failure from a refusal with a reason.
QString DetailAccountEditorFlow::refusalText(int answer)
{
    const QString cannot = u"\r\rنمی توانید این دیف راپاک کنید"_s;
    switch (answer) {
    case 11:
        return u"ردیف دارای زیر ردیف می باشد\r\rنمی توانید این ردیف راپاک کنید"_s;
    case 22:
        return u"برای این ردیف،  سند ثبت شده است"_s + cannot;
    case 33:
        return u"برای این ردیف،  فاکتور ثبت شده است"_s + cannot;
    case 44:
        return u"برای این ردیف،چک ثبت شده است"_s + cannot;
    case 55:
        return u"این حساب برای طرف حساب اسناد خودکار مشخص شده است"_s + cannot;
    default:
        return QString();
    }
}

// Changes its arguments even when it stops: code and index come back trimmed or as "0", and
// values.write holds the trimmed name and, once they are reached, the parsed numbers and ledger
// list.
DetailAccountEditorFlow::Outcome DetailAccountEditorFlow::save(Values &values, QString &code, QString &index)
{
    // Cleared first, so that a stopped save does not leave the id of an earlier one in savedId().
    m_saved = 0;
    code = trimmedOrZero(code);
    index = trimmedOrZero(index);
    values.write.Name4_In = values.write.Name4_In.trimmed();
    if (values.write.Name4_In.isEmpty()) {
        m_prompts.tell(u"نام حساب را وارد نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return Outcome::NameMissing;
    }
    // Text such as "12a" or a number beyond the target type fails here; the index has the narrower
    // range, as it must fit an int.
    bool codeOk = false;
    bool indexOk = false;
    values.write.Code4_In = code.toLongLong(&codeOk);
    values.write.Shakhes4_In = index.toInt(&indexOk);
    if (!codeOk || !indexOk) {
        m_prompts.tell(u"خطا در عملیات"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return Outcome::Stopped;
    }
    // Branches off before the ledger and name checks, which matter only for an account that stays.
    // The flag is ignored on a create.
    if (!values.create && values.removeFromPeriod)
        return removeFromPeriod(values, code);
    // An empty list is "," with length 1, while the shortest list with an account, such as ",7,",
    // has length 3; a length up to 2 therefore means that nothing is ticked.
    values.write.IdGroup4_In = ledgerList(values.ledgers);
    if (values.write.IdGroup4_In.size() <= 2 && !confirmNoLedger())
        return Outcome::Stopped;
    if (!nameRulesPass(values))
        return Outcome::Stopped;
    // Only an edit asks for a final confirmation; a create goes straight to the write.
    if (!values.create) {
        const QString question = u"حساب با مشخصات\r\rکد  :  "_s + code + u"\rنام  :  "_s + values.write.Name4_In
                                 + u"\r\rاز سرگروه  :  "_s + values.parentBox + u"\r\rویرایش شود"_s;
        if (!m_prompts.ask(question, u"ذخیره"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
            return Outcome::Stopped;
    }
    return write(values);
}

// Needs two confirmations, the second shown only after a yes to the first. Only the answer 1
// counts as success; savedId() then gives that 1, not the account's id.
DetailAccountEditorFlow::Outcome DetailAccountEditorFlow::removeFromPeriod(const Values &values, const QString &code)
{
    const QString question = u"حساب با مشخصات\r\rکد  :  "_s + code + u"\rنام  :  "_s + values.write.Name4_In
                             + u"\r\rاز سرگروه  :  "_s + values.parentBox + u"\r\rاز این دوره مالی پاک (حذف) شود"_s;
    if (!m_prompts.ask(question, u"پاک (حذف) حساب"_s, u"پاک"_s, u"خیر"_s, mtWarning, false)
        || !m_prompts.ask(u"حساب پاک شده امکان بازیابی ندارد\r\rحساب پاک شود"_s, u"پاک (حذف) حساب"_s, u"پاک"_s,
                          u"خیر"_s, mtWarning, false))
        return Outcome::Stopped;
    // Works on a copy, so the caller's particulars keep their own ids, period and operation code.
    TMainTafsiliWrite call = values.write;
    call.Id4_In = qint32(values.id);
    call.IdGroup4_In = ledgerList(values.ledgers);
    call.IDYears_In = m_services.currentPeriod();
    call.Work_ID = kRemoveFromPeriod;
    const int answer = m_services.PRO_CreateEdit_MainTafsili(call);
    if (answer == 1) {
        m_saved = 1;
        return Outcome::Saved;
    }
    const QString refusal = refusalText(answer);
    if (refusal.isEmpty())
        m_prompts.tell(u"خطا در عملیات"_s, u"خطا"_s, u"بازگشت"_s, mtError);
    else
        m_prompts.tell(refusal, u"خطا"_s, u"بازگشت"_s, mtInformation);
    return Outcome::Stopped;
}

// Both warnings must be accepted; a no to the first skips the second.
bool DetailAccountEditorFlow::confirmNoLedger()
{
    return m_prompts.ask(u"هشدار ...\r\rسرفصل حسابداری انتخاب \" نشده\" است\r\rدر این حالت امکان استفاده در حسابداری وجود ندراد"
                         "\r\rتفصیل بدون سرفصل حسابداری ساخته شود"_s,
                         u"ذخیره"_s, u"بله"_s, u"خیر"_s, mtWarning, false)
           && m_prompts.ask(u"اخطار...\r\rتفصیل بدون ارتباط با حسابداری ساخته شود"_s, u"ذخیره"_s, u"بله"_s, u"خیر"_s,
                            mtWarning, false);
}

// For a create, values.id is the parent, so siblings are looked up under it with 0 as the
// account's own id. For an edit it is the account itself, and the parent has to come from the
// stored record.
bool DetailAccountEditorFlow::nameRulesPass(const Values &values)
{
    AnalysisNameCheck names(m_services, m_prompts, 0);
    const QString &name = values.write.Name4_In;
    if (values.create) {
        if (names.refusedAmongSiblings(name, values.id, 0, u"نام حساب"_s))
            return false;
        // Only a warning: its result is not used, and the create goes on.
        names.warnTableWide(name, 0, u"این نام قبلا برای حساب با مشخصات زیر استفاده شده است"_s, false);
        return true;
    }
    // Fills the shared Main1Tafsili record that the next line refers to, so this call has to come
    // first.
    m_records.PRO_Get_1Tafsili_Of_MainTafsili(int(values.id));
    const TMain1Tafsili &stored = m_records.Main1Tafsili;
    // An unchanged name passes without the sibling check, so an edit of other particulars is not
    // held up by it.
    return name == stored.Nm4Acc || !names.refusedAmongSiblings(name, stored.Id_Up, values.id, u"نام حساب"_s);
}

// The same values.id goes into a different field by mode: creating under 40 sends Id4_In 0 and
// IdUp4_In 40, editing account 40 sends Id4_In 40 and IdUp4_In 0.
DetailAccountEditorFlow::Outcome DetailAccountEditorFlow::write(Values &values)
{
    TMainTafsiliWrite &call = values.write;
    call.Id4_In = values.create ? 0 : qint32(values.id);
    call.IdUp4_In = values.create ? qint32(values.id) : 0;
    call.Lv4_In = 0;
    call.Sub4_In = 0;
    call.CountryID_In = 98;
    // allPeriods counts only together with create; an edit uses the current period even though the
    // flag defaults to true.
    call.IDYears_In = values.create && values.allPeriods ? kAllPeriods : m_services.currentPeriod();
    call.Work_ID = values.create ? kCreate : kEditOrMove;
    const int answer = m_services.PRO_CreateEdit_MainTafsili(call);
    if (answer == 0) {
        m_prompts.tell(u"خطا در عملیات"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return Outcome::Stopped;
    }
    // Any answer other than 0 is taken as success and kept as the saved id.
    m_saved = quint32(answer);
    return Outcome::Saved;
}
