/*
 * Creates a fiscal period or changes the dates of an existing one, and ends the program after
 * success. Each show reloads the periods and proposes the next one. The work button then goes
 * through doWork(): checkedTarget() reads and checks the input, agreedKey() decides between
 * creating and updating and asks the user, and run() passes the request to the create link. The
 * key carries that decision: 0 means a new period, any other value the id of the existing one.
 * Database work, questions and dates' arithmetic go through m_links.
 */
#include "upkeep/TForm_CreateYearsTb.h"

#include "platform/data/DataSet.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/SteppedProgress.h"
#include "shared/TForm_Pro.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTwoLines = u"\n\n"_s;
const QString kDefaultRowDesc = u"مانده حساب از دوره پیشین مالی"_s;
// Document dates outside these are the answers of a period without documents.
const QString kNoFirstDocument = u"1301/12/29"_s;
// Both limits are compared as text, which orders dates correctly because they are written year
// first with zero-padded parts.
const QString kNoLastDocument = u"1499/12/29"_s;

QString quoted(const QString &text)
{
    return u"\""_s + text + u"\""_s;
}

QRadioButton *radio(QWidget *parent, const QString &name, const QString &text)
{
    auto *r = new QRadioButton(text, parent);
    r->setObjectName(name);
    return r;
}

QLineEdit *readOnlyEdit(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

} // namespace

TForm_CreateYearsTb::TForm_CreateYearsTb(TForm_Pro &pro, PeriodFormLinks links, QWidget *mainForm, QWidget *parent)
    : StayOnTopDialog(parent), m_pro(pro), m_links(std::move(links)), m_mainForm(mainForm)
{
    setObjectName(className());
    setWindowTitle(u"ساخت یا ویرایش دوره مالی"_s);
    buildUi();
}

QLineEdit *TForm_CreateYearsTb::dateEdit(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    // In a Qt input mask 9 is a required digit and 0 an optional one, so the mask alone does not
    // prove a date complete; checkedTarget() still puts each date to validDate().
    e->setInputMask(u"9999/99/00"_s);
    e->setLayoutDirection(Qt::LeftToRight);
    return e;
}

void TForm_CreateYearsTb::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_company = new QLabel(this);
    m_company->setObjectName(u"Label_Co"_s);
    layout->addWidget(m_company);
    // Must exist before the group builders run, as they take it as their parent. It and the button
    // panel are separate widgets so that run() can disable both while the message and the progress
    // bar stay active.
    m_work = new QWidget(this);
    m_work->setObjectName(u"Panel_Work"_s);
    auto *work = new QVBoxLayout(m_work);
    work->setContentsMargins(0, 0, 0, 0);
    work->addWidget(currentGroup());
    work->addWidget(operationGroup());
    auto *carry = new QHBoxLayout;
    carry->addWidget(accountsGroup());
    carry->addWidget(goodsGroup());
    work->addLayout(carry);
    m_periodCombo = new QComboBox(m_work);
    m_periodCombo->setObjectName(u"RzCombo_YearsTb"_s);
    work->addWidget(m_periodCombo);
    layout->addWidget(m_work);
    m_notification = new QLabel(this);
    m_notification->setObjectName(u"Label_Notifaction"_s);
    m_notification->setWordWrap(true);
    layout->addWidget(m_notification);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(u"ProgressBar1"_s);
    m_bar->setRange(0, 100);
    layout->addWidget(m_bar);
    m_buttons = new QWidget(this);
    m_buttons->setObjectName(u"Panel_Buttons"_s);
    QHBoxLayout *row = buttonRow(m_buttons, u"انجام کار"_s, u"BitBtn_DoWork"_s, [this] { doWork(); });
    m_buttons->setLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_buttons);
    resize(760, 560);
}

QGroupBox *TForm_CreateYearsTb::currentGroup()
{
    auto *group = new QGroupBox(u"دوره مالی در حال کار"_s, m_work);
    group->setObjectName(u"RzGroup_YearsNow"_s);
    auto *row = new QHBoxLayout(group);
    m_nowNumber = readOnlyEdit(group, u"Ed_YearsIDNow"_s);
    m_nowStart = readOnlyEdit(group, u"MaskEd_YearsStardDateNow"_s);
    m_nowEnd = readOnlyEdit(group, u"MaskEd_YearsFinishDateNow"_s);
    for (QLineEdit *e : {m_nowNumber, m_nowStart, m_nowEnd})
        row->addWidget(e);
    return group;
}

