/*
 * Lists the devices in a grid and lets the user add or edit one at a time. The list and the device
 * in work are separate data sets: New and Edit open the work set and fill the fields, and Save
 * checks the fields, writes them into the work row, sends its changes to a stored procedure and
 * reads the list again. The form is either browsing or editing, and setBrowsing switches between
 * the two. Which device a save concerns is held in m_newDevice and m_deviceInWork, set when
 * editing starts.
 */
#include "personnel/DeviceSettingForm.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "personnel/DeviceSettingCheck.h"
#include "personnel/PersonnelNumbers.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/CurrentRow.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TForm_Pro.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// These two are the values stored in ConnectType, so changing them would change the meaning of
// devices already saved.
constexpr int kNetwork = 1;
constexpr int kSerial = 2;
constexpr int kDefaultNetworkPort = 4370;
// This time also stands for automatic download being off: a device stored with 00:00 is loaded
// with the box unticked.
const QString kNoDownload = u"00:00"_s;
const QString kPasswordMask = u"******"_s;
const QStringList kBaudRates{u"1200"_s, u"2400"_s, u"4800"_s, u"9600"_s,
                             u"19200"_s, u"38400"_s, u"57600"_s, u"115200"_s};

QList<GridColumn> deviceColumns()
{
    return {GridColumn::of("DevID", u"دستگاه|شماره"_s, 50, true),
            GridColumn::of("DevNAME", u"دستگاه|نام"_s, 140, true),
            GridColumn::of("DevPass", u"دستگاه|رمز"_s, 60, true),
            GridColumn::of("ConnectType2Str", u"روش اتصال"_s, 80, true),
            GridColumn::of("IPV4", u"اتصال شبکه|IP دستگاه"_s, 110, true),
            GridColumn::of("IpPort", u"اتصال شبکه|پورت شبکه"_s, 70, true),
            GridColumn::of("SrPortName", u"اتصال سریال|درگاه"_s, 80, true),
            GridColumn::of("SrPortBaudrate", u"اتصال سریال|سرعت"_s, 70, true),
            GridColumn::of("IOType2Str", u"ورود و خروج"_s, 80, true),
            GridColumn::of("AutoGetData", u"تخلیه خودکار"_s, 70, true),
            GridColumn::of("CleanDevAfter2Str", u"پاک شدن داده ها"_s, 80, true)};
}

// The pattern also accepts empty text, so a required number is enforced at save and not while
// typing. The validator is a child of the edit and is deleted with it.
QLineEdit *digits(QWidget *parent, const QString &name, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edit));
    return edit;
}

