#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QCheckBox;
class QLineEdit;

// The date pair of a report: a box that switches it on and the start and
// end edits ("!9999/99/00", ten characters). Unticked, the edits show the
// fiscal period and no date is sent. Enter in an edit checks its date with
// the shared date test and, when it holds, moves on: from the start to the
// end, from the end to what the form names.
class ReportDateBoxes : public QObject
{
    Q_OBJECT
public:
    // The date test of the shared procedures (PRO_Ts_Tarikh with its
    // messages); unset accepts every date.
    using DateCheck = std::function<bool(const QString &date)>;

    ReportDateBoxes(QCheckBox *box, QLineEdit *start, QLineEdit *end, QObject *parent);

    void setDateCheck(DateCheck check) { m_check = std::move(check); }
    // The fiscal period the unticked box shows.
    void setPeriod(const QString &start, const QString &end);
    // After a valid end date: the next control's own Enter.
    void setAfterEnd(std::function<void()> next) { m_afterEnd = std::move(next); }

    // The dates sent: empty when the box is unticked.
    QString from() const;
    QString to() const;
    QString rangeText(const QString &lead, const QString &between) const;
    // A date edit whose trimmed text is shorter than ten characters gets
    // the date given.
    void completeMissing(const QString &start, const QString &end);

    static bool isMissing(const QString &date) { return date.trimmed().size() < 10; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onToggled(bool on);

    QCheckBox *m_box;
    QLineEdit *m_start;
    QLineEdit *m_end;
    QString m_periodStart;
    QString m_periodEnd;
    DateCheck m_check;
    std::function<void()> m_afterEnd;
};
