/*
 * Collects a document kind, a date range and a start number and passes them to
 * AU_UpDateDecisiveNum, which does the numbering in the database. When the program shows the
 * window, showEvent() runs prepare(), which resets the choices to their defaults. runNumbering()
 * then asks for confirmation, makes the call and reports the outcome. Of the services, details,
 * prompts, connection and logError must be set, while firstLastDate may be left out.
 */
#include "accounts/TForm_DecisiveNum4Doc.h"

#include "hub/accounts/AccountPrompts.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TForm_DecisiveNum4Doc::TForm_DecisiveNum4Doc(VoucherToolServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services))
{
    setObjectName(u"Form_DecisiveNum4Doc"_s);
    setWindowTitle(u"مرتب سازي اسناد"_s);
    buildUi();
}

void TForm_DecisiveNum4Doc::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *kinds = new QGroupBox(this);
    kinds->setObjectName(u"Group_Kind"_s);
    auto *kindLayout = new QVBoxLayout(kinds);
    m_buy = new QRadioButton(u"فاکتور هاي خريد"_s, kinds);
    m_buy->setObjectName(u"Radio_Buy"_s);
    m_sale = new QRadioButton(u"فاکتور هاي فروش"_s, kinds);
    m_sale->setObjectName(u"Radio_Sale"_s);
    m_doc = new QRadioButton(u"اسناد حسابداري"_s, kinds);
    m_doc->setObjectName(u"Radio_Doc"_s);
    for (QRadioButton *r : {m_buy, m_sale, m_doc}) {
        kindLayout->addWidget(r);
        // The radio buttons and both date fields share the Enter handling in eventFilter();
        // m_first is not watched.
        r->installEventFilter(this);
    }
    layout->addWidget(kinds);
    auto *work = new QWidget(this);
    auto *form = new QFormLayout(work);
    m_start = new QLineEdit(work);
    m_start->setObjectName(u"Mask_Start"_s);
    // The user cannot change the start of the range; it comes from prepare().
    m_start->setReadOnly(true);
    m_end = new QLineEdit(work);
    m_end->setObjectName(u"Mask_End"_s);
    // The mask asks for digits in a fixed layout but does not check that the month or day exists.
    m_end->setInputMask(u"9999/99/99"_s);
    m_first = new QLineEdit(work);
    m_first->setObjectName(u"Ed_First"_s);
    for (QLineEdit *e : {m_start, m_end})
        e->installEventFilter(this);
    form->addRow(u"از تاريخ :"_s, m_start);
    form->addRow(u"تا"_s, m_end);
    form->addRow(u"شماره شروع :"_s, m_first);
    layout->addWidget(work);
    auto *buttons = new QHBoxLayout;
    auto *run = new QPushButton(u"انجام"_s, this);
    run->setObjectName(u"Bit_Run"_s);
    connect(run, &QPushButton::clicked, this, [this] { runNumbering(); });
    auto *exit = new QPushButton(u"بستن Esc"_s, this);
    exit->setObjectName(u"Bit_Exit"_s);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(run);
    buttons->addWidget(exit);
    layout->addLayout(buttons);
}

void TForm_DecisiveNum4Doc::prepare()
{
    m_buy->setChecked(true);
    m_buy->setFocus();
    const TAppDetail &app = *m_services.details;
    // The period start and Tarikh_Main serve as the range unless firstLastDate is set, in which
    // case 1 asks it for the first date and 2 for the last.
    QString first = app.Date4_StartThisYears, last = app.Tarikh_Main;
    if (m_services.firstLastDate) {
        first = m_services.firstLastDate(1);
        last = m_services.firstLastDate(2);
    }
    m_start->setText(first);
    m_end->setText(last);
    m_first->setText(u"1"_s);
}

// Gives the @InpUnitCode value: 0 for vouchers, 6 for sale invoices and 7 for purchase invoices,
// which is also the result if no button is checked.
int TForm_DecisiveNum4Doc::kind() const
{
    return m_doc->isChecked() ? 0 : m_sale->isChecked() ? 6 : 7;
}

bool TForm_DecisiveNum4Doc::runNumbering()
{
    // toInt() gives 0 for blank or non-numeric text, so "", "abc" and "0" all become 1. The field
    // is rewritten before the question, so the user sees the number that will be used.
    if (m_first->text().trimmed().toInt() == 0)
        m_first->setText(u"1"_s);
    if (!m_services.prompts->ask(u"شماره گذاری انجام شود"_s, u"شماره گذاری"_s, u"بله"_s, u"خیر"_s, mtConfirmation,
                                 true))
        return false;
    // Starts at 0 so that a DbError, once logged, falls into the same failure branch as any answer
    // from the procedure other than 1.
    qint64 answer = 0;
    try {
        answer = m_services.connection
                     ->call(u"AU_UpDateDecisiveNum"_s, {{u"@InpUnitCode"_s, kind()},
                                                        {u"@StartNum"_s, m_first->text().trimmed().toInt()},
                                                        {u"@StartDate"_s, m_start->text()},
                                                        {u"@EndDate"_s, m_end->text()},
                                                        {u"@YearsID_In"_s, int(m_services.details->YearsID)}})
                     .Expr1();
    } catch (const DbError &e) {
        m_services.logError(e.message(), u"AU_UpDateDecisiveNum"_s);
    }
    if (answer != 1) {
        m_services.prompts->tell(u"خطا در انجام کار"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        raise();
        return false;
    }
    m_services.prompts->tell(u"شماره گذاری انجام شد"_s, u"شماره گذاری"_s, u"ادامه"_s, mtInformation);
    // Numbers are not kept up to date by later voucher edits, so the user is told to run the
    // numbering again after one.
    m_services.prompts->tell(u"با هرگونه ویرایش در سند ها\rباید شماره گذاری باردیگر انجام شود"_s, u"پیام"_s,
                             u"تایید"_s, mtInformation);
    raise();
    return true;
}

// Enter walks towards the start number: from a radio button or the start date to the end date, and
// from there to m_first. Returning true keeps the key from the widget itself.
bool TForm_DecisiveNum4Doc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            (watched == m_end ? m_first : m_end)->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_DecisiveNum4Doc::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void TForm_DecisiveNum4Doc::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; skipping them keeps what the user has entered.
    if (!event->spontaneous())
        prepare();
}
