/*
 * Runs the caller display window, which has two sources of calls and keeps one of them going at a
 * time. PRO_TsStatus and RzComboBox_PortChange choose between an open serial port and the
 * Timer_Lan poll. A frame from the port goes through nrComm4ComInCallerIDAfterReceive to showCall,
 * which looks the number up, fills the memo, shares the caller, logs the ring and reloads the
 * grid. A poll tick reads the log instead and stops at the memo and the shared caller. Both paths
 * meet in showLines and setSharedCaller. FormShow starts the work and closeEvent undoes it, so
 * each opening begins afresh.
 */
#include "devices/messaging/TForm_PhoneCallerID.h"

#include "devices/messaging/CallerIdFrame.h"
#include "devices/messaging/CallerIdMemo.h"
#include "database/vocabulary/PhoneRingsWork.h"
#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/PhoneBookEntries.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/devices/CallerIdPort.h"
#include "platform/devices/SerialPortList.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"

#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Text of the entry that stands for network mode. The rest of the code knows that entry by its
// position, index 0, and not by this text.
const QString kNetwork = u"شبکه"_s;
const QString kNotFound = u"دستگاه شناسایی نشد"_s;
const QString kNetworkOn = u"ارتباط شبکه انجام شد"_s;
// Value of the PhoneBlock column that marks a blocked number. The grid's colouring and the network
// poll both test for it, so they must keep sharing it.
constexpr int kBlocked = 2;

} // namespace

// Only wires things up: no port is opened and no timer started until the window is first shown and
// FormShow runs.
TForm_PhoneCallerID::TForm_PhoneCallerID(HubEnvironment &env, CallerIdServices services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_env(env), m_services(std::move(services)),
      m_port(std::make_unique<CallerIdPort>(env.details().OtherFolder))
{
    setObjectName(u"Form_PhoneCallerID"_s);
    setWindowTitle(u"نمایشگر تلفن"_s);
    setLayoutDirection(Qt::RightToLeft);
    // It opens at every start and stays on top: it never takes the keys
    // from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A given port source replaces the port's own. FormShow asks deviceSource() for the list, so
    // the replacement has to be in place before the first show.
    if (m_services.serialPorts)
        m_port->setDeviceSource(m_services.serialPorts);
    m_port->setErrorReporter(
        [this](const QString &error, const QString &location, bool box) { report(error, location, box); });
    // The signal delivers text while the frame reader wants bytes. Latin-1 turns each character up
    // to U+00FF into exactly one byte, so byte positions in the frame stay the same.
    connect(m_port.get(), &CallerIdPort::received, this,
            [this](const QString &text) { nrComm4ComInCallerIDAfterReceive(text.toLatin1()); });
    buildUi();
}

// Defined here and not in the header because the header only forward-declares CallerIdPort, and
// unique_ptr needs the complete type to delete it.
TForm_PhoneCallerID::~TForm_PhoneCallerID() = default;

// Builds the widgets as children of the window, which therefore deletes them. The poll timer gets
// its interval here but is left stopped; the choice of mode decides whether it runs.
void TForm_PhoneCallerID::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    RzComboBox_Port = new QComboBox(this);
    RzComboBox_Port->setObjectName(u"RzComboBox_Port"_s);
    // The status starts as "not found" and changes only once network mode is chosen or a device
    // has identified itself.
    Label_Status = new QLabel(kNotFound, this);
    Label_Status->setObjectName(u"Label_Status"_s);
    Memo_CallerID = new QTextEdit(this);
    Memo_CallerID->setObjectName(u"Memo_CallerID"_s);
    Memo_CallerID->setReadOnly(true);
    Memo_CallerID->setMaximumHeight(140);
    MemTable_Rings = new MemoryTable(this);
    MemTable_Rings->setObjectName(u"MemTable_Rings"_s);
    DBGrid_Rings = new DBGridEh(this);
    DBGrid_Rings->setObjectName(u"DBGrid_Rings"_s);
    DBGrid_Rings->setTable(MemTable_Rings);
    // The grid's single column. resizeEvent addresses it as column 0, so a column added before it
    // would take over the stretching.
    GridColumn calls;
    calls.FieldName = u"RingDetails"_s;
    calls.Title = u"تماس ها"_s;
    calls.Width = 190;
    calls.ReadOnly = true;
    DBGrid_Rings->setGridColumns({calls});
    DBGrid_Rings->setRowLinesValue(3);
    // Rows whose PhoneBlock equals 2 are painted white on red; the colour follows the loaded data,
    // so a change of block shows only after a reload.
    DBGrid_Rings->setItemDelegate(
        new GridRowDelegate(GridRowDelegate::rowsWhere(u"PhoneBlock"_s, kBlocked, Qt::red, Qt::white), DBGrid_Rings));
    layout->addWidget(RzComboBox_Port);
    layout->addWidget(Label_Status);
    layout->addWidget(Memo_CallerID);
    layout->addWidget(DBGrid_Rings, 1);
    Timer_Lan = new QTimer(this);
    Timer_Lan->setObjectName(u"Timer_Lan"_s);
    Timer_Lan->setInterval(kPollMs);
    connect(Timer_Lan, &QTimer::timeout, this, &TForm_PhoneCallerID::Timer_LanTimer);
    // activated fires for a choice made by the user and not for setCurrentIndex, so selecting an
    // entry from code does not save the port setting again.
    connect(RzComboBox_Port, &QComboBox::activated, this, &TForm_PhoneCallerID::RzComboBox_PortChange);
    buildMenu();
    setMinimumSize(230, 420);
    resize(260, 520);
}

