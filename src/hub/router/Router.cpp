/*
 * Turns a form request, identified by its numeric code, into an open window. show() takes a
 * request along a fixed path: activity and main caption, row lookup, rights, availability, then
 * the branch that the row names. A branch either hands a form back in a Choice for the common exit
 * to show, or opens its window itself and returns an empty Choice so that the exit leaves it
 * alone. Branches get the request by reference, so what they change in it reaches the exit.
 * Factories, document openers and the opening voucher lookup have to be registered before the
 * codes that depend on them become available.
 */
#include "hub/router/Router.h"

#include "shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "hub/router/ReportOpener.h"
#include "hub/router/FormShowExit.h"
#include "hub/router/HubForms.h"
#include "hub/router/NamedControls.h"
#include "hub/router/NewInstanceOpener.h"
#include "hub/router/RouterTable.h"
#include "hub/router/WindowStyle.h"
#include "hub/users/RightsSource.h"

#include <QTime>
#include <QWidget>

namespace {

constexpr int kDetailAccountMode = 11;
constexpr int kLabelFormCaptionSet = 9;
const QString kCashOrBankOpener = QStringLiteral("PRO_Master_InpOut4CashOrBank");

// An object id of 0 gives 2 and any other id, say 57, gives 1. production() writes the numbers the
// other way round, 2 for a positive id and 1 otherwise, so the two switches must not be exchanged.
int editSwitchFor(int objectId)
{
    return objectId == 0 ? 2 : 1;
}

} // namespace

Router::Router(HubEnvironment &env, RightsSource &rights, HubForms &forms, ReportOpener &reports)
    : m_env(env), m_rights(rights), m_forms(forms), m_reports(reports)
{
}

void Router::registerForm(const QString &className, FormRegistry::Factory factory)
{
    m_forms.registry().add(className, std::move(factory));
}

// The name is the key that table rows carry in `opener`, so it must match them letter for letter.
// Registering a name again replaces both its opener and its class list. The class list feeds
// servingClasses() alone and has no say in availability.
void Router::setDocumentOpener(const QString &name, DocumentOpener opener, const QStringList &forms)
{
    m_documentOpeners.insert(name, std::move(opener));
    m_openerForms.insert(name, forms);
}

bool Router::isKnown(int code) const
{
    return RouterTable::instance().find(code) != nullptr;
}

bool Router::isAvailable(int code) const
{
    const RouteRow *row = RouterTable::instance().find(code);
    return row && isAvailable(*row, code);
}

// Starts from the classes the row itself needs and adds those of its opener. Code 1101 in
// detail-account mode gives TForm_InpOut4CashOrBankNew plus the forms named when
// PRO_Master_InpOut4CashOrBank was registered. An unknown code gives an empty list.
QStringList Router::servingClasses(int code) const
{
    const RouteRow *row = RouterTable::instance().find(code);
    if (!row)
        return {};
    QStringList classes = requiredClasses(*row);
    if (row->way == RouteRow::Way::ReportOpener)
        classes << ReportOpener::hostClassFor(code);
    else if (row->way == RouteRow::Way::DocumentOpener)
        classes << m_openerForms.value(row->opener);
    // Unregistered classes drop out here, so the list can be shorter than what the code needs. An
    // opener may name the row's own class again, hence the removal of duplicates.
    classes.removeIf([this](const QString &cls) { return !m_forms.registry().has(cls); });
    classes.removeDuplicates();
    return classes;
}

bool Router::detailAccountMode() const
{
    return m_env.details().Employer2_Ts4UseTafsili == kDetailAccountMode;
}

// value() answers an empty string past the end of the list, so a row without classes yields an
// empty name here, not an out-of-range access. For alternatives this would always be the first
// class, which is why createTree() and labelPrint() choose for themselves.
QString Router::chosenClass(const RouteRow &row) const
{
    if (row.twin)
        return detailAccountMode() ? row.classes.value(0) : row.classes.value(1);
    return row.classes.value(0);
}

QString Router::labelClass(const RouteRow &row) const
{
    return m_env.itemCaptionSet() == kLabelFormCaptionSet ? row.classes.value(0) : row.classes.value(1);
}

// createTree() fetches both of its classes before it picks one, so both are required. A label row
// needs just the class its caption set selects, and a row without classes needs none.
QStringList Router::requiredClasses(const RouteRow &row) const
{
    if (row.special == QLatin1String("createTree"))
        return row.classes;
    if (row.special == QLatin1String("labelPrint"))
        return {labelClass(row)};
    const QString cls = chosenClass(row);
    return cls.isEmpty() ? QStringList() : QStringList{cls};
}

