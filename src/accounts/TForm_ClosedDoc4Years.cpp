/*
 * Closes a financial period with up to two stored procedures, first for the temporary accounts and
 * then for the permanent ones. Each show runs prepare(), which fills the fields from the
 * application details and loads the account roles; runClosing() checks date, texts and roles, asks
 * for consent and runs callClosing() for each ticked part. Both panels are disabled meanwhile, and
 * closeEvent() reads that state to refuse closing. A failed call comes back as an empty optional,
 * which keeps it apart from any number a procedure returns.
 */
#include "accounts/TForm_ClosedDoc4Years.h"

#include "database/vocabulary/YearClosingCodes.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/documents/DocumentServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace YearClosingCodes;

namespace {

const QString kDefaultDescription = u"بستن حساب ها در پایان دوره مالی"_s;

// Names the four roles that loadRoles() lets through its filter, and so the ones rolesBound()
// demands an account for.
bool isClosingRole(int unit)
{
    return unit == kSummaryRole || unit == kRetainedRole || unit == kClosingBalanceRole || unit == kOpeningBalanceRole;
}

} // namespace

// The details, the connection and the prompts are used without a null test, so they must be set
// before the form is first shown.
TForm_ClosedDoc4Years::TForm_ClosedDoc4Years(VoucherToolServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services))
{
    setObjectName(u"Form_ClosedDoc4Years"_s);
    setWindowTitle(u"بستن حساب ها دوره مالی"_s);
    buildUi();
}

void TForm_ClosedDoc4Years::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_workPanel = new QWidget(this);
    m_workPanel->setObjectName(u"Panel_Work"_s);
    auto *form = new QFormLayout(m_workPanel);
    m_company = new QLabel(m_workPanel);
    m_company->setObjectName(u"Label_Co"_s);
    form->addRow(m_company);
    m_years = new QLineEdit(m_workPanel);
    m_years->setObjectName(u"Ed_Years"_s);
    m_years->setReadOnly(true);
    form->addRow(m_years);
    m_date = new QLineEdit(m_workPanel);
    m_date->setObjectName(u"MaskEdit_01"_s);
    // Four, two and two digits with fixed slashes. The slashes stay in text() even when no digit
    // is typed, so an unfilled date is not an empty string.
    m_date->setInputMask(u"9999/99/99"_s);
    form->addRow(u"تاریخ سند"_s, m_date);
    m_tempDesc = new QLineEdit(m_workPanel);
    m_tempDesc->setObjectName(u"Ed_RowDesc4Temp"_s);
    m_tempDesc->setMaxLength(50);
    form->addRow(u"شرح سند برای حساب های موقت :"_s, m_tempDesc);
    m_permDesc = new QLineEdit(m_workPanel);
    m_permDesc->setObjectName(u"Ed_RowDesc4Perpetual"_s);
    m_permDesc->setMaxLength(50);
    form->addRow(u"شرح سند برای حساب های دایم :"_s, m_permDesc);
    m_doTemp = new QCheckBox(u"سند اختتامیه برای حساب های موقت ثبت شود"_s, m_workPanel);
    m_doTemp->setObjectName(u"RzCheckBox_DocClosed4AccTemporary"_s);
    m_doTemp->setChecked(true);
    form->addRow(m_doTemp);
    m_doPerm = new QCheckBox(u"سند اختتامیه برای حساب های دایم ثبت شود"_s, m_workPanel);
    m_doPerm->setObjectName(u"RzCheckBox_DocClosed4AccPerpetual"_s);
    m_doPerm->setChecked(true);
    form->addRow(m_doPerm);
    m_grid = new DBGridEh(m_workPanel);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    m_grid->setTable(&m_roles);
    GridColumn unit;
    unit.FieldName = u"UnitName"_s;
    unit.Title = u"بخش"_s;
    unit.Width = 220;
    unit.ReadOnly = true;
    // Copied from the first column to take over its width and read-only state; only the field and
    // title change.
    GridColumn account = unit;
    account.FieldName = u"NameAcc"_s;
    account.Title = u"حساب"_s;
    m_grid->setGridColumns({unit, account});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    form->addRow(m_grid);
    m_progress = new QProgressBar(m_workPanel);
    m_progress->setObjectName(u"RzProgress01"_s);
    m_progress->setRange(0, 100);
    form->addRow(m_progress);
    layout->addWidget(m_workPanel, 1);

    m_buttonPanel = new QWidget(this);
    auto *buttons = new QHBoxLayout(m_buttonPanel);
    auto *run = new QPushButton(u"ثبت F5"_s, m_buttonPanel);
    run->setObjectName(u"Bit_Save"_s);
    connect(run, &QPushButton::clicked, this, &TForm_ClosedDoc4Years::runClosing);
    auto *exit = new QPushButton(u"بستن Esc"_s, m_buttonPanel);
    exit->setObjectName(u"Bit_Exit"_s);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(run);
    buttons->addWidget(exit);
    layout->addWidget(m_buttonPanel);
}

