#pragma once

#include <QString>
#include <QtGlobal>

class QCheckBox;
class QLineEdit;

// A range filter of a report: a box that switches it on and two edits of
// whole numbers. The edits start at "0", take at most ten digits, and get
// "0" again when the box is unticked; an unticked box or an edit that holds
// no whole number sends 0.
class ReportRangeBox
{
public:
    ReportRangeBox(QCheckBox *box, QLineEdit *first, QLineEdit *second);

    qint64 first() const;
    qint64 second() const;
    // Unticked, both edits back at "0".
    void reset();

    // A whole number, or 0 for any other text ("12a").
    static qint64 numberOf(const QString &text);

private:
    qint64 valueOf(const QLineEdit *edit) const;

    QCheckBox *m_box;
    QLineEdit *m_first;
    QLineEdit *m_second;
};
