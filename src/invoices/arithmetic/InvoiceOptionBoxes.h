#pragma once

#include "invoices/InvoiceTwinNames.h"

#include <QObject>
#include <functional>

class QCheckBox;
class QWidget;

// The six option boxes of the invoice header (marketer, due date, driver,
// distributor, cost centre, project). Unticking one empties the fields it
// guards; ticking the due date sets it the user's number of days after the
// invoice date, unticking sets "1300/01/01". The header's pickers fill the
// groups when they are ticked.
class InvoiceOptionBoxes : public QObject
{
    Q_OBJECT

public:
    // dueDate moves the invoice date (MaskDate) by the setting Day4Payment.
    InvoiceOptionBoxes(QWidget *form, const InvoiceTwinNames &names, std::function<QString()> dueDate);

    void RzCheckBox_402Click();
    void RzCheckBox_403Click();
    void clearGroup(const char *nameEdit, const char *idEdit);

private:
    QCheckBox *box(const char *name) const;
    void setText(const char *name, const QString &text);

    QWidget *m_form;
    const InvoiceTwinNames &m_names;
    std::function<QString()> m_dueDate;
};
