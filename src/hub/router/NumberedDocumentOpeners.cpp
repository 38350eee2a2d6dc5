/*
 * Opens document entry forms as separate numbered windows. Each PRO_Master method only chooses a
 * Family and a list of values for the form's edits; open() then picks the class, creates and names
 * the window, fills it and shows it. registerWith() wraps five of these methods as router
 * callbacks that unpack a DocumentOpenRequest, while the goods-document and accounting-document
 * editors are called directly. It checks the form registry at the moment it runs, so the form
 * classes have to be registered first.
 */
#include "hub/router/NumberedDocumentOpeners.h"

#include "hub/HubEnvironment.h"
#include "hub/router/HubForms.h"
#include "hub/router/NamedControls.h"
#include "hub/router/Router.h"
#include "hub/router/WindowStyle.h"
#include "shared/TAppDetail.h"

#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// The one value of the employer setting that selects the detail classes; any other value selects
// the plain ones.
constexpr int kDetailAccountMode = 11;
constexpr int kOrderBuyKind = 73;

QString number(qint64 value)
{
    return QString::number(value);
}

// Both ends count: 601720 and 601729 are each inside the range 601720 to 601729.
bool inRange(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

} // namespace

// Asked again at each open and not stored here, so two windows of one family can come from
// different classes if the setting changes between them.
bool NumberedDocumentOpeners::detailAccountMode() const
{
    return m_env.details().Employer2_Ts4UseTafsili == kDetailAccountMode;
}

// Kind 6 gives the bare document name for a copy, and the same name behind the edit prefix for an
// edit.
QString NumberedDocumentOpeners::editCopyCaption(int kind, bool copy)
{
    QString name;
    switch (kind) {
    case 6: name = u"فروش"_s; break;
    case 7: name = u"خرید"_s; break;
    case 15: name = u"برگشت فروش"_s; break;
    case 16: name = u"برگشت خرید"_s; break;
    case 62: name = u"پیش فاکتور فروش"_s; break;
    case 63: name = u"سفارش فروش"_s; break;
    case 72: name = u"پیش فاکتور خرید"_s; break;
    case 73: name = u"سفارش  خرید"_s; break;
    case 601701: name = u"انبار گردانی"_s; break;
    default:
        // Store receipts and store issues each have one single code and one block of ten, such as
        // 602701 and 602720 to 602729, which an if covers more briefly than case labels.
        if (kind == 601702 || inRange(kind, 601720, 601729))
            name = u"رسید ورود انبار"_s;
        else if (kind == 602701 || inRange(kind, 602720, 602729))
            name = u"حواله خروج انبار"_s;
        break;
    }
    // An unknown kind has to leave here with an empty string; the prefix alone would count as a
    // caption in open() and replace the form's own title.
    if (name.isEmpty() || copy)
        return name;
    return u"ویرایش "_s + name;
}

// Common path of all the openers. It gives nullptr when the class for the current mode is not
// registered or yields no instance, and in both cases the counter has not moved, so a failed open
// uses up no number.
QWidget *NumberedDocumentOpeners::open(const Family &family, const Edits &edits, const QString &caption)
{
    const bool twin = detailAccountMode();
    const QString cls = twin ? family.detailClass : family.plainClass;
    FormRegistry &registry = m_forms.registry();
    if (!registry.has(cls))
        return nullptr;
    registry.sharedInstance(cls);
    QWidget *form = registry.newInstance(cls);
    if (!form)
        return nullptr;
    const quint16 counter = m_forms.counters().next(family.counter);
    // The third StoreInpOut window of a run becomes "Form_StoreInpOut_3". The name has to be set
    // before recordCreated(), which copies it.
    form->setObjectName((twin ? family.detailPrefix : family.plainPrefix) + number(counter));
    // The result of each write is ignored, so a form that lacks one of the edits still opens with
    // the others filled. Writes go in list order, and a later entry for the same edit replaces an
    // earlier one.
    for (const auto &[edit, text] : edits)
        NamedControls::writeEdit(form, edit, text);
    if (!caption.isEmpty())
        form->setWindowTitle(caption);
    if (family.fixedBorder) {
        WindowStyle::applyBorder(form, WindowStyle::Single);
        WindowStyle::applyBorderIcons(form, 1, 1, 0);
    } else {
        WindowStyle::applyBorder(form, WindowStyle::Sizeable);
        WindowStyle::applyBorderIcons(form, 1, 1, 1);
    }
    WindowStyle::applyCommonLook(form);
    // Recorded before the show, so code that runs while the form appears already finds it as the
    // latest created form.
    m_forms.recordCreated(form);
    m_forms.presenter().showModeless(form);
    form->setFocus();
    return form;
}

