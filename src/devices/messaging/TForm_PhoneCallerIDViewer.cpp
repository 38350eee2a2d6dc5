/*
 * Lists the logged calls of a date range in a grid and prints them. The filter fields are the
 * shared state: showEvent fills them with today's date, PRO_ViewList reads them for the query and
 * printTitle for the heading. Enter in a field arrives through eventFilter, F5 and Escape through
 * keyPressEvent, and the buttons call the same methods directly. Printing works on the rows
 * already loaded, so a successful PRO_ViewList has to come first.
 */
#include "devices/messaging/TForm_PhoneCallerIDViewer.h"

#include "database/vocabulary/PhoneRingsWork.h"
#include "hub/HubEnvironment.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/CommandRow.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Makes a read-only column, since the rows are a log. The field name must match a column of the
// procedure's result.
GridColumn callColumn(const char *field, const QString &title, int width)
{
    GridColumn c;
    c.FieldName = QString::fromLatin1(field);
    c.Title = title;
    c.Width = width;
    c.ReadOnly = true;
    return c;
}

} // namespace

TForm_PhoneCallerIDViewer::TForm_PhoneCallerIDViewer(HubEnvironment &env, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_env(env)
{
    setObjectName(u"Form_PhoneCallerIDViewer"_s);
    setWindowTitle(u"شماره های تلفن های زنگ خورده"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
}

// Builds the filter row, the grid and the buttons. No data is read here; the first query waits for
// showEvent.
void TForm_PhoneCallerIDViewer::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *filters = new QHBoxLayout;
    // Creates a label and its edit together. The event filter installed on each edit is what lets
    // eventFilter see Enter before the edit handles it.
    const auto edit = [this, filters](const char *name, const QString &label) {
        filters->addWidget(new QLabel(label, this));
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        filters->addWidget(e);
        return e;
    };
    Ed_Date01 = edit("Ed_Date01", u"از تاریخ"_s);
    Ed_Date02 = edit("Ed_Date02", u"تا"_s);
    Ed_PhoneNumber = edit("Ed_PhoneNumber", u"شماره"_s);
    Ed_PhoneNumber->setReadOnly(true);
    Ed_PhoneNumber->setMaxLength(10);
    Ed_PhoneNumber->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), Ed_PhoneNumber));
    layout->addLayout(filters);
    MemTable_Calls = new MemoryTable(this);
    MemTable_Calls->setObjectName(u"MemTable_Calls"_s);
    DBGrid_Calls = new DBGridEh(this);
    DBGrid_Calls->setObjectName(u"DBGrid_Calls"_s);
    DBGrid_Calls->setTable(MemTable_Calls);
    DBGrid_Calls->setGridColumns({callColumn("PhoneNumber", u"شماره"_s, 110),
                                  callColumn("NamePhone", u"دفتر تلفن"_s, 160),
                                  callColumn("NameAcc", u"دفتر حساب"_s, 160),
                                  callColumn("RingDateTime", u"زمان تماس"_s, 140)});
    DBGrid_Calls->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Same rule as in the live ring window: a row whose PhoneBlock is 2 appears white on red.
    DBGrid_Calls->setItemDelegate(
        new GridRowDelegate(GridRowDelegate::rowsWhere(u"PhoneBlock"_s, 2, Qt::red, Qt::white), DBGrid_Calls));
    layout->addWidget(DBGrid_Calls, 1);
    auto *commands = new QHBoxLayout;
    // The lambdas hold this window's pointer, and the buttons get the window as their parent
    // argument.
    CommandRow::add(commands, this, {
        {"Bit_View", u"نمايش F5"_s, [this] { PRO_ViewList(); }},
        {"Bit_Print", u"چاپ F11"_s, [this] { Bit_PrintClick(); }},
        {"Bit_Close", u"بستن"_s, [this] { close(); }},
    });
    commands->addStretch(1);
    layout->addLayout(commands);
    resize(640, 480);
}

// Prepares the window once per opening. A show event from restoring a minimized window stops at
// the flag, so the dates the user typed and the loaded rows survive it.
void TForm_PhoneCallerIDViewer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormSettings(m_env, kSizeCode, 0).restore(this, nullptr);
    // Both ends of the range are set to today, so the first list covers one day. The fields must
    // be filled before PRO_ViewList, which takes its filter from them.
    Ed_Date01->setText(m_env.details().Tarikh_Main);
    Ed_Date02->setText(m_env.details().Tarikh_Main);
    Ed_PhoneNumber->clear();
    PRO_ViewList();
}