// This test must cover what the branches use without checking: the shared instance of the chosen
// class, the document opener and the opening voucher lookup.
bool Router::isAvailable(const RouteRow &row, int code) const
{
    for (const QString &cls : requiredClasses(row))
        if (!m_forms.registry().has(cls))
            return false;
    switch (row.way) {
    case RouteRow::Way::ReportOpener: return m_reports.isAvailable(code);
    case RouteRow::Way::DocumentOpener: return m_documentOpeners.contains(row.opener);
    default: break;
    }
    // openingVoucher() calls the lookup directly, and calling an empty std::function throws, so
    // the code stays unavailable until a lookup is set.
    if (row.special == QLatin1String("openingVoucher"))
        return bool(m_openingVoucher);
    return true;
}

// The request is taken by value because the branches rewrite its fields before the common exit
// reads them, without touching the caller's copy.
void Router::show(FormRequest request)
{
    // Activity and caption come first, so a refused request still counts.
    recordActivity();
    // The pointer is a QPointer and turns null when the main window is destroyed, so requests
    // arriving after that skip the caption.
    if (m_mainForm)
        m_mainForm->setWindowTitle(m_env.details().Caption4MainForm);
    const RouteRow *row = RouterTable::instance().find(request.ID_Form4Show);
    if (!row || !passesRights(*row))
        return;
    // Tested after the rights, so a user who lacks a right causes no log line for an unregistered
    // form.
    if (!isAvailable(*row, request.ID_Form4Show)) {
        refuseUnregistered(request.ID_Form4Show, *row);
        return;
    }
    Choice choice;
    switch (row->way) {
    case RouteRow::Way::Single: choice = openSingle(*row, request); break;
    case RouteRow::Way::NewInstance: choice = openNew(*row, request); break;
    case RouteRow::Way::ReportOpener: choice = openReport(*row, request); break;
    case RouteRow::Way::DocumentOpener: choice = openDocument(*row, request); break;
    case RouteRow::Way::Special: choice = openSpecial(*row, request); break;
    }
    // Must be read after the switch, since openReport() and openDocument() clear the flag in the
    // request. A request that arrives with the flag cleared still runs its branch; it merely never
    // reaches the exit.
    if (!request.TS4_WorkIsShow_OrExecute || !choice.show || !choice.form)
        return;
    FormShowExit(m_forms.presenter())
        .PRO_FormShow4All(choice.form, request.SenderObj, request.FormCaption, request.NormalShowForm, true,
                          request.IDObject_4Work, request.ID4_WorkType, request.pairs, request.BitBtn4Work);
}

void Router::recordActivity()
{
    // Whole seconds since midnight: 08:30:00.500 is 30600500 ms and gives 30600. The value starts
    // again from 0 at midnight.
    if (m_activity)
        m_activity(QTime::currentTime().msecsSinceStartOfDay() / 1000);
}

// The rights are joined by "and", and the first one whose status is not 1 ends the test. Code 1012
// thus needs both StrCheckOut 1 and StrCheckOut 2, while a row without rights passes for every
// user.
bool Router::passesRights(const RouteRow &row)
{
    const int user = m_env.details().UserID;
    for (const RouteRow::Right &r : row.rights)
        if (m_rights.PRO_GetStatusOneCol_OfTableK(user, r.column, r.right) != 1)
            return false;
    return true;
}

void Router::refuseUnregistered(int code, const RouteRow &row)
{
    const QString what = row.way == RouteRow::Way::DocumentOpener ? row.opener : requiredClasses(row).join(QLatin1Char(','));
    m_env.reportError(nullptr, false,
                      QStringLiteral("Form code %1 refused: %2 is not registered").arg(code).arg(what),
                      QStringLiteral("PRO_ShowForm_FromOtherForm:%1").arg(code));
}

// ---- The ways of opening ------------------------------------------------------

Router::Choice Router::openSingle(const RouteRow &row, FormRequest &request)
{
    // The row's word overrides the caller's wish by rewriting the request that the common exit
    // reads later. AsRequested leaves NormalShowForm as it came.
    if (row.show == RouteRow::Show::Modal)
        request.NormalShowForm = false;
    else if (row.show == RouteRow::Show::Modeless)
        request.NormalShowForm = true;
    return {m_forms.registry().sharedInstance(chosenClass(row)), true};
}

