/*
 * Drives the header and foot of an invoice form from key presses, mouse clicks, context menus and
 * buttons. An event filter sorts each key press by edit and by key, then hands it to the shared
 * header handling, to a picker or to a chain of next controls. One class serves two twins of the
 * form: with a detail form given, the counterparty is a detail account under a group account,
 * otherwise it is a plain account. The hidden id edit holds the chosen counterparty; paths that
 * may replace it compare it before and after, and a new id brings in its marketer, driver,
 * distribution, price level and discount. Controls must be found before the menus and the filter
 * are set up, because both use the found pointers.
 */
#include "invoices/header/InvoiceHeaderEntry.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/EntryHeaderKeys.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/documents/HeaderGridHandOn.h"
#include "hub/documents/PhoneBookEntries.h"
#include "hub/documents/PhoneBookFormFiller.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "invoices/InvoiceFormBase.h"
#include "invoices/InvoiceFormServices.h"
#include "invoices/TForm_SaleStuffNew.h"
#include "invoices/header/CounterpartyPricing.h"
#include "invoices/header/HeaderKeyCodes.h"
#include "invoices/header/InvoiceHeaderRules.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;
using namespace HeaderKeyCodes;

namespace {

// The value a flag has when it is on, both in the form's settings and in an account's cost centre
// and project fields. The tests compare with exactly 11, so a flag of 1 counts as off.
constexpr qint32 kYes = 11;
// Group numbers the centre picker is opened with. PRO_ShowMainWorkCentral also tells cost centre
// from project by comparing its argument with this value, and treats any other group as the
// project.
constexpr int kCostCentre = 7;
constexpr int kProject = 6;
constexpr int kDriverUnit = 618;
constexpr int kDistributionUnit = 619;
constexpr int kCustomPicker = 12;
constexpr int kDetailCustomPicker = 10;
constexpr int kTurnoverReport = 255;
constexpr int kDetailTurnoverReport = 4021100;
// From this many characters on, a driver or distribution name counts as filled in: Enter after a
// name of 4 characters moves on, after one of 3 it opens the account lookup.
constexpr int kEnoughName = 4;
// A caller's number shorter than this is not copied into the description: 8 characters are taken,
// 7 are not.
constexpr int kCallerNumberLeast = 8;
// A click stands for the key "0" and starts no search.
const QString kClickText = u" "_s;

// Accepts null, so the focus chains can list controls a twin lacks. isVisible() is also false when
// a parent is hidden, so a control on a tab page that is not showing is passed over.
bool usable(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled();
}

// "0" is what the id edits are reset to when their group account changes, so it means no account,
// just as an empty or absent edit does.
bool holdsId(const QLineEdit *e)
{
    const QString text = e ? e->text().trimmed() : QString();
    return !text.isEmpty() && text != QLatin1String("0");
}

// Keeps Shift, Ctrl and Alt and drops the rest. Qt marks numeric pad keys with a keypad modifier,
// and without this mask Enter on the pad would not compare equal to NoModifier.
Qt::KeyboardModifiers shiftState(const QKeyEvent &e)
{
    return e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// The group-account edits of the detail twin, with the hidden id edit each
// keeps its account in.
struct GroupEdit
{
    const char *name;
    const char *id;
};
// watch() installs the filter on each name listed here and groupChosen() finds the id edit to fill
// through the same rows. The names must begin with "Ed_NameAcc4", because the event filter
// recognises group edits by that prefix. A new group edit therefore needs a row here and both
// edits on the detail form.
constexpr GroupEdit kGroupEdits[] = {
    {"Ed_NameAcc4_GroupTafsili", "Ed_IDAcc4GroupTafsili"},
    {"Ed_NameAcc4GroupSaller", "Ed_IDAcc4GroupSaller"},
    {"Ed_NameAcc4GroupDriver", "Ed_IDAcc4GroupDriver"},
    {"Ed_NameAcc4GroupDistribution", "Ed_IDAcc4GroupDistribution"},
};

// Takes wider ranges than typingKey does. Enter is left out, since groupKeyDown accepts it only
// for an empty name, and the function keys from 112 on fall between the ranges, so they open
// nothing.
bool groupPickerKey(int key)
{
    return key == kBackspace || (key >= 47 && key <= 90) || (key >= 95 && key <= 110) || (key >= 130 && key <= 180)
           || (key >= 185 && key <= 200);
}

} // namespace

// The form is the QObject parent, so this object is deleted with the form and can hold it by
// reference. A null detail pointer means the plain twin; that test picks the branch throughout the
// class.
InvoiceHeaderEntry::InvoiceHeaderEntry(InvoiceFormBase &form, InvoiceFormServices &services,
                                       TForm_SaleStuffNew *detail)
    : QObject(&form), m_form(form), m_s(services), m_detail(detail)
{
    findControls();
    buildMenus();
    watch();
    connect(m_club, &QPushButton::clicked, this, &InvoiceHeaderEntry::Bit_PhoneAddClick);
    connect(m_create, &QPushButton::clicked, this, &InvoiceHeaderEntry::N_CreateAccClick);
    connect(m_caller, &QPushButton::clicked, this, &InvoiceHeaderEntry::Bit_InsFromCallerIDClick);
    m_phoneBook = m_s.phoneBook;
}

// Searches the form's whole widget tree by object name on each call, and gives null when no line
// edit has that name. Callers that use the result directly rely on the edit being there in their
// twin.
QLineEdit *InvoiceHeaderEntry::edit(const char *name) const
{
    return m_form.findChild<QLineEdit *>(QLatin1String(name));
}

void InvoiceHeaderEntry::findControls()
{
    // The twins name their code, name, id, description, marketer and grid controls differently;
    // those names come from the form. The fixed names below are looked up in both twins, and a
    // control that is not found stays null.
    const InvoiceTwinNames &n = m_form.names();
    const auto label = [this](const char *name) { return m_form.findChild<QLabel *>(QLatin1String(name)); };
    const auto box = [this](const char *name) { return m_form.findChild<QCheckBox *>(QLatin1String(name)); };
    const auto button = [this](const char *name) { return m_form.findChild<QPushButton *>(QLatin1String(name)); };
    m_grid = m_form.findChild<QWidget *>(QLatin1String(n.grid));
    m_date = edit("MaskDate");
    m_paperNum = edit("Ed_PaperNum");
    m_code = edit(n.code);
    m_name = edit(n.name);
    m_id = edit(n.id);
    m_desc = edit(n.description);
    m_explan = edit("Ed_Explan");
    m_idMain = edit("Ed_IdMain");
    m_workId = edit("Ed_IDWokInput");
    m_decisive = edit("Ed_DecisiveNum");
    m_sallerName = edit(n.sallerName);
    m_sallerId = edit(n.sallerId);
    m_sallerDesc = edit(n.sallerDesc);
    m_sallerRemain = label(m_detail ? "Lab_TafsiliSallerViewRemain" : "Lab_SallerViewRemain");
    m_balance = label("Label_ViewAccFee");
    m_phone = label("Label_016");
    m_address = label("Label_015");
    m_balanceBox = box("RzCheckBox_401");
    m_sallerBox = box("RzCheckBox_402");
    m_driverBox = box("RzCheckBox_404");
    m_distributionBox = box("RzCheckBox_405");
    m_costBox = box("RzCheckBox_406");
    m_projectBox = box("RzCheckBox_407");
    m_driverName = edit("Ed_DriverCarName");
    m_driverId = edit("Ed_DriverCarID");
    m_distributionName = edit("Ed_DistributionName");
    m_distributionId = edit("Ed_DistributionID");
    m_trans = edit("Ed_Trans");
    m_carNum = edit("Ed_CarNum");
    m_payment = edit("MaskEdit_Payment");
    m_discount01 = edit("Ed_Discount01");
    m_discount02 = edit("Ed_Discount02");
    m_tax02 = edit("Ed_Tax02");
    m_costName = edit("Ed_NameCostCentral");
    m_projectName = edit("Ed_NameProjectCentral");
    m_save = button("Bit_Save");
    m_club = button("Bit_PhoneAdd");
    m_create = button(m_detail ? "Bit_CreateTafsili" : "Bit_CreateAcc");
    m_caller = button("Bit_InsFromCallerID");
    m_headerPages = m_form.findChild<QTabWidget *>(u"RzPage_Header"_s);
}

void InvoiceHeaderEntry::watch()
{
    // Edits that were not found are null and are skipped. An edit must be in this list for
    // keyPress, and so Enter and the Ctrl commands, to work in it.
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_date, m_paperNum, m_code, m_name, m_desc, m_explan, m_sallerName, m_costName, m_projectName,
             m_driverName, m_distributionName, m_trans, m_carNum, m_decisive, m_workId, edit("Ed_Pluss_Fee1"),
             edit("Ed_Minus_Fee1")})
        if (w)
            w->installEventFilter(this);
    // These edits are taken without a null check, so the detail form has to carry all the rows of
    // kGroupEdits.
    if (m_detail)
        for (const GroupEdit &g : kGroupEdits)
            edit(g.name)->installEventFilter(this);
}