// Builds the grid's context menu. Entries act on the grid's current row, which their handlers read
// when triggered, so nothing about the row is captured here.
void TForm_PhoneCallerID::buildMenu()
{
    PopupMenu_Rings = new QMenu(this);
    PopupMenu_Rings->setObjectName(u"PopupMenu_Rings"_s);
    const auto item = [this](const char *name, const QString &text, void (TForm_PhoneCallerID::*slot)()) {
        QAction *a = PopupMenu_Rings->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (slot)
            connect(a, &QAction::triggered, this, slot);
    };
    item("N_EditAcc", u"ویرایش حساب"_s, &TForm_PhoneCallerID::N_EditAccClick);
    item("N_ReportAcc", u"گزارش این حساب"_s, &TForm_PhoneCallerID::N_ReportAccClick);
    item("N_EditPhoneBook", u"ویرایش در دفتر تلفن"_s, &TForm_PhoneCallerID::N_EditPhoneBookClick);
    item("N_CreatePhoneBook", u"ساخت در دفتر تلفن"_s, &TForm_PhoneCallerID::N_CreatePhoneBookClick);
    item("N_NumberTurnover", u"گردش این شماره"_s, nullptr);
    item("N_ExportExcel", u"خروجی به اکسل"_s, &TForm_PhoneCallerID::N_ExportExcelClick);
    item("N_AddBlock", u"اضافه به شماره های بسته"_s, &TForm_PhoneCallerID::N_AddBlockClick);
    item("N_DelBlock", u"پاک کردن از از شماره های بسته"_s, &TForm_PhoneCallerID::N_DelBlockClick);
    DBGrid_Rings->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, so it is mapped through the viewport; mapping
    // through the grid itself would shift the menu by the header's size.
    connect(DBGrid_Rings, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu_Rings->popup(DBGrid_Rings->viewport()->mapToGlobal(at)); });
}

// On a running timer Qt begins the wait again with the new interval; on a stopped one the value is
// merely kept for the next start.
void TForm_PhoneCallerID::setPollInterval(int ms)
{
    Timer_Lan->setInterval(ms);
}

// Common exit for errors that come as text and not as an exception, hence the null first argument.
// The class name is put before the location, giving for example
// "TForm_PhoneCallerID.PRO_TestDevice".
void TForm_PhoneCallerID::report(const QString &englishError, const QString &location, bool showBox) const
{
    m_env.reportError(nullptr, showBox, englishError, className() + u"."_s + location);
}

void TForm_PhoneCallerID::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt also sends a show event when a minimized window is restored. The flag keeps that from
    // reloading the port and clearing the current caller; closeEvent resets it so that a real
    // reopening runs FormShow.
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

