/*
 * Shows one account's daily debit, credit and balance between two dates, for all users or one.
 * Control runs through a hidden field: the account lookup writes the chosen id into Ed_IDAcc, its
 * change signal calls Bit_ShowClick, and that closes the old result and queries again. Changing
 * the second date or picking a user leads to the same method. TS4_CanView gates the query, so
 * prepare can reset the fields without running the report. The row actions take the account from
 * the current result row, not from the lookup fields.
 */
#include "reports/financial/TForm_PeriodAcc_InDate.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/EntryHeaderControls.h"
#include "platform/dates/SolarCalendar.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/common/ReportAccountLookup.h"
#include "reports/common/ReportCommands.h"
#include "reports/common/ReportControls.h"
#include "reports/financial/DailyTurnoverTitle.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDayByDay = 508090;
constexpr quint16 kAnyAccount = 2;
const QSize kDesigned(1191, 713);
const QSize kLeast(900, 500);

QList<GridColumn> dayColumns()
{
    const auto amount = [](const QString &field, const QString &title) {
        return readOnlyColumn(field, title, 130, u"###,"_s, GridColumn::Footer::Sum);
    };
    return {readOnlyColumn(u"DocDate"_s, u"تاريخ"_s, 90, QString(), GridColumn::Footer::Count),
            readOnlyColumn(u"AccShakhes"_s, u"حساب|شاخص"_s, 70),
            readOnlyColumn(u"AccName"_s, u"حساب|نام"_s, 220),
            readOnlyColumn(u"AccCode"_s, u"حساب|کد"_s, 110),
            amount(u"SumBed"_s, u"گردش|بدهکار"_s),
            amount(u"SumBes"_s, u"گردش|بستانکار"_s),
            amount(u"RemainBed"_s, u"مانده|بدهکار"_s),
            amount(u"RemainBes"_s, u"مانده|بستانکار"_s)};
}

} // namespace

// The base is initialised before the members, so services.report is read before the whole bundle
// is moved into m_daily.
TForm_PeriodAcc_InDate::TForm_PeriodAcc_InDate(DailyTurnoverServices services, QWidget *parent)
    : ReportForm(services.report, Design{kFormCode, kLayoutTopic, kDesigned, kLeast}, parent),
      m_daily(std::move(services))
{
    setObjectName(u"Form_PeriodAcc_InDate"_s);
    setWindowTitle(u"گردش تجمیعی روزانه حساب"_s);
    buildUi();
}

TForm_PeriodAcc_InDate::~TForm_PeriodAcc_InDate() = default;

