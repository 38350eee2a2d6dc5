/*
 * Runs the project and cost-centre editor apart from its widgets. open() remembers the mode, id
 * and group and fills the boxes; save() normalizes and checks them, then goes to create() or
 * edit(), which call the service and keep the id it answers with. open() has to come first,
 * because m_id is the parent for a new row and the item itself for an edit. Items are read through
 * the one shared record in m_records, which the next load overwrites.
 */
#include "accounts/WorkCentralEditorFlow.h"

#include "accounts/AnalysisCodeProposal.h"
#include "accounts/AnalysisNameCheck.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/accounts/AnalysisTreeServices.h"
#include "hub/records/DetailAccountRecords.h"
#include "platform/widgets/MsgDlgTypes.h"

using namespace Qt::Literals::StringLiterals;
using namespace AnalysisTreeCodes;

namespace {

QString zeroWhenEmpty(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? u"0"_s : t;
}

// The empty mask "    /  /  " saves as no date.
QString dateOrEmpty(const QString &text)
{
    // One digit anywhere makes the text count as a date, which is then returned with only its
    // outer spaces removed.
    for (const QChar c : text)
        if (c.isDigit())
            return text.trimmed();
    return QString();
}

} // namespace

QString WorkCentralEditorFlow::captionOf(int group)
{
    return group == kProjects ? u"تعریف پروژه"_s : u"ساخت مرکز هزینه"_s;
}

WorkCentralEditorFlow::Boxes WorkCentralEditorFlow::open(bool newRow, quint32 id, int group, quint32 exported)
{
    m_exported = exported;
    m_new = newRow;
    m_id = id;
    // Any group other than projects is treated as cost centres, so the later calls see just these
    // two values.
    m_group = group == kProjects ? kProjects : kCostCentres;
    // Clears the id of an earlier save, since the same object can be opened again.
    m_saved = 0;
    Boxes boxes;
    boxes.expiry = emptyDate();
    // With no item to load, as for a new row at the top, the boxes stay empty apart from the blank
    // date mask, and no code is proposed.
    if (id == 0)
        return boxes;
    m_records.PRO_Get_1MainWorkCentral(int(id));
    const TMain1WorkCentral &item = m_records.Main1WorkCentral;
    // For a new row the loaded item is the parent: its own name fills the parent box, and its id,
    // code and level are the basis of the proposed code and index. For an edit the parent's name
    // comes from NameUpOnly instead.
    if (m_new) {
        boxes.parentName = item.NameAcc;
        const AnalysisCodeProposal::Result proposal =
            AnalysisCodeProposal(m_services, m_prompts, m_group).propose({qint64(item.Id), qint64(item.CodeAcc), item.Lv_Acc});
        boxes.code = proposal.code;
        boxes.index = proposal.index;
        return boxes;
    }
    boxes.parentName = item.NameUpOnly;
    boxes.code = QString::number(item.CodeAcc);
    boxes.index = QString::number(item.shakhes);
    boxes.name = item.NameAcc;
    // An item without an expiry date keeps the blank mask set above.
    if (!item.ExpiryDate.isEmpty())
        boxes.expiry = item.ExpiryDate;
    return boxes;
}

WorkCentralEditorFlow::Outcome WorkCentralEditorFlow::save(Boxes &boxes)
{
    boxes.code = zeroWhenEmpty(boxes.code);
    boxes.index = zeroWhenEmpty(boxes.index);
    boxes.name = boxes.name.trimmed();
    // Tested before the numbers, so a missing name is what the user hears about first when both
    // are wrong.
    if (boxes.name.isEmpty()) {
        m_prompts.tell(u"موارد ستاره دار را وارد نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return Outcome::NameMissing;
    }
    bool codeOk = false;
    bool indexOk = false;
    // The text must be a whole number that fits an int: letters or 3000000000 fail. An empty box
    // has become "0" by now and passes.
    const int code = boxes.code.toInt(&codeOk);
    const int index = boxes.index.toInt(&indexOk);
    if (!codeOk || !indexOk) {
        // As a failed call: the error, then the operation's own message.
        m_prompts.tell(AnalysisTreeServices::callFailedText(), u"خطا"_s, u"بازگشت"_s, mtError);
        m_prompts.tell(m_new ? u"خطا در ساخت ردیف مورد نظر"_s : u"خطا در ویرایش حساب مورد نظر"_s, u"خطا"_s,
                       u"بازگشت"_s, mtError);
        return Outcome::Stopped;
    }
    return m_new ? create(boxes, code, index) : edit(boxes, code, index);
}

WorkCentralEditorFlow::Outcome WorkCentralEditorFlow::create(const Boxes &boxes, int code, int index)
{
    AnalysisNameCheck names(m_services, m_prompts, m_group);
    // A clash among the items under the same parent stops the save, while the table-wide test
    // after it only warns. The own id is 0 because the row does not exist yet.
    if (names.refusedAmongSiblings(boxes.name, m_id, 0, u"نام "_s))
        return Outcome::Stopped;
    names.warnTableWide(boxes.name, 0, u"این نام قبلا برای مشخصات زیر استفاده شده است"_s, true);
    const int answer = m_services.PRO_CreateEdit_MainWorkCentral(0, m_group, index, code, boxes.name, 0, 1, int(m_id),
                                                                 dateOrEmpty(boxes.expiry), 1, kCreate);
    // Stored before the test for 0, so a create that fails hands back 0 and not the value the
    // editor was opened with.
    m_exported = quint32(answer);
    if (answer == 0) {
        m_prompts.tell(u"خطا در ساخت ردیف مورد نظر"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return Outcome::Stopped;
    }
    m_saved = quint32(answer);
    return Outcome::Saved;
}

WorkCentralEditorFlow::Outcome WorkCentralEditorFlow::edit(const Boxes &boxes, int code, int index)
{
    m_records.PRO_Get_1MainWorkCentral(int(m_id));
    // A copy, not a reference, so another load into the shared record cannot change the values
    // compared below.
    const TMain1WorkCentral stored = m_records.Main1WorkCentral;
    // An unchanged name skips the test. A changed one is tested under the stored parent, with the
    // item's own id passed along.
    if (boxes.name != stored.NameAcc
        && AnalysisNameCheck(m_services, m_prompts, m_group)
               .refusedAmongSiblings(boxes.name, stored.Id_Up, m_id, u"نام حساب"_s))
        return Outcome::Stopped;
    const QString question = u"ردیف انتخابی با مشخصات\r\rکد  :  "_s + boxes.code + u"\rنام  :  "_s + boxes.name
                             + u"\r\rاز سرگروه  :  "_s + boxes.parentName + u"\r\rویرایش شود"_s;
    // Declining returns before the call, so nothing is written and exportedId() keeps its earlier
    // value.
    if (!m_prompts.ask(question, u"ذخیره"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return Outcome::Stopped;
    // The second argument and the parent, which create() fills with m_group and m_id, are 0 here;
    // the item is addressed by its own id.
    const int answer = m_services.PRO_CreateEdit_MainWorkCentral(int(m_id), 0, index, code, boxes.name, 0, 0, 0,
                                                                 dateOrEmpty(boxes.expiry), 0, kEditOrMove);
    m_exported = quint32(answer);
    if (answer == 0) {
        m_prompts.tell(u"خطا در ویرایش حساب مورد نظر"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return Outcome::Stopped;
    }
    m_saved = quint32(answer);
    return Outcome::Saved;
}