// Hands the widget back, so it can be created, named and stored in one expression with its own
// type kept.
template <typename T> T *named(T *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

DeviceSettingForm::DeviceSettingForm(PersonnelServices services, QWidget *parent)
    : WorkSetForm(std::move(services), parent)
{
    setWindowTitle(u"مشخصات دستگاه ها"_s);
    buildUi();
    resize(1000, 600);
}

DeviceSettingForm::~DeviceSettingForm() = default;

void DeviceSettingForm::buildUi()
{
    auto *box = new QVBoxLayout(this);
    m_grid = named(new DBGridEh(this), u"DBGrid_Main"_s);
    m_grid->setTable(&m_list);
    m_grid->setGridColumns(deviceColumns());
    // A double click takes the same path as the Edit button and so meets the same guards.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { Bit_EditClick(); });
    auto *top = new QHBoxLayout;
    top->addWidget(m_grid, 1);
    // Beside the grid: the device check, and commands that have no action.
    auto *aside = new QVBoxLayout;
    auto *check = named(new QPushButton(u"بررسی دستگاه"_s, this), u"Bit_CheckDevice"_s);
    connect(check, &QPushButton::clicked, this, &DeviceSettingForm::Bit_CheckDeviceClick);
    aside->addWidget(check);
    aside->addStretch(1);
    top->addLayout(aside);
    box->addLayout(top, 1);
    box->addWidget(buildDataPanel());
    box->addWidget(buildButtons());
}

QWidget *DeviceSettingForm::buildButtons()
{
    auto *panel = named(new QWidget(this), u"Panel_Button"_s);
    auto *row = new QHBoxLayout(panel);
    const auto add = [this, row](const QString &name, const QString &caption, std::function<void()> run) {
        addButton(row, name, caption, std::move(run));
    };
    add(u"Bit_New"_s, u"جديد F4"_s, [this] { Bit_NewClick(); });
    add(u"Bit_Edit"_s, u"ويرايش F2"_s, [this] { Bit_EditClick(); });
    add(u"Bit_Save"_s, u"ذخيره F5"_s, [this] { Bit_SaveClick(); });
    add(u"Bit_Cancel"_s, u"انصراف Esc"_s, [this] { Bit_CancelClick(); });
    // Deleting a device and downloading its records are not offered.
    add(u"Bit_Del"_s, u"پاک کردن"_s, {});
    add(u"Bit_Download"_s, u"تخلیه"_s, {});
    row->addStretch(1);
    add(u"Bit_Exit"_s, u"بستن"_s, [this] { close(); });
    return panel;
}

QWidget *DeviceSettingForm::buildDataPanel()
{
    m_dataPanel = named(new QWidget(this), u"Panel_Data"_s);
    auto *row = new QHBoxLayout(m_dataPanel);
    auto *device = new QFormLayout;
    Ed_DevID = digits(m_dataPanel, u"Ed_DevID"_s, 3);
    Ed_DevNAME = named(new QLineEdit(m_dataPanel), u"Ed_DevNAME"_s);
    Ed_DevNAME->setMaxLength(50);
    Ed_DevPass = digits(m_dataPanel, u"Ed_DevPass"_s, 10);
    Ed_DevPass->setEchoMode(QLineEdit::Password);
    device->addRow(u"* شماره دستگاه"_s, Ed_DevID);
    device->addRow(u"* نام دستگاه"_s, Ed_DevNAME);
    device->addRow(u"* رمز"_s, Ed_DevPass);
    row->addLayout(device);
    row->addWidget(buildNetworkAndSerial(m_dataPanel));
    row->addWidget(buildWays(m_dataPanel));
    // The address, port and seconds fields are created by the two builders called above, so the
    // filter can be installed only after them. eventFilter gives these fields their handling of
    // the Enter key.
    for (QLineEdit *edit : {Ed_DevID, Ed_DevNAME, Ed_DevPass, Mask_IPV4, Ed_IpPort, Ed_OnLineEvacuation})
        edit->installEventFilter(this);
    return m_dataPanel;
}

QWidget *DeviceSettingForm::buildNetworkAndSerial(QWidget *panel)
{
    auto *holder = new QWidget(panel);
    auto *column = new QVBoxLayout(holder);
    RzGroup_Network = named(new QGroupBox(u"    شبکه  "_s, holder), u"RzGroup_Network"_s);
    RzGroup_Network->setCheckable(true);
    auto *network = new QFormLayout(RzGroup_Network);
    Mask_IPV4 = named(new QLineEdit(RzGroup_Network), u"Mask_IPV4"_s);
    // A 0 in the mask allows a digit without demanding one, so short address parts can be typed.
    // The dots belong to the text: an untouched field reads as three dots and not as empty.
    Mask_IPV4->setInputMask(u"000.000.000.000;_"_s);
    Ed_IpPort = digits(RzGroup_Network, u"Ed_IpPort"_s, 5);
    network->addRow(u"* IP دستگاه"_s, Mask_IPV4);
    network->addRow(u"* پورت شبکه"_s, Ed_IpPort);
    RzGroup_Serial = named(new QGroupBox(u"    درگاه سریال  "_s, holder), u"RzGroup_Serial"_s);
    RzGroup_Serial->setCheckable(true);
    auto *serial = new QFormLayout(RzGroup_Serial);
    Combo_SrPortName = named(new QComboBox(RzGroup_Serial), u"Combo_SrPortName"_s);
    Combo_SrPortBaudrate = named(new QComboBox(RzGroup_Serial), u"Combo_SrPortBaudrate"_s);
    Combo_SrPortBaudrate->addItems(kBaudRates);
    serial->addRow(u"* درگاه سریال"_s, Combo_SrPortName);
    serial->addRow(u"* سرعت انتقال"_s, Combo_SrPortBaudrate);
    // The two ways of reaching a device exclude each other.
    connect(RzGroup_Network, &QGroupBox::clicked, this, [this](bool on) { RzGroup_Serial->setChecked(!on && RzGroup_Serial->isChecked()); });
    // The clicked signal comes from the user and not from setChecked, so the two handlers do not
    // set each other off, and code that loads a device must set both boxes itself. Ticking serial
    // makes !on false and clears network. Unticking serial leaves network as it was, so both can
    // end up off, which the check at save answers with NoConnection.
    connect(RzGroup_Serial, &QGroupBox::clicked, this, [this](bool on) { RzGroup_Network->setChecked(!on && RzGroup_Network->isChecked()); });
    column->addWidget(RzGroup_Network);
    column->addWidget(RzGroup_Serial);
    return holder;
}

QWidget *DeviceSettingForm::buildWays(QWidget *panel)
{
    auto *holder = new QWidget(panel);
    auto *column = new QVBoxLayout(holder);
    // Radio buttons exclude each other within one parent. The direction buttons and the online
    // buttons therefore need their own group boxes, or choosing one would clear the other set.
    auto *io = named(new QGroupBox(u"    روش ورود و خروج  "_s, holder), u"RzGroup_IOType"_s);
    auto *ioRow = new QHBoxLayout(io);
    Radio_InOut = named(new QRadioButton(u"ورود و خروج"_s, io), u"Radio_InOut"_s);
    Radio_In = named(new QRadioButton(u"ورود"_s, io), u"Radio_In"_s);
    Radio_Out = named(new QRadioButton(u"خروج"_s, io), u"Radio_Out"_s);
    for (QRadioButton *r : {Radio_InOut, Radio_In, Radio_Out})
        ioRow->addWidget(r);
    auto *download = new QHBoxLayout;
    ChBox_AutoGetData = named(new QCheckBox(u"تخلیه خودکار"_s, holder), u"ChBox_AutoGetData"_s);
    Mask_AutoGetData = named(new QLineEdit(holder), u"Mask_AutoGetData"_s);
    Mask_AutoGetData->setInputMask(u"90:00;_"_s);
    // The toggled signal also fires when code changes the box, so unticking it while a device is
    // loaded resets the time too. It stays silent when the state does not change, which is why
    // setDefaults sets the time itself.
    connect(ChBox_AutoGetData, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            Mask_AutoGetData->setText(kNoDownload);
    });
    download->addWidget(ChBox_AutoGetData);
    download->addWidget(Mask_AutoGetData);
    ChBox_CleanDevAfter = named(new QCheckBox(u"پاک شدن داده های دستگاه پس از بارگذاری در برنامه"_s, holder),
                                u"ChBox_CleanDevAfter"_s);
    auto *online = named(new QGroupBox(u"    دریافت آنلاین  "_s, holder), u"RzGroup_OnLine"_s);
    // The user cannot change anything in this group, but its value is still loaded with a device
    // and written back at save.
    online->setEnabled(false);
    auto *onlineRow = new QHBoxLayout(online);
    Radio_OnLineSeconds = named(new QRadioButton(u"تخلیه براساس ثانیه"_s, online), u"Radio_OnLineSeconds"_s);
    Radio_OnLineOff = named(new QRadioButton(u"غیرفعال"_s, online), u"Radio_OnLineOff"_s);
    Ed_OnLineEvacuation = digits(online, u"Ed_OnLineEvacuation"_s, 4);
    // Choosing Off puts the seconds to 0, whether the user or code does it, so a loaded number of
    // seconds has to be set after the radio buttons.
    connect(Radio_OnLineOff, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Ed_OnLineEvacuation->setText(u"0"_s);
    });
    onlineRow->addWidget(Radio_OnLineSeconds);
    onlineRow->addWidget(Ed_OnLineEvacuation);
    onlineRow->addWidget(Radio_OnLineOff);
    column->addWidget(io);
    column->addLayout(download);
    column->addWidget(ChBox_CleanDevAfter);
    column->addWidget(online);
    return holder;
}

