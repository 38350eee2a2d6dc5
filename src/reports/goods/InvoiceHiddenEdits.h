#pragma once

class QLabel;
class QLineEdit;
class QWidget;

// The hidden panel (Panel1) of the invoice reports: the id edits the
// pickers fill and the targets the account picker writes besides the name.
struct InvoiceHiddenEdits
{
    QWidget *panel = nullptr;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_SallerID = nullptr;
    QLineEdit *Ed_IdStuff = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLineEdit *Ed_ShakhStuff = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLabel *Label_ViewAccFee = nullptr;

    static InvoiceHiddenEdits make(QWidget *parent);
};
