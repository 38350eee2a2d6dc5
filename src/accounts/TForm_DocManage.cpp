/*
 * Turns three choices, the merging method, the date range and which vouchers to touch, into one
 * call of AA_GroupNum2AllDoc, which does the merging in the database. prepare() sets the defaults
 * when the program shows the window. runMerge() asks twice, the second time with the text from
 * summary(), and leaves its outcome in the result label. Separately, PgUp and PgDn in the date
 * field step through voucher dates by way of browseDate().
 */
#include "accounts/TForm_DocManage.h"

#include "hub/accounts/AccountPrompts.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Radio buttons with the same parent exclude one another, so giving each set its own box keeps the
// three choices independent. The box also takes ownership of the children, which are created
// without a parent.
QGroupBox *group(QWidget *parent, const QString &title, std::initializer_list<QWidget *> children)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    for (QWidget *w : children) {
        w->setParent(box);
        layout->addWidget(w);
    }
    return box;
}

QRadioButton *radio(const QString &name, const QString &caption)
{
    auto *r = new QRadioButton(caption);
    r->setObjectName(name);
    return r;
}

} // namespace

TForm_DocManage::TForm_DocManage(VoucherToolServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services))
{
    setObjectName(u"Form_DocManage"_s);
    setWindowTitle(u"مدیریت اسناد"_s);
    buildUi();
}

void TForm_DocManage::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_dateToOne = radio(u"RadioButton_Date2One"_s, u"ادغام (یکی شدن ) همه ردیف سندهای یک تاریخ در یک سند"_s);
    m_typeToOne = radio(u"RadioButton_Type2One"_s,
                        u"ادغام به تفکیک موضوع سند (فروش، خرید، چک و ...) یک تاریخ در یک سند"_s);
    m_allInYear = radio(u"Radio_AllDocInYears"_s, u"ادغام شدن روزانه همه سندهای این دوره مالی از ابتدا تا انتها"_s);
    m_oneDate = radio(u"Radio_OneDate"_s, u"تاریخ"_s);
    m_date = new QLineEdit;
    m_date->setObjectName(u"Mask_Date"_s);
    m_date->setInputMask(u"9999/99/99"_s);
    // Lets eventFilter() see PgUp and PgDn before the line edit does.
    m_date->installEventFilter(this);
    m_allDocs = radio(u"RzRadio_Work2AllDoc"_s, u"برای همه اسناد ادغام انجام شود (ویرایش سند های قدیم در صورت وجود)"_s);
    m_newDocs = radio(u"RzRadio_Work2NewDoc"_s, u"فقط برای سندهای جدید و ادغام نشده"_s);
    layout->addWidget(group(this, u"  روش انجام    "_s, {m_dateToOne, m_typeToOne}));
    layout->addWidget(group(this, u"  بازه تاریخ    "_s, {m_allInYear, m_oneDate, m_date}));
    layout->addWidget(group(this, u"  وضعیت اسناد برای تغییر   "_s, {m_allDocs, m_newDocs}));
    m_result = new QLabel(this);
    m_result->setObjectName(u"Label_Result"_s);
    layout->addWidget(m_result);
    auto *buttons = new QHBoxLayout;
    auto *merge = new QPushButton(u"ادغام اسناد F6"_s, this);
    merge->setObjectName(u"Bit_Merge"_s);
    connect(merge, &QPushButton::clicked, this, [this] { runMerge(); });
    auto *show = new QPushButton(u"نمايش F5"_s, this);
    show->setObjectName(u"Bit_Show"_s);
    auto *exit = new QPushButton(u"بستن Esc"_s, this);
    exit->setObjectName(u"Bit_Exit"_s);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    for (QPushButton *b : {merge, show, exit})
        buttons->addWidget(b);
    layout->addLayout(buttons);
}

// Leaves the date field alone: its old text stays, but the merge ignores it until the single-date
// button is chosen.
void TForm_DocManage::prepare()
{
    m_typeToOne->setChecked(true);
    m_allInYear->setChecked(true);
    m_allDocs->setChecked(true);
    m_result->setText(u"--"_s);
}

