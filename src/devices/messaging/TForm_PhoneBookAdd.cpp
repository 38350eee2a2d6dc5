/*
 * Shows one contact for entry or change, checks it and saves it. Input and answer travel through
 * hidden edits: each show reads the contact id, the document kind and a name or number from them,
 * so these must be filled before the dialog appears. The show then rebuilds the card and sets
 * m_contactId, which decides whether a save adds or changes. Visible and hidden edits share one
 * map keyed by object name, and clearing, loading and saving reach them through it. A successful
 * save leaves its answer text before the dialog accepts.
 */
#include "devices/messaging/TForm_PhoneBookAdd.h"

#include "devices/messaging/PhoneBookCardRules.h"
#include "hub/HubEnvironment.h"
#include "hub/router/WindowStyle.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/PhoneBookEntries.h"
#include "hub/lookups/HubLookups.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/KeyboardLayout.h"
#include "platform/widgets/NumberKeyFilter.h"
#include "platform/widgets/CommandRow.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The telephone, fax and mobile edits: digits only, no leading zero.
const char *const kNumberEdits[] = {"Ed_Tel01", "Ed_Tel02", "Ed_Fax01", "Ed_Fax02", "Ed_Mobile01", "Ed_Mobile02"};
const char *const kDigitEdits[] = {"Ed_MelliCode", "Ed_EconomyID", "Ed_PostCode"};
const char *const kLatinEdits[] = {"Ed_web01", "Ed_web02", "Ed_email01", "Ed_email02"};

// Goes by object name because the event filter receives a plain QObject. Renaming one of these
// edits without changing kNumberEdits would end its key checks.
bool isNumberEdit(const QObject *o)
{
    for (const char *name : kNumberEdits)
        if (o->objectName() == QLatin1String(name))
            return true;
    return false;
}

} // namespace

