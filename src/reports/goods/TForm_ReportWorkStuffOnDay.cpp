/*
 * Lists invoices by invoice date and due date with their settlement state, and lets that state be
 * switched from the grid. variant() hands the base form its columns, invoice kinds and procedure
 * name; the constructor then adds the due-date box and the settlement radios to the base form's
 * filter row. A read takes its arguments from params(), which combines the base form's date edits
 * with this class's own widgets, and its rows pass through completedRows(). Space goes through
 * gridKey() to switchSettlement(), which saves the new state, reads the list again and puts the
 * cursor back.
 */
#include "reports/goods/TForm_ReportWorkStuffOnDay.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/DBGridEh.h"
#include "reports/common/ReportColumns.h"
#include "reports/goods/InvoiceDateEdits.h"
#include "shared/TAppDetail.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kAnyKind = 0;
// These two are the values settlementFilter() sends as @IdStatus_In; the third choice is a plain
// 0.
constexpr int kSettled = 2;
constexpr int kNotSettled = 1;
constexpr int kLayoutTopic = 6070;

using ReportColumns::of;

QList<GridColumn> columns()
{
    using F = GridColumn::Footer;
    QList<GridColumn> c{of(u"StatusStr"_s, u"فاکتور|تسویه"_s, 70),
                        of(u"WorkName"_s, u"فاکتور|نوع"_s, 70),
                        of(u"DecisiveNum"_s, u"فاکتور|شماره"_s, 60),
                        of(u"Id_WokInput"_s, u"فاکتور|شناسه"_s, 60, F::Count),
                        of(u"PaperNum"_s, u"فاکتور|حواله"_s, 60),
                        of(u"DocDate"_s, u"فاکتور|تاريخ"_s, 80),
                        of(u"WorkDate"_s, u"فاکتور|سررسید"_s, 80),
                        of(u"ID_Doc"_s, u"فاکتور|ش.سند"_s, 60),
                        of(u"NameAcc"_s, u"طرف حساب|نام"_s, 160),
                        of(u"RemainFee_Acc"_s, u"طرف حساب|مانده حساب"_s, 100),
                        of(u"RemainStr_Acc"_s, u"طرف حساب|وضعیت"_s, 70),
                        of(u"FeePure"_s, u"قابل پرداخت"_s, 110, F::Sum),
                        of(u"CarNumber"_s, u"پ.خودرو"_s, 70),
                        of(u"transferee"_s, u"تحويل گيرنده"_s, 90),
                        of(u"Mn_Explanation"_s, u"توضيح"_s, 150),
                        of(u"NameSaller"_s, u"بازاریاب"_s, 110),
                        of(u"NameDriverCar"_s, u"راننده"_s, 100),
                        of(u"NameDistribution"_s, u"پخش کننده"_s, 100),
                        of(u"SolarCreate"_s, u"تاریخ عملیات|ثبت"_s, 120),
                        of(u"SolarEdit"_s, u"تاریخ عملیات|ویرایش"_s, 120)};
    // Index 9 is RemainFee_Acc, counted from zero in the list above. The format is attached by
    // position, so adding or removing a column before it means changing this number too.
    c[9].DisplayFormat = u"###,"_s;
    return c;
}

bool isForward(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
}

} // namespace

// Static because the constructor calls it while the base class is still being initialised, when no
// member of this class exists yet. For the same reason it may use constants and free functions but
// no widgets.
InvoiceHeaderReportForm::Variant TForm_ReportWorkStuffOnDay::variant()
{
    Variant v;
    v.objectName = "Form_ReportWorkStuffOnDay";
    v.caption = u"فاکتورهای سررسید شده"_s;
    v.layoutTopic = kLayoutTopic;
    v.procedure = u"AV_ReportMainWorkStuff4Print"_s;
    v.kinds = {{6, "Radio_TSale", u"فروش"_s, u"StrSaleStuff"_s, u" - فروش "_s, true},
               {7, "Radio_TBuy", u"خريد"_s, u"StrBuyStuff"_s, u" - خرید "_s, true},
               {15, "Radio_TReSale", u"برگشت ف"_s, u"StrReSaleStuff"_s, u" - برگشت از فروش"_s, true},
               {16, "Radio_TReBuy", u"برگشت خ"_s, u"StrReBuyStuff"_s, u" - برگشت از خرید "_s, true},
               {62, "Radio_TPreSale", u"پیش ف. ف"_s, u"StrPreSaleStuff"_s, u" -پیش فاکتور فروش"_s, true},
               {72, "Radio_TPreBuy", u"پیش ف. خ"_s, u"StrPreBuyStuff"_s, u" - پیش فاکتور خرید "_s, true}};
    v.columns = columns();
    // Names the field that columns() gives a Sum footer; renaming FeePure means changing both
    // places.
    v.summedFields = {u"FeePure"_s};
    v.sheet = u"WorkStuff4Day"_s;
    v.ctrlF2EditsAccount = false;
    return v;
}

