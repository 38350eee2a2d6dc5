#pragma once

#include "treasury/settlement/SettlementLine.h"
#include "treasury/settlement/TCaption4Item_In.h"
#include "treasury/settlement/TDetails4Doc.h"
#include "treasury/settlement/TPaymentWorkStuffDetails.h"

#include <QList>

// Everything the settlement of one invoice holds while it is shown: the
// invoice's hand-over and captions, the documents written, and the lines of
// the five means (cash, card or bank, cheques, other accounts,
// installments). A dialog fills it and asks the save to store it.
struct SettlementModel
{
    TPaymentWorkStuffDetails PaymentWorkStuffDetails;
    TCaption4Item_In Caption4Item_In;
    TDetails4Doc Details4Doc;
    QString DocDate4_WorkStuff;     // the invoice date
    QString MaskDate4_WorkDoc;      // the settlement's document date
    QString accountCaption;         // account name, " - ", account description

    QList<SettlementLine> MemTable_4Work1_InCash;
    QList<SettlementLine> MemTable_4Work_InBank;
    QList<SettlementLine> MemTable_4Work_InChec;
    QList<SettlementLine> MemTable_4Work_InOther;
    QList<SettlementLine> MemTable4_Installment;
    // Lines removed from the tables since they were loaded: their rows go
    // when the settlement is stored.
    QList<qint64> removedLineIds;
    // The installment page's edits.
    QString Edit_InstallmentFee;
    QString Ed_InstallmentCount = QStringLiteral("0");
    QString Ed_InstallmentProfitCent = QStringLiteral("0");
    QString MaskEdit_Installment;

    int invoiceKind() const { return PaymentWorkStuffDetails.InpUnit_Code_WorkStuff2Payment; }
    // Sets the document kinds of the invoice kind.
    void setKinds();
    // Takes a line out of a table, remembering a stored one for the save.
    void removeLine(QList<SettlementLine> &table, int index);
    static qint64 sumOf(const QList<SettlementLine> &table);
};
