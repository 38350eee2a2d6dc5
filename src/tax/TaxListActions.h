#pragma once

#include "tax/TaxListDoors.h"
#include "hub/lookups/TaxListRow.h"
#include "tax/TaxRowSender.h"

#include <QList>
#include <QString>
#include <QStringList>

class TForm_TaxMovadin;

// The tax actions of the invoice list, in a plain class the list hosts:
// send the selected invoices by the chosen subject (main, correction,
// cancellation, return), get the tax system's verdicts of the selected
// invoices and show the stored verdict of one. The list gives its rows in
// the order of the selection and refreshes itself when asked.
class TaxListActions
{
public:
    TaxListActions(TForm_TaxMovadin &client, TaxListDoors &doors);

    // The label text when the company's tax settings are not made; empty
    // when they are.
    static QString settingsProblem(const QString &memoryId, const QString &privateKey);
    // The cancellation date proposed for an invoice: the next day, but not
    // earlier than today less 11 days.
    static QString proposedCancellationDate(const QString &invoiceDate, const QString &today);

    void N_Send4TaxMovadionClick(const QList<TaxListRow> &selection, const TaxInvoiceChoices &choices,
                                 bool saleChecked);
    void N_GetResultREFERENCE4TaxMovadionClick(const QList<TaxListRow> &selection, bool saleChecked);
    // The three lines of the stored verdict; empty without a row.
    static QString showResultText(const TaxListRow &row);

    TaxRowSender &rows() { return m_rows; }
    QString responseFileName(const QString &folder, const TaxListRow &row, const QTime &now) const;

    QString Label9 = QStringLiteral("---");
    // The list's end date (MaskDate02), moved forward to a cancellation's date.
    QString listEndDate;
    QStringList Memo4_ResultReference;
    QStringList Memo4_ShortResultReference;
    // Refreshes the list as its F5 does.
    std::function<void()> refresh;

private:
    bool settingsReady();
    bool firstRowAllows(const TaxListRow &row);
    void sendMain(const QList<TaxListRow> &selection, const TaxInvoiceChoices &choices);
    void sendCorrection(const TaxListRow &row, const TaxInvoiceChoices &choices);
    void sendCancellation(const TaxListRow &row);
    QString cancellationDate(const TaxListRow &row);
    void followRow(const TaxListRow &row, const QString &folder);
    void refuse(const QString &text);
    void refreshList();

    TForm_TaxMovadin &m_client;
    TaxListDoors &m_doors;
    TaxRowSender m_rows;
};
