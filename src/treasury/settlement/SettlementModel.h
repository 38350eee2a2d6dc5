#pragma once

#include "treasury/settlement/SettlementLine.h"
#include "treasury/settlement/TCaption4Item_In.h"
#include "treasury/settlement/TDetails4Doc.h"
#include "treasury/settlement/TPaymentWorkStuffDetails.h"

#include <QList>

class DataSet;
class SolarDateProcedures;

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

    QString today;                  // the lines' date

    enum class Means { Cash, Bank, Cheque, Other };

    int invoiceKind() const { return PaymentWorkStuffDetails.InpUnit_Code_WorkStuff2Payment; }
    // Sets the document kinds of the invoice kind.
    void setKinds();
    // What the dialog sets up as it is shown: the document kinds, the
    // account caption, the account's balance with this invoice, the
    // document date and the installment page's starting values.
    void startShowing(SolarDateProcedures &dates);
    // The user's automatic accounts from the list of every unit (columns
    // Id_Unit, Id_Acc and the account name).
    void readAutoAccounts(const DataSet &accAuto);

    // PRO_CalculateFee: the four totals, the unsettled part, the balance
    // with the settlement and the installment amount that follows the
    // unsettled part; answers the unsettled part.
    qint64 PRO_CalculateFee();

    // The card edit takes typed amounts with exactly one automatic card
    // account; with two or more the card grid opens instead; with none the
    // edit stays read-only and the grid does not open. The other-account
    // edit and grid likewise, the grid opening unless there is exactly one.
    bool cardEditTakesAmounts() const { return Details4Doc.RowCount_4BankCard == 1; }
    bool cardGridOpens() const { return Details4Doc.RowCount_4BankCard >= 2; }
    bool otherEditTakesAmounts() const { return Details4Doc.RowCount_4OtherAcc == 1; }
    bool otherGridOpens() const { return Details4Doc.RowCount_4OtherAcc != 1; }

    // Leaving the cash edit (or the card or other-account edit with one
    // automatic account): the means holds one line on its automatic account
    // with the amount typed, none when the text is empty.
    void leaveAmountEdit(Means means, const QString &text);
    // Space and Ctrl+Space in an amount edit: the means' line takes the
    // unsettled part of the invoice, or what settles the account.
    void transferIntoEdit(Means means, bool settleAccount);
    // Space and Ctrl+Space on a grid line's amount: the line's amount grows
    // by the unsettled part, or by what settles the account (0 when that is
    // 0). Only a line with its account; false when nothing changed.
    bool PRO_SetRemain_2Fee(Means means, int row, bool settleAccount);

    // The empty line the grids add: dated today (a cheque "0000/00/00"), in
    // the means' document (a paid cheque in none yet), open, with the cash
    // box or the cheque notes account as its holder.
    SettlementLine emptyLine(Means means) const;
    // Adds the empty line to a table that has none.
    void addEmptyLineIfNone(Means means);
    // The plan's empty row, dated today, when it has none.
    void addEmptyInstallmentIfNone();

    // PRO_TsValuesRow and PRO_Go2_FinalWorkRow: the check of a line before
    // the cursor leaves it. A complete line lets the cursor go on, an empty
    // line added after the last. An incomplete line is deleted when no error
    // is to be shown; otherwise the cursor stays and the message says what
    // is missing.
    struct LineStep
    {
        bool moved = false;
        int row = 0;         // where the cursor goes
        QString message;     // shown when the line is incomplete
    };
    LineStep PRO_Go2_FinalWorkRow(Means means, int row, bool showErrors);

    QList<SettlementLine> &tableOf(Means means);
    // Takes a line out of a table, remembering a stored one for the save.
    void removeLine(QList<SettlementLine> &table, int index);
    static qint64 sumOf(const QList<SettlementLine> &table);
};
