/*
 * Creates or edits the personnel data of an employee who is tied to an account. showEvent takes
 * the account id from Ed_IDAcc, clears the other fields and then either leaves a blank form or
 * loads the employee. In a blank form the account is chosen in the account picker, which the event
 * filter opens from the index and name fields. Account, economic and phone book data are only
 * displayed; Bit_SaveClick sends the personnel fields with the account id. The read-only flag of
 * Ed_IDAcc serves as the mode: set means edit, clear means create.
 */
#include "personnel/TForm_CreateEditIOPersonal.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/records/EmployeeRecords.h"
#include "personnel/PersonnelNumbers.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// marriedChanged compares the combo's text with kMarried, and the save sends the combo's index
// plus 1, so both the texts and their order in the list matter.
const QString kSingle = u"مجرد"_s;
const QString kMarried = u"متاهل"_s;

QLineEdit *field(QWidget *parent, const QString &name, int maxLength, bool readOnly)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setReadOnly(readOnly);
    return edit;
}

// The pattern accepts an empty field as well. The longest of these fields take 15 digits, too many
// for 32 bits but well within the qint64 that numberText takes. The validator is a child of the
// edit and is deleted with it.
QLineEdit *digits(QWidget *parent, const QString &name, int maxLength)
{
    QLineEdit *edit = field(parent, name, maxLength, false);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    return edit;
}

QString numberText(qint64 value)
{
    return QString::number(value);
}

} // namespace

TForm_CreateEditIOPersonal::TForm_CreateEditIOPersonal(PersonnelServices services, QWidget *parent)
    : QDialog(parent), m_services(std::move(services))
{
    setObjectName(u"Form_CreateEditIOPersonal"_s);
    setWindowTitle(u"ساخت و ویرایش کارمند"_s);
    setLayoutDirection(Qt::RightToLeft);
    // Modal through the hub's opener, which runs it with exec().
    buildUi();
}

void TForm_CreateEditIOPersonal::buildUi()
{
    auto *box = new QVBoxLayout(this);
    box->addWidget(buildAccountGroup());
    box->addWidget(buildEconomyGroup());
    box->addWidget(buildPersonnelGroup());
    auto *actions = new QWidget(this);
    actions->setObjectName(u"Panel_Action"_s);
    auto *row = new QHBoxLayout(actions);
    auto *save = new QPushButton(u"ذخیره F5"_s, actions);
    save->setObjectName(u"Bit_Save"_s);
    connect(save, &QPushButton::clicked, this, &TForm_CreateEditIOPersonal::Bit_SaveClick);
    auto *exit = new QPushButton(u"بستن Esc"_s, actions);
    exit->setObjectName(u"Bit_Exit"_s);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(save);
    row->addStretch(1);
    row->addWidget(exit);
    box->addWidget(actions);
    // Kept beside the form, as the account picker and the save read them.
    auto *hidden = new QWidget(this);
    hidden->setObjectName(u"Panel_Hidden"_s);
    Ed_IDAcc = field(hidden, u"Ed_IDAcc"_s, 0, false);
    Mask_BirthDate = field(hidden, u"Mask_BirthDate"_s, 0, true);
    // In the mask a 9 requires a digit and a 0 permits one without requiring it, so only the two
    // day digits may be missing; blanks show as underscores.
    Mask_BirthDate->setInputMask(u"9999/99/00;_"_s);
    hidden->hide();
}

QWidget *TForm_CreateEditIOPersonal::buildAccountGroup()
{
    auto *group = new QGroupBox(u"  انتخاب حساب    "_s, this);
    group->setObjectName(u"RzGroup_Acc"_s);
    auto *form = new QFormLayout(group);
    Ed_UpAcc = field(group, u"Ed_UpAcc"_s, 0, true);
    Ed_Shakhes = field(group, u"Ed_Shakhes"_s, 0, true);
    Ed_NameAcc = field(group, u"Ed_NameAcc"_s, 0, true);
    Ed_FName = field(group, u"Ed_FName"_s, 0, true);
    Ed_LName = field(group, u"Ed_LName"_s, 0, true);
    Lab_Tel = new QLabel(u"---"_s, group);
    Lab_Tel->setObjectName(u"Lab_Tel"_s);
    form->addRow(u"سرگروه"_s, Ed_UpAcc);
    form->addRow(u"* شاخص"_s, Ed_Shakhes);
    form->addRow(u"* نام"_s, Ed_NameAcc);
    form->addRow(u"نام"_s, Ed_FName);
    form->addRow(u"نام خانوادگی"_s, Ed_LName);
    form->addRow(QString(), Lab_Tel);
    // Both fields are read-only, so their clicks and keys are caught in eventFilter to open the
    // picker instead.
    for (QLineEdit *edit : {Ed_Shakhes, Ed_NameAcc})
        edit->installEventFilter(this);
    return group;
}