NamedValues Router::rowPairs(const RouteRow &row, const FormRequest &request) const
{
    switch (row.pairs) {
    case RouteRow::Pairs::None: return {};
    case RouteRow::Pairs::First: return request.pairs.firstPairs(1);
    case RouteRow::Pairs::FirstTwo: return request.pairs.firstPairs(2);
    case RouteRow::Pairs::All: return request.pairs;
    }
    return {};
}

// Style B gives work type 0, border style 2 and no maximise. Code 67001 (B) therefore loses its
// work type through the style, while 67002 (A with wt0) loses it through the flag and keeps
// maximise. With showAtOnce false the caller can fill the form's edits and must then present it
// itself.
QWidget *Router::execNew(const QString &className, const RouteRow &row, const FormRequest &request,
                         const NamedValues &pairs, bool showAtOnce)
{
    // The class's own shared instance exists (hidden) before any new one.
    m_forms.registry().sharedInstance(className);
    const int workType = row.styleB() || row.workTypeZero ? 0 : request.ID4_WorkType;
    return NewInstanceOpener(m_forms).Exec4OtherForm(className, showAtOnce, request.SenderObj, request.FormCaption,
                                                     request.NormalShowForm, pairs, workType, 1, 1,
                                                     row.styleB() ? 0 : 1, row.borderStyle);
}

Router::Choice Router::openNew(const RouteRow &row, FormRequest &request)
{
    execNew(chosenClass(row), row, request, rowPairs(row, request), true);
    return {};
}

// The report code travels as the form input, from which the report opener finds the host class.
// The window is always sizeable with all border icons, whatever style the row holds.
Router::Choice Router::openReport(const RouteRow &row, FormRequest &request)
{
    request.TS4_WorkIsShow_OrExecute = false;
    if (!row.classes.isEmpty())
        m_forms.registry().sharedInstance(chosenClass(row));
    const int workType = row.workTypeZero ? 0 : request.ID4_WorkType;
    m_reports.PRO_MasterForm_Rep4AccStuff(quint32(request.IDObject_4Work), request.StartDate_4Work,
                                          request.EndDate_4Work, request.ID_Form4Show, workType, 1, 1, 1, 3, 0);
    return {};
}

Router::Choice Router::openDocument(const RouteRow &row, FormRequest &request)
{
    request.TS4_WorkIsShow_OrExecute = false;
    if (!row.classes.isEmpty())
        m_forms.registry().sharedInstance(chosenClass(row));
    DocumentOpenRequest open;
    // Four codes (1101, 1102, 1151, 1152) share the cash or bank opener, so it gets the code as
    // `kind` to tell them apart, plus the first pair. Other openers get kind 0 and no pairs.
    const bool cashOrBank = row.opener == kCashOrBankOpener;
    open.kind = cashOrBank ? request.ID_Form4Show : 0;
    open.objectId = request.IDObject_4Work;
    open.editSwitch = editSwitchFor(request.IDObject_4Work);
    open.pairs = cashOrBank ? request.pairs.firstPairs(1) : NamedValues();
    m_documentOpeners.value(row.opener)(open);
    return {};
}

// Keys must equal the word after "special" in the route table. The hash is built once, on first
// use. A name not listed here yields a null member pointer, which openSpecial() turns into an
// empty Choice, so nothing opens.
const QHash<QString, Router::Branch> &Router::specialBranches()
{
    static const QHash<QString, Branch> branches = {
        {QStringLiteral("openingVoucher"), &Router::openingVoucher},
        {QStringLiteral("createTree"), &Router::createTree},
        {QStringLiteral("costTree"), &Router::costTree},
        {QStringLiteral("feePricing"), &Router::feePricing},
        {QStringLiteral("production"), &Router::production},
        {QStringLiteral("whatShow"), &Router::whatShow},
        {QStringLiteral("goodsDetails"), &Router::goodsDetails},
        {QStringLiteral("singleOrNew"), &Router::singleOrNew},
        {QStringLiteral("newCheque"), &Router::newCheque},
        {QStringLiteral("labelPrint"), &Router::labelPrint},
        {QStringLiteral("settingsAbout"), &Router::settingsAbout},
        {QStringLiteral("programUpdate"), &Router::programUpdate},
        {QStringLiteral("accepted"), &Router::accepted},
    };
    return branches;
}

Router::Choice Router::openSpecial(const RouteRow &row, FormRequest &request)
{
    const Branch branch = specialBranches().value(row.special);
    return branch ? (this->*branch)(row, request) : Choice{};
}

// ---- Special branches ---------------------------------------------------------