void TForm_PeriodAcc_InDate::buildUi()
{
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(Panel_Work);
    MaskEdit_01 = ReportControls::namedEdit("MaskEdit_01", Panel_Work);
    MaskEdit_02 = ReportControls::namedEdit("MaskEdit_02", Panel_Work);
    Ed_ShakhesAcc = ReportControls::namedEdit("Ed_ShakhesAcc", Panel_Work);
    Ed_ShakhesAcc->setLayoutDirection(Qt::LeftToRight);
    Ed_Name = ReportControls::namedEdit("Ed_Name", Panel_Work);
    RzCheck_NoVisableAcc = ReportControls::namedBox("RzCheck_NoVisableAcc", u"نمایش حسابهای غیرفعال"_s, Panel_Work);
    RzCombo_User = new QComboBox(Panel_Work);
    RzCombo_User->setObjectName(u"RzCombo_User"_s);
    for (QLineEdit *date : {MaskEdit_01, MaskEdit_02}) {
        date->setInputMask(u"9999/99/00;_"_s);
        date->installEventFilter(this);
    }
    for (QLineEdit *lookup : {Ed_ShakhesAcc, Ed_Name}) {
        lookup->setReadOnly(true);
        lookup->installEventFilter(this);
    }
    row->addWidget(new QLabel(u"از تاريخ"_s, Panel_Work));
    row->addWidget(MaskEdit_01);
    row->addWidget(new QLabel(u"تا"_s, Panel_Work));
    row->addWidget(MaskEdit_02);
    row->addWidget(new QLabel(u"شاخص"_s, Panel_Work));
    row->addWidget(Ed_ShakhesAcc);
    row->addWidget(new QLabel(u"نام"_s, Panel_Work));
    row->addWidget(Ed_Name, 1);
    row->addWidget(RzCheck_NoVisableAcc);
    row->addWidget(new QLabel(u"کاربر :"_s, Panel_Work));
    row->addWidget(RzCombo_User);
    row->addWidget(ReportCommands::buttonRow(Panel_Work, {{"Bit_Show", u"نمايش F5"_s, [this] { Bit_ShowClick(); }},
                                                          {"Bit_Print", u"چاپ F11"_s, [this] { print(); }},
                                                          {"Bit_Report", u"گردش حساب 2Click"_s,
                                                           [this] { openTurnover(); }},
                                                          {"Bit_Close", u"بستن Esc"_s, [this] { close(); }}}));
    reportLayout()->addWidget(Panel_Work);
    // The Ed_IDAcc signal connected in here leads to Bit_ShowClick, which uses DBGridEh_View;
    // nothing may write an account id until that grid has been made below.
    buildHiddenCarriers();

    ReportFooters footers = ReportFooters::none();
    footers.labelField = u"AccName"_s;
    footers.debitField.clear();
    footers.creditField.clear();
    DBGridEh_View = addReportGrid("DBGridEh_View", dayColumns(), footers);
    reportLayout()->addWidget(DBGridEh_View, 1);
    connect(DBGridEh_View, &QAbstractItemView::doubleClicked, this, [this] { openTurnover(); });
    ReportCommands::popUpOn(
        DBGridEh_View,
        ReportCommands::menu(this, "PopupMenu_Acc",
                             {{"N_SearchF4Acc", u"جستجو F4"_s, [this] { searchColumn(); }},
                              {"N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(); }},
                              {"N_ReportAcc", u"گردش این حساب Ctrl+F5"_s, [this] { openTurnover(); }}}));
    // activated fires only on a choice made by the user, so refilling the box and setting its
    // index in prepare does not run the report.
    connect(RzCombo_User, qOverload<int>(&QComboBox::activated), this, [this] { Bit_ShowClick(); });
}

// Builds fields that stay hidden but that openLookup hands over as targets next to the visible
// ones, so part of the lookup's answer arrives here as ordinary widget text.
void TForm_PeriodAcc_InDate::buildHiddenCarriers()
{
    auto *hidden = new QWidget(this);
    hidden->setObjectName(u"Panel_Carriers"_s);
    auto *row = new QHBoxLayout(hidden);
    Ed_IDAcc = ReportControls::namedEdit("Ed_IDAcc", hidden);
    Ed_IDAcc->setReadOnly(true);
    Ed_Free = ReportControls::namedEdit("Ed_Free", hidden);
    Label_Tel = new QLabel(hidden);
    Label_Tel->setObjectName(u"Label_Tel"_s);
    Label_Address = new QLabel(hidden);
    Label_Address->setObjectName(u"Label_Address"_s);
    Label_ViewAccFee = new QLabel(hidden);
    Label_ViewAccFee->setObjectName(u"Label_ViewAccFee"_s);
    for (QWidget *w : std::initializer_list<QWidget *>{Ed_IDAcc, Ed_Free, Label_Tel, Label_Address, Label_ViewAccFee})
        row->addWidget(w);
    hidden->hide();
    // textChanged is emitted only when the text differs, so writing the id that is already there
    // does not run the report again.
    connect(Ed_IDAcc, &QLineEdit::textChanged, this, [this] { Bit_ShowClick(); });
}

// Both dates on the last voucher date, no account, all users; no query.
void TForm_PeriodAcc_InDate::prepare()
{
    const QString last = defaultEnd(0, 0);
    MaskEdit_01->setText(last);
    MaskEdit_02->setText(last);
    // Clearing Ed_IDAcc can itself fire Bit_ShowClick; the id then reads as 0, so the old result
    // is closed and no query follows.
    for (QLineEdit *edit : {Ed_ShakhesAcc, Ed_Name, Ed_IDAcc, Ed_Free})
        edit->clear();
    RzCombo_User->clear();
    if (m_daily.fillUsers)
        m_daily.fillUsers(RzCombo_User);
    // If fillUsers is unset or adds nothing, one entry for all users is added with data 0, which
    // Bit_ShowClick sends as @IdCreateUser_In.
    if (RzCombo_User->count() == 0)
        RzCombo_User->addItem(u"همه"_s, 0);
    RzCombo_User->setCurrentIndex(0);
    Bit_ShowClick();
    MaskEdit_01->setFocus();
}

// The single window runs its showing steps on every showing, not only on
// the first.
void TForm_PeriodAcc_InDate::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and must not wipe the user's choices. On the very first showing m_shownBefore is
    // still false, so the reset below is skipped.
    const bool again = m_shownBefore && !event->spontaneous();
    ReportForm::showEvent(event);
    if (again) {
        // Any value but 11 makes Bit_ShowClick skip its query; 22 holds it off while prepare
        // changes the fields, and 11 opens it again.
        TS4_CanView = 22;
        prepare();
        TS4_CanView = 11;
    }
    m_shownBefore = m_shownBefore || !event->spontaneous();
}