void TForm_ClosedDoc4Years::prepare()
{
    const TAppDetail &app = *m_services.details;
    setPanelsEnabled(true);
    m_company->setText(app.NameComany);
    m_years->setText(u"دوره مالی شماره "_s + QString::number(app.YearsShowingID) + u" از "_s
                     + app.Date4_StartThisYears + u" تا "_s + app.Date4_EndThisYears);
    // Proposes the last day of the year. The user may change it, which is why runClosing() checks
    // the date again.
    m_date->setText(app.Date4_EndThisYears);
    m_tempDesc->setText(kDefaultDescription);
    m_permDesc->setText(kDefaultDescription);
    m_progress->setValue(0);
    loadRoles();
}

void TForm_ClosedDoc4Years::loadRoles()
{
    try {
        // The two codes cross over: a setting of 11 asks for the roles with 12, and any other
        // setting asks with 11.
        const int mode = m_services.details->Employer2_Ts4UseTafsili == 11 ? 12 : 11;
        m_roles.load(m_services.connection->call(u"AC_ConfigAccAuto"_s, {{u"@UserID_In"_s, m_services.details->UserID},
                                                                          {u"@IdUnit_In"_s, 0},
                                                                          {u"@IDInput_In"_s, mode}}));
    } catch (const DbError &e) {
        m_services.logError(e.message(), u"AC_ConfigAccAuto"_s);
        // Without rows rolesBound() returns false, so no closing can start after a failed read.
        m_roles.load(DataSet());
    }
    // The filter stays on after this method, so the walk in rolesBound() meets closing roles only.
    m_roles.setFilter([](const MemoryTable &t, int record) {
        return isClosingRole(t.recordValue(record, t.fieldIndex(u"Id_Unit"_s)).toInt());
    });
    m_roles.First();
}

