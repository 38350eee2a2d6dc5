#pragma once

#include <QGroupBox>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QRadioButton;

// The date range of the cheque and installment reports ("بازه تاريخ"): two
// bases, the document's own date or the due date, each chosen by its radio
// and with its pair of date edits. Enter in a date checks it and moves to
// the range's end, or from the end on to the next filter; Up goes back.
class ChequeDateRangeBox : public QGroupBox
{
    Q_OBJECT
public:
    // The object names and captions of a report's radios and edits.
    struct Names
    {
        const char *docRadio;
        QString docCaption;
        const char *docFrom;
        const char *docTo;
        const char *dueRadio;
        QString dueCaption;
        const char *dueFrom;
        const char *dueTo;
    };

    // The document's date is the basis, or the due date when byDue.
    ChequeDateRangeBox(const Names &names, bool byDue, QWidget *parent);

    bool byDocDate() const;
    // The range of the chosen basis.
    QString from() const;
    QString to() const;

    QRadioButton *docRadio() const { return m_docRadio; }
    QRadioButton *dueRadio() const { return m_dueRadio; }
    QLineEdit *docFrom() const { return m_docFrom; }
    QLineEdit *docTo() const { return m_docTo; }
    QLineEdit *dueFrom() const { return m_dueFrom; }
    QLineEdit *dueTo() const { return m_dueTo; }
    // The radios and date edits, for the form's key and focus filter.
    QList<QWidget *> controls() const;

    // A key in one of the box's date edits: valid checks the typed date,
    // next takes the focus after a range's end. Answers whether the key was
    // Enter or Up.
    bool dateKey(QLineEdit *edit, const QKeyEvent &key, const std::function<bool(const QString &)> &valid,
                 QWidget *next) const;

private:
    QRadioButton *m_docRadio = nullptr;
    QRadioButton *m_dueRadio = nullptr;
    QLineEdit *m_docFrom = nullptr;
    QLineEdit *m_docTo = nullptr;
    QLineEdit *m_dueFrom = nullptr;
    QLineEdit *m_dueTo = nullptr;
};
