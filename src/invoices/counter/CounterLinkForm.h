#pragma once

#include "invoices/counter/CounterListForm.h"

// The link of each booth or touch group to the goods group whose goods it
// offers, over the same rows as the list editors. The grid is read-only:
// typing on a row (letters, digits, Backspace, Delete, F3) or Enter on a row
// without a link opens the goods picker with the key as its search; F8
// clears a saved row's link.
class CounterLinkForm : public CounterListForm
{
    Q_OBJECT
public:
    CounterLinkForm(CounterFormServices services, Spec spec, QWidget *parent = nullptr);

    void Bit_DelClick() override;
    void Bit_SaveClick() override;
    // The picker for the current row; on a choice the row takes the group
    // and the cursor moves on.
    void pickGroup(const QString &keyText);

protected:
    bool gridKey(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool opensPicker(const QKeyEvent *event);
    void enterKey();
    void nextRow();
};