// Order matters here: the combo must be filled before PRO_TsStatus looks for the saved port in it.
// With a serial port that step may also wait for the device's answer, so the memo and the shared
// caller are cleared after it.
void TForm_PhoneCallerID::FormShow()
{
    const SerialDeviceList ports = m_port->deviceSource()();
    SerialPortList::PRO_PortList2RzComboBox(RzComboBox_Port, true, kNetwork, u"Serial2"_s, u"CallerID"_s, ports);
    PRO_TsStatus();
    PRO_ViewCallerList();
    Memo_CallerID->clear();
    clearSharedCaller();
    FormSettings(m_env, kSizeCode, 0).restore(this, nullptr);
    // Placement comes after the restore because it uses the height the window then has. With a
    // main form 900 high and this window 520, the top is 900 - 520 - 40 = 340; with a main form
    // 500 high the result would be -60 and is raised to 0. Without a height callback the window is
    // not moved.
    const int mainHeight = m_services.mainFormHeight ? m_services.mainFormHeight() : 0;
    if (mainHeight > 0)
        move(5, std::max(0, mainHeight - height() - 40));
}

// Leaves no source of calls running behind a closed window: the poll stops, the port is released
// and the shared caller is emptied, so that other forms do not pick up an old number. The next
// show sets everything up again through FormShow.
void TForm_PhoneCallerID::closeEvent(QCloseEvent *event)
{
    clearSharedCaller();
    Timer_Lan->stop();
    m_port->close();
    MemTable_Rings->Close();
    m_shown = false;
    QWidget::closeEvent(event);
}

void TForm_PhoneCallerID::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps the column 40 pixels narrower than the grid, but at least 40 wide: a grid of 240 gives
    // 200, one of 60 gives 40 and not 20.
    DBGrid_Rings->setColumnWidth(0, std::max(40, DBGrid_Rings->width() - 40));
}

void TForm_PhoneCallerID::setStatus(const QString &text)
{
    Label_Status->setText(text);
}

void TForm_PhoneCallerID::selectPortEntry(int index)
{
    // The blocker silences the combo until this method returns, so showing a stored setting cannot
    // come back as a user's choice.
    const QSignalBlocker quiet(RzComboBox_Port);
    RzComboBox_Port->setCurrentIndex(index);
}

// Brings the window in line with the stored port setting. Network mode starts the poll; any other
// result stops it, and the port is probed only if its name is found in the combo.
void TForm_PhoneCallerID::PRO_TsStatus()
{
    const int loaded = m_port->PRO_NrComm4ComInCallerIDLoadSetting();
    if (loaded == CallerIdPort::NetworkMode) {
        selectPortEntry(0);
        setStatus(kNetworkOn);
        Timer_Lan->start();
        return;
    }
    Timer_Lan->stop();
    // Written before the search and the probe, so it is what remains if either fails.
    // PRO_TestDevice overwrites it when the device answers.
    setStatus(QString::number(loaded) + u" -"_s + kNotFound);
    const QString name = m_port->portName();
    int found = -1;
    // Entry 0 is the network and is left out of the search. The test for an empty name is needed
    // because every text contains the empty string, which would make any entry match.
    for (int i = 1; !name.isEmpty() && i < RzComboBox_Port->count(); ++i)
        if (RzComboBox_Port->itemText(i).contains(name, Qt::CaseInsensitive))
            found = i;
    if (found < 0)
        return;
    selectPortEntry(found);
    PRO_TestDevice();
}

// The port number comes from the entry's value, which the port list gives
// each port, so that ttyS0 and COM1 alike name their device.
void TForm_PhoneCallerID::RzComboBox_PortChange(int index)
{
    setStatus(kNotFound);
    // Index 0 is the network entry, and a negative index (nothing chosen) is treated the same way.
    // The port is closed before the poll starts, so the two sources do not run together.
    if (index <= 0) {
        m_port->close();
        m_port->PRO_NrComm4ComInCallerIDSaveSetting(0, CallerIdPort::OverNetwork);
        setStatus(kNetworkOn);
        selectPortEntry(0);
        Timer_Lan->start();
        return;
    }
    // The poll stops even if the port then fails to save or open, in which case the status stays
    // at "not found".
    Timer_Lan->stop();
    const int number = RzComboBox_Port->itemData(index).toInt();
    if (m_port->PRO_NrComm4ComInCallerIDSaveSetting(number, CallerIdPort::OnSerialPort) == CallerIdPort::Saved)
        PRO_TestDevice();
}