// The opening voucher of the fiscal period, in a numbered voucher window.
Router::Choice Router::openingVoucher(const RouteRow &row, FormRequest &request)
{
    Q_UNUSED(request);
    const int voucherId = m_openingVoucher();
    // This class is not among those the availability test requires, hence the check for null.
    // Voucher id 0 marks a new document; an id such as 812 makes Ts_NewDoc false and is passed on.
    if (QWidget *createDoc = m_forms.registry().sharedInstance(QStringLiteral("TForm_CreateDoc"))) {
        createDoc->setProperty("Ts_NewDoc", voucherId == 0);
        createDoc->setProperty("IDDoc_4Work_OnIt", voucherId);
        createDoc->setProperty("ID_InputDoc", 0);
    }
    const QString cls = chosenClass(row);
    m_forms.registry().sharedInstance(cls);
    QWidget *form = m_forms.registry().newInstance(cls);
    const quint16 number = m_forms.counters().next(InstanceCounters::EditWorkDoc);
    form->setObjectName(QStringLiteral("Form_OpenedDocYears_") + QString::number(number));
    NamedControls::writeEdit(form, QStringLiteral("Ed_Id_InputDoc"), QStringLiteral("0"));
    NamedControls::writeEdit(form, QStringLiteral("Ed_IdMain"), QString::number(voucherId));
    NamedControls::writeEdit(form, QStringLiteral("Ed_TsEdit"), voucherId ? QStringLiteral("1") : QStringLiteral("0"));
    NamedControls::writeEdit(form, QStringLiteral("Ed_IDRow_4EditDoc"), QStringLiteral("0"));
    NamedControls::writeEdit(form, QStringLiteral("Ed_DocType"), QStringLiteral("11"));
    WindowStyle::applyBorder(form, WindowStyle::Sizeable);
    WindowStyle::applyBorderIcons(form, 1, 1, 1);
    form->setWindowTitle(QStringLiteral("سند افتتاحیه"));
    WindowStyle::applyCommonLook(form);
    m_forms.presenter().showModeless(form);
    form->setFocus();
    return {};
}

// Chart of accounts (2001) and goods (2002, 3010200): the step form when the
// matching menu item asked, the tree form otherwise.
Router::Choice Router::createTree(const RouteRow &row, FormRequest &request)
{
    const bool accounts = request.ID_Form4Show == 2001;
    const QString item = WindowStyle::menuItemName(request.SenderObj);
    const bool step = item == (accounts ? QLatin1String("N_Up_2010200") : QLatin1String("N_Up_3010300"));
    const QString stepClass = row.classes.value(0);
    const QString treeClass = row.classes.value(1);
    m_forms.registry().sharedInstance(stepClass);
    m_forms.registry().sharedInstance(treeClass);
    // The shared picker is closed when the menu item of the picker itself asked.
    QWidget *picker = m_forms.registry().sharedInstance(accounts ? QStringLiteral("TForm_1GridAcc")
                                                                 : QStringLiteral("TForm_1GridStuff"));
    const bool pickerItem = item == (accounts ? QLatin1String("N_Up_2010200") : QLatin1String("N_Up_3010000"));
    if (picker && picker->isVisible() && pickerItem)
        picker->close();
    // The table row is shared and constant, so the border style is set on a copy.
    RouteRow style = row;
    style.borderStyle = step ? WindowStyle::Single : WindowStyle::Sizeable;
    NamedValues pairs;
    if (accounts) {
        pairs = request.pairs.firstPairs(2);
    } else if (!step) {
        const QString id = QString::number(request.IDObject_4Work);
        pairs = NamedValues{{QStringLiteral("Ed_TS4_CreateOrReportAcc"), id}, {QStringLiteral("Ed_IDStuff_4CreateStuff"), id}};
    }
    execNew(step ? stepClass : treeClass, style, request, pairs, true);
    return {};
}

// Pair 0 is replaced by the code, which lets the one form tell 2200101 from 2200201. Of the
// caller's pairs only the second is kept.
Router::Choice Router::costTree(const RouteRow &row, FormRequest &request)
{
    NamedValues pairs;
    pairs.set(0, QStringLiteral("Ed_FormNUpMenu"), QString::number(request.ID_Form4Show));
    pairs.set(1, request.pairs.at(1).name, request.pairs.at(1).value);
    execNew(chosenClass(row), row, request, pairs, true);
    return {};
}