// Opens a goods document for editing or copying. Both families below draw on the same counter, so
// an order window numbered 1 is followed by an invoice window numbered 2.
QWidget *NumberedDocumentOpeners::PRO_Master_EditCopyWorkStuff(int IDMain_4Work_OnIt, int Id_InputDoc_4Work,
                                                               quint32 IDRow_4EditDoc, quint16 Ts4CopyWorkStuff,
                                                               quint16 TS4CopyWorkStuffRowOnly)
{
    if (Id_InputDoc_4Work < 0)
        return nullptr;
    // Only 11 means copy; every other value is treated as an edit.
    const bool copy = Ts4CopyWorkStuff == 11;
    // A purchase order is edited in its own window: the invoice form keeps
    // neither its buyer, its destination nor its cars, and would store them
    // empty.
    if (Id_InputDoc_4Work == kOrderBuyKind && !copy) {
        // Plain and detail entries are the same, so the account mode makes no difference to this
        // window.
        static const Family orders{u"TForm_BasicOrderBuy"_s, u"TForm_BasicOrderBuy"_s, u"Form_EditOrderBuy_"_s,
                                   u"Form_EditOrderBuy_"_s, InstanceCounters::EditCopyWorkStuff};
        return open(orders,
                    {{u"Ed_Id_InputDoc"_s, number(Id_InputDoc_4Work)},
                     {u"Ed_IdMain"_s, number(IDMain_4Work_OnIt)},
                     {u"Ed_TsEdit"_s, u"1"_s},
                     {u"Ed_IDRow_4EditDoc"_s, number(IDRow_4EditDoc)}},
                    editCopyCaption(Id_InputDoc_4Work, false));
    }
    static const Family family{u"TForm_BasicWorkStuff"_s, u"TForm_BasicWorkStuffNew"_s, u"Form_EditCopyWorkStaff_"_s,
                               u"Form_EditCopyWorkStaff_"_s, InstanceCounters::EditCopyWorkStuff};
    // "Ed_TsEdit" is 0 for a copy, as the result is a new document, and 1 for an edit. The raw
    // copy switches are passed along as well, so the form can tell a copy from an ordinary new
    // document.
    return open(family,
                {{u"Ed_Id_InputDoc"_s, number(Id_InputDoc_4Work)},
                 {u"Ed_IdMain"_s, number(IDMain_4Work_OnIt)},
                 {u"Ed_TsEdit"_s, copy ? u"0"_s : u"1"_s},
                 {u"Ed_IDRow_4EditDoc"_s, number(IDRow_4EditDoc)},
                 {u"Ed4_TSCopyWorkStuff"_s, number(Ts4CopyWorkStuff)},
                 {u"Ed4_TS4CopyWorkStuffRowOnly"_s, number(TS4CopyWorkStuffRowOnly)}},
                editCopyCaption(Id_InputDoc_4Work, copy));
}

// The kind is accepted but not used, because this family has one fixed caption and the form is not
// told the kind. The Family is built on the first call and reused afterwards.
QWidget *NumberedDocumentOpeners::PRO_Master_StoreInpOut(int, quint32 IDMain4_Work, qint16 Ts4_EditWork)
{
    static const Family family{u"TForm_BasicStuffBetweenStore"_s, u"TForm_BasicStuffBetweenStoreNew"_s,
                               u"Form_StoreInpOut_"_s, u"Form_StoreInpOut_"_s, InstanceCounters::StoreInpOut, true};
    return open(family, {{u"Ed_IdMain"_s, number(IDMain4_Work)}, {u"Ed_TsEdit"_s, number(Ts4_EditWork)}},
                u"جابجابی بین انبار ها"_s);
}