TForm_PhoneBookAdd::TForm_PhoneBookAdd(HubEnvironment &env, QWidget *parent) : QDialog(parent), m_env(env)
{
    setObjectName(u"Form_PhoneBookAdd"_s);
    setWindowTitle(u"مخاطب تازه"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    // Shown as every form the router shows: the program's font, centred on
    // the desktop, in front of the window that opened it.
    adjustSize();
    WindowStyle::applyCommonLook(this);
}

// Each logical column takes two grid columns: column 1 puts the label in grid column 2 and the
// edit in 3. The object name is also the key for later lookups, so it must be unique.
QLineEdit *TForm_PhoneBookAdd::addEdit(const char *name, const QString &label, int row, int column)
{
    // The grid comes from the dialog's "fields" property, which buildUi has to set before the
    // first call. The cast relies on that property holding a QGridLayout.
    auto *grid = static_cast<QGridLayout *>(property("fields").value<QObject *>());
    auto *e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    grid->addWidget(new QLabel(label, this), row, column * 2);
    grid->addWidget(e, row, column * 2 + 1);
    m_edits.insert(e->objectName(), e);
    return e;
}

// Makes an edit that carries a value and is not shown. It starts at "0", which importNumber reads
// as no contact, account or document kind.
QLineEdit *TForm_PhoneBookAdd::hiddenEdit(const char *name)
{
    auto *e = new QLineEdit(u"0"_s, this);
    e->setObjectName(QString::fromLatin1(name));
    e->hide();
    m_edits.insert(e->objectName(), e);
    return e;
}

void TForm_PhoneBookAdd::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QGridLayout;
    setProperty("fields", QVariant::fromValue<QObject *>(fields));
    addEdit("Ed_Mobile01", u"همراه *"_s, 0, 0);
    addEdit("Ed_LName", u"نام خانوادگی *"_s, 0, 1);
    addEdit("Ed_FName", u"نام"_s, 1, 0);
    addEdit("Ed_WorkName", u"نام محل کار"_s, 1, 1);
    addEdit("Ed_Tel01", u"تلفن *"_s, 2, 0);
    addEdit("Ed_Tel02", u"تلفن 2"_s, 2, 1);
    addEdit("Ed_Mobile02", u"همراه 2"_s, 3, 0);
    addEdit("Ed_Fax01", u"فکس"_s, 3, 1);
    addEdit("Ed_Fax02", u"فکس 2"_s, 4, 0);
    addEdit("Ed_BirthDate", u"تاریخ تولد"_s, 4, 1);
    addEdit("Ed_MelliCode", u"کد ملی"_s, 5, 0);
    addEdit("Ed_EconomyID", u"کد اقتصادی"_s, 5, 1);
    addEdit("Ed_PostCode", u"کدپستی"_s, 6, 0);
    addEdit("Ed_Num4BankAcc01", u"کارت بانکی1"_s, 6, 1);
    addEdit("Ed_Num4BankAcc02", u"کارت بانکی2"_s, 7, 0);
    addEdit("Ed_email01", u"ایمیل 1"_s, 7, 1);
    addEdit("Ed_email02", u"ایمیل 2"_s, 8, 0);
    addEdit("Ed_web01", u"وب سایت 1"_s, 8, 1);
    addEdit("Ed_web02", u"وب سایت 2"_s, 9, 0);
    addEdit("Ed_Descr", u"شرح"_s, 9, 1);
    addEdit("Ed_Address01", u"نشانی 1"_s, 10, 0);
    addEdit("Ed_Address02", u"نشانی 2"_s, 10, 1);
    RzComboBox_State = new QComboBox(this);
    RzComboBox_State->setObjectName(u"RzComboBox_State"_s);
    RzComboBox_City = new QComboBox(this);
    RzComboBox_City->setObjectName(u"RzComboBox_City"_s);
    fields->addWidget(new QLabel(u"استان"_s, this), 11, 0);
    fields->addWidget(RzComboBox_State, 11, 1);
    fields->addWidget(new QLabel(u"شهر"_s, this), 11, 2);
    fields->addWidget(RzComboBox_City, 11, 3);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so selectCity
    // can set the state without stateChosen emptying the city list.
    connect(RzComboBox_State, &QComboBox::activated, this, &TForm_PhoneBookAdd::stateChosen);
    layout->addLayout(fields);
    CheckListBox_Group = new QListWidget(this);
    CheckListBox_Group->setObjectName(u"CheckListBox_Group"_s);
    CheckListBox_Group->setMaximumHeight(110);
    layout->addWidget(CheckListBox_Group);
    Label_Note = new QLabel(PhoneBookCardRules::kNote, this);
    Label_Note->setObjectName(u"Label_Note"_s);
    layout->addWidget(Label_Note);
    // These edits join m_edits but no layout. Being explicitly hidden, they are skipped by the
    // loop below, whereas the visible edits are not yet on screen but do not count as hidden.
    for (const char *name : {"Ed_IdPhone4_Work", "Ed_Inp_IdAcc4Work", "Ed_ID4_InputUnitCode", "Ed_NameOrPhone4_Import",
                             "Ed_NameOrPhone4_Export"})
        hiddenEdit(name);
    // Enter and the arrows move from edit to edit as in every form.
    for (QLineEdit *e : std::as_const(m_edits))
        if (!e->isHidden())
            m_env.pro().PRO_FollowEditConventions(e, false);
    // Sends the key presses of these edits through eventFilter below.
    for (const char *name : kNumberEdits)
        edit(name)->installEventFilter(this);
    for (const char *name : kDigitEdits)
        NumberKeyFilter::install(edit(name), false, true);
    for (const char *name : kLatinEdits)
        KeyboardLayout::latinWhileFocused(edit(name));
    auto *commands = new QHBoxLayout;
    CommandRow::add(commands, this, {
        {"Bit_Save", u"ذخیره F5"_s, [this] { Bit_SaveClick(); }},
        {"Bit_FromCaller", u"از تلفن"_s, [this] { Bit_FromCallerClick(); }},
        {"Bit_Cancel", u"انصراف Esc"_s, [this] { reject(); }},
    });
    layout->addLayout(commands);
}

// Trims on reading, so the checks before a save and the saved values see the same text.
QString TForm_PhoneBookAdd::text(const char *name) const
{
    return edit(name)->text().trimmed();
}

// Text that is empty or no whole number counts as 0, the value the callers treat as not given.
int TForm_PhoneBookAdd::importNumber(const char *name) const
{
    bool ok = false;
    const int value = text(name).toInt(&ok);
    return ok ? value : 0;
}