bool TForm_ClosedDoc4Years::rolesBound()
{
    if (!m_roles.Active() || m_roles.IsEmpty())
        return false;
    // An Id_Acc of 0 or less means that no account is bound. The walk moves the table's own cursor
    // and, on such a row, stops there.
    for (m_roles.First(); !m_roles.Eof(); m_roles.Next())
        if (m_roles.value(u"Id_Acc"_s).toLongLong() <= 0) {
            m_services.prompts->tell(u"حساب اسناد خودکار را مشخص نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
            return false;
        }
    return true;
}

void TForm_ClosedDoc4Years::runClosing()
{
    // advanceTo() only counts upwards, so without this reset a second run would show no progress.
    m_progress->setValue(0);
    // The trimmed texts go back into the edits, so that blanks count as empty and the procedures
    // get the same text that was tested.
    m_tempDesc->setText(m_tempDesc->text().trimmed());
    m_permDesc->setText(m_permDesc->text().trimmed());
    // The closing date must lie in the period the vouchers close.
    if (!m_services.checkDate(m_date->text(), true)) {
        m_date->setFocus();
        return;
    }
    // Both texts are required, even when only one of the two closings is ticked.
    if (m_tempDesc->text().isEmpty() || m_permDesc->text().isEmpty()) {
        m_services.prompts->tell(u"شرح سندها را بنویسید"_s, u"خطا"_s, u"برگشت"_s, mtError);
        m_tempDesc->setFocus();
        return;
    }
    if (!rolesBound())
        return;
    const QString period = QString::number(m_services.details->YearsShowingID);
    // The last point at which the user can turn back: nothing has been written so far.
    if (!m_services.prompts->ask(u"سند اختتامیه دوره مالی  :  "_s + period + u"ثبت شود"_s, u"سند اختتامیه"_s,
                                 u"بله"_s, u"خیر"_s, mtWarning, false))
        return;
    // Has to precede advanceTo(), whose pauses let events through: the buttons must not take
    // another click, and closeEvent() must see that a run is going on.
    setPanelsEnabled(false);
    advanceTo(20);
    // Starts as 0 and not as empty, because an unticked temporary closing must not block the
    // permanent one. It becomes empty only when the call fails.
    std::optional<qint64> temporary = 0;
    qint64 permanent = 0;
    if (m_doTemp->isChecked()) {
        temporary = callClosing(u"AA_Create_DocClosed4AccTemporary"_s, u"سند اختتامیه بستن حساب های موقت"_s,
                          m_tempDesc->text(), kTemporaryInp, u"DocClosed4AccTemporary"_s,
                          u"خطا در ثبت سند اختتامیه حساب های موقت"_s);
        if (temporary)
            advanceTo(60);
    }
    // A failed temporary closing leaves profit and loss open: closing the
    // permanent accounts then would carry a wrong result into the next year.
    if (m_doPerm->isChecked() && temporary) {
        // A failure turns into 0 here, the same as not run; callClosing() has already told the
        // user about it.
        permanent = callClosing(u"AA_Create_DocClosed4AccPerpetual"_s, u"سند اختتامیه بستن حساب های دائم"_s,
                          m_permDesc->text(), kPermanentInp, u"DocClosed4AccPerpetual"_s,
                          u"خطا در ثبت سند اختتامیه حساب های دائم"_s)
                        .value_or(0);
        advanceTo(100);
    }
    const qint64 first = temporary.value_or(0);
    // A result above 0 is shown as a registered voucher, one below 0 means the period was closed
    // before, and 0 adds nothing. So 512 and 0 give the first message, -1 and -1 the second, and 0
    // and 0 none.
    if (first > 0 || permanent > 0)
        m_services.prompts->tell(u"سند اختتامیه حساب های موقت  :  "_s + QString::number(first)
                                     + u"\r\rسند اختتامیه حساب های دائم   :  "_s + QString::number(permanent)
                                     + u"\r\rثبت شد"_s,
                                 u"ثبت سند"_s, u"بستن"_s, mtInformation);
    else if (first < 0 || permanent < 0)
        m_services.prompts->tell(u"سند اختتامیه این دوره مالی پیش از این ثبت شده است"_s, u"ثبت سند"_s, u"بستن"_s,
                                 mtInformation);
    // Comes after the messages, so the form stays locked while they are open.
    setPanelsEnabled(true);
}

// Runs one closing procedure and returns its number unchanged, negative values included. A DbError
// is logged, told to the user in the caller's words and turned into an empty optional, so the
// caller need not report it again.
std::optional<qint64> TForm_ClosedDoc4Years::callClosing(const QString &procedure, const QString &explanation,
                                                   const QString &rowDesc, int inpCode, const QString &location,
                                                   const QString &failure)
{
    const TAppDetail &app = *m_services.details;
    try {
        // The day number is worked out from the date field, which runClosing() has checked before
        // any call.
        return m_services.connection
            ->call(procedure, {{u"@YearsID4_Closed"_s, int(app.YearsID)},
                               {u"@Explanation_Doc"_s, explanation},
                               {u"@RowDesc_Doc"_s, rowDesc},
                               {u"@DayNum_Doc"_s, DocumentServices::PRO_GetDay_4DayNumDoc(m_date->text(), QString())},
                               {u"@ID4_RunOrExec"_s, kRun},
                               {u"@IdCreateUser_In"_s, app.UserID},
                               {u"@ID4_Inp"_s, inpCode}})
            .Expr1();
    } catch (const DbError &e) {
        m_services.logError(e.message(), location);
        m_services.prompts->tell(failure, u"خطا"_s, u"بازگشت"_s, mtError);
        return std::nullopt;
    }
}

// Raises the bar one percent at a time and does nothing if it already stands at the target. From
// 20 to 60 takes 40 steps, so a pause of 5 ms adds at least 200 ms; with a pause of 0 the bar
// fills at once.
void TForm_ClosedDoc4Years::advanceTo(int percent)
{
    while (m_progress->value() < percent) {
        m_progress->setValue(m_progress->value() + 1);
        if (m_stepPause > 0) {
            // A local event loop keeps the window painting during the pause, and the timer ends
            // it.
            QEventLoop wait;
            QTimer::singleShot(m_stepPause, &wait, &QEventLoop::quit);
            wait.exec();
        }
    }
}

void TForm_ClosedDoc4Years::setPanelsEnabled(bool enabled)
{
    m_workPanel->setEnabled(enabled);
    m_buttonPanel->setEnabled(enabled);
}

void TForm_ClosedDoc4Years::keyPressEvent(QKeyEvent *event)
{
    // Plain F5 and Esc do the same as the two buttons; during a run closeEvent() turns the close
    // down.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F5)
        runClosing();
    else if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void TForm_ClosedDoc4Years::closeEvent(QCloseEvent *event)
{
    // A closing that is running finishes first.
    if (!m_buttonPanel->isEnabled()) {
        event->ignore();
        return;
    }
    // The roles are released only when the close goes ahead; prepare() loads them afresh at the
    // next show.
    m_roles.Close();
    QWidget::closeEvent(event);
}

void TForm_ClosedDoc4Years::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Preparing then would overwrite what the user has typed.
    if (!event->spontaneous())
        prepare();
}