// Drops the rows and resets the flag, so the next opening starts again with today's date and a new
// query.
void TForm_PhoneCallerIDViewer::closeEvent(QCloseEvent *event)
{
    MemTable_Calls->Close();
    m_shown = false;
    QWidget::closeEvent(event);
}

// Loads the grid from the ring log using the current text of the filter fields. The ids are passed
// as 0, so only the number and the dates can narrow the result.
void TForm_PhoneCallerIDViewer::PRO_ViewList()
{
    try {
        MemTable_Calls->load(m_env.connection().call(
            u"ACAv_PhoneRings"_s, {{u"@ID_In"_s, 0},
                                   {u"@IDPhoneBook_In"_s, 0},
                                   {u"@IDAcc_In"_s, 0},
                                   {u"@PhoneNumber_In"_s, Ed_PhoneNumber->text().trimmed()},
                                   {u"@DateRing01"_s, Ed_Date01->text()},
                                   {u"@DateRing02"_s, Ed_Date02->text()},
                                   {u"@IDWork"_s, PhoneRingsWork::Calls}}));
    } catch (const std::exception &e) {
        // The table is closed so that rows of an earlier range do not stay under the new dates.
        // Bit_PrintClick then finds it inactive and prints nothing.
        MemTable_Calls->Close();
        m_env.reportError(&e, false, u"Reading the logged calls failed"_s, className() + u".PRO_ViewList"_s);
    }
}

// Builds a heading of two or three lines: the window title with the range, the number only when
// one is filled in, and the date of the report.
QString TForm_PhoneCallerIDViewer::printTitle() const
{
    QString title = windowTitle() + u" از تاریخ "_s + Ed_Date01->text() + u" تا "_s + Ed_Date02->text();
    if (!Ed_PhoneNumber->text().isEmpty())
        title += u"\nشماره : "_s + Ed_PhoneNumber->text();
    return title + u"\nتاریخ گزارش:  "_s + m_env.details().Tarikh_Main;
}

// Prints after a confirmation. A closed or empty list returns before the question, so the user is
// not asked about a report without rows.
void TForm_PhoneCallerIDViewer::Bit_PrintClick()
{
    if (!MemTable_Calls->Active() || MemTable_Calls->IsEmpty())
        return;
    // Any answer other than mrOk cancels.
    if (TForm_Pro::PRO_FarsiMsg_OkNo(u"گزارش چاپ شود"_s, u"چاپ"_s, u"خیر"_s, u"بله"_s, 3, 1) != mrOk)
        return;
    // A false result means the printer could not be used, and the user is told to check it; the
    // loaded list stays as it is.
    if (!GridPrinter::printOrPreview(DBGrid_Calls, printTitle(), false))
        TForm_Pro::PRO_FarsiMsg_Ok(u"خطا در فراخوانی چاپگر\nدرست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s,
                                   u"بازگشت"_s, 1);
}

// Puts both date fields through the shared date check with the same flags. Only the text is
// passed, so the field itself is not changed.
bool TForm_PhoneCallerIDViewer::dateIsValid(const QLineEdit *edit) const
{
    return m_env.pro().PRO_Ts_Tarikh(QString(), edit->text(), false, false, true, true, true);
}

// Makes Enter walk through the filter: a valid first date moves the focus to the second, a valid
// second date runs the query, and the number field runs it at once. With an invalid date the focus
// stays where it is.
bool TForm_PhoneCallerIDViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the numeric keypad; both must be
        // tested.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Ed_Date01 && dateIsValid(Ed_Date01))
                Ed_Date02->setFocus();
            else if (watched == Ed_Date02 && dateIsValid(Ed_Date02))
                PRO_ViewList();
            else if (watched == Ed_PhoneNumber)
                PRO_ViewList();
            // Enter is consumed for the three fields even when the date was rejected, so the edit
            // does not process it as well. Other watched objects fall outside the test and get
            // false.
            return watched == Ed_Date01 || watched == Ed_Date02 || watched == Ed_PhoneNumber;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the keys the focused child leaves unhandled, so F5 and Escape work from the filter
// fields too. Other keys go to the base class, which lets them travel on.
void TForm_PhoneCallerIDViewer::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5)
        PRO_ViewList();
    else if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