QGroupBox *TForm_CreateYearsTb::operationGroup()
{
    auto *group = new QGroupBox(u"  نوع عملیات    "_s, m_work);
    group->setObjectName(u"RzGroup_WorkType"_s);
    auto *grid = new QGridLayout(group);
    m_editChoice = radio(group, u"RzRadio_YearsTbEdit"_s, u"ویرایش بازه تاریخ دوره مالی در حال کار"_s);
    m_editNumber = readOnlyEdit(group, u"Ed_YearsEditIDCr"_s);
    m_editStart = dateEdit(group, u"MaskEd_YearsEditStardDateCr"_s);
    m_editEnd = dateEdit(group, u"MaskEd_YearsEditFinishDateCr"_s);
    m_newChoice = radio(group, u"RzRadio_YearsTbNew"_s, u"ساخت یا بروزرسانی اسناد دوره مالی"_s);
    m_newNumber = new QSpinBox(group);
    m_newNumber->setObjectName(u"Ed_YearsNewIDCr"_s);
    // Set before valueChanged is connected, since raising the minimum to 1 already changes the
    // value. The range also caps the proposal in showEvent(): after period 99 the box stays at 99.
    m_newNumber->setRange(1, 99);
    m_newStart = dateEdit(group, u"MaskEd_YearsNewStardDateCr"_s);
    m_newEnd = dateEdit(group, u"MaskEd_YearsNewFinishDateCr"_s);
    grid->addWidget(m_editChoice, 0, 0);
    grid->addWidget(m_editNumber, 0, 1);
    grid->addWidget(m_editStart, 0, 2);
    grid->addWidget(m_editEnd, 0, 3);
    grid->addWidget(m_newChoice, 1, 0);
    grid->addWidget(m_newNumber, 1, 1);
    grid->addWidget(m_newStart, 1, 2);
    grid->addWidget(m_newEnd, 1, 3);
    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // choosing either one toggles this button.
    connect(m_editChoice, &QRadioButton::toggled, this, &TForm_CreateYearsTb::applyChoice);
    connect(m_newNumber, &QSpinBox::valueChanged, this, &TForm_CreateYearsTb::numberChanged);
    return group;
}

QGroupBox *TForm_CreateYearsTb::accountsGroup()
{
    m_accounts = new QGroupBox(u"    وضعیت حساب ها  "_s, m_work);
    m_accounts->setObjectName(u"RzGroup_Acc"_s);
    auto *box = new QVBoxLayout(m_accounts);
    m_withBalances =
        radio(m_accounts, u"RzRadio_AccYesRemain"_s, u"انتقال همه حساب ها با مانده حساب ها (به شرح سند روبرو)"_s);
    m_rowDesc = new QLineEdit(m_accounts);
    m_rowDesc->setObjectName(u"Ed_RowDesc4Perpetual"_s);
    m_rowDesc->setMaxLength(100);
    m_withoutBalances = radio(m_accounts, u"RzRadio_AccNoRemain"_s, u"انتقال همه حساب ها بدون مانده حساب ها"_s);
    // The default is set when the form is built and not in showEvent(), so hiding and showing the
    // same form keeps the user's choice.
    m_withoutBalances->setChecked(true);
    box->addWidget(m_withBalances);
    box->addWidget(m_rowDesc);
    box->addWidget(m_withoutBalances);
    return m_accounts;
}

QGroupBox *TForm_CreateYearsTb::goodsGroup()
{
    m_goods = new QGroupBox(u"    وضعیت کالاها  "_s, m_work);
    m_goods->setObjectName(u"RzGroup_Stuff"_s);
    auto *box = new QVBoxLayout(m_goods);
    m_stockAndOrders =
        radio(m_goods, u"RzRadio_StuffYesRemainYesOrder"_s, u"انتقال همه کالا ها با مانده موجودی و سفارشات معوق"_s);
    m_stockOnly =
        radio(m_goods, u"RzRadio_StuffYesRemainNoOrder"_s, u"انتقال همه کالا ها با مانده موجودی و بدون سفارشات معوق"_s);
    m_noStock =
        radio(m_goods, u"RzRadio_StuffNoRemain"_s, u"انتقال همه کالا ها بدون مانده موجودی و بدون سفارشات معوق"_s);
    m_noStock->setChecked(true);
    for (QRadioButton *r : {m_stockAndOrders, m_stockOnly, m_noStock})
        box->addWidget(r);
    return m_goods;
}