// There is no first-show guard here, so a card used again starts from the current imports instead
// of the previous contact.
void TForm_PhoneBookAdd::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Prepares the card for one of three cases: an existing contact, a new one opened from a document
// kind, or a blank one. Groups are filled and edits cleared before any of them, because both steps
// would undo what the later ones set.
void TForm_PhoneBookAdd::FormShow()
{
    Label_Note->setText(PhoneBookCardRules::kNote);
    m_contactId = importNumber("Ed_IdPhone4_Work");
    const int unitCode = importNumber("Ed_ID4_InputUnitCode");
    const QString imported = text("Ed_NameOrPhone4_Import");
    bool isNumber = false;
    const qint64 importedNumber = imported.toLongLong(&isNumber);
    // A card closed without saving answers an empty text, never the
    // contact saved before.
    edit("Ed_NameOrPhone4_Export")->clear();
    fillGroups();
    clearEdits();
    // An existing contact takes precedence: the document kind and the imported name or number are
    // then not used.
    if (m_contactId > 0) {
        loadContact(m_contactId);
        return;
    }
    // Without a document kind the card stays blank, and an imported name or number is not filled
    // in.
    if (unitCode <= 0)
        return;
    if (PhoneBookCardRules::isKindGroup(unitCode))
        checkGroups({unitCode});
    // The length is measured after conversion, so leading zeros do not count: "02112345678"
    // becomes 2112345678, has ten digits and goes to the mobile edit. Other text is put in the
    // last name as it stands.
    if (isNumber && importedNumber > 0 && QString::number(importedNumber).size() == 10) {
        edit("Ed_Mobile01")->setText(QString::number(importedNumber));
        edit("Ed_LName")->setFocus();
    } else {
        edit("Ed_LName")->setText(imported);
    }
}

// Empties the contact's own edits and spares the five that carry input and answer, since the card
// still needs the account id from them when it saves.
void TForm_PhoneBookAdd::clearEdits()
{
    static const QStringList imports{u"Ed_IdPhone4_Work"_s, u"Ed_Inp_IdAcc4Work"_s, u"Ed_ID4_InputUnitCode"_s,
                                     u"Ed_NameOrPhone4_Import"_s, u"Ed_NameOrPhone4_Export"_s};
    for (auto it = m_edits.cbegin(); it != m_edits.cend(); ++it)
        if (!imports.contains(it.key()))
            it.value()->clear();
    // Has to follow the loop, which would clear it. For an existing contact loadContact overwrites
    // this date.
    edit("Ed_BirthDate")->setText(m_env.details().Tarikh_Main);
    RzComboBox_City->clear();
    HubLookups(m_env).PRO_Add2_CityStat_2Combo(RzComboBox_State, 1, 0, 0, QString(), 0, QString(), QString(), false);
    // No state is chosen in advance and the city list is empty, so a save without a choice writes
    // city 0.
    RzComboBox_State->setCurrentIndex(-1);
    edit("Ed_Mobile01")->setFocus();
}