// Puts the fields at the starting values of a new device. The service's list is read by position,
// password first and address second; a missing service or a shorter list gives empty texts.
// Editing calls this too, before the stored values are laid over it.
void DeviceSettingForm::setDefaults()
{
    const QStringList defaults = m_services.newDeviceDefaults ? m_services.newDeviceDefaults() : QStringList();
    Ed_DevID->clear();
    Ed_DevNAME->clear();
    Ed_DevPass->setText(defaults.value(0));
    RzGroup_Network->setChecked(true);
    RzGroup_Serial->setChecked(false);
    Mask_IPV4->setText(defaults.value(1));
    Ed_IpPort->setText(QString::number(kDefaultNetworkPort));
    // Chooses the last port in the list. With no ports the index is 0 - 1 = -1, which in a combo
    // box means nothing selected.
    Combo_SrPortName->setCurrentIndex(Combo_SrPortName->count() - 1);
    Combo_SrPortBaudrate->setCurrentText(kBaudRates.last());
    Radio_InOut->setChecked(true);
    ChBox_AutoGetData->setChecked(false);
    Mask_AutoGetData->setText(kNoDownload);
    ChBox_CleanDevAfter->setChecked(false);
    Radio_OnLineOff->setChecked(true);
    Ed_OnLineEvacuation->setText(u"0"_s);
}