void TForm_PeriodAcc_InDate::finish()
{
    DBGridEh_View->clearSelectedRows();
}

// Closes the old result first, so a refused request does not leave rows of another account or
// period behind. An empty or non-numeric Ed_IDAcc converts to 0 and is refused; the text 152
// becomes 152 and is queried, provided the view flag is 11 and an environment is set.
void TForm_PeriodAcc_InDate::Bit_ShowClick()
{
    closeReport();
    const qint64 account = Ed_IDAcc->text().trimmed().toLongLong();
    if (TS4_CanView == 11 && account > 0 && env())
        openReport(u"AV_PeriodAcc_InDate"_s, {{u"@IdAcc_In"_s, account},
                                              {u"@StartDate"_s, MaskEdit_01->text()},
                                              {u"@EndDate"_s, MaskEdit_02->text()},
                                              {u"@IdCreateUser_In"_s, RzCombo_User->currentData().toLongLong()},
                                              {u"@YearsID_In"_s, qint64(env()->details().YearsID)},
                                              {u"@ID4Work_In"_s, kDayByDay}});
    DBGridEh_View->dataModel()->setTickedFooterTextOf(u"AccName"_s, u"جمع انتخاب ها"_s);
}

// ------------------------------------------------------------------ keys and lookup

bool TForm_PeriodAcc_InDate::dateHolds(const QString &date) const
{
    return !env() || env()->pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
}