TForm_ReportWorkStuffOnDay::TForm_ReportWorkStuffOnDay(InvoiceHeaderReportServices services, QWidget *parent)
    : InvoiceHeaderReportForm(std::move(services), variant(), parent)
{
    // The base constructor has finished by now, so its filter row exists. Position 1 places the
    // due-date box right after the row's first item, while the settlement box and the hint go to
    // the end.
    filterRow()->insertWidget(1, buildDue(this));
    filterRow()->addWidget(buildSettlement(this));
    auto *hint = new QLabel(u"تغییر وضعیت=Space"_s, this);
    hint->setObjectName(u"Label_Status"_s);
    filterRow()->addWidget(hint);
    // textChanged fires for text set by code as well as for typing, so filling either id from
    // elsewhere in the form also runs the report. Setting the same text again emits nothing and
    // starts no new read.
    for (QLineEdit *id : {Ed_IdAcc, Ed_SallerID})
        connect(id, &QLineEdit::textChanged, this, [this] { Bit_F5Click(); });
}

TForm_ReportWorkStuffOnDay::~TForm_ReportWorkStuffOnDay() = default;

QWidget *TForm_ReportWorkStuffOnDay::buildDue(QWidget *parent)
{
    // The box and both edits come back together from make(); the edits are kept in members because
    // params(), dueRange(), setDefaultDates() and eventFilter() read or compare them later.
    const InvoiceDateEdits due = InvoiceDateEdits::make(parent, this, u"  تاریخ سررسید    "_s,
                                                        {"MaskEdit_Payment01", "MaskEdit_Payment02"}, u"تاريخ"_s);
    MaskEdit_Payment01 = due.from;
    MaskEdit_Payment02 = due.to;
    return due.box;
}

QWidget *TForm_ReportWorkStuffOnDay::buildSettlement(QWidget *parent)
{
    // The three radios share this box as parent, which is what makes them exclude one another.
    auto *box = new QGroupBox(u"  تسویه    "_s, parent);
    auto *column = new QVBoxLayout(box);
    const auto radio = [this, box, column](const char *name, const QString &caption) {
        auto *r = new QRadioButton(caption, box);
        r->setObjectName(QString::fromLatin1(name));
        // clicked is emitted for the user's action and not by setChecked(), so ticking the default
        // below does not run the report while the form is still being built.
        connect(r, &QRadioButton::clicked, this, [this] { Bit_F5Click(); });
        column->addWidget(r);
        return r;
    };
    Radio_PassOk = radio("Radio_PassOk", u"شده"_s);
    Radio_PassNo = radio("Radio_PassNo", u"نشده"_s);
    Radio_PassAll = radio("Radio_PassAll", u"همه"_s);
    Radio_PassOk->setChecked(true);
    return box;
}

// The invoice range always starts with the period; the due range follows
// the user's report days.
void TForm_ReportWorkStuffOnDay::setDefaultDates(const InvoiceListSettings &days)
{
    // Without an environment the start is left empty. The end uses an offset of 0, whereas the due
    // range below takes its offsets from days.startDays and days.endDays.
    MaskDate01->setText(env() ? env()->details().Date4_StartThisYears : QString());
    MaskDate02->setText(defaultEnd(0, kAnyKind));
    MaskEdit_Payment01->setText(defaultStart(days.startDays, kAnyKind));
    MaskEdit_Payment02->setText(defaultEnd(days.endDays, kAnyKind));
}

int TForm_ReportWorkStuffOnDay::settlementFilter() const
{
    // With the default radio ticked this gives 2, with Radio_PassNo 1, and with Radio_PassAll it
    // falls through to 0.
    return Radio_PassOk->isChecked() ? kSettled : Radio_PassNo->isChecked() ? kNotSettled : 0;
}

