/*
 * Builds a checkable group with two boxes and reduces their state to one voucher option. The
 * constructor ties the boxes to the group, while the rule that they exclude each other holds only
 * after excludeEachOther() is called.
 */
#include "treasury/cheques/ChequeVoucherOptions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

ChequeVoucherOptions::ChequeVoucherOptions(const QString &notesOnlyCaption, QWidget *parent) : QObject(parent)
{
    m_group = new QGroupBox(u"    ثبت سند حسابداری خاص  "_s, parent);
    m_group->setObjectName(u"RzGroup_CustomDoc"_s);
    m_group->setCheckable(true);
    m_group->setChecked(false);
    auto *boxes = new QVBoxLayout(m_group);
    m_noVoucher = new QCheckBox(u"این برگه بدون تاثیر در حساب ها و اسناد باشد"_s, m_group);
    m_noVoucher->setObjectName(u"RzCheck_NoAccDoc"_s);
    m_notesOnly = new QCheckBox(notesOnlyCaption, m_group);
    m_notesOnly->setObjectName(u"RzCheck_1RowDoc"_s);
    boxes->addWidget(m_noVoucher);
    boxes->addWidget(m_notesOnly);
    // setChecked does not emit clicked, so unticking the boxes here brings up no warning.
    connect(m_group, &QGroupBox::toggled, this, [this](bool on) {
        if (!on) {
            m_noVoucher->setChecked(false);
            m_notesOnly->setChecked(false);
        }
    });
}

void ChequeVoucherOptions::excludeEachOther(const QString &notesOnlyWarning, Warn warn)
{
    m_notesOnlyWarning = notesOnlyWarning;
    m_warn = std::move(warn);
    // Listening to clicked, not toggled, keeps ticked() to the user's own clicks. Call this once:
    // a second call connects again and each tick would warn twice.
    for (QCheckBox *box : {m_noVoucher, m_notesOnly})
        connect(box, &QCheckBox::clicked, this, [this, box](bool on) {
            if (on)
                ticked(box);
        });
}

void ChequeVoucherOptions::ticked(QCheckBox *box)
{
    const bool notesOnly = box == m_notesOnly;
    (notesOnly ? m_noVoucher : m_notesOnly)->setChecked(false);
    // The other box is already unticked here, so option() gives the new choice even while a
    // warning is open.
    if (m_warn)
        m_warn(notesOnly ? m_notesOnlyWarning
                         : u"با این کار\nاین برگه فقط در چک ها ذخیره میشود\nو سند حسابداری ان ذخیره نمیشود"_s);
}

// Without excludeEachOther() both boxes can be ticked, and the order of these tests then decides.
ChequeVoucherOption ChequeVoucherOptions::option() const
{
    if (m_noVoucher->isChecked())
        return ChequeVoucherOption::None;
    if (m_notesOnly->isChecked())
        return ChequeVoucherOption::NotesSideOnly;
    return ChequeVoucherOption::Full;
}