void TForm_CreateYearsTb::showEvent(QShowEvent *event)
{
    // Held false while the fields are filled, so that setting the new number does not make
    // numberChanged() overwrite the dates.
    m_ready = false;
    // A finished run leaves both panels disabled, so they are enabled again here.
    m_work->setEnabled(true);
    m_buttons->setEnabled(true);
    m_company->setText(m_pro.DetailsApp.NameComany);
    m_bar->setValue(0);
    m_notification->clear();
    // Must come before m_periods.last() is asked for the proposal below.
    loadPeriods();
    const TAppDetail &app = m_pro.DetailsApp;
    m_nowNumber->setText(QString::number(app.YearsShowingID));
    m_nowStart->setText(app.Date4_StartThisYears);
    m_nowEnd->setText(app.Date4_EndThisYears);
    m_editNumber->setText(QString::number(app.YearsShowingID));
    m_editStart->setText(app.Date4_StartThisYears);
    m_editEnd->setText(app.Date4_EndThisYears);
    // If the last period is number 5, the proposal is number 6 with both of its dates moved on by
    // one year. Without any period the fields for a new one are left as they are.
    if (const FiscalPeriod *last = m_periods.last()) {
        m_newNumber->setValue(last->number + 1);
        m_newStart->setText(m_links.shiftYears(last->start, 1));
        m_newEnd->setText(m_links.shiftYears(last->end, 1));
    }
    m_editChoice->setChecked(true);
    // Called directly because setChecked() emits toggled only on a change; when the edit choice
    // was already ticked, the slot would not run.
    applyChoice();
    m_rowDesc->setText(kDefaultRowDesc);
    m_ready = true;
    StayOnTopDialog::showEvent(event);
}

void TForm_CreateYearsTb::loadPeriods()
{
    m_periods = FiscalPeriodList(m_links.periods(kPeriodsWork));
    m_periodCombo->clear();
    // Each entry shows number, start and end, and carries the period's id as its data.
    for (const FiscalPeriod &p : m_periods.all())
        m_periodCombo->addItem(u"%1 : %2 - %3"_s.arg(p.number).arg(p.start, p.end), p.id);
    // Selects the last entry; an empty list gives -1, which is no selection.
    m_periodCombo->setCurrentIndex(m_periodCombo->count() - 1);
}

void TForm_CreateYearsTb::applyChoice()
{
    const bool edit = m_editChoice->isChecked();
    m_editStart->setEnabled(edit);
    m_editEnd->setEnabled(edit);
    // Stays disabled under both choices: an edit applies to the period in work, whose number
    // showEvent() wrote here.
    m_editNumber->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{m_newNumber, m_newStart, m_newEnd, m_accounts, m_goods})
        w->setEnabled(!edit);
}

void TForm_CreateYearsTb::numberChanged()
{
    // Changes made by showEvent() itself are ignored; only later ones replace the two dates with
    // the proposal for the number.
    if (!m_ready)
        return;
    const auto [start, end] = m_periods.proposedDates(m_newNumber->value(), m_links.shiftYears);
    m_newStart->setText(start);
    m_newEnd->setText(end);
}

void TForm_CreateYearsTb::notify(const QString &text)
{
    m_notification->setText(text);
}

// Returns the chosen row's number and dates, or nullopt at the first failed check. The order
// matters: the dates are compared only after both were found valid.
std::optional<TForm_CreateYearsTb::Target> TForm_CreateYearsTb::checkedTarget()
{
    Target t;
    t.newChoice = m_newChoice->isChecked();
    t.number = t.newChoice ? m_newNumber->value() : m_editNumber->text().toInt();
    QLineEdit *start = t.newChoice ? m_newStart : m_editStart;
    QLineEdit *end = t.newChoice ? m_newEnd : m_editEnd;
    t.start = start->text().trimmed();
    t.end = end->text().trimmed();
    // The period in work cannot be the target of the new choice. With 5 in work, 5 is refused
    // here, while another existing number passes and is later treated as an update.
    if (t.newChoice && QString::number(t.number) == m_nowNumber->text().trimmed()) {
        notify(u"خطا- دوره مالی درحال کار و جدید نباید یکی باشند"_s);
        return std::nullopt;
    }
    if (t.number < 1) {
        notify(u"شماره شناسه دوره مالی برای انجام کار، درست نیست"_s);
        return std::nullopt;
    }
    for (QLineEdit *date : {start, end}) {
        if (!m_links.validDate(date->text().trimmed())) {
            // No message is set here; the cursor goes to the refused date.
            date->setFocus();
            return std::nullopt;
        }
    }
    // A text comparison, so 1403/01/01 to 1403/12/29 passes, while equal or reversed dates are
    // refused.
    if (!(t.start < t.end)) {
        notify(t.newChoice ? u"بازه تاریخ دوره مالی جدید، درست نیست"_s : u"بازه تاریخ ویرایش دوره مالی، درست نیست"_s);
        return std::nullopt;
    }
    return t;
}

void TForm_CreateYearsTb::doWork()
{
    notify(u"پیام ..."_s);
    const std::optional<Target> target = checkedTarget();
    if (!target)
        return;
    const std::optional<qint64> key = agreedKey(*target);
    // Tests whether there is an answer, not its value: key 0 is a valid answer that asks for a new
    // period.
    if (key)
        run(*target, *key);
}