// Editing locks the grid and the Exit button, so the selected device cannot change and the form's
// own button cannot close it midway. The New, Edit and Save handlers read the enabled state set
// here as their guard, so a button left in the wrong state would also let its action through or
// block it.
void DeviceSettingForm::setBrowsing(bool browsing)
{
    m_dataPanel->setEnabled(!browsing);
    m_grid->setEnabled(browsing);
    button(u"Bit_Exit"_s)->setEnabled(browsing);
    button(u"Bit_New"_s)->setEnabled(browsing);
    button(u"Bit_Edit"_s)->setEnabled(browsing);
    button(u"Bit_Save"_s)->setEnabled(!browsing);
    button(u"Bit_Cancel"_s)->setEnabled(!browsing);
    if (browsing)
        button(u"Bit_New"_s)->setFocus();
    else
        Ed_DevID->setFocus();
}

void DeviceSettingForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored.
    // Going on would reset the fields and drop what was being typed.
    if (event->spontaneous())
        return;
    Combo_SrPortName->clear();
    // The ports have to be in the combo box before setDefaults runs, because it selects the last
    // of them.
    if (m_services.fillSerialPorts)
        m_services.fillSerialPorts(Combo_SrPortName);
    setDefaults();
    configure(kDataSetCode);
    showList();
    setBrowsing(true);
}

// The form's data sets are closed with it; the next show opens them again.
void DeviceSettingForm::closeEvent(QCloseEvent *event)
{
    m_work.Close();
    m_list.Close();
    QWidget::closeEvent(event);
}

void DeviceSettingForm::showList()
{
    if (!m_services.env)
        return;
    m_list.Close();
    // Device 0 together with the list's work code asks for the list; openWorkSet passes a device
    // and work code 0 instead. The set is closed first, so the new parameters take effect when it
    // opens.
    m_listSource.Parameters().set(u"@ID_In"_s, 0);
    m_listSource.Parameters().set(u"@IDWork"_s, kListWork);
    try {
        m_list.Open();
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Reading the devices failed"_s, objectName());
        return;
    }
    // The passwords never show in the list.
    const int pass = m_list.fieldIndex(u"DevPass"_s);
    // The mask replaces the password in the loaded list only. Editing reads the device again into
    // m_work, so the mask does not find its way into a save.
    for (int pos = 0; pos < m_list.RecordCount(); ++pos)
        m_list.setValuesAt(pos, {{pass, kPasswordMask}});
    // Puts the current row on the first device, and the current row is what Edit and the device
    // check work on.
    m_list.First();
}

// Opens the work set for m_deviceInWork, so that must be set first. A failure is thrown on to the
// caller, which reports it and stays in browsing.
void DeviceSettingForm::openWorkSet()
{
    m_work.Close();
    m_workSource.Parameters().set(u"@ID_In"_s, m_deviceInWork);
    m_workSource.Parameters().set(u"@IDWork"_s, 0);
    m_work.Open();
}

void DeviceSettingForm::Bit_NewClick()
{
    if (!button(u"Bit_New"_s)->isEnabled() || !m_services.env)
        return;
    m_newDevice = true;
    // With device 0 the work set is asked for no existing device; writeWorkRow adds the row when
    // the set is empty.
    m_deviceInWork = 0;
    setDefaults();
    try {
        openWorkSet();
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Opening the device failed"_s, objectName());
        return;
    }
    // Reached only when the work set is open, because a save has nothing to write into without it.
    setBrowsing(false);
}

void DeviceSettingForm::Bit_EditClick()
{
    const qint64 id = CurrentRow::whole(m_list, u"ID"_s);
    // An ID of 0 or less names no stored device, so there is nothing to open.
    if (!button(u"Bit_Edit"_s)->isEnabled() || id <= 0 || !m_services.env)
        return;
    m_newDevice = false;
    m_deviceInWork = id;
    try {
        openWorkSet();
    } catch (const std::exception &e) {
        m_services.env->reportError(&e, true, u"Opening the device failed"_s, objectName());
        return;
    }
    // Clears what an earlier edit left in the fields. It must come before the fill, which it would
    // otherwise overwrite, and it leaves plain defaults if the work set brings no row.
    setDefaults();
    fillFromWorkSet();
    setBrowsing(false);
}