void InvoiceHeaderEntry::buildMenus()
{
    const auto action = [](QMenu *menu, const char *name, const QString &text) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    // The menus belong to the form and go with it. Their captions only show the Ctrl keys as text;
    // the keys themselves arrive through the event filter and the header handling.
    m_accMenu = new QMenu(&m_form);
    m_accMenu->setObjectName(u"PopupMenu_Acc"_s);
    connect(action(m_accMenu, "N_EditAcc", u"ويرايش حساب Ctrl+F2"_s), &QAction::triggered, this,
            &InvoiceHeaderEntry::N_EditAccClick);
    connect(action(m_accMenu, "N_CreateAcc", u"ساخت حساب Ctrl+Insert"_s), &QAction::triggered, this,
            &InvoiceHeaderEntry::N_CreateAccClick);
    connect(action(m_accMenu, "N_ReportAcc", u"گردش اين حساب Ctrl+F5"_s), &QAction::triggered, this,
            &InvoiceHeaderEntry::N_ReportAccClick);
    action(m_accMenu, "N4", u"مانده زيرحساب هاي اين حساب"_s)->setVisible(false);
    action(m_accMenu, "N5", u"تلفن حساب"_s)->setVisible(false);
    m_sallerMenu = new QMenu(&m_form);
    m_sallerMenu->setObjectName(u"PopupMenu_Saller"_s);
    connect(action(m_sallerMenu, "N_EditSaller", u"ویرایش حساب Ctrl+F2"_s), &QAction::triggered, this,
            &InvoiceHeaderEntry::N_EditSallerClick);
    connect(action(m_sallerMenu, "N_CreateSaller", u"ساخت حساب Ctrl+Insert"_s), &QAction::triggered, this,
            &InvoiceHeaderEntry::N_CreateSallerClick);
    connect(action(m_sallerMenu, "N_ReportSaller", u"گردش اين حساب Ctrl+F5"_s), &QAction::triggered, this,
            &InvoiceHeaderEntry::N_ReportSallerClick);
    // The custom policy replaces the line edit's own cut and paste menu with this one. The signal
    // gives a position inside the edit while popup() wants screen coordinates, hence the mapping.
    const auto attach = [](QLineEdit *e, QMenu *menu) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(e, &QWidget::customContextMenuRequested, menu,
                [e, menu](const QPoint &at) { menu->popup(e->mapToGlobal(at)); });
    };
    attach(m_code, m_accMenu);
    attach(m_name, m_accMenu);
    attach(m_sallerName, m_sallerMenu);
}

void InvoiceHeaderEntry::setPhoneBookAvailable(bool available)
{
    // The flag is kept besides setting the button, because PRO_PhoneAdd sets the button's enabled
    // state from it again at each new counterparty.
    m_phoneBook = available;
    m_club->setEnabled(available);
}

// ---------------------------------------------------------------- events

