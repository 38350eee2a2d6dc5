/*
 * Builds two date ranges, each headed by its own radio, and answers the ends of the range whose
 * radio is on. Switching the basis changes only which pair of edits is read; the other pair keeps
 * its text. Key handling is left to a caller that filters keys and passes them to dateKey.
 */
#include "treasury/cheques/ChequeDateRangeBox.h"

#include "treasury/cheques/ChequeFormControls.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;
using ChequeFormControls::dateEdit;
using ChequeFormControls::radio;

ChequeDateRangeBox::ChequeDateRangeBox(const Names &names, bool byDue, QWidget *parent)
    : QGroupBox(u"  بازه تاريخ    "_s, parent)
{
    setObjectName(u"RzGroup_Date"_s);
    auto *grid = new QGridLayout(this);
    m_docRadio = radio(names.docRadio, names.docCaption, this);
    m_dueRadio = radio(names.dueRadio, names.dueCaption, this);
    m_docFrom = dateEdit(names.docFrom, this);
    m_docTo = dateEdit(names.docTo, this);
    m_dueFrom = dateEdit(names.dueFrom, this);
    m_dueTo = dateEdit(names.dueTo, this);
    grid->addWidget(m_docRadio, 0, 0, 1, 2);
    grid->addWidget(m_docFrom, 1, 0);
    grid->addWidget(m_docTo, 1, 1);
    grid->addWidget(m_dueRadio, 2, 0, 1, 2);
    grid->addWidget(m_dueFrom, 3, 0);
    grid->addWidget(m_dueTo, 3, 1);
    grid->setRowStretch(4, 1);
    (byDue ? m_dueRadio : m_docRadio)->setChecked(true);
}

bool ChequeDateRangeBox::byDocDate() const
{
    // The document radio alone decides: whenever it is off, from() and to() read the due dates.
    return m_docRadio->isChecked();
}

QString ChequeDateRangeBox::from() const
{
    return (byDocDate() ? m_docFrom : m_dueFrom)->text();
}

QString ChequeDateRangeBox::to() const
{
    return (byDocDate() ? m_docTo : m_dueTo)->text();
}

QList<QWidget *> ChequeDateRangeBox::controls() const
{
    return {m_docRadio, m_dueRadio, m_docFrom, m_docTo, m_dueFrom, m_dueTo};
}

bool ChequeDateRangeBox::dateKey(QLineEdit *edit, const QKeyEvent &key,
                                 const std::function<bool(const QString &)> &valid, QWidget *next) const
{
    const bool first = edit == m_docFrom || edit == m_dueFrom;
    const bool doc = edit == m_docFrom || edit == m_docTo;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        // A refused date keeps the focus where it is, yet the key still counts as used.
        if (valid(edit->text())) {
            // Enter in m_dueFrom goes to m_dueTo, and in m_dueTo to next; a null next leaves the
            // focus alone.
            QWidget *onward = first ? (doc ? m_docTo : m_dueTo) : next;
            if (onward)
                onward->setFocus();
        }
        return true;
    }
    if (key.key() == Qt::Key_Up) {
        // Up in m_docTo goes to m_docFrom, and in m_docFrom to m_docRadio. The cast gives the
        // branches a common pointer type.
        QWidget *back = first ? static_cast<QWidget *>(doc ? m_docRadio : m_dueRadio) : (doc ? m_docFrom : m_dueFrom);
        back->setFocus();
        return true;
    }
    return false;
}