// Builds the question from the captions of the chosen buttons, so the user confirms the same words
// they picked. Its tests mirror those in runMerge(); a new choice has to be added in both, or the
// question will no longer describe the call.
QString TForm_DocManage::summary() const
{
    const QString method = m_dateToOne->isChecked() ? m_dateToOne->text() : m_typeToOne->text();
    const QString range = m_oneDate->isChecked() ? u"تاریخ"_s + u" : "_s + m_date->text() : m_allInYear->text();
    const QString scope = m_newDocs->isChecked() ? m_newDocs->text() : m_allDocs->text();
    return u"ادغام اسناد با شرایط زیر انجام شود"_s + u"\r\r"_s + method + u"\r\r"_s + range + u"\r\r"_s + scope;
}

bool TForm_DocManage::runMerge()
{
    // Merging upsets earlier sorting and numbering, so the user has to accept redoing them before
    // the actual question is asked.
    if (!m_services.prompts->ask(u"با تغییر در ادغام سند ها\rعملیات مرتب سازی و شماره گذاری\rباید بار دیگر انجام شود"_s,
                                 u"ادغام"_s, u"ادامه"_s, u"بازگشت"_s, mtConfirmation, true))
        return false;
    if (!m_services.prompts->ask(summary(), u"ادغام"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return false;
    try {
        // For the method, 11 means one voucher per day and 12 one per subject; for the scope, 11
        // means all vouchers and 12 only new ones. A null date stands for the whole period. The
        // defaults from prepare() therefore send 12, a null date and 11.
        m_services.connection->call(u"AA_GroupNum2AllDoc"_s,
                                    {{u"@Ts4AllOrType"_s, m_dateToOne->isChecked() ? 11 : 12},
                                     {u"@DocDate_In"_s, m_oneDate->isChecked() ? m_date->text() : QString()},
                                     {u"@WhatDoc_In"_s, m_newDocs->isChecked() ? 12 : 11},
                                     {u"@YearsID_In"_s, int(m_services.details->YearsID)}});
    } catch (const DbError &e) {
        m_services.logError(e.message(), u"AA_GroupNum2AllDoc"_s);
        m_result->setText(u"خطا- "_s + e.message());
        return false;
    }
    m_result->setText(u"ادغام انجام شد"_s);
    // True means that the call raised no DbError; the procedure's answer is not examined.
    return true;
}

void TForm_DocManage::browseDate(bool up)
{
    try {
        QString value = m_date->text();
        // A complete date has 10 characters: 4 + 1 + 2 + 1 + 2. The mask's slashes remain in
        // text() even when no digit is typed, so the length is tested and not emptiness. An
        // incomplete date is replaced by the last voucher date as the starting point.
        if (value.trimmed().size() < 10) {
            const DataSet last = m_services.connection->call(u"AV_LastOfMainDoc"_s,
                                                             {{u"@YearsID_In"_s, int(m_services.details->YearsID)}});
            value = last.value(u"LastDate"_s).toString();
        }
        // Dates with a live voucher in both directions.
        const DataSet next = m_services.connection->call(u"AV_NeighbourOfMainDoc"_s,
                                                         {{u"@Field_In"_s, 4},
                                                          {u"@Direction_In"_s, up ? 3 : 2},
                                                          {u"@Value_In"_s, value},
                                                          {u"@YearsID_In"_s, int(m_services.details->YearsID)}});
        const QString found = next.value(u"Value"_s).toString();
        // With no neighbour in that direction the starting value is written back, so a complete
        // date stays put and an incomplete one becomes the last voucher date.
        m_date->setText(found.isEmpty() ? value : found);
    } catch (const DbError &e) {
        // The field is written only as the last step of the try block, so a failed query leaves
        // its text unchanged.
        m_services.logError(e.message(), u"TForm_DocManage.browseDate"_s);
    }
}

bool TForm_DocManage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_date && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only these two keys in the date field are consumed; all other events go on to their
        // normal handling.
        if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
            browseDate(key->key() == Qt::Key_PageUp);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_DocManage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F6)
        runMerge();
    else if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

void TForm_DocManage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Resets the choices and the result label only when the program shows the window, not when the
    // window system restores it.
    if (!event->spontaneous())
        prepare();
}