bool InvoiceHeaderEntry::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        // The answer decides whether the edit sees the key: true consumes it, false lets it
        // through as ordinary typing. The mouse and focus cases below act first and then still
        // pass their event on, so a click also places the cursor as usual.
        return keyPress(w, static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
        if (w == m_code || w == m_name)
            Ed_ShakhKeyDown(w, kZero, Qt::NoModifier, kClickText);
        else if (w == m_sallerName && !m_detail)
            Ed_ShakhKeyDown(w, kZero, Qt::NoModifier, kClickText);
        else if (w == m_costName || w == m_projectName)
            PRO_ShowMainWorkCentral(w == m_costName ? kCostCentre : kProject);
        else if (m_detail && w->objectName().startsWith(QLatin1String("Ed_NameAcc4"))) {
            // Group edits are handled through a key event, so the click is dressed up as "0". It
            // carries no text, which is how groupKeyDown tells it from a typed "0" and puts
            // kClickText in its place.
            QKeyEvent zero(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier);
            groupKeyDown(static_cast<QLineEdit *>(w), &zero);
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (w == m_driverName || (m_detail && w == m_distributionName))
            driverOrDistributionEnter(w == m_driverName);
        break;
    case QEvent::FocusIn:
        // Entering the field is enough to tick its box, even when no name is typed afterwards.
        if (w == m_driverName)
            m_driverBox->setChecked(true);
        else if (w == m_distributionName)
            m_distributionBox->setChecked(true);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool InvoiceHeaderEntry::keyPress(QWidget *w, QKeyEvent *event)
{
    const Qt::KeyboardModifiers shift = shiftState(*event);
    // The Ctrl commands come before the per-edit branches so that they work alike in each watched
    // edit. The comparison is exact: Ctrl+Shift+S is not taken as Ctrl+S.
    if (shift == Qt::ControlModifier && ctrlCommand(event))
        return true;
    const int key = windowsKeyOf(*event);
    const bool moveKey = shift == Qt::NoModifier && (key == kEnter || key == kDown || key == kUp);
    // In Windows key codes 113 is F2, 116 is F5 and 45 is Insert, the same Ctrl keys the context
    // menus show for edit, report and create.
    const bool ctrlKey = shift == Qt::ControlModifier && (key == 113 || key == 116 || key == 45);
    const bool pickerKey = shift == Qt::NoModifier && (typingKey(key) || key == kBackspace || key == kDelete);
    // The description is free text, so typing, Backspace and Delete give false here and reach the
    // edit; only the move and Ctrl keys are held back.
    if (w == m_desc) {
        Ed_DescAccKeyDown(event);
        return moveKey || ctrlKey;
    }
    if (w == m_sallerName) {
        if (!moveKey && !ctrlKey && !pickerKey)
            return false;
        Ed_SallerNameKeyDown(event);
        return true;
    }
    // The centre names come from the picker, not from typing: letters, digits, Backspace and
    // Delete are consumed even when the picker does not open.
    if (w == m_costName || w == m_projectName) {
        Ed_NameCostCentralKeyDown(w, event);
        return pickerKey || moveKey;
    }
    if (m_detail && w->objectName().startsWith(QLatin1String("Ed_NameAcc4"))) {
        groupKeyDown(static_cast<QLineEdit *>(w), event);
        // Unlike in the other header edits, Up and Down are not consumed here, and of the move
        // keys only Enter is.
        return pickerKey || (moveKey && key == kEnter);
    }
    if (w == m_driverName || w == m_distributionName) {
        // Only plain Enter is intercepted, so a driver or distribution name can be typed freely
        // without being an account.
        if (shift != Qt::NoModifier || key != kEnter)
            return false;
        driverOrDistributionEnter(w == m_driverName);
        return true;
    }
    const bool counterparty = w == m_code || w == m_name;
    // The explanation edit goes through the header handling in the plain twin only. In the detail
    // twin it falls through to chainEnter, which has its own branch for it.
    const bool headerEdit = counterparty || w == m_date || w == m_paperNum || (!m_detail && w == m_explan);
    if (headerEdit) {
        // In the code and name edits a typed character goes to the header handling and is kept
        // from the edit. In the date and paper number the same character is ordinary input, so the
        // filter lets it pass.
        if (!moveKey && !ctrlKey && !(counterparty && pickerKey))
            return false;
        Ed_ShakhKeyDown(w, key, shift, event->text());
        return true;
    }
    if (shift == Qt::NoModifier && key == kEnter)
        return chainEnter(w);
    return false;
}

// Ctrl+Space opens the customer club, Ctrl+S the account (detail account)
// editor for a new counterparty, from every edit of the header.
bool InvoiceHeaderEntry::ctrlCommand(QKeyEvent *event)
{
    // Both commands are consumed even when their button cannot be used, so the keystroke does not
    // go on to the edit.
    if (event->key() == Qt::Key_Space) {
        if (usable(m_club))
            Bit_PhoneAddClick();
        return true;
    }
    if (event->key() == Qt::Key_S) {
        if (m_create->isVisible())
            N_CreateAccClick();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- header keys

QWidget *InvoiceHeaderEntry::controlAfterExplan() const
{
    // The shared handling receives this as its final control. In the plain twin it depends on
    // which foot fields are visible and enabled at the moment, so it is worked out anew for each
    // key; with none usable the save button is next.
    if (m_detail)
        return m_desc;
    for (QWidget *w : std::initializer_list<QWidget *>{m_trans, m_carNum, m_discount02, m_discount01, m_tax02})
        if (usable(w))
            return w;
    return m_save;
}

EntryHeaderControls InvoiceHeaderEntry::headerControls() const
{
    // Built afresh for each key press, because the table name, document id, year and next control
    // can change while the form is open. Callers may alter their copy: the marketer's handler
    // swaps in its own id edit.
    EntryHeaderControls h;
    h.FormObj = &m_form;
    h.Edt_PaperNum = m_paperNum;
    h.MaskDate = m_date;
    h.Edt_IDAcc = m_id;
    h.Edt_Shakh = m_code;
    h.Edt_Name = m_name;
    h.Edt_DescAcc = m_desc;
    h.Edt_Explan = m_explan;
    h.Final_Edt = controlAfterExplan();
    h.Edt_IdMain = m_idMain;
    h.Lab_ViewAccFee = m_balance;
    h.DBGrid_Work = m_grid;
    h.Bit_Save = m_save;
    h.MainTable_Name = m_form.DetailsThisWorkStuff.TableName;
    h.ID_InputDocNew = m_form.DetailsThisWorkStuff.Id_InputDoc;
    h.Ts_NewWork = m_form.DetailsThisWorkStuff.Ts4_NewWork;
    h.TS4_NewWork_InDoc = m_form.DetailsThisWorkStuff.Ts4_NewWork;
    h.SubAcc_Value = m_detail ? 1 : 0;
    h.Edt_SallerName = m_sallerName;
    h.Edt_SallerID = m_sallerId;
    h.Edt_SallerDesc = m_sallerDesc;
    h.Lab_SallerRemain = m_sallerRemain;
    h.Lab_Tel = m_phone;
    h.Lab_Address = m_address;
    h.TS4_Work4Stuff = false;
    h.TS4_RunOnKeyDown_NextGrid = true;
    h.TS4_ShowCustomizeAccStuff = true;
    h.ID4SP_4InCustome = m_detail ? kDetailCustomPicker : kCustomPicker;
    h.YearsIDIn_4Custome = int(m_s.ctx.app.YearsID);
    h.Edt_CostCentral = edit("Ed_CostCentral");
    h.Edt_ProjectCentral = edit("Ed_ProjectCentral");
    // Only the detail twin hands over its group's id edit and the two centre name edits; the plain
    // twin leaves these fields as the struct sets them.
    if (m_detail) {
        h.Edt_IDAcc4GroupAccTafsili = edit("Ed_IDAcc4GroupTafsili");
        h.Edt_NameCostCentral = m_costName;
        h.Edt_NameProjectCentral = m_projectName;
    }
    return h;
}

void InvoiceHeaderEntry::handleHeaderKey(QWidget *sender, const EntryHeaderControls &h, int key,
                                         Qt::KeyboardModifiers shift)
{
    EntryHeaderKeys keys(m_s.ctx);
    if (m_detail)
        keys.PRO_KeyDown_InObject_SaveDocTafsili(sender, h, key, shift);
    else
        keys.PRO_KeyDown_InObject_SaveDoc(sender, h, key, shift);
}

void InvoiceHeaderEntry::Ed_ShakhKeyDown(QWidget *sender, int key, Qt::KeyboardModifiers shift,
                                         const QString &keyText)
{
    // The id from before the key is the only sign of whether a counterparty was chosen, as the
    // handling returns nothing. Leaving a picker without choosing keeps the id, and so the parties
    // and the pricing already on the form.
    const QString before = m_id->text();
    // Values above 9999 are not keyboard keys but a request to read the counterparty again by its
    // id: 10000 refreshes, 9999 still goes to the header handling.
    if (key > 9999) {
        refreshById();
    } else {
        EntryHeaderControls h = headerControls();
        h.keyText = keyText;
        handleHeaderKey(sender, h, key, shift);
    }
    if (m_id->text() != before && holdsId(m_id))
        counterpartyChanged();
    // isHidden() asks whether the box itself was hidden, not whether it can be seen now, so a
    // header page in the background does not set this off.
    if (!m_detail && m_balanceBox->isHidden())
        showPhoneWithAddress();
}

void InvoiceHeaderEntry::gridEntry(int key)
{
    HeaderGridHandOn::enter(m_grid, key, true, m_detail != nullptr);
}

void InvoiceHeaderEntry::focusFirst(std::initializer_list<QWidget *> chain)
{
    // Takes the first visible and enabled control in list order. Null entries are allowed; when
    // nothing fits, the focus goes to the save button.
    for (QWidget *w : chain)
        if (usable(w)) {
            w->setFocus();
            return;
        }
    m_save->setFocus();
}

// ---------------------------------------------------------------- counterparty

// The counterparty of the id edit, read again without a picker.
void InvoiceHeaderEntry::refreshById()
{
    // Works from the id edit, so whoever wants another account must write its id there first, as
    // putAccount does. Without an id it returns and leaves the texts alone.
    const qint64 id = InvoiceHeaderRules::idOf(m_id->text());
    if (id == 0)
        return;
    if (m_detail) {
        if (!m_s.records)
            return;
        DetailAccountRecords &records = m_s.records->detailAccounts;
        records.PRO_Get_1Tafsili_Of_MainTafsili(int(id));
        const TMain1Tafsili &t = records.Main1Tafsili;
        // The record is shared and may not hold the account asked for after a read, so its id is
        // checked before any text is taken. On a mismatch the old texts stay.
        if (qint64(t.IdAcc) == id) {
            m_code->setText(QString::number(t.ShakhesAcc));
            m_name->setText(t.Nm4Acc);
            m_desc->setText(t.DescAcc);
            m_balance->setText(t.StatusBedBes);
        }
    } else {
        AccountHub *hub = m_s.ctx.accounts;
        // The tests run in this order on purpose: the hub must exist before the account is loaded,
        // and the id is compared only after the load has succeeded. Any failure returns before the
        // edits are touched and before the grid is entered.
        if (!hub || !hub->record().loadAccount(id) || qint64(hub->record().Main1Acc.IdAcc) != id)
            return;
        const TMain1Acc &acc = hub->record().Main1Acc;
        m_code->setText(QString::number(acc.ShakhesAcc));
        m_name->setText(acc.Nm4Acc);
        m_desc->setText(hub->record().Details1Acc.DescAcc);
        m_balance->setText(acc.StatusBedBes);
        edit("Ed_CostCentral")->setText(QString::number(acc.CostCentral));
        edit("Ed_ProjectCentral")->setText(QString::number(acc.ProjectCentral));
        PhoneBookEntries book(m_s.ctx);
        book.PRO_GetDetailsOfPhoneBook(0, qint32(id), 0);
        m_phone->setText(InvoiceHeaderRules::telephoneText(book.PhoneDetAcc.Tel01, book.PhoneDetAcc.Mobile01));
        m_address->setText(book.PhoneDetAcc.Address01);
    }
    HeaderGridHandOn::enter(m_grid, kEnter, false, m_detail != nullptr);
}

void InvoiceHeaderEntry::counterpartyChanged()
{
    // readPricing sets the price level only when the settings price by it. Without this reset the
    // previous counterparty's level would stay in force for the new one.
    m_form.Details4Sale.FeeAccLV_4Sale = 0;
    const qint64 id = InvoiceHeaderRules::idOf(m_id->text());
    if (m_detail && m_s.records) {
        DetailAccountRecords &records = m_s.records->detailAccounts;
        records.PRO_Get_1Tafsili_Of_MainTafsili(int(id));
        const TMain1Tafsili t = records.Main1Tafsili;
        applyRecordedParties(t.ID4Seller, t.Seller_Name, t.ID4Distribution, t.Distribution_Name, t.ID4DriverCar,
                             t.DriverCar_Name);
    } else if (!m_detail && m_s.ctx.accounts && m_s.ctx.accounts->record().loadAccount(id)) {
        const TDetail1Acc d = m_s.ctx.accounts->record().Details1Acc;
        applyRecordedParties(d.ID4Seller, d.Seller_Name, d.ID4Distribution, d.Distribution_Name, d.ID4DriverCar,
                             d.DriverCar_Name);
    } else {
        // No record could be read, so empty parties are applied; otherwise the marketer,
        // distribution and driver of the previous counterparty would stay on the invoice.
        applyRecordedParties(0, QString(), 0, QString(), 0, QString());
    }
    readPricing(id);
    for (QLabel *l : {m_phone, m_address})
        if (l->text().isEmpty())
            l->setText(u"---"_s);
    // Comes after the id is in place, since in the detail twin the club button depends on whether
    // the new counterparty is the default one.
    PRO_PhoneAdd();
}

void InvoiceHeaderEntry::applyRecordedParties(qint32 seller, const QString &sellerName, qint32 distribution,
                                              const QString &distributionName, qint32 driver,
                                              const QString &driverName)
{
    const TSettingThisWorkStuff &s = m_form.SettingThisWorkStuff;
    // Each row ties one party, already passed through its show setting, to the three controls that
    // display it. Box, name and id are written together, blank values included, so no part of an
    // earlier party is left behind.
    const struct
    {
        InvoiceHeaderRules::Party party;
        QCheckBox *box;
        QLineEdit *name;
        QLineEdit *id;
    } parties[] = {
        {InvoiceHeaderRules::recordedParty(s.ShowSeller, seller, sellerName), m_sallerBox, m_sallerName, m_sallerId},
        {InvoiceHeaderRules::recordedParty(s.ShowDistribution, distribution, distributionName), m_distributionBox,
         m_distributionName, m_distributionId},
        {InvoiceHeaderRules::recordedParty(s.ShowDriverCar, driver, driverName), m_driverBox, m_driverName,
         m_driverId},
    };
    for (const auto &p : parties) {
        p.box->setChecked(p.party.checked);
        p.name->setText(p.party.name);
        p.id->setText(p.party.id);
    }
}

// The price level (when the settings price by it) and the discount percent
// of the new counterparty; a failed read leaves 0 and the entry goes on.
void InvoiceHeaderEntry::readPricing(qint64 id)
{
    CounterpartyPricing pricing(m_s.ctx.caller);
    const auto reported = [this](const std::exception &e, const QString &where) {
        if (m_s.ctx.prompts.reportError)
            m_s.ctx.prompts.reportError(&e, true, QString(), where);
    };
    // With any other setting the level stays at the 0 counterpartyChanged has just written. The
    // two reads have separate try blocks, so a failing price level does not stop the discount
    // percent from being read.
    if (m_form.SettingThisWorkStuff.AutoFeeStuff == kYes) {
        try {
            m_form.Details4Sale.FeeAccLV_4Sale = pricing.priceLevel(id);
        } catch (const std::exception &e) {
            m_form.Details4Sale.FeeAccLV_4Sale = 0;
            reported(e, m_detail ? u"خواندن بهای تفصیل"_s : u"TForm_SaleStuff.FeeAccLV_4Sale"_s);
        }
    }
    // The discount is read whatever the price setting is. It is zeroed first, so the former
    // counterparty's percent cannot carry over when the read throws.
    m_form.Details4Sale.CentFee_4Acc = 0;
    try {
        m_form.Details4Sale.CentFee_4Acc = pricing.discountPercent(id);
    } catch (const std::exception &e) {
        m_form.Details4Sale.CentFee_4Acc = 0;
        reported(e, m_detail ? u"درصد تخفیف تفصیل"_s : u"TForm_SaleStuff.CentFee_4Acc"_s);
    }
}

void InvoiceHeaderEntry::showPhoneWithAddress()
{
    m_phone->setText(InvoiceHeaderRules::phoneWithAddress(m_phone->text(), m_address->text()));
}

// ---------------------------------------------------------------- description

void InvoiceHeaderEntry::Ed_DescAccKeyDown(QKeyEvent *event)
{
    const Qt::KeyboardModifiers shift = shiftState(*event);
    const int key = windowsKeyOf(*event);
    if (shift == Qt::NoModifier && key == kEnter) {
        descriptionEnter(key);
        return;
    }
    // Backspace and Delete edit the text; only the moves and, in the plain
    // twin, the Ctrl keys reach the header handling.
    const bool move = shift == Qt::NoModifier && (key == kDown || key == kUp);
    // Only the plain twin passes these Ctrl keys on from the description.
    const bool ctrl = !m_detail && shift == Qt::ControlModifier && (key == 113 || key == 116 || key == 45);
    if (move || ctrl)
        handleHeaderKey(m_desc, headerControls(), key, shift);
}

void InvoiceHeaderEntry::descriptionEnter(int key)
{
    m_desc->setText(m_desc->text().trimmed());
    // In the detail twin an id must be held first: an id edit of "0" would otherwise match a
    // default id that is 0. The plain twin compares the texts, so the id edit must hold exactly
    // the default account's number.
    const bool defaultParty = m_detail ? holdsId(m_id) && InvoiceHeaderRules::idOf(m_id->text()) == m_detail->IdAcc4_TafsiliDefault
                                       : m_id->text() == QString::number(m_form.Details4Sale.IDAcc_4AutoSallerOrBuyer);
    const InvoiceHeaderRules::Description d =
        InvoiceHeaderRules::readDescription(m_desc->text(), defaultParty, usable(m_club));
    m_desc->setText(d.text);
    if (d.lookUpPhone) {
        PhoneBookEntries book(m_s.ctx);
        // A result of 0 or less means no contact has this number. The club is then opened through
        // its button, which does nothing while disabled, and Enter stops here instead of moving
        // on.
        if (book.PRO_GetPhoneBookWithPhoneNum(d.text) <= 0) {
            m_club->click();
            return;
        }
        m_phone->setText(book.PhoneDetAcc.LName);
        m_desc->setText(InvoiceHeaderRules::foundContactText(book.PhoneDetAcc.LName, d.text));
        // After a contact is found the detail twin goes straight to the grid, while the plain twin
        // continues through the header handling as for any other description.
        if (m_detail) {
            HeaderGridHandOn::enter(m_grid, key, false, true);
            return;
        }
    }
    handleHeaderKey(m_desc, headerControls(), key, Qt::NoModifier);
}

// ---------------------------------------------------------------- marketer

void InvoiceHeaderEntry::Ed_SallerNameKeyDown(QKeyEvent *event)
{
    if (!m_sallerName->isEnabled())
        return;
    const Qt::KeyboardModifiers shift = shiftState(*event);
    const int key = windowsKeyOf(*event);
    const QString before = m_sallerName->text();
    EntryHeaderControls h = headerControls();
    // Puts the marketer's id edit where the handling expects the counterparty's. Without the swap,
    // choosing a marketer would work on the counterparty's id.
    h.Edt_IDAcc = m_sallerId;
    h.keyText = event->text();
    if (!m_detail) {
        int plainKey = key;
        EntryHeaderKeys(m_s.ctx).PRO_KeyDown_InObject_SaveDoc(m_sallerName, h, plainKey, shift);
    } else if (shift == Qt::ControlModifier) {
        int ctrlKey = key;
        EntryHeaderKeys(m_s.ctx).PRO_KeyDown_InObject_SaveDocTafsili(m_sallerName, h, ctrlKey, shift);
    } else if (key == kEnter || key == kDown) {
        gridEntry(key);
    } else if (key == kUp) {
        // Up goes back to the code edit, or to the date when the code cannot be used.
        focusFirst({m_code, m_date});
    } else {
        detailSallerLookup(key, event->text());
    }
    // The box is ticked only if the key changed the name, so closing the picker without a choice
    // leaves it as it was.
    if (m_sallerName->text() != before)
        m_sallerBox->setChecked(true);
}

// The detail twin's marketer is a floating detail account under the
// marketer group, chosen as the counterparty is under its group.
void InvoiceHeaderEntry::detailSallerLookup(int key, const QString &keyText)
{
    if (!m_s.pickers)
        return;
    LookupEdits edits;
    edits.FormObj = &m_form;
    edits.Ed_Id = m_sallerId;
    edits.Ed_Name = m_sallerName;
    edits.Edt_Desc = m_sallerDesc;
    edits.Label_ViewFee = m_sallerRemain;
    edits.NextObj = m_grid;
    HubPickers::TafsiliLookup lookup;
    // The group's id edit limits the choice to detail accounts under the marketer group, the one
    // groupChosen fills for "Ed_NameAcc4GroupSaller".
    lookup.Ed_IDAcc4GroupAccTafsili = edit("Ed_IDAcc4GroupSaller");
    lookup.SubAcc_Value = 1;
    lookup.Key_Inp = key;
    lookup.VisableRow_In = 1;
    lookup.ID4SP_4InCustome = kDetailCustomPicker;
    lookup.keyText = keyText;
    m_s.pickers->PRO_ShowTafsili(edits, lookup);
}

// ---------------------------------------------------------------- cost centre and project

void InvoiceHeaderEntry::Ed_NameCostCentralKeyDown(QWidget *sender, QKeyEvent *event)
{
    const int key = windowsKeyOf(*event);
    if (shiftState(*event) != Qt::NoModifier)
        return;
    // Enter opens the picker here instead of moving on. Up and Down are not in the list, and
    // keyPress consumes them, so they do nothing in these edits. The range starting at 46 takes in
    // Delete.
    if (key == kBackspace || key == kEnter || (key >= 46 && key <= 90) || (key >= 95 && key <= 110))
        PRO_ShowMainWorkCentral(sender == m_costName ? kCostCentre : kProject);
}

void InvoiceHeaderEntry::PRO_ShowMainWorkCentral(int group)
{
    AccountHub *hub = m_s.ctx.accounts;
    if (!hub || !m_s.pickers || !m_s.records)
        return;
    const bool cost = group == kCostCentre;
    const TSetting4_Acc &s = hub->Setting4_Acc;
    // Whether the picker opens depends on the group's force setting together with the flag of the
    // chosen account, which refreshById or groupChosen has put into the edit read below.
    const qint32 force = cost ? s.IdGroup7_Ts4ForceUseInAccDoc : s.IdGroup6_Ts4ForceUseInAccDoc;
    if (!InvoiceHeaderRules::centrePickerOpens(force, edit(cost ? "Ed_CostCentral" : "Ed_ProjectCentral")->text()))
        return;
    const int top = m_detail ? 2 * m_form.y() + 90 : m_form.y() + m_grid->y() + 70;
    m_s.pickers->PRO_Views_MainWorkCentral(m_form.x() + 850, top, group, 1, 0, 0, 1, 0, kYes);
    // The picker reports a choice through this flag on the hub, not through a return value.
    // Without a choice the centre on the form is kept and the focus does not move to the grid.
    if (!hub->SelectNewRow_From_ViewForms)
        return;
    const TMain1WorkCentral &chosen = m_s.records->detailAccounts.Main1WorkCentral;
    edit(cost ? "Ed_IdCostCentral" : "Ed_IdProjectCentral")->setText(QString::number(chosen.Id));
    (cost ? m_costName : m_projectName)->setText(chosen.NameAcc);
    HeaderGridHandOn::enter(m_grid, kEnter, false, m_detail != nullptr);
    // Kept last because chosen is a reference into the same records object; its id and name have
    // to be on the form before another read.
    if (m_detail)
        m_s.records->detailAccounts.PRO_Get_1MainWorkCentral(0);
}

// ---------------------------------------------------------------- foot

void InvoiceHeaderEntry::driverOrDistributionEnter(bool driver)
{
    QLineEdit *name = driver ? m_driverName : m_distributionName;
    // A long enough name lets Enter move on, whether it was typed or picked. The driver's chain
    // starts with the distribution name; the distribution's chain starts after it.
    if (name->text().size() >= kEnoughName) {
        if (driver)
            focusFirst({m_distributionName, m_carNum, m_discount02, m_discount01, m_tax02});
        else
            focusFirst({m_carNum, m_discount02, m_discount01, m_tax02});
        return;
    }
    // In the detail twin drivers and distributors belong to a group account, so Enter does nothing
    // until that group has been chosen.
    if (m_detail && !holdsId(edit(driver ? "Ed_IDAcc4GroupDriver" : "Ed_IDAcc4GroupDistribution")))
        return;
    HeaderLookupTarget t;
    t.Ed_IdAcc = driver ? m_driverId : m_distributionId;
    t.Ed_Name = name;
    // The focus returns to the same edit after the lookup, so the user sees the chosen name and a
    // second Enter moves on once it has 4 characters.
    t.NextObj = name;
    t.kindCode = driver ? kDriverUnit : kDistributionUnit;
    HeaderAccountLookup::CustomList custom;
    custom.ID4SP_4InCustome = kCustomPicker;
    custom.YearsIDIn_4Custome = int(m_s.ctx.app.YearsID);
    HeaderAccountLookup(m_s.ctx).PRO_ShowAcc(&m_form, t, 0, kEnter, custom, kClickText);
    name->setFocus();
}

// Enter in the fields of the foot and the read-only numbers of the header:
// the first usable control of the field's list.
bool InvoiceHeaderEntry::chainEnter(QWidget *sender)
{
    const bool detail = m_detail != nullptr;
    // The sender is a watched edit and so not null; an edit the twin lacks is looked up as null
    // and simply does not match.
    if (sender == m_trans || sender == edit("Ed_Pluss_Fee1") || sender == edit("Ed_Minus_Fee1")) {
        if (detail)
            focusFirst({m_carNum, m_payment, m_driverName, m_distributionName});
        else
            focusFirst({m_driverName, m_distributionName, m_carNum, m_discount02, m_discount01, m_tax02});
    } else if (sender == m_carNum) {
        focusFirst({m_payment, m_discount02, m_discount01, m_tax02});
    } else if (sender == m_explan && detail) {
        focusFirst({m_discount02, m_discount01, m_tax02});
    } else if (sender == m_decisive || sender == m_workId) {
        // This way leads back up into the header, so it does not use focusFirst, whose fallback is
        // the save button. Here the code edit is the last resort.
        for (QWidget *w : std::initializer_list<QWidget *>{m_paperNum, m_date})
            if (usable(w)) {
                w->setFocus();
                return true;
            }
        m_code->setFocus();
    } else {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- group accounts

void InvoiceHeaderEntry::groupKeyDown(QLineEdit *nameEdit, QKeyEvent *event)
{
    if (shiftState(*event) != Qt::NoModifier)
        return;
    const int key = windowsKeyOf(*event);
    // Enter opens the picker only while the name is empty. With a group already chosen it does
    // nothing more, and keyPress still consumes it.
    const bool opens = groupPickerKey(key) || (key == kEnter && nameEdit->text().isEmpty());
    AccountHub *hub = m_s.ctx.accounts;
    if (!opens || !hub)
        return;
    AccountHub::PickRequest request;
    request.left = m_form.x() + 650;
    request.top = m_form.y() + 70;
    request.level = 2;
    request.tafsili = kYes;
    request.visible = 1;
    // A click comes in as key 48 with no text and is given kClickText, so it starts no search. A
    // typed "0" carries the text "0" and is passed on as it is.
    request.keyText = key == kZero && event->text().isEmpty() ? kClickText : event->text();
    hub->PRO_Views_Acc(request);
    if (hub->SelectNewRow_From_ViewForms)
        groupChosen(nameEdit);
}

void InvoiceHeaderEntry::groupChosen(QLineEdit *nameEdit)
{
    AccountHub &hub = *m_s.ctx.accounts;
    // A copy, because the shared record is loaded again at the end of this method while the values
    // are used all the way through.
    const TMain1Acc acc = hub.record().Main1Acc;
    const QString which = nameEdit->objectName();
    QLineEdit *idEdit = nullptr;
    for (const GroupEdit &g : kGroupEdits)
        if (which == QLatin1String(g.name))
            idEdit = edit(g.id);
    const qint64 before = InvoiceHeaderRules::idOf(idEdit->text());
    idEdit->setText(QString::number(acc.IdAcc));
    nameEdit->setText(acc.Nm4Acc);
    // Choosing the same group again counts as no change, so the account already picked under it is
    // kept.
    const bool changed = qint64(acc.IdAcc) != before;
    const auto clear = [](std::initializer_list<QLineEdit *> edits) {
        for (QLineEdit *e : edits)
            e->clear();
    };
    if (which == QLatin1String("Ed_NameAcc4_GroupTafsili")) {
        m_detail->IDAcc4_GroupTafsili = qint32(acc.IdAcc);
        m_detail->NameAcc4_GroupTafsili = acc.Nm4Acc;
        m_detail->Ts4Tafsili_GroupTafsili = acc.Ts4Tafsili;
        edit("Ed_Ts4Tafsili_GroupTafsili")->setText(QString::number(acc.Ts4Tafsili));
        // The counterparty belonged to the old group and cannot stay under the new one. The id
        // goes to "0", which holdsId reads as no account.
        if (changed) {
            clear({m_code, m_name, m_desc});
            m_id->setText(u"0"_s);
        }
        // All four controls are disabled first and then enabled by the new group's flags;
        // otherwise a centre allowed by the previous group would stay open.
        for (QWidget *w : std::initializer_list<QWidget *>{m_costName, m_costBox, m_projectName, m_projectBox})
            w->setEnabled(false);
        edit("Ed_CostCentral")->setText(QString::number(acc.CostCentral));
        edit("Ed_ProjectCentral")->setText(QString::number(acc.ProjectCentral));
        const struct
        {
            qint16 flag;
            QLineEdit *name;
            QCheckBox *box;
        } centres[] = {{acc.CostCentral, m_costName, m_costBox}, {acc.ProjectCentral, m_projectName, m_projectBox}};
        // Each centre whose flag is 11 is enabled and given the focus in turn. With both flags on,
        // the project comes second and keeps the focus; with only the cost centre on, the cost
        // centre has it.
        for (const auto &c : centres) {
            if (c.flag != kYes)
                continue;
            // The page is brought forward before the focus is set, since an edit on a page that is
            // not showing cannot take keyboard input.
            if (m_headerPages)
                m_headerPages->setCurrentIndex(1);
            for (QWidget *w : std::initializer_list<QWidget *>{c.name, c.box}) {
                w->setEnabled(true);
                w->show();
            }
            c.name->setFocus();
        }
    } else if (which == QLatin1String("Ed_NameAcc4GroupSaller")) {
        m_detail->IdAcc4_GroupSaller = qint32(acc.IdAcc);
        if (changed) {
            clear({m_sallerName, m_sallerDesc});
            m_sallerId->setText(u"0"_s);
        }
    } else {
        const bool driver = which == QLatin1String("Ed_NameAcc4GroupDriver");
        (driver ? m_detail->IdAcc4_GroupDriver : m_detail->IdAcc4_GroupDistribution) = qint32(acc.IdAcc);
        if (changed) {
            (driver ? m_driverName : m_distributionName)->clear();
            (driver ? m_driverId : m_distributionId)->setText(u"0"_s);
        }
    }
    // The group was loaded into the record the counterparty is also read into. Loading id 0 comes
    // last, so later steps do not find the group there as the current account.
    hub.record().loadAccount(0);
}

// ---------------------------------------------------------------- buttons

void InvoiceHeaderEntry::PRO_PhoneAdd()
{
    const TSettingThisWorkStuff &s = m_form.SettingThisWorkStuff;
    if (m_detail) {
        // Hidden first, then shown only for the default detail account with the setting on, so
        // going from the default to another counterparty takes the button away.
        m_club->hide();
        const bool defaultParty = InvoiceHeaderRules::idOf(m_id->text()) == m_detail->IdAcc4_TafsiliDefault;
        if (s.ShowPhoneAdd == kYes && defaultParty && m_detail->IdAcc4_Tafsili > 0)
            m_club->show();
    } else {
        // The two labels follow their setting both ways, while the buttons below are only ever
        // shown here: a setting that is off leaves a button as it stands.
        m_phone->setVisible(s.ShowTelAddressAcc == kYes);
        m_address->setVisible(s.ShowTelAddressAcc == kYes);
        if (s.ShowPhoneAdd == kYes)
            m_club->show();
        if (s.ShowCreateAcc == kYes)
            m_create->show();
        if (s.ShowInsFromCallerID == kYes)
            m_caller->show();
    }
    // The contact card the club opens comes with the phone book; until it
    // is there the club stays disabled.
    m_club->setEnabled(m_phoneBook);
}

void InvoiceHeaderEntry::Bit_PhoneAddClick()
{
    if (!usable(m_club) || !m_s.env)
        return;
    TForm_Pro &pro = m_s.env->pro();
    // Cleared before the card opens, because a positive id afterwards is the only sign that a
    // contact was saved. An id left from an earlier card would pass for a new one.
    pro.IdPhone_ExpPhoneAdd = 0;
    m_desc->setText(m_desc->text().trimmed());
    const QString text = InvoiceHeaderRules::clubText(m_desc->text(), m_name->text());
    const QString answer =
        pro.PRO_PhoneBookAddOrEdit(u"Form_PhoneBookAdd"_s, 0, 0, m_form.DetailsThisWorkStuff.Id_InputDoc, text);
    // A card closed without saving a contact answers nothing; the
    // description keeps what the user typed.
    if (pro.IdPhone_ExpPhoneAdd <= 0)
        return;
    m_desc->setText(answer);
    PhoneBookEntries book(m_s.ctx);
    book.PRO_GetDetailsOfPhoneBook(pro.IdPhone_ExpPhoneAdd, 0, 0);
    const QString before = m_id->text();
    PhoneBookFormFiller::Controls c;
    c.FormObj = &m_form;
    c.Ed_IdAcc = m_id;
    c.Ed_Shak = m_code;
    c.Ed_Name = m_name;
    c.Edt_DescAcc = m_desc;
    c.Label_ViewAccFee = m_balance;
    c.PriorObj = m_desc;
    c.NextObj = m_grid;
    c.Lab_Tel = m_phone;
    c.Lab_Address = m_address;
    PhoneBookFormFiller(m_s.ctx).PRO_Var2ObjectFromPhoneBook(pro.IdPhone_ExpPhoneAdd, 0, QString(), c);
    if (book.PhoneDetAcc.Id_Acc > 0) {
        // The filler is given the id edit and may already have written the new account there.
        // putAccount starts the new-counterparty steps only if it sees the id change: with 12
        // before and 40 from the contact, leaving 40 in place would compare 40 with 40 and skip
        // the parties and pricing.
        m_id->setText(before);
        putAccount(book.PhoneDetAcc.Id_Acc);
    }
}

// The account (detail account) of the id into the header, read again by id,
// with the steps of a new counterparty when it is one.
void InvoiceHeaderEntry::putAccount(qint64 accountId)
{
    const QString before = m_id->text();
    // The id must be written before refreshById, which reads it from the edit. The focus is set on
    // the code first because the refresh ends by entering the grid, and the later move has to win.
    m_id->setText(QString::number(accountId));
    m_code->setFocus();
    refreshById();
    // Putting in the same account again refreshes its texts but leaves the parties and pricing,
    // which the user may have changed, as they are.
    if (m_id->text() != before && holdsId(m_id))
        counterpartyChanged();
}

void InvoiceHeaderEntry::N_CreateAccClick()
{
    if (m_detail) {
        PRO_ShowCreateEditTafsili(0);
        return;
    }
    AccountHub *hub = m_s.ctx.accounts;
    if (!hub)
        return;
    // Without a parent account set for this user the general account editor opens, and its result
    // is not put into the header. The id is held at 0 or above before the cast, as -1 would turn
    // into 4294967295.
    if (m_form.AccUp4UserInUnit < 1) {
        hub->services().PRO_CreateEditAcc_From_WorkAcc(true, quint32(qMax<qint64>(0, InvoiceHeaderRules::idOf(m_id->text()))));
        return;
    }
    // The new account is created under the user's own parent account, and its id comes back; 0
    // means nothing was created and the header stays as it is.
    const quint32 created = hub->services().PRO_ShowFrm_InsertEdit1Acc(true, quint32(m_form.AccUp4UserInUnit));
    if (created > 0)
        putAccount(created);
}

void InvoiceHeaderEntry::Bit_InsFromCallerIDClick()
{
    if (!m_caller->isEnabled() || !m_s.env)
        return;
    const TForm_Pro &pro = m_s.env->pro();
    // The caller has no account, so only the number can be used. It goes into the description,
    // where Enter can look it up in the phone book.
    if (pro.CallerID_IDAcc < 1) {
        if (pro.CallerID_PhoneNum.size() >= kCallerNumberLeast)
            m_desc->setText(pro.CallerID_PhoneNum);
        return;
    }
    putAccount(pro.CallerID_IDAcc);
}

void InvoiceHeaderEntry::PRO_ShowCreateEditTafsili(qint64 id)
{
    AccountHub *hub = m_s.ctx.accounts;
    if (!m_detail || !hub)
        return;
    // Taken from the edit again just before the editor opens, so a new detail account is created
    // under the group now shown on the form.
    m_detail->IDAcc4_GroupTafsili = qint32(InvoiceHeaderRules::idOf(edit("Ed_IDAcc4GroupTafsili")->text()));
    const quint32 answer = hub->analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(
        id == 0, quint32(qMax<qint64>(0, id)), QString::number(m_detail->IDAcc4_GroupTafsili));
    // The texts are read again only when the edited account is the counterparty on the form. A
    // newly created account, id 0 here, is not put into the header, and editing some other account
    // leaves the code and name alone.
    if (answer == 0 || id <= 0 || id != InvoiceHeaderRules::idOf(m_id->text()) || !m_s.records)
        return;
    m_s.records->detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(id));
    m_name->setText(m_s.records->detailAccounts.Main1Tafsili.Nm4Acc);
    m_code->setText(QString::number(m_s.records->detailAccounts.Main1Tafsili.ShakhesAcc));
}

void InvoiceHeaderEntry::newInvoice()
{
    // Both shared records are loaded with id 0, so the new invoice does not begin with the account
    // last read for the previous one.
    if (AccountHub *hub = m_s.ctx.accounts)
        hub->record().loadAccount(0);
    if (m_s.records)
        m_s.records->detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(0);
    m_sallerRemain->setText(u"0"_s);
}

// ---------------------------------------------------------------- menus

void InvoiceHeaderEntry::N_EditAccClick()
{
    if (m_detail) {
        if (holdsId(m_id))
            PRO_ShowCreateEditTafsili(InvoiceHeaderRules::idOf(m_id->text()));
        return;
    }
    AccountHub *hub = m_s.ctx.accounts;
    if (!hub || m_id->text().isEmpty())
        return;
    const qint64 id = InvoiceHeaderRules::idOf(m_id->text());
    hub->services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(qMax<qint64>(0, id)));
    // The editor may have changed the name or code, so the account is loaded again. The texts are
    // replaced only if the record really holds this id; otherwise the header keeps what it shows.
    if (hub->record().loadAccount(id) && qint64(hub->record().Main1Acc.IdAcc) == id) {
        m_name->setText(hub->record().Main1Acc.Nm4Acc);
        m_code->setText(QString::number(hub->record().Main1Acc.ShakhesAcc));
    }
}

void InvoiceHeaderEntry::N_ReportAccClick()
{
    // The function that opens forms is optional; where none is set the report command does
    // nothing.
    if (!m_s.ctx.showForm)
        return;
    if (m_detail ? !holdsId(m_id) : m_id->text().isEmpty())
        return;
    const quint32 id = quint32(qMax<qint64>(0, InvoiceHeaderRules::idOf(m_id->text())));
    if (m_detail)
        m_s.ctx.showForm(kDetailTurnoverReport, QString(), id);
    else
        m_s.ctx.showForm(kTurnoverReport, u"گزارش حساب"_s, id);
}

void InvoiceHeaderEntry::N_EditSallerClick()
{
    if (m_sallerId->text().isEmpty())
        return;
    const qint64 id = InvoiceHeaderRules::idOf(m_sallerId->text());
    if (m_detail)
        PRO_ShowCreateEditTafsili(id);
    else if (AccountHub *hub = m_s.ctx.accounts)
        hub->services().PRO_CreateEditAcc_From_WorkAcc(false, quint32(qMax<qint64>(0, id)));
}

void InvoiceHeaderEntry::N_CreateSallerClick()
{
    // Id 0 asks for a new detail account. The plain twin passes the present marketer's id along
    // with the create request, held at 0 or above for the unsigned cast.
    if (m_detail)
        PRO_ShowCreateEditTafsili(0);
    else if (AccountHub *hub = m_s.ctx.accounts)
        hub->services().PRO_CreateEditAcc_From_WorkAcc(
            true, quint32(qMax<qint64>(0, InvoiceHeaderRules::idOf(m_sallerId->text()))));
}

void InvoiceHeaderEntry::N_ReportSallerClick()
{
    if (m_sallerId->text().isEmpty() || !m_s.ctx.showForm)
        return;
    m_s.ctx.showForm(kTurnoverReport, u"گزارش حساب"_s,
                     quint32(qMax<qint64>(0, InvoiceHeaderRules::idOf(m_sallerId->text()))));
}
