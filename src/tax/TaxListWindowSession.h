#pragma once

#include "hub/lookups/TaxListSession.h"
#include "tax/TaxListActions.h"
#include "tax/TaxListDoors.h"

#include <QWidget>

#include <functional>

class TForm_TaxMovadin;
class TForm_1View;

// The tax actions of one invoice-list window over the program's own
// services (TaxListWindowDoors), tracing into the main form's list.
class TaxListWindowSession : public TaxListSession
{
public:
    TaxListWindowSession(TForm_TaxMovadin &client, TForm_1View &view, QWidget *list, std::function<void()> refresh);

    void send(const QList<TaxListRow> &selection, const TaxInvoiceChoices &choices, bool saleChecked) override;
    void getResults(const QList<TaxListRow> &selection, bool saleChecked) override;
    QString showResult(const TaxListRow &row) override;
    QString label() const override { return m_actions.Label9; }
    QString endDate() const override { return m_actions.listEndDate; }
    void setEndDate(const QString &date) override { m_actions.listEndDate = date; }

private:
    TaxListDoors m_doors;
    TaxListActions m_actions;
};