void DeviceSettingForm::fillFromWorkSet()
{
    if (!CurrentRow::present(m_work))
        return;
    const auto text = [this](const char *field) { return m_work.value(QString::fromLatin1(field)).toString(); };
    const auto whole = [this](const char *field) { return CurrentRow::whole(m_work, QString::fromLatin1(field)); };
    Ed_DevNAME->setText(text("DevNAME"));
    Ed_DevID->setText(text("DevID"));
    // The counterpart of sealSecret in writeWorkRow. The two services belong together: with only
    // one of them set, a password would be changed by being loaded and saved again.
    Ed_DevPass->setText(m_services.revealSecret ? m_services.revealSecret(text("DevPass")) : text("DevPass"));
    RzGroup_Network->setChecked(whole("ConnectType") == kNetwork);
    // Any stored type other than network counts as serial, so exactly one of the two boxes is
    // ticked after loading.
    RzGroup_Serial->setChecked(whole("ConnectType") != kNetwork);
    // Code 2 is entry and 3 is exit; any other value, also 0, selects both directions.
    // writeWorkRow stores the same codes, with 1 for both.
    const qint64 io = whole("IOType");
    (io == 2 ? Radio_In : io == 3 ? Radio_Out : Radio_InOut)->setChecked(true);
    ChBox_CleanDevAfter->setChecked(whole("CleanDevAfter") == 1);
    const QString time = text("AutoGetData");
    // The box is set before the time because unticking it writes 00:00 into the field. A stored
    // 07:30 ticks the box and is then shown; a stored 00:00 unticks it.
    ChBox_AutoGetData->setChecked(time != kNoDownload);
    Mask_AutoGetData->setText(time);
    const qint64 seconds = whole("OnLineEvacuation");
    (seconds > 0 ? Radio_OnLineSeconds : Radio_OnLineOff)->setChecked(true);
    // Set after the radio buttons, since switching to Off would put a 0 over it. A stored 30
    // selects the seconds button and shows 30; 0 or less selects Off.
    Ed_OnLineEvacuation->setText(QString::number(seconds));
    // These combo boxes are not editable, so a text that is not among their items changes nothing
    // and the choice made by setDefaults stays.
    Combo_SrPortName->setCurrentText(text("SrPortName"));
    Combo_SrPortBaudrate->setCurrentText(text("SrPortBaudrate"));
    Mask_IPV4->setText(text("IPV4"));
    Ed_IpPort->setText(text("IpPort"));
}

// Answers true only when the device has been stored. On each refusal the form stays in editing
// with the fields as typed, apart from trimmed spaces and a normalised number of seconds.
bool DeviceSettingForm::Bit_SaveClick()
{
    if (!button(u"Bit_Save"_s)->isEnabled() || !m_services.env)
        return false;
    for (QLineEdit *edit : {Ed_DevID, Ed_DevNAME, Ed_DevPass, Ed_IpPort, Ed_OnLineEvacuation})
        edit->setText(edit->text().trimmed());
    Ed_OnLineEvacuation->setText(QString::number(PersonnelNumbers::wholeOrZero(Ed_OnLineEvacuation->text())));
    // The entry is filled by position, in the order the struct declares its members. Two texts or
    // the two flags exchanged here would still compile and be checked as each other.
    const DeviceSettingCheck::Verdict verdict = DeviceSettingCheck::check(
        {Ed_DevID->text(), Ed_DevNAME->text(), Ed_DevPass->text(), RzGroup_Network->isChecked(),
         RzGroup_Serial->isChecked(), Ed_IpPort->text(), Combo_SrPortName->currentText(),
         Combo_SrPortBaudrate->currentText()});
    if (verdict != DeviceSettingCheck::Verdict::Save) {
        const QString message = DeviceSettingCheck::message(verdict);
        // Choosing neither connection has no message, so the save ends silently and editing goes
        // on.
        if (!message.isEmpty() && m_services.prompts)
            m_services.prompts->tell(message, u"خطا"_s, u"بازگشت"_s, mtError);
        if (verdict == DeviceSettingCheck::Verdict::MissingRequired)
            Ed_DevID->setFocus();
        return false;
    }
    if (!m_work.Active())
        return false;
    try {
        writeWorkRow();
        // Each field name is also the parameter name after an @, so DevID goes as @DevID and a new
        // field needs a parameter of the same name. @ID_In is the stored record's key, with 0 for
        // a new device, and is not the device number the user types.
        applyWork([this](CompanyConnection &c, const MemoryTable::Change &change) {
            const QStringList fields{u"DevID"_s, u"DevNAME"_s, u"DevPass"_s, u"ConnectType"_s,
                                     u"IPV4"_s, u"IpPort"_s, u"SrPortName"_s, u"SrPortBaudrate"_s,
                                     u"IOType"_s, u"AutoGetData"_s, u"CleanDevAfter"_s, u"OnLineEvacuation"_s};
            ProcParams params{{u"@ID_In"_s, m_newDevice ? 0 : m_deviceInWork}};
            for (const QString &field : fields)
                params.set(u"@"_s + field, change.newValue(field));
            c.call(u"AA_CreateEdit_IODeviceSetting"_s, params);
        });
    } catch (const std::exception &e) {
        // The form stays in editing with what was typed.
        m_services.env->reportError(&e, true, u"Saving the device failed"_s, objectName());
        return false;
    }
    // Done only after the changes were applied without an exception. The list is then read again
    // to show the device as stored.
    setBrowsing(true);
    showList();
    return true;
}