// A closed port (no settings yet, or a port that did not open) gets no
// answer; a port that is open and refuses the byte is reported.
void TForm_PhoneCallerID::PRO_TestDevice()
{
    // Sends the probe byte and judges the device by what arrives during the wait. The answer does
    // not come back from write: the receive handler leaves it in m_received, which is emptied
    // first so that an earlier identity cannot count as this one's.
    QString error;
    m_received.clear();
    if (!m_port->isOpen())
        return;
    if (!m_port->write("@", error)) {
        report(error, u"PRO_TestDevice"_s, true);
        return;
    }
    // The local event loop keeps events flowing, which lets the port's signal reach the receive
    // handler meanwhile. It ends on the timer and not on the answer: with the default of 1000 ms,
    // a reply after 50 ms still waits out the remaining 950.
    QEventLoop wait;
    QTimer::singleShot(m_probeWait, &wait, &QEventLoop::quit);
    wait.exec();
    if (CallerIdFrame::isIdentity(m_received))
        setStatus(u"دستگاه شناسایی شد"_s);
}

// Sorts one received frame by kind. Only a Call goes on to the phone book and the log. The other
// kinds end here, and the errors are reported without a box because frames arrive unasked while
// the user works elsewhere.
void TForm_PhoneCallerID::nrComm4ComInCallerIDAfterReceive(const QByteArray &bytes)
{
    const CallerIdFrame frame = CallerIdFrame::read(bytes);
    // Stored before the switch because the Identity branch does nothing more: PRO_TestDevice,
    // waiting in its event loop, finds the answer here.
    m_received = frame.text;
    switch (frame.kind) {
    case CallerIdFrame::Kind::Ignored:
    case CallerIdFrame::Kind::Identity:
        return;
    case CallerIdFrame::Kind::BadLine:
        Memo_CallerID->clear();
        report(frame.error, u"nrComm4ComInCallerIDAfterReceive"_s, false);
        // Of the kinds that are not calls, this one alone leaves text in the memo; the others
        // either clear it or leave it untouched.
        Memo_CallerID->setPlainText(frame.lineErrorText());
        return;
    case CallerIdFrame::Kind::TooShort:
        Memo_CallerID->clear();
        return;
    case CallerIdFrame::Kind::BadNumber:
        Memo_CallerID->clear();
        report(frame.error, u"nrComm4ComInCallerIDAfterReceive"_s, false);
        return;
    case CallerIdFrame::Kind::Call:
        Memo_CallerID->clear();
        showCall(frame);
        return;
    }
}

// Handles a decoded call from lookup to log. The caller is shown and shared before the ring is
// written, so a failed write does not hide who is calling.
void TForm_PhoneCallerID::showCall(const CallerIdFrame &frame)
{
    // Zero or a negative value is no phone number, so nothing is looked up, shared or logged; the
    // memo has already been cleared by the receive handler.
    if (frame.number <= 0)
        return;
    const std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(m_env);
    if (!ctx)
        return;
    PhoneBookEntries book(*ctx);
    const QString number = frame.numberText();
    const int entryId = book.PRO_GetPhoneBookWithPhoneNum(number);
    // The lookup leaves the contact's details in the book object, so they are read after it. They
    // are copied before the block check uses the same object again.
    const TPhoneDetailsAcc entry = book.PhoneDetAcc;
    const bool blocked = book.PRO_TS4Av_PhoneNumBlock(number) > 0;
    showLines(CallerIdMemo::callLines(frame.line, number, entry), blocked);
    setSharedCaller(number, entry.Id_Acc, entryId);
    appendRing(frame.number, entryId, entry.Id_Acc);
    // Reloaded after the append, so that the call just logged can appear in the grid.
    PRO_ViewCallerList();
}

void TForm_PhoneCallerID::showLines(const QStringList &lines, bool red)
{
    Memo_CallerID->clear();
    // Set after clear, which can reset the text format, and before append, which uses it. Black is
    // set explicitly so that a normal caller does not inherit the red of a blocked one.
    Memo_CallerID->setTextColor(red ? Qt::red : Qt::black);
    for (const QString &line : lines)
        Memo_CallerID->append(line);
}

