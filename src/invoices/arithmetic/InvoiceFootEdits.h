#pragma once

#include <QObject>
#include <functional>

class QLineEdit;
class QWidget;

// The invoice-level edits below the row grid: the discount amount takes
// digits only and shows separators except while it is edited, the discount
// and tax percentages take digits, "/" and "."; Enter walks a chain to the
// first usable control up to the save button, and leaving any of the three
// recomputes the totals.
class InvoiceFootEdits : public QObject
{
    Q_OBJECT

public:
    // form holds the edits, the due-date box and the save button by their
    // object names; recompute is PRO_FeeFinalWork(False).
    InvoiceFootEdits(QWidget *form, std::function<void()> recompute);

    // The first usable (visible, showing and enabled) control of the chain
    // after the named edit; nullptr when none is.
    QWidget *nextOf(const QObject *edit) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *edit(const char *name) const;
    QWidget *widget(const char *name) const;
    bool keyPressed(QObject *watched, int key);
    void Ed_Discount01Enter();
    void Ed_Discount01Exit();
    bool Ed_Fee_FinalKeyDown(int key);
    // Enter in the due date, the discounts and the tax.
    bool enterChain(QObject *from);

    QWidget *m_form;
    std::function<void()> m_recompute;
    QLineEdit *m_discount01 = nullptr;
    QLineEdit *m_discount02 = nullptr;
    QLineEdit *m_tax02 = nullptr;
    QLineEdit *m_feeFinal = nullptr;
    QLineEdit *m_payment = nullptr;
};