QWidget *TForm_CreateEditIOPersonal::buildEconomyGroup()
{
    auto *group = new QGroupBox(u"    مشخصات اقتصادی حساب     "_s, this);
    group->setObjectName(u"RzGroup_Economy"_s);
    // Disabled as a whole: showAccount fills these fields, and the save does not read them.
    group->setEnabled(false);
    auto *form = new QFormLayout(group);
    Ed_MelliCode = field(group, u"Ed_MelliCode"_s, 12, true);
    Ed_EconomyID = field(group, u"Ed_EconomyID"_s, 15, true);
    form->addRow(u"شناسه ملی :"_s, Ed_MelliCode);
    form->addRow(u"شماره اقتصادی :"_s, Ed_EconomyID);
    // m_cards is filled in the order 01 to 04, which showAccount relies on when it sets the fields
    // by index.
    for (int i = 1; i <= 4; ++i) {
        m_cards << field(group, u"Ed_CardBank0%1"_s.arg(i), 50, true);
        form->addRow(u"کارت بانکی%1 :"_s.arg(i), m_cards.last());
    }
    Ed_DescAcc = field(group, u"Ed_DescAcc"_s, 200, true);
    form->addRow(u"توضيح :"_s, Ed_DescAcc);
    return group;
}

QWidget *TForm_CreateEditIOPersonal::buildPersonnelGroup()
{
    auto *group = new QGroupBox(u"    مشخصات کارمندی    "_s, this);
    group->setObjectName(u"RzGroup_Personal"_s);
    auto *form = new QFormLayout(group);
    Ed_PersonalNum = digits(group, u"Ed_PersonalNum"_s, 15);
    Combo_Married = new QComboBox(group);
    Combo_Married->setObjectName(u"Combo_Married"_s);
    Combo_Married->addItems({kSingle, kMarried});
    Ed_InsuranceNum = digits(group, u"Ed_InsuranceNum"_s, 15);
    Ed_InsuranceHistory = digits(group, u"Ed_InsuranceHistory"_s, 4);
    Ed_CategoryWork = field(group, u"Ed_CategoryWork"_s, 50, false);
    Ed_Sponsorship = digits(group, u"Ed_Sponsorship"_s, 2);
    form->addRow(u"ش.کارمندی"_s, Ed_PersonalNum);
    form->addRow(u"تاهل"_s, Combo_Married);
    form->addRow(u"ش. بیمه"_s, Ed_InsuranceNum);
    form->addRow(u"سابقه بیمه"_s, Ed_InsuranceHistory);
    form->addRow(u"جایگاه کاری"_s, Ed_CategoryWork);
    form->addRow(u"فرزند پوش بیمه"_s, Ed_Sponsorship);
    // Connected only once the items are added and Ed_Sponsorship exists. Adding the first item
    // moves the index from -1 to 0, and a connection made earlier would run marriedChanged on a
    // field not yet created.
    connect(Combo_Married, &QComboBox::currentIndexChanged, this, &TForm_CreateEditIOPersonal::marriedChanged);
    for (QWidget *w : std::initializer_list<QWidget *>{Ed_PersonalNum, Combo_Married, Ed_InsuranceNum,
                                                       Ed_InsuranceHistory, Ed_CategoryWork, Ed_Sponsorship})
        w->installEventFilter(this);
    return group;
}

bool TForm_CreateEditIOPersonal::editMode() const
{
    return Ed_IDAcc->isReadOnly();
}

// An empty id becomes "0" and starts a new employee; an id such as 125 makes Ed_IDAcc read-only,
// and so turns on edit mode, before the employee is loaded. The flag is cleared first, so a dialog
// shown again does not keep its former mode.
void TForm_CreateEditIOPersonal::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QString id = Ed_IDAcc->text().trimmed();
    Ed_IDAcc->setReadOnly(false);
    clearFields();
    Ed_IDAcc->setText(id.isEmpty() ? u"0"_s : id);
    if (Ed_IDAcc->text() != u"0"_s) {
        Ed_IDAcc->setReadOnly(true);
        loadEmployee(Ed_IDAcc->text().toUInt());
    }
    Ed_Shakhes->setFocus();
}