// Writes one ring to the log. Note the argument order: entry then account, whereas setSharedCaller
// takes account then entry. Both are plain ints, so the compiler does not notice a swap.
void TForm_PhoneCallerID::appendRing(qint64 number, int entryId, int accountId)
{
    const QString today = m_env.details().Tarikh_Main;
    try {
        // The same procedure reads and writes; @IDWork selects which. The number is sent as the
        // decimal digits of the integer, so it carries no leading zeros, and the time is empty
        // when no clock callback was given.
        m_env.connection().call(u"ACAv_PhoneRings"_s,
                                {{u"@ID_In"_s, 0},
                                 {u"@IDPhoneBook_In"_s, entryId},
                                 {u"@IDAcc_In"_s, accountId},
                                 {u"@PhoneNumber_In"_s, QString::number(number)},
                                 {u"@DateRing01"_s, today},
                                 {u"@DateRing02"_s, today},
                                 {u"@IDWork"_s, PhoneRingsWork::Append},
                                 {u"@TimeRing_In"_s, m_services.clockText ? m_services.clockText() : QString()}});
    } catch (const std::exception &e) {
        // A lost log entry is shown in a box, unlike a failed read of the list, which is reported
        // without one.
        m_env.reportError(&e, true, u"Writing the ring log failed"_s, className() + u".appendRing"_s);
    }
}

// Reloads the grid with zero ids and empty number and dates, so this call sets no filter of its
// own.
void TForm_PhoneCallerID::PRO_ViewCallerList()
{
    try {
        MemTable_Rings->load(m_env.connection().call(
            u"ACAv_PhoneRings"_s, {{u"@ID_In"_s, 0},
                                   {u"@IDPhoneBook_In"_s, 0},
                                   {u"@IDAcc_In"_s, 0},
                                   {u"@PhoneNumber_In"_s, QString()},
                                   {u"@DateRing01"_s, QString()},
                                   {u"@DateRing02"_s, QString()},
                                   {u"@IDWork"_s, PhoneRingsWork::Calls}}));
    } catch (const std::exception &e) {
        // Closing the table removes the old rows, so the grid does not pass off an earlier state
        // as current, and listHasRows turns false for the menu handlers.
        MemTable_Rings->Close();
        m_env.reportError(&e, false, u"Reading the ring log failed"_s, className() + u".PRO_ViewCallerList"_s);
    }
}

// Network mode: the newest call of today that any workstation logged, shown
// once; the poll writes nothing.
void TForm_PhoneCallerID::Timer_LanTimer()
{
    const QString today = m_env.details().Tarikh_Main;
    DataSet newest;
    try {
        newest = m_env.connection().call(u"ACAv_PhoneRings"_s, {{u"@ID_In"_s, 0},
                                                                {u"@IDPhoneBook_In"_s, 0},
                                                                {u"@IDAcc_In"_s, 0},
                                                                {u"@PhoneNumber_In"_s, QString()},
                                                                {u"@DateRing01"_s, today},
                                                                {u"@DateRing02"_s, today},
                                                                {u"@IDWork"_s, PhoneRingsWork::Calls}});
    } catch (const std::exception &) {
        // No report here: the poll repeats by itself, and a lost connection would otherwise
        // produce a message at each tick.
        return;
    }
    if (newest.IsEmpty())
        return;
    // The first row is taken as the newest call, so this depends on the order in which the
    // procedure returns its rows.
    newest.First();
    const QString number = newest.value(u"PhoneNumber"_s).toString().trimmed();
    // The number alone decides what is new. If the first row holds 912 at one tick, it is shown;
    // at the next tick 912 returns here, and 913 would be shown. The remembered number starts
    // empty, so a blank one is skipped at the start.
    if (number == m_lastNetworkNumber)
        return;
    m_lastNetworkNumber = number;
    showLines(CallerIdMemo::loggedLines(number, newest.value(u"RingDetails"_s).toString(),
                                        newest.value(u"Address01"_s).toString()),
              newest.value(u"PhoneBlock"_s).toInt() == kBlocked);
    setSharedCaller(number, newest.value(u"IDAcc"_s).toInt(), newest.value(u"IDPhoneBook"_s).toInt());
}

// Empties the port's received text together with the three shared fields. An empty number with
// both ids at 0 is the state for "no caller".
void TForm_PhoneCallerID::clearSharedCaller()
{
    TForm_Pro &pro = m_env.pro();
    m_port->CallerID_StrRecived.clear();
    pro.CallerID_PhoneNum.clear();
    pro.CallerID_IDAcc = 0;
    pro.CallerID_IDPhone = 0;
}