std::pair<QString, QString> TForm_ReportWorkStuffOnDay::dueRange() const
{
    // The same two texts that params() sends as @WorkDate01 and @WorkDate02, so a change to one
    // place belongs in the other as well.
    return {MaskEdit_Payment01->text(), MaskEdit_Payment02->text()};
}

ProcParams TForm_ReportWorkStuffOnDay::params(const QString &kinds, const QString &accounts,
                                              const QString &marketers) const
{
    // Account and marketer each go as one number: " 45 " is trimmed and sent as 45, while an empty
    // text or a list such as "12,15" does not convert and becomes 0. The kinds stay a string.
    // DocDate carries the invoice range and WorkDate the due range; swapping the pairs would still
    // run but filter on the wrong dates.
    return {{u"@IdMain"_s, 0},
            {u"@IdAcc_In"_s, accounts.trimmed().toLongLong()},
            {u"@IdWorkInput_01"_s, 0},
            {u"@IdWorkInput_02"_s, 0},
            {u"@DocDate01"_s, MaskDate01->text()},
            {u"@DocDate02"_s, MaskDate02->text()},
            {u"@WorkDate01"_s, MaskEdit_Payment01->text()},
            {u"@WorkDate02"_s, MaskEdit_Payment02->text()},
            {u"@IDSaller"_s, marketers.trimmed().toLongLong()},
            {u"@Ts4Print_In"_s, 0},
            {u"@IdStatus_In"_s, settlementFilter()},
            {u"@IDInput_Str"_s, kinds},
            {u"@YearsID_In"_s, qint64(env()->details().YearsID)}};
}

DataSet TForm_ReportWorkStuffOnDay::completedRows(DataSet rows) const
{
    return InvoiceHeaderReportRules::withPayable(std::move(rows));
}

void TForm_ReportWorkStuffOnDay::switchSettlement()
{
    // With no rows or no save hook nothing is written or read again, yet gridKey() still consumes
    // the Space.
    if (!hasRows() || !hooks().saveSettlement)
        return;
    // Count and position must be taken before the reload, which replaces the rows they describe.
    // RecNo counts from 1 and the rules work from 0, so the fourth record gives rowBefore 3.
    const int countBefore = reportTable().RecordCount();
    const int rowBefore = reportTable().RecNo() - 1;
    const int status = InvoiceHeaderReportRules::switchedStatus(int(rowWhole(u"Id_status"_s)));
    // The save has to precede Bit_F5Click(), otherwise the list would be read with the old state.
    // IdMain and Id_status also come from the current row, which may have left the list after the
    // reload.
    hooks().saveSettlement(rowWhole(u"IdMain"_s), status);
    Bit_F5Click();
    // Under the settled or not settled filter the switched invoice no longer matches and drops
    // out, say from 10 rows to 9, while under "all" it stays; both counts are passed so the cases
    // can be told apart. A negative result leaves the cursor alone, and a result of 3 becomes
    // record 4.
    const int row = InvoiceHeaderReportRules::rowAfterSwitch(rowBefore, countBefore, reportTable().RecordCount());
    if (row >= 0 && reportTable().Active())
        reportTable().setRecNo(row + 1);
}

bool TForm_ReportWorkStuffOnDay::gridKey(const QKeyEvent *key)
{
    // Masking leaves only Shift, Ctrl and Alt to be compared, so other modifier bits do not stop a
    // plain Space.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key->key() != Qt::Key_Space || mods != Qt::NoModifier)
        return false;
    switchSettlement();
    return true;
}

bool TForm_ReportWorkStuffOnDay::eventFilter(QObject *watched, QEvent *event)
{
    const bool due = watched == MaskEdit_Payment01 || watched == MaskEdit_Payment02;
    if (due && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier && isForward(key->key())) {
            // Focus moves from the first due date to the second, and from there to the "all"
            // choice of the counterparties. If dateHolds() refuses the text, focus stays. The cast
            // gives both branches of the conditional one pointer type.
            if (dateHolds(static_cast<QLineEdit *>(watched)->text()))
                (watched == MaskEdit_Payment01 ? static_cast<QWidget *>(MaskEdit_Payment02) : m_accounts.all)
                    ->setFocus();
            // Consumed even when the date was refused, so the key does not reach the edit or the
            // base class's handling.
            return true;
        }
    }
    return InvoiceHeaderReportForm::eventFilter(watched, event);
}
