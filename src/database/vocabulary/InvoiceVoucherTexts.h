#pragma once

#include <QString>

// The three descriptions of an invoice's voucher rows, from the form's
// trimmed texts: the base text names the document (work caption, running
// number, paper number, description, recipient, car plate), the
// counterparty text adds the account description, the full text adds the
// account description or else the counterparty's name.
struct InvoiceVoucherTexts
{
    QString workCaption;       // CaptionItem.WorkCaption
    QString number;            // Ed_IDWokInput
    QString paperCaption;      // "ش. حواله "
    QString paperNum;          // Ed_PaperNum
    QString explan;            // Ed_Explan
    QString transCaption;      // Label_010
    QString trans;             // Ed_Trans
    QString carCaption;        // Label_011
    QString carNum;            // Ed_CarNum
    QString descAcc;           // Ed_DescAcc
    QString name;              // Ed_Name

    QString baseText() const;
    QString counterpartyText() const;
    QString fullText() const;
};
