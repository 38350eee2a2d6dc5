#pragma once

#include "tax/TaxListDoors.h"
#include "hub/lookups/TaxListRow.h"

#include <QString>
#include <QStringList>

class TForm_TaxMovadin;

// PRO_SendRowelect4TaxMovadion of the invoice list: the tax invoice of one
// list row built, sent through the work form's send action and its tax id
// and reference number stored on the invoice. The list shows the message
// areas and the tax text area this keeps.
class TaxRowSender
{
public:
    TaxRowSender(TForm_TaxMovadin &client, TaxListDoors &doors);

    // Sends the row with the choices; failures of the exchange throw (the
    // store is then not made). Answers 0.
    int PRO_SendRowelect4TaxMovadion(const TaxListRow &row, const TaxInvoiceChoices &choices);
    // Sends a prepared text (a cancellation) as the send action does and
    // stores its outcome on the invoice idMain.
    void sendText(qint64 idMain, const QString &text, const QString &date, const QString &serial);

    // The developer mode's copy of each tax text: the marker file and the
    // export folder the copies go to; empty, no copies.
    QString developerMarker;
    QString exportFolder;

    QStringList Memo4_ErrorMainWork;
    QStringList Memo4_ErrorRowWork;
    QString Memo4TaxMovadian;

private:
    void storeSend(qint64 idMain);
    void keepDeveloperCopy(qint64 idMain) const;

    TForm_TaxMovadin &m_client;
    TaxListDoors &m_doors;
};