void DeviceSettingForm::writeWorkRow()
{
    // A new device finds the set empty and adds a row. A row still there from a failed attempt is
    // edited, so saving again does not add a second one.
    if (m_work.IsEmpty())
        m_work.Append();
    else
        m_work.Edit();
    const QString password = Ed_DevPass->text();
    m_work.setValue(u"DevNAME"_s, Ed_DevNAME->text());
    m_work.setValue(u"DevID"_s, PersonnelNumbers::wholeOrZero(Ed_DevID->text()));
    m_work.setValue(u"DevPass"_s, m_services.sealSecret ? m_services.sealSecret(password) : password);
    // The check has already refused a device with neither box ticked, so a device that is not on
    // the network is on a serial line here.
    m_work.setValue(u"ConnectType"_s, RzGroup_Network->isChecked() ? kNetwork : kSerial);
    m_work.setValue(u"IOType"_s, Radio_In->isChecked() ? 2 : Radio_Out->isChecked() ? 3 : 1);
    // Stored as 1 for yes and 2 for no; loading ticks the box only for 1.
    m_work.setValue(u"CleanDevAfter"_s, ChBox_CleanDevAfter->isChecked() ? 1 : 2);
    m_work.setValue(u"AutoGetData"_s, ChBox_AutoGetData->isChecked() ? Mask_AutoGetData->text() : kNoDownload);
    m_work.setValue(u"OnLineEvacuation"_s, PersonnelNumbers::wholeOrZero(Ed_OnLineEvacuation->text()));
    m_work.setValue(u"SrPortName"_s, Combo_SrPortName->currentText());
    // The network and serial fields are both written whichever connection is chosen, so switching
    // a device over keeps the settings of the other way.
    m_work.setValue(u"SrPortBaudrate"_s, PersonnelNumbers::wholeOrZero(Combo_SrPortBaudrate->currentText()));
    m_work.setValue(u"IPV4"_s, Mask_IPV4->text());
    m_work.setValue(u"IpPort"_s, PersonnelNumbers::wholeOrZero(Ed_IpPort->text()));
    // The row has to be posted before applyWork, which sends the changes held in the work set.
    m_work.Post();
}

void DeviceSettingForm::Bit_CancelClick()
{
    // Drops the pending changes of the work set. The typed values stay visible in the locked panel
    // until New or Edit fills it again.
    m_work.CancelUpdates();
    setBrowsing(true);
}

void DeviceSettingForm::Bit_CheckDeviceClick()
{
    // No exchange with a device belongs to this program.
    if (CurrentRow::whole(m_list, u"ID"_s) > 0 && m_services.prompts)
        m_services.prompts->tell(u"اتصال انجام نشد"_s, u"خطای اتصال"_s, u"بستن"_s, mtError);
}

// Entering the seconds field selects the button that belongs to it, and the focus event still goes
// on to the field. A key that PRO_KeyDown_EnterSimulate reports as handled stops here, so the
// field does not act on it a second time; other keys pass through.
bool DeviceSettingForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ed_OnLineEvacuation && event->type() == QEvent::FocusIn)
        Radio_OnLineSeconds->setChecked(true);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (TForm_Pro::PRO_KeyDown_EnterSimulate(m_dataPanel, watched, key->key(), key->modifiers()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