void TForm_CreateEditIOPersonal::clearFields()
{
    // The search also reaches the hidden panel, so Ed_IDAcc has to be left out or the id would be
    // lost. Mask_BirthDate is cleared too and gets its default below.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        if (edit != Ed_IDAcc)
            edit->clear();
    Lab_Tel->setText(u"---"_s);
    Mask_BirthDate->setText(u"1300/01/01"_s);
    Combo_Married->setCurrentIndex(0);
    // setCurrentIndex sends no signal when the index is already 0, so this direct call makes sure
    // that Ed_Sponsorship is back at 0 and read-only.
    marriedChanged();
}

// The account, the phone book and the personnel record come from separate services, and one that
// is not there leaves its fields as clearFields set them.
void TForm_CreateEditIOPersonal::loadEmployee(quint32 id)
{
    if (m_services.accounts && m_services.accounts->record().loadAccount(id))
        showAccount();
    showPhoneBook(id);
    if (!m_services.employees)
        return;
    m_services.employees->PRO_PRO_Get_1AccIOPerson(int(id), 0);
    const TMain1PersonalAcc &p = m_services.employees->Main1PersonalAcc;
    Ed_PersonalNum->setText(numberText(p.PersonalNum));
    Ed_CategoryWork->setText(p.CategoryWork);
    // A stored 2 selects index 1, married, and other values show as single. The save adds 1 to the
    // index, so a 2 goes back as 2.
    Combo_Married->setCurrentIndex(p.Married == 2 ? 1 : 0);
    Ed_Sponsorship->setText(numberText(p.Sponsorship));
    Ed_InsuranceNum->setText(numberText(p.InsuranceNum));
    Ed_InsuranceHistory->setText(numberText(p.InsuranceHistory));
}

// Callers must have checked m_services.accounts, which is used here unchecked. It shows whatever
// account the shared record holds, so it has to follow a successful load or pick.
void TForm_CreateEditIOPersonal::showAccount()
{
    const AccountRecord &record = m_services.accounts->record();
    Ed_Shakhes->setText(numberText(record.Main1Acc.ShakhesAcc));
    Ed_NameAcc->setText(record.Main1Acc.Nm4Acc);
    Ed_UpAcc->setText(record.Main1Acc.NmUp4Acc);
    const TDetail1Acc &d = record.Details1Acc;
    Ed_MelliCode->setText(d.MelliCode);
    Ed_EconomyID->setText(d.EconomyID);
    const QStringList cards{d.CardBank01, d.CardBank02, d.CardBank03, d.CardBank04};
    for (int i = 0; i < 4; ++i)
        m_cards.at(i)->setText(cards.at(i));
    Ed_DescAcc->setText(d.DescAcc);
}

void TForm_CreateEditIOPersonal::showPhoneBook(quint32 id)
{
    if (!m_services.phoneBookOf)
        return;
    const QStringList entry = m_services.phoneBookOf(id);
    // value() gives an empty string past the end of the list, so a short or empty entry just
    // blanks the names. An empty date leaves the birth date as it stands.
    Ed_FName->setText(entry.value(0));
    Ed_LName->setText(entry.value(1));
    if (!entry.value(2).isEmpty())
        Mask_BirthDate->setText(entry.value(2));
}

// The account picker opens from the index and name fields while the
// account can still be chosen.
bool TForm_CreateEditIOPersonal::pickerKey(QObject *watched, const QKeyEvent *key) const
{
    if (editMode() || (watched != Ed_Shakhes && watched != Ed_NameAcc))
        return false;
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int code = key->key();
    const bool enter = code == Qt::Key_Return || code == Qt::Key_Enter;
    // Qt's key codes for digits and Latin letters equal their character codes: the key 5 is 53 and
    // opens the picker, while F5, Tab and the arrows lie far above 300 and pass on. Enter opens it
    // only while the index field is empty.
    return code == Qt::Key_Backspace || (code >= 46 && code <= 300) || (enter && Ed_Shakhes->text().isEmpty());
}

void TForm_CreateEditIOPersonal::openAccountPicker(const QString &keyText)
{
    if (!m_services.accounts)
        return;
    AccountHub::PickRequest request;
    request.left = x();
    request.top = y();
    request.visible = 1;
    request.keyText = keyText;
    m_services.accounts->PRO_Views_Acc(request);
    const quint32 id = m_services.accounts->record().Main1Acc.IdAcc;
    // Without a new selection, or with an id of 0, the dialog keeps the account it had.
    if (!m_services.accounts->SelectNewRow_From_ViewForms || id == 0)
        return;
    // Ed_IDAcc is not made read-only here, so the dialog stays in create mode and another account
    // can still be picked. Personnel fields already typed are kept.
    Ed_IDAcc->setText(QString::number(id));
    showAccount();
    showPhoneBook(id);
    Ed_NameAcc->setFocus();
}

