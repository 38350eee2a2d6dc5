/*
 * Ties a check box to two number edits it does not own. Values are read from the widgets on each
 * call, so nothing is cached here.
 */
#include "reports/common/ReportRangeBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

constexpr int kDigits = 10;

} // namespace

ReportRangeBox::ReportRangeBox(QCheckBox *box, QLineEdit *first, QLineEdit *second)
    : m_box(box), m_first(first), m_second(second)
{
    for (QLineEdit *edit : {m_first, m_second}) {
        edit->setMaxLength(kDigits);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        edit->setText(QStringLiteral("0"));
    }
    // The lambda uses this object, which must therefore stay in place for as long as the box can
    // be toggled.
    QObject::connect(m_box, &QCheckBox::toggled, m_first, [this](bool on) {
        if (!on)
            reset();
    });
}

qint64 ReportRangeBox::numberOf(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

qint64 ReportRangeBox::valueOf(const QLineEdit *edit) const
{
    return m_box->isChecked() ? numberOf(edit->text()) : 0;
}

qint64 ReportRangeBox::first() const
{
    return valueOf(m_first);
}

qint64 ReportRangeBox::second() const
{
    return valueOf(m_second);
}

void ReportRangeBox::reset()
{
    // Unticking a ticked box runs reset once more through toggled; the texts are still set here
    // because an already unticked box emits nothing.
    m_box->setChecked(false);
    m_first->setText(QStringLiteral("0"));
    m_second->setText(QStringLiteral("0"));
}
