#pragma once

#include <QList>

class Database;

// The invoice-window settings a user starts with, one row for each kind of
// the invoice settings form. A user without rows would read every switch as
// off: no date field, no settlement on save. A new user starts instead with
// an invoice that can be dated, priced, posted and settled: the date field,
// the counterparty's code and name, the automatic voucher, the settlement
// dialog, an editable price, the second unit's column, and the store choice
// shown with the company's first store preset. A company
// without stores yet presets none, and the invoice form then offers the
// store it lists. Rows the user already has are kept as they are.
class InvoiceSettingDefaults
{
public:
    static const QList<int> &kinds();
    static void prepare(Database &db, int userId);

private:
    static int firstStore(Database &db);
};