// One class serves both account modes, so the two class names and the two prefixes are equal.
QWidget *NumberedDocumentOpeners::PRO_Master_StoreMinussPluss(int, quint32 IDMain4_Work, qint16 Ts4_EditWork)
{
    static const Family family{u"TForm_Basic_StoreMinussPluss"_s, u"TForm_Basic_StoreMinussPluss"_s,
                               u"Form_Store_MinussPluss_"_s, u"Form_Store_MinussPluss_"_s,
                               InstanceCounters::Store_MinussPluss, true};
    return open(family, {{u"Ed_IdMain"_s, number(IDMain4_Work)}, {u"Ed_TsEdit"_s, number(Ts4_EditWork)}},
                u"اضافات و کسورات (تعدیلات) انبار"_s);
}

// The prefixes differ by mode and have no underscore before the number: "Form_InpChek4" or
// "Form_InpChekNew4". Both modes share one counter.
QWidget *NumberedDocumentOpeners::PRO_Master_InpCheck(int, quint32 IDMain4_Work, qint16 Ts4_EditWork)
{
    static const Family family{u"TForm_BasicInpCheck"_s, u"TForm_BasicInpCheckNew"_s, u"Form_InpChek"_s,
                               u"Form_InpChekNew"_s, InstanceCounters::InpCheck};
    return open(family, {{u"Ed_IdMain"_s, number(IDMain4_Work)}, {u"Ed_TsEdit"_s, number(Ts4_EditWork)}},
                u"چک دریافتی"_s);
}

// Unlike the incoming check form, this one is also told the menu code it was opened from.
QWidget *NumberedDocumentOpeners::PRO_Master_OutCheck(int, quint32 IDMain4_Work, qint16 Ts4_EditWork,
                                                      int FormNUpMenu)
{
    static const Family family{u"TForm_BasicOutCheck"_s, u"TForm_BasicOutCheckNew"_s, u"Form_OutChek"_s,
                               u"Form_OutChekNew"_s, InstanceCounters::OutCheck};
    return open(family,
                {{u"Ed_IdMain"_s, number(IDMain4_Work)},
                 {u"Ed_TsEdit"_s, number(Ts4_EditWork)},
                 {u"Ed_FormNUpMenu"_s, number(FormNUpMenu)}},
                u"چک پرداختی"_s);
}

// The caption comes from the main menu item that belongs to the kind: 1151 looks up
// "N_Up_1020600". A kind outside the four listed still opens the form, but with its own title.
QWidget *NumberedDocumentOpeners::PRO_Master_InpOut4CashOrBank(int Id_InputDoc_4Work, quint32 IDMain4_Work,
                                                               qint16 Ts4_EditWork, const QString &EdtInp01_Name,
                                                               const QString &EdtInp01_Value)
{
    static const Family family{u"TForm_BasicInpOut4CashorBank"_s, u"TForm_BasicInpOut4CashorBankNew"_s,
                               u"Form_InpOut4CashOrBank"_s, u"Form_InpOut4CashOrBank"_s,
                               InstanceCounters::InpOut4CashOrBank};
    QString menuItem;
    switch (Id_InputDoc_4Work) {
    case 1101: menuItem = u"N_Up_1020300"_s; break;
    case 1102: menuItem = u"N_Up_1020400"_s; break;
    case 1151: menuItem = u"N_Up_1020600"_s; break;
    case 1152: menuItem = u"N_Up_1020700"_s; break;
    default: break;
    }
    Edits edits{{u"Ed_IdMain"_s, number(IDMain4_Work)},
                {u"Ed_TsEdit"_s, number(Ts4_EditWork)},
                {u"Ed_Id_InputDoc"_s, number(Id_InputDoc_4Work)}};
    // Trimming serves only this test; the name is then used as given. The pair goes last, so if it
    // names one of the three edits above, its value wins.
    if (!EdtInp01_Name.trimmed().isEmpty())
        edits.append({EdtInp01_Name, EdtInp01_Value});
    // Calling an empty std::function throws, so an unset callback is treated like a kind without a
    // menu item.
    const QString caption = menuItem.isEmpty() || !m_menuCaption ? QString() : m_menuCaption(menuItem);
    return open(family, edits, caption);
}