void TForm_CreateEditIOPersonal::marriedChanged()
{
    // For a single person the field is forced to 0 and locked; choosing married only unlocks it
    // and keeps the number.
    const bool married = Combo_Married->currentText() == kMarried;
    if (!married)
        Ed_Sponsorship->setText(u"0"_s);
    Ed_Sponsorship->setReadOnly(!married);
}

bool TForm_CreateEditIOPersonal::eventFilter(QObject *watched, QEvent *event)
{
    // The name field reacts to a single press, the index field only to a double click; in edit
    // mode neither opens the picker.
    const bool click = event->type() == QEvent::MouseButtonDblClick
                       || (event->type() == QEvent::MouseButtonPress && watched == Ed_NameAcc);
    if (click && !editMode() && (watched == Ed_Shakhes || watched == Ed_NameAcc)) {
        openAccountPicker(u"0"_s);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (pickerKey(watched, key)) {
        openAccountPicker(key->text());
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Tested before the shared Enter handling below, which would otherwise be offered this key
    // first.
    if (enter && watched == Ed_InsuranceHistory) {
        findChild<QPushButton *>(u"Bit_Save"_s)->setFocus();
        return true;
    }
    // The two account fields and the combo are kept out of the shared Enter handling, so their
    // remaining keys go on to the widgets themselves.
    if (watched != Ed_Shakhes && watched != Ed_NameAcc && watched != Combo_Married
        && TForm_Pro::PRO_KeyDown_EnterSimulate(this, watched, key->key(), key->modifiers()))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TForm_CreateEditIOPersonal::keyPressEvent(QKeyEvent *event)
{
    // Only plain F5 and Escape act here; with Shift, Ctrl or Alt held they go on to QDialog.
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        if (event->key() == Qt::Key_F5) {
            Bit_SaveClick();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            reject();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void TForm_CreateEditIOPersonal::Bit_SaveClick()
{
    const QString id = Ed_IDAcc->text().trimmed();
    // With no account chosen there is nothing to tie the employee to, so the save ends here and
    // the dialog stays open.
    if (id.isEmpty() || id == u"0"_s || !m_services.env)
        return;
    // The converted numbers are written back first, so the fields show the same values that are
    // sent below.
    for (QLineEdit *number : {Ed_PersonalNum, Ed_InsuranceNum, Ed_Sponsorship, Ed_InsuranceHistory})
        number->setText(numberText(PersonnelNumbers::wholeOrZero(number->text())));
    Ed_CategoryWork->setText(Ed_CategoryWork->text().trimmed());
    const TAppDetail &app = m_services.env->details();
    try {
        // @ID_In is 0 in both modes: the employee is identified by the account id, and @Work_ID
        // tells an edit from a creation.
        m_services.env->connection().call(
            u"AA_CreateEdit_IOPersonal"_s,
            {{u"@ID_In"_s, 0},
             {u"@DocDate_In"_s, app.Tarikh_Main},
             {u"@IDAcc_In"_s, id.toLongLong()},
             {u"@PersonalNum_In"_s, PersonnelNumbers::wholeOrZero(Ed_PersonalNum->text())},
             {u"@CategoryWork_In"_s, Ed_CategoryWork->text()},
             {u"@Married_In"_s, Combo_Married->currentIndex() + 1},
             {u"@Sponsorship_In"_s, PersonnelNumbers::wholeOrZero(Ed_Sponsorship->text())},
             {u"@InsuranceNum_In"_s, PersonnelNumbers::wholeOrZero(Ed_InsuranceNum->text())},
             {u"@InsuranceHistory_In"_s, PersonnelNumbers::wholeOrZero(Ed_InsuranceHistory->text())},
             {u"@Explanation_In"_s, QString()},
             {u"@IdUser_In"_s, int(app.UserID)},
             {u"@Work_ID"_s, editMode() ? kEdit : kCreate}});
    } catch (const std::exception &e) {
        // The dialog is accepted only after a successful call; on an error it stays open with the
        // entries in place.
        m_services.env->reportError(&e, true, u"Saving the employee failed"_s, objectName());
        return;
    }
    accept();
}
