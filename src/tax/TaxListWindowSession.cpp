/*
 * Ties one invoice-list window to its own set of doors and its own tax actions, and forwards the
 * window's calls to them. The constructor fills the doors and the refresh callback; after that the
 * session only delegates.
 */
#include "tax/TaxListWindowSession.h"

#include "hub/TForm_1View.h"
#include "tax/TaxListWindowDoors.h"

using namespace Qt::Literals::StringLiterals;

TaxListWindowSession::TaxListWindowSession(TForm_TaxMovadin &client, TForm_1View &view, QWidget *list,
                                           std::function<void()> refresh)
    : m_actions(client, m_doors)
{
    // The actions were built on a reference to m_doors while it was still empty, so the assignment
    // below reaches them too. The view is captured by pointer and must outlive the session.
    m_actions.refresh = std::move(refresh);
    TForm_1View *shown = &view;
    m_doors = TaxListWindowDoors::over(view.environment(), list,
                                       [shown](const QString &line) { emit shown->traceLine(line); });
}

void TaxListWindowSession::send(const QList<TaxListRow> &selection, const TaxInvoiceChoices &choices,
                                bool saleChecked)
{
    m_actions.N_Send4TaxMovadionClick(selection, choices, saleChecked);
}

void TaxListWindowSession::getResults(const QList<TaxListRow> &selection, bool saleChecked)
{
    m_actions.N_GetResultREFERENCE4TaxMovadionClick(selection, saleChecked);
}

QString TaxListWindowSession::showResult(const TaxListRow &row)
{
    return TaxListActions::showResultText(row);
}