std::optional<qint64> TForm_CreateYearsTb::agreedKey(const Target &t)
{
    // Looks the number up in the periods as last loaded. An unknown number needs only the user's
    // consent and yields 0; a known one must first pass documentsInside(), so the user is not
    // asked about dates that would be refused.
    const FiscalPeriod *existing = m_periods.withNumber(t.number);
    if (!existing) {
        const QString question = u"دوره مالی جدید  "_s + QString::number(t.number) + kTwoLines + u"از  "_s + t.start
                                 + u"  تا  "_s + t.end + kTwoLines + u"ساخته شود"_s;
        if (!m_links.ask(question, u"ساخت دوره"_s, mtWarning))
            return std::nullopt;
        return 0;
    }
    if (!documentsInside(existing->id, t))
        return std::nullopt;
    if (!m_links.ask(u"آیا دوره مالی ویرایش شود"_s, u"ویرایش دوره"_s, mtConfirmation))
        return std::nullopt;
    return existing->id;
}

// The first and the last document of the period must stay inside the new
// dates.
bool TForm_CreateYearsTb::documentsInside(qint64 key, const Target &t)
{
    const QString first = m_links.documentDate(key, 1).trimmed();
    // A first document of 1403/02/10 refuses a start of 1403/03/01, but a start on the same day
    // passes. An empty answer sorts before the limit and so counts as no document.
    if (first > kNoFirstDocument && first < t.start) {
        m_links.tell(u"سند به تاریخ "_s + quoted(first) + u" ثبت شده است"_s + kTwoLines
                         + u"نمیتوانید تاریخ شروع را "_s + quoted(t.start) + u" قراردهید"_s,
                     u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
    const QString last = m_links.documentDate(key, 2).trimmed();
    // Mirrors the check above: a last document of 1403/12/20 refuses an end of 1403/12/10. The
    // answer 1499/12/29 is not below the limit and passes as no document.
    if (!last.isEmpty() && last < kNoLastDocument && last > t.end) {
        m_links.tell(u"سند به تاریخ "_s + quoted(last) + u" ثبت شده است"_s + kTwoLines
                         + u"نمیتوانید تاریخ پایان را "_s + quoted(t.end) + u" قراردهید"_s,
                     u"خطا"_s, u"بازگشت"_s, mtError);
        return false;
    }
    return true;
}

// Expects a target from checkedTarget() and a key from agreedKey(); nothing is checked again here.
// Input is disabled before the work begins and comes back only after a failure.
void TForm_CreateYearsTb::run(const Target &t, qint64 key)
{
    m_work->setEnabled(false);
    m_buttons->setEnabled(false);
    m_bar->setValue(0);
    const TAppDetail &app = m_pro.DetailsApp;
    PeriodCreation::Request r;
    r.key = key;
    r.number = t.number;
    // The request names two periods: number and key for the one being made or changed,
    // currentNumber and currentKey for the one in work.
    r.currentNumber = app.YearsShowingID;
    r.currentKey = app.YearsID;
    r.start = t.start;
    r.end = t.end;
    r.user = app.UserID;
    // A disabled group keeps its ticked button, so the new choice is tested as well; an edit does
    // not ask for balances to be carried.
    r.carryBalances = t.newChoice && m_withBalances->isChecked();
    r.goods = m_stockAndOrders->isChecked() ? PeriodCreation::Goods::StockAndPendingOrders
              : m_stockOnly->isChecked()    ? PeriodCreation::Goods::StockOnly
                                            : PeriodCreation::Goods::NoStock;
    r.rowDescription = m_rowDesc->text().trimmed();
    const int pause = m_links.stepPause;
    // The callback moves the progress bar to each mark that create reports, with the pause taken
    // from the links.
    const PeriodCreation::Outcome outcome =
        m_links.create(r, [this, pause](int mark) { SteppedProgress::advance(m_bar, mark, pause); });
    if (!outcome.ok()) {
        notify(outcome.error);
        m_links.log(outcome.error, outcome.detail);
        // After a failure the bar is reset and both panels are enabled, so the user can correct
        // the input and start again.
        m_bar->setValue(0);
        m_work->setEnabled(true);
        m_buttons->setEnabled(true);
        return;
    }
    // Reads the periods again so that the combo shows the new or changed one.
    loadPeriods();
    notify(u"دوره مالی  "_s + QString::number(t.number)
           + (key == 0 ? u"  ساخته شد - برنامه حسابداری بسته میشود"_s : u"  ویرایش شد - برنامه حسابداری بسته میشود"_s));
    // From here on the main window and this form take no more input, and endProgram() is the last
    // step.
    if (m_mainForm)
        m_mainForm->setEnabled(false);
    setEnabled(false);
    m_links.endProgram();
}
