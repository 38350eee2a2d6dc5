/*
 * Connects the option boxes of an invoice form to the edits they guard, finding both by object
 * name; a box the form lacks is not connected, and a missing edit is skipped. The handlers hang on
 * the clicked signal, which setChecked does not emit, so ticking or unticking a box from code
 * changes no edit. The names are held by reference and must outlive this object.
 */
#include "invoices/arithmetic/InvoiceOptionBoxes.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

InvoiceOptionBoxes::InvoiceOptionBoxes(QWidget *form, const InvoiceTwinNames &names,
                                       std::function<QString()> dueDate)
    : QObject(form), m_form(form), m_names(names), m_dueDate(std::move(dueDate))
{
    if (QCheckBox *b = box("RzCheckBox_402"))
        connect(b, &QCheckBox::clicked, this, &InvoiceOptionBoxes::RzCheckBox_402Click);
    if (QCheckBox *b = box("RzCheckBox_403"))
        connect(b, &QCheckBox::clicked, this, &InvoiceOptionBoxes::RzCheckBox_403Click);
    const struct
    {
        const char *box;
        const char *name;
        const char *id;
    } groups[] = {
        {"RzCheckBox_404", "Ed_DriverCarName", "Ed_DriverCarID"},
        {"RzCheckBox_405", "Ed_DistributionName", "Ed_DistributionID"},
        {"RzCheckBox_406", "Ed_NameCostCentral", "Ed_IdCostCentral"},
        {"RzCheckBox_407", "Ed_NameProjectCentral", "Ed_IdProjectCentral"},
    };
    for (const auto &g : groups) {
        QCheckBox *b = box(g.box);
        if (!b)
            continue;
        // The captured pointers refer to string literals, so they stay valid after the local
        // groups array is gone.
        connect(b, &QCheckBox::clicked, this, [this, b, name = g.name, id = g.id] {
            if (!b->isChecked())
                clearGroup(name, id);
        });
    }
}

QCheckBox *InvoiceOptionBoxes::box(const char *name) const
{
    return m_form->findChild<QCheckBox *>(QLatin1String(name));
}

void InvoiceOptionBoxes::setText(const char *name, const QString &text)
{
    if (auto *e = m_form->findChild<QLineEdit *>(QLatin1String(name)))
        e->setText(text);
}

void InvoiceOptionBoxes::clearGroup(const char *nameEdit, const char *idEdit)
{
    setText(nameEdit, QString());
    // The id becomes "0" and not an empty text, so it still reads as a number.
    setText(idEdit, u"0"_s);
}

void InvoiceOptionBoxes::RzCheckBox_402Click()
{
    if (box("RzCheckBox_402")->isChecked())
        return;
    setText(m_names.sallerName, QString());
    setText(m_names.sallerId, QString());
    setText(m_names.sallerFee, QString());
}

void InvoiceOptionBoxes::RzCheckBox_403Click()
{
    const auto *payment = m_form->findChild<QLineEdit *>(u"MaskEdit_Payment"_s);
    // isVisible is also false while a parent widget is hidden, and then even a ticked box sets
    // 1300/01/01.
    const bool usable = payment && payment->isVisible() && payment->isEnabled();
    const bool ticked = box("RzCheckBox_403")->isChecked();
    setText("MaskEdit_Payment", usable && ticked && m_dueDate ? m_dueDate() : u"1300/01/01"_s);
}
