/*
 * Edits one salary item in a caption, a fee and three check boxes laid over the list. The owner
 * calls open to fill and show the fields, reads them back with item and calls shut to hide them;
 * nothing is written to the database here. The event filter on the fields handles the fee's
 * display and the Enter key.
 */
#include "personnel/SalaryItemPanel.h"

#include "personnel/PersonnelNumbers.h"
#include "shared/TForm_Pro.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace Qt::Literals::StringLiterals;

SalaryItemPanel::SalaryItemPanel(QWidget *parent) : OverlayPanel(parent)
{
    auto *form = new QFormLayout(this);
    m_caption = new QLineEdit(this);
    m_caption->setObjectName(u"Ed_WorkCaption"_s);
    m_caption->setMaxLength(80);
    m_fee = new QLineEdit(this);
    m_fee->setObjectName(u"Ed_Fee"_s);
    // The pattern below would by itself accept twelve grouped digits, which take 15 characters.
    // This limit of 13 is what holds grouped text to ten digits, as in "1,234,567,890".
    m_fee->setMaxLength(13);   // ten digits with their separators
    // Ten digits at the most, typed plain or shown with their separators.
    m_fee->setValidator(new QRegularExpressionValidator(
        QRegularExpression(u"[0-9]{0,10}|[0-9]{1,3}(,[0-9]{3}){1,3}"_s), m_fee));
    m_insurance = new QCheckBox(u"مشمول بیمه می شود"_s, this);
    m_insurance->setObjectName(u"ChBox_InsuranceEffected"_s);
    m_tax = new QCheckBox(u"مشمول مالیات میشود"_s, this);
    m_tax->setObjectName(u"ChBox_TaxEffected"_s);
    m_monthDays = new QCheckBox(u"تاثیر با روزهای ماه"_s, this);
    m_monthDays->setObjectName(u"ChBox_MonthDayEffected"_s);
    form->addRow(u"عنوان"_s, m_caption);
    form->addRow(u"مبلغ"_s, m_fee);
    form->addRow(m_insurance);
    form->addRow(m_tax);
    form->addRow(m_monthDays);
    auto *buttons = new QHBoxLayout;
    m_save = new QPushButton(u"ذخیره F5"_s, this);
    m_save->setObjectName(u"Bit_SaveItem"_s);
    m_close = new QPushButton(u"بستن Esc"_s, this);
    m_close->setObjectName(u"Bit_CloseItem"_s);
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    form->addRow(buttons);
    // The two buttons are left out, so their key presses do not pass through this filter.
    for (QWidget *w : std::initializer_list<QWidget *>{m_caption, m_fee, m_insurance, m_tax, m_monthDays})
        w->installEventFilter(this);
}

void SalaryItemPanel::open(const Item &item)
{
    // All fields are set before the panel shows, so nothing remains of the item edited before.
    m_caption->setText(item.caption);
    m_fee->setText(PersonnelNumbers::grouped(item.fee));
    m_insurance->setChecked(item.insurance);
    m_tax->setChecked(item.tax);
    m_monthDays->setChecked(item.monthDays);
    bringUp();
    m_caption->setFocus();
}

void SalaryItemPanel::shut()
{
    // Hiding leaves the fields as they are; item still returns the last values until the next
    // open.
    hide();
}

SalaryItemPanel::Item SalaryItemPanel::item() const
{
    // The fee may be plain or grouped: "1,250,000" and "1250000" both give 1250000, and an empty
    // field gives 0. The caption can come back empty after trimming.
    return {m_caption->text().trimmed(), PersonnelNumbers::wholeOrZero(m_fee->text()), m_insurance->isChecked(),
            m_tax->isChecked(), m_monthDays->isChecked()};
}

bool SalaryItemPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The helper is told whether the focus is entering or leaving the fee. The event is not
    // swallowed, so the field still handles its own focus change.
    if (watched == m_fee && event->type() == QEvent::FocusIn)
        TForm_Pro::PRO_NumberText_InEnterExit_Edit(m_fee, true, true);
    if (watched == m_fee && event->type() == QEvent::FocusOut)
        TForm_Pro::PRO_NumberText_InEnterExit_Edit(m_fee, false, false);
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Returning true stops a key the helper has taken from also reaching the field; other keys
        // go on as usual.
        if (TForm_Pro::PRO_KeyDown_EnterSimulate(this, watched, key->key(), key->modifiers()))
            return true;
    }
    return OverlayPanel::eventFilter(watched, event);
}