// One pricing form serves two codes; asked under the other code it closes first.
Router::Choice Router::feePricing(const RouteRow &row, FormRequest &request)
{
    QWidget *form = m_forms.registry().sharedInstance(chosenClass(row));
    const QString openFor = NamedControls::editText(form, QStringLiteral("Ed_FormNUpMenu")).trimmed();
    // A form open for 29003 and asked for 4071600 is closed, and the common exit then shows it
    // anew. Asked again for 29003 it stays open.
    if (form->isVisible() && openFor != QString::number(request.ID_Form4Show))
        form->close();
    return {form, true};
}

// Bills of material, production, parts and separation: a new instance that
// learns whether it edits (2) or creates (1) and which document.
Router::Choice Router::production(const RouteRow &row, FormRequest &request)
{
    QWidget *form = execNew(chosenClass(row), row, request, rowPairs(row, request), false);
    if (!form)
        return {};
    const int id = request.IDObject_4Work;
    // Written after execNew() has applied the row's pairs, so these values win over pairs of the
    // same name. For 67002 the first pair is written once more and so has the last word.
    NamedControls::writeEdit(form, QStringLiteral("Ed_TS4NewOrEdit"), id > 0 ? QStringLiteral("2") : QStringLiteral("1"));
    NamedControls::writeEdit(form, QStringLiteral("Ed_IDMainWork"), QString::number(id));
    if (request.ID_Form4Show == 67002)
        NamedControls::writeEdit(form, request.pairs.at(0).name, request.pairs.at(0).value);
    m_forms.presenter().showModeless(form);
    return {};
}

Router::Choice Router::whatShow(const RouteRow &row, FormRequest &request)
{
    if (!request.TS4_WorkIsShow_OrExecute)
        return {};
    QWidget *form = m_forms.registry().sharedInstance(chosenClass(row));
    NamedControls::writeEdit(form, QStringLiteral("Ed_IDWhatShow"), QString::number(request.IDObject_4Work));
    // The common exit receives this field as its object id, so it must be cleared after the edit
    // above has taken the real value.
    request.IDObject_4Work = 0;   // keeps "Ed_FormNUpMenu" as it is
    return {form, true};
}

// With the flag set this reuses the shared form through whatShow(). Otherwise it makes a new,
// still hidden instance, fills the id and then shows it; the row's style matters only on this
// path.
Router::Choice Router::goodsDetails(const RouteRow &row, FormRequest &request)
{
    if (request.TS4_WorkIsShow_OrExecute)
        return whatShow(row, request);
    QWidget *form = execNew(chosenClass(row), row, request, {}, false);
    if (!form)
        return {};
    NamedControls::writeEdit(form, QStringLiteral("Ed_IDWhatShow"), QString::number(request.IDObject_4Work));
    m_forms.presenter().showModeless(form);
    return {};
}

Router::Choice Router::singleOrNew(const RouteRow &row, FormRequest &request)
{
    if (request.TS4_WorkIsShow_OrExecute)
        return openSingle(row, request);
    return openNew(row, request);
}

Router::Choice Router::newCheque(const RouteRow &row, FormRequest &request)
{
    QWidget *form = m_forms.registry().sharedInstance(chosenClass(row));
    // A cheque form already on screen keeps its state and is only shown again; the new-cheque mark
    // is set just for a hidden one.
    if (!form->isVisible())
        form->setProperty("Ts4_NewChek", true);
    Q_UNUSED(request);
    return {form, true};
}

Router::Choice Router::labelPrint(const RouteRow &row, FormRequest &request)
{
    Q_UNUSED(request);
    return {m_forms.registry().sharedInstance(labelClass(row)), true};
}

Router::Choice Router::settingsAbout(const RouteRow &row, FormRequest &request)
{
    QWidget *form = m_forms.registry().sharedInstance(chosenClass(row));
    const QString caption = WindowStyle::senderCaption(request.SenderObj);
    if (!caption.isEmpty())
        form->setWindowTitle(caption);
    request.NormalShowForm = false;
    return {form, true};
}

Router::Choice Router::programUpdate(const RouteRow &row, FormRequest &request)
{
    QWidget *form = m_forms.registry().sharedInstance(chosenClass(row));
    NamedControls::writeEdit(form, QStringLiteral("Ed_IDInput4Work"), QString::number(request.IDObject_4Work));
    request.NormalShowForm = false;
    return {form, true};
}

// Code 3001 passes the lookup and its rights and is available, so it ends here without a window
// and without the log line for an unregistered form.
Router::Choice Router::accepted(const RouteRow &row, FormRequest &request)
{
    Q_UNUSED(row);
    Q_UNUSED(request);
    return {};
}