// Sets the three shared fields together, so that the number never stands beside the ids of the
// previous caller.
void TForm_PhoneCallerID::setSharedCaller(const QString &number, int accountId, int entryId)
{
    TForm_Pro &pro = m_env.pro();
    pro.CallerID_PhoneNum = number;
    pro.CallerID_IDAcc = accountId;
    pro.CallerID_IDPhone = entryId;
}

// Asks Active first, so a table closed by a failed read or by closing the window counts as having
// no rows.
bool TForm_PhoneCallerID::listHasRows() const
{
    return MemTable_Rings->Active() && !MemTable_Rings->IsEmpty();
}

// Returns 0 when the table is closed or empty or has no current row. The menu handlers act only on
// ids above 0, so that one value covers both "no row" and "row without such an id".
qint64 TForm_PhoneCallerID::currentValue(const QString &field) const
{
    if (!listHasRows() || MemTable_Rings->RecNo() <= 0)
        return 0;
    return MemoryTable::wholeNumberOf(MemTable_Rings->value(field));
}

// Callbacks in the services may be unset; the entry then does nothing, as it does for a ring
// without an account.
void TForm_PhoneCallerID::N_EditAccClick()
{
    const qint64 account = currentValue(u"IDAcc"_s);
    if (account > 0 && m_services.editAccount)
        m_services.editAccount(false, account);
}

void TForm_PhoneCallerID::N_ReportAccClick()
{
    const qint64 account = currentValue(u"IDAcc"_s);
    if (account >= 1 && m_services.openForm)
        m_services.openForm(kAccountReport, account, u"گزارش حساب"_s);
}

void TForm_PhoneCallerID::N_EditPhoneBookClick()
{
    const qint64 entry = currentValue(u"IDPhoneBook"_s);
    if (entry <= 0 || !m_services.contactCard)
        return;
    m_services.contactCard(int(entry), 0, 0, QString());
    // Reloads once the card returns, since an edited contact can change what the ring rows show.
    PRO_ViewCallerList();
}

void TForm_PhoneCallerID::N_CreatePhoneBookClick()
{
    // The contact id is 0 here, where N_EditPhoneBookClick passes the id of an existing one.
    if (m_services.contactCard)
        m_services.contactCard(0, 0, 0, QString());
}

void TForm_PhoneCallerID::N_ExportExcelClick()
{
    // Only a closed table stops the export; an open list without rows still goes to the exporter.
    if (!MemTable_Rings->Active())
        return;
    const GridExportContext context{m_env.sqlDetails().IDUnit_Co, m_env.details().NameComany,
                                    m_env.details().Tarikh_Main, m_env.details().Folder4Export};
    try {
        GridExporter(context, this)
            .exportFormattedXlsx(*DBGrid_Rings->dataModel(), DBGrid_Rings->dataModel()->columns(),
                                 u"CallerPhoneNumer"_s, QString(), u"تاریخ: "_s + m_env.details().Tarikh_Main, true);
    } catch (const GridExportError &e) {
        m_env.reportError(&e, true, u"Exporting the ring log failed"_s, className());
    }
}

// Blocks the number of the current row. The context is held in a local because PhoneBookEntries
// works on it by reference and needs it alive during the call.
void TForm_PhoneCallerID::N_AddBlockClick()
{
    if (!listHasRows())
        return;
    const std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(m_env);
    if (!ctx)
        return;
    PhoneBookEntries(*ctx).PRO_AddOrDelPhoneNumBlock(MemTable_Rings->value(u"PhoneNumber"_s).toString(),
                                                     PhoneBookEntries::kAddToBlockedList);
    // The red rows come from the PhoneBlock values in the loaded data, so the change becomes
    // visible only through this reload.
    PRO_ViewCallerList();
}

// Counterpart of N_AddBlockClick, with the same conditions: a loaded row and a usable context,
// otherwise nothing happens.
void TForm_PhoneCallerID::N_DelBlockClick()
{
    if (!listHasRows())
        return;
    const std::unique_ptr<DocumentEngineContext> ctx = HubDocumentContext::make(m_env);
    if (!ctx)
        return;
    PhoneBookEntries(*ctx).PRO_AddOrDelPhoneNumBlock(MemTable_Rings->value(u"PhoneNumber"_s).toString(), 22);
    PRO_ViewCallerList();
}
