#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QLineEdit;
class QWidget;

// The date range of an invoice work list: "از تاريخ" MaskDate01 and "تا"
// MaskDate02 on a panel. Enter or Down in the first checks its date and,
// when it holds, moves to the second; the keys the form names check the
// second and move to the control it names. None of them reads the list.
class InvoiceDatePair : public QObject
{
    Q_OBJECT
public:
    // The shared date test (PRO_Ts_Tarikh with its messages).
    using DateCheck = std::function<bool(const QString &date)>;

    explicit InvoiceDatePair(QWidget *form);

    QWidget *panel() const { return m_panel; }
    QLineEdit *first() const { return m_first; }
    QLineEdit *second() const { return m_second; }
    void setDateCheck(DateCheck check) { m_check = std::move(check); }
    void setAfterSecond(QWidget *next, QList<int> keys);

signals:
    // The second date passed its check on one of its keys.
    void secondAccepted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_panel;
    QLineEdit *m_first;
    QLineEdit *m_second;
    QWidget *m_afterSecond = nullptr;
    QList<int> m_secondKeys;
    DateCheck m_check;
};