void TForm_PhoneBookAdd::fillGroups()
{
    CheckListBox_Group->clear();
    DataSet groups;
    try {
        groups = m_env.connection().call(u"AV_PhoneGroup"_s, {});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the contact groups failed"_s, className() + u".FormShow"_s);
        // The list then stays empty. With no group to check, refusal() turns down a save until the
        // groups can be read.
        return;
    }
    for (groups.First(); !groups.Eof(); groups.Next()) {
        auto *item = new QListWidgetItem(groups.value(u"GroupName"_s).toString(), CheckListBox_Group);
        // The id travels with the item, so checking and saving go by id and do not depend on the
        // group's name or position.
        item->setData(Qt::UserRole, groups.value(u"id"_s).toInt());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Adds check marks and clears none, so it relies on fillGroups having just left the items
// unchecked. Ids without an item in the list are passed over.
void TForm_PhoneBookAdd::checkGroups(const QList<int> &ids)
{
    for (int i = 0; i < CheckListBox_Group->count(); ++i) {
        QListWidgetItem *item = CheckListBox_Group->item(i);
        if (ids.contains(item->data(Qt::UserRole).toInt()))
            item->setCheckState(Qt::Checked);
    }
}

QList<int> TForm_PhoneBookAdd::checkedGroups() const
{
    QList<int> ids;
    for (int i = 0; i < CheckListBox_Group->count(); ++i)
        if (CheckListBox_Group->item(i)->checkState() == Qt::Checked)
            ids << CheckListBox_Group->item(i)->data(Qt::UserRole).toInt();
    return ids;
}

void TForm_PhoneBookAdd::loadContact(int id)
{
    const std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(m_env);
    if (!ctx)
        return;
    PhoneBookEntries book(*ctx);
    book.PRO_GetDetailsOfPhoneBook(id, 0, 0);
    // A reference into book, which must therefore live until the edits and the city are filled.
    const TPhoneDetailsAcc &e = book.PhoneDetAcc;
    // Needs the group items already in the list, which FormShow ensures by calling fillGroups
    // first.
    checkGroups(PhoneBookCardRules::groupsOf(e.IdGroup));
    const std::pair<const char *, QString> values[] = {
        {"Ed_FName", e.FName},         {"Ed_LName", e.LName},       {"Ed_WorkName", e.WorkName},
        {"Ed_BirthDate", e.BirthDate}, {"Ed_MelliCode", e.MelliCode}, {"Ed_EconomyID", e.EconomyID},
        {"Ed_PostCode", e.PostCode},   {"Ed_Tel01", e.Tel01},       {"Ed_Tel02", e.Tel02},
        {"Ed_Fax01", e.Fax01},         {"Ed_Fax02", e.Fax02},       {"Ed_Mobile01", e.Mobile01},
        {"Ed_Mobile02", e.Mobile02},   {"Ed_Address01", e.Address01}, {"Ed_Address02", e.Address02},
        {"Ed_web01", e.Web01},         {"Ed_web02", e.Web02},       {"Ed_email01", e.Email01},
        {"Ed_email02", e.Email02},     {"Ed_Descr", e.Descr},       {"Ed_Num4BankAcc01", e.Num4BankAcc01},
        {"Ed_Num4BankAcc02", e.Num4BankAcc02},
    };
    for (const auto &[name, value] : values)
        edit(name)->setText(value);
    // A contact without a city leaves both combos unselected, as clearEdits set them.
    if (e.CityID > 0)
        selectCity(e.CityID);
}

// Works back from the city to its state, because a contact keeps the city alone. The city combo
// must be filled for that state before the city can be found in it; an id not found gives index
// -1, which selects nothing.
void TForm_PhoneBookAdd::selectCity(int cityId)
{
    HubLookups lookups(m_env);
    const int state = lookups.PRO_GetIDState_FromCity(cityId, QString(), QString(), 0, 4).toInt();
    RzComboBox_State->setCurrentIndex(RzComboBox_State->findData(state));
    lookups.PRO_Add2_CityStat_2Combo(RzComboBox_City, 2, state, 0, QString(), 0, QString(), QString(), false);
    RzComboBox_City->setCurrentIndex(RzComboBox_City->findData(cityId));
}

void TForm_PhoneBookAdd::stateChosen(int index)
{
    // Cities of the former state go first, so a city cannot remain selected under another state.
    RzComboBox_City->clear();
    if (index < 0)
        return;
    HubLookups(m_env).PRO_Add2_CityStat_2Combo(RzComboBox_City, 2, RzComboBox_State->itemData(index).toInt(), 0,
                                              QString(), 0, QString(), QString(), false);
    // The user has to pick a city; until then a save writes 0.
    RzComboBox_City->setCurrentIndex(-1);
}

// Checks the card, gathers the edits into one write record and acts on the answer. A refusal is
// shown in the note line and leaves the dialog open with its entries, before any database work.
void TForm_PhoneBookAdd::Bit_SaveClick()
{
    const QList<int> groups = checkedGroups();
    const QString refusal =
        PhoneBookCardRules::refusal(text("Ed_LName"), text("Ed_Tel01"), text("Ed_Mobile01"), !groups.isEmpty());
    if (!refusal.isEmpty()) {
        Label_Note->setText(refusal);
        return;
    }
    const std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(m_env);
    if (!ctx)
        return;
    TPhoneBookWrite w;
    w.Id_In = m_contactId;
    w.IdGroup_In = PhoneBookCardRules::groupText(groups);
    w.MelliCode_In = text("Ed_MelliCode");
    w.EconomyID_In = text("Ed_EconomyID");
    // The account id comes from a hidden edit and is 0 when none was given.
    w.Id_Acc_In = importNumber("Ed_Inp_IdAcc4Work");
    w.FName_In = text("Ed_FName");
    w.LName_In = text("Ed_LName");
    w.BirthDate_In = text("Ed_BirthDate");
    w.WorkName_In = text("Ed_WorkName");
    w.PostCode_In = text("Ed_PostCode");
    w.CountryID_In = 98;
    w.CityID_In = RzComboBox_City->currentIndex() >= 0 ? RzComboBox_City->currentData().toInt() : 0;
    w.Tel01_In = text("Ed_Tel01");
    w.Tel02_In = text("Ed_Tel02");
    w.Fax01_In = text("Ed_Fax01");
    w.Fax02_In = text("Ed_Fax02");
    w.Mobile01_In = text("Ed_Mobile01");
    w.Mobile02_In = text("Ed_Mobile02");
    w.Address01_In = text("Ed_Address01");
    w.Address02_In = text("Ed_Address02");
    w.web01_In = text("Ed_web01");
    w.web02_In = text("Ed_web02");
    w.email01_In = text("Ed_email01");
    w.email02_In = text("Ed_email02");
    w.Descr_In = text("Ed_Descr");
    w.Num4BankAcc01_In = text("Ed_Num4BankAcc01");
    w.Num4BankAcc02_In = text("Ed_Num4BankAcc02");
    // Work 2 changes the contact in Id_In and 1 adds a new one. m_contactId is 0 or less exactly
    // when the card was opened without a contact.
    w.Work_ID = m_contactId > 0 ? 2 : 1;
    const qint32 answer = PhoneBookEntries(*ctx).PRO_SaveUpDateInPhoneBook(w);
    // Stored for other forms before the answer is examined, so a negative refusal code is kept
    // there as well as a new id.
    m_env.pro().IdPhone_ExpPhoneAdd = answer;
    // A positive answer is taken as the contact's id. The export text must be set before accept(),
    // which ends the dialog and lets the opener read it.
    if (answer > 0) {
        m_contactId = answer;
        edit("Ed_NameOrPhone4_Export")->setText(w.LName_In + u" "_s + w.Mobile01_In);
        accept();
    } else if (answer == PhoneBookCardRules::kTakenByOther1 || answer == PhoneBookCardRules::kTakenByOther2) {
        // The dialog stays open here, so the number can be corrected and saved again.
        Label_Note->setText(PhoneBookCardRules::kNumberTaken);
    }
}

void TForm_PhoneBookAdd::Bit_FromCallerClick()
{
    const QString number = m_env.pro().CallerID_PhoneNum;
    // Needs at least 8 characters; a shorter one leaves the edit as it is. setText makes no key
    // press, so eventFilter does not check this number.
    if (number.size() > 7)
        edit("Ed_Mobile01")->setText(number);
}

void TForm_PhoneBookAdd::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5) {
        Bit_SaveClick();
        return;
    }
    // QDialog closes the card on Escape as a rejection, so that key needs no case of its own here.
    QDialog::keyPressEvent(event);
}

// Returning true swallows a key before the edit sees it. This is done for printable characters
// that are not 0 to 9, Persian digits included, and for a leading zero.
bool TForm_PhoneBookAdd::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !isNumberEdit(watched))
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const QString typed = key->text();
    // Backspace, Enter, arrows and control shortcuts carry no single printable character and pass
    // on untouched.
    if (typed.size() != 1 || !typed.at(0).isPrint())
        return QDialog::eventFilter(watched, event);
    const QChar c = typed.at(0);
    const bool digit = c >= u'0' && c <= u'9';
    // A zero is refused just while the edit is empty: typing 0 first has no effect, but after a 9
    // it is accepted and gives 90.
    const bool leadingZero = c == u'0' && static_cast<QLineEdit *>(watched)->text().isEmpty();
    return !digit || leadingZero;
}
