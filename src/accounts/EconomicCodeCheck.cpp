/*
 * Builds a button and a read-only memo and connects them to an exchangeable lookup function. A
 * click clears the memo, passes the trimmed text of the observed edit to the lookup and shows the
 * returned lines. The edit is only pointed to, so it must outlive the checks.
 */
#include "accounts/EconomicCodeCheck.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

EconomicCodeCheck::EconomicCodeCheck(QLineEdit *nationalId, QWidget *parent)
    : QWidget(parent), m_nationalId(nationalId)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Bit_TaxCheck = new QPushButton(u"بررسی با سامانه مودیان"_s, this);
    Bit_TaxCheck->setObjectName(u"Bit_TaxCheck"_s);
    // Keeps Enter in a dialog from pressing this button.
    Bit_TaxCheck->setAutoDefault(false);
    Bit_TaxCheck->setEnabled(false);
    connect(Bit_TaxCheck, &QPushButton::clicked, this, &EconomicCodeCheck::check);
    Memo_Tax = new QPlainTextEdit(this);
    Memo_Tax->setObjectName(u"Memo_Tax"_s);
    Memo_Tax->setReadOnly(true);
    layout->addWidget(Bit_TaxCheck);
    layout->addWidget(Memo_Tax);
}

// Passing an empty function switches the button off again.
void EconomicCodeCheck::setLookup(Lookup lookup)
{
    m_lookup = std::move(lookup);
    Bit_TaxCheck->setEnabled(bool(m_lookup));
}

void EconomicCodeCheck::clear()
{
    Memo_Tax->clear();
}

void EconomicCodeCheck::check()
{
    Memo_Tax->clear();
    if (m_lookup)
        Memo_Tax->setPlainText(m_lookup(m_nationalId->text().trimmed()).join(u'\n').trimmed());
}