// Serves the two date edits only and returns true when the key is used up. DateInMask keeps the
// text an edit had on getting the focus; when MaskEdit_02 loses it with other text, the report
// runs. Entering with 1403/05/01 and leaving with 1403/05/20 runs it, leaving unchanged does not.
bool TForm_PeriodAcc_InDate::dateKey(QObject *watched, QEvent *event)
{
    auto *date = qobject_cast<QLineEdit *>(watched);
    if (date != MaskEdit_01 && date != MaskEdit_02)
        return false;
    if (event->type() == QEvent::FocusIn)
        DateInMask = date->text();
    if (event->type() == QEvent::FocusOut && date == MaskEdit_02 && date->text() != DateInMask) {
        DateInMask = date->text();
        Bit_ShowClick();
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Swallowing Enter on a date that fails the check keeps the focus in the edit.
    if (!dateHolds(date->text()))
        return true;
    if (date == MaskEdit_01) {
        MaskEdit_02->setFocus();
    } else {
        // Moving the focus sends MaskEdit_02 its FocusOut, so a changed end date is handled before
        // the lookup opens.
        Ed_ShakhesAcc->setFocus();
        if (Ed_ShakhesAcc->text().isEmpty())
            openLookup(key->key(), QString());
    }
    return true;
}

bool TForm_PeriodAcc_InDate::eventFilter(QObject *watched, QEvent *event)
{
    if (dateKey(watched, event))
        return true;
    if (watched == Ed_ShakhesAcc || watched == Ed_Name) {
        if (event->type() == QEvent::MouseButtonPress) {
            openLookup(Qt::Key_0, QString());
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Enter opens the lookup only while no account is chosen; otherwise it falls through
            // to the base filter. F3 opens it at any time, and for other keys ReportAccountLookup
            // decides.
            if ((enter && Ed_ShakhesAcc->text().isEmpty()) || key->key() == Qt::Key_F3
                || (!enter && ReportAccountLookup::opensOn(*key))) {
                openLookup(key->key(), key->text());
                return true;
            }
        }
    }
    return ReportForm::eventFilter(watched, event);
}

// Gives the lookup the widgets to fill. A new id in Ed_IDAcc runs the report at once, with the
// dates and the user as they stand at that moment.
void TForm_PeriodAcc_InDate::openLookup(int key, const QString &text)
{
    HeaderLookupTarget t;
    t.Ed_IdAcc = Ed_IDAcc;
    t.Ed_Shak = Ed_ShakhesAcc;
    t.Ed_Name = Ed_Name;
    t.Edt_DescAcc = Ed_Free;
    t.Label_ViewAccFee = Label_ViewAccFee;
    t.Lab_Tel = Label_Tel;
    t.Lab_Address = Label_Address;
    t.PriorObj = MaskEdit_01;
    t.NextObj = Ed_Name;
    ReportAccountLookup::showOne(services(), this, t, kAnyAccount, key, text);
}

// ------------------------------------------------------------------ actions on a row

qint64 TForm_PeriodAcc_InDate::currentAccount() const
{
    if (!hasRows() || reportTable().RecNo() < 1)
        return 0;
    return MemoryTable::wholeNumberOf(reportTable().value(u"Id_Acc"_s));
}

void TForm_PeriodAcc_InDate::openTurnover()
{
    const qint64 id = currentAccount();
    if (id < 1 || !services().route)
        return;
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kTurnover;
    request.FormCaption = u"گزارش حساب"_s;
    request.IDObject_4Work = int(id);
    request.StartDate_4Work = MaskEdit_01->text();
    request.EndDate_4Work = MaskEdit_02->text();
    services().route(request);
}

void TForm_PeriodAcc_InDate::editAccount()
{
    const qint64 id = currentAccount();
    if (id > 0 && m_daily.editAccount)
        m_daily.editAccount(false, quint32(id));
}

void TForm_PeriodAcc_InDate::searchColumn()
{
    if (hasRows() && DBGridEh_View->searchPanel())
        DBGridEh_View->searchPanel()->setFocus();
}

// ------------------------------------------------------------------ print

QString TForm_PeriodAcc_InDate::printTitle() const
{
    DailyTurnoverTitle t;
    t.caption = windowTitle();
    t.account = Ed_Name->text();
    t.from = MaskEdit_01->text();
    t.to = MaskEdit_02->text();
    // Row 0 is taken as all users, so a name goes into the title only from row 1 on.
    if (RzCombo_User->currentIndex() > 0)
        t.user = RzCombo_User->currentText();
    t.today = env() ? env()->details().Tarikh_Main : SolarCalendar::format(SolarCalendar::today());
    return t.text();
}

// Each callback may be unset. Without ask, or on a refusal, nothing is printed; a false result
// from printGrid brings the error message if tell is set.
void TForm_PeriodAcc_InDate::print()
{
    if (!hasRows() || !m_daily.ask || !m_daily.ask(u"گزارش چاپ شود"_s, u"چاپ"_s))
        return;
    if (m_daily.printGrid && !m_daily.printGrid(DBGridEh_View, printTitle()) && m_daily.tell)
        m_daily.tell(u"خطا در فراخوانی چاپگر"_s + QChar(13) + u"درست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s,
                     u"بازگشت"_s);
}