// The unit code travels in "Ed_Id_InputDoc", the edit that holds the document kind in other
// families. The edit switch is fixed at 1, since this opener only edits existing documents.
QWidget *NumberedDocumentOpeners::PRO_Master_EditWorkDoc(int IdMain_4Edit, int InpUnitCode_4Edit,
                                                         quint32 IDRow_4EditDoc)
{
    static const Family family{u"TForm_BasicWorkDoc"_s, u"TForm_BasicWorkDocNew"_s, u"Form_EdWorkDoc_"_s,
                               u"Form_EdWorkDoc_"_s, InstanceCounters::EditWorkDoc};
    return open(family,
                {{u"Ed_Id_InputDoc"_s, number(InpUnitCode_4Edit)},
                 {u"Ed_IdMain"_s, number(IdMain_4Edit)},
                 {u"Ed_TsEdit"_s, u"1"_s},
                 {u"Ed_IDRow_4EditDoc"_s, number(IDRow_4EditDoc)}},
                u"ویرایش سند"_s);
}

// One of the two classes is enough, because the account mode is read only when a window opens;
// open() then checks the class it has picked.
bool NumberedDocumentOpeners::hasForms(const QString &plainClass, const QString &detailClass) const
{
    return m_forms.registry().has(plainClass) || m_forms.registry().has(detailClass);
}

// An opener whose forms no subsystem registered stays unknown to the router,
// which then shows its menu items disabled.
void NumberedDocumentOpeners::registerWith(Router &router)
{
    // The helper refers to the router only during this call. The openers handed over capture this
    // object, so it must live as long as the router may call them.
    const auto offer = [this, &router](const QString &name, const QString &plain, const QString &detail,
                                       Router::DocumentOpener opener) {
        if (hasForms(plain, detail))
            router.setDocumentOpener(name, std::move(opener), {plain, detail});
    };
    // The callbacks narrow the request's id and edit switch to the parameter types and drop the
    // returned window.
    offer(u"PRO_Master_OutCheck"_s, u"TForm_BasicOutCheck"_s, u"TForm_BasicOutCheckNew"_s,
          [this](const DocumentOpenRequest &r) {
              PRO_Master_OutCheck(r.kind, quint32(r.objectId), qint16(r.editSwitch), r.menuCode);
          });
    offer(u"PRO_Master_InpCheck"_s, u"TForm_BasicInpCheck"_s, u"TForm_BasicInpCheckNew"_s,
          [this](const DocumentOpenRequest &r) {
              PRO_Master_InpCheck(r.kind, quint32(r.objectId), qint16(r.editSwitch));
          });
    offer(u"PRO_Master_InpOut4CashOrBank"_s, u"TForm_BasicInpOut4CashorBank"_s, u"TForm_BasicInpOut4CashorBankNew"_s,
          [this](const DocumentOpenRequest &r) {
              // A request without pairs gives an empty pair here, which the opener then leaves out
              // of its edits.
              const NamedValues::Pair first = r.pairs.at(0);
              PRO_Master_InpOut4CashOrBank(r.kind, quint32(r.objectId), qint16(r.editSwitch), first.name,
                                           first.value);
          });
    offer(u"PRO_Master_StoreMinussPluss"_s, u"TForm_Basic_StoreMinussPluss"_s, u"TForm_Basic_StoreMinussPluss"_s,
          [this](const DocumentOpenRequest &r) {
              PRO_Master_StoreMinussPluss(r.kind, quint32(r.objectId), qint16(r.editSwitch));
          });
    offer(u"PRO_Master_StoreInpOut"_s, u"TForm_BasicStuffBetweenStore"_s, u"TForm_BasicStuffBetweenStoreNew"_s,
          [this](const DocumentOpenRequest &r) {
              PRO_Master_StoreInpOut(r.kind, quint32(r.objectId), qint16(r.editSwitch));
          });
}
