#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <utility>

class AccountHub;
class DBGridEh;
class HubRecords;
class RightsSource;
struct DocumentEngineContext;
struct InstallmentPaymentHandOver;

// What the installment list reaches outside itself. The account side, the
// records and the rights are required; the others are hooks, and one left
// empty does nothing.
struct InstallmentListServices
{
    AccountHub *accounts = nullptr;
    HubRecords *records = nullptr;
    RightsSource *rights = nullptr;
    // The engine context the account lookup and the turnover item work
    // through; unset, the hub's own.
    std::function<std::unique_ptr<DocumentEngineContext>()> context;
    // The report-day offsets of paid cheques (StartDay4Report_OutCheck,
    // EndDay4Report_OutCheck); unset, both 0.
    std::function<std::pair<qint16, qint16>()> reportDays;
    // Shows the group payment dialog modally with the hand-over; the dialog
    // sets TS4_SaveWork_OnThisForm when it saved the payment.
    std::function<void(InstallmentPaymentHandOver &handOver)> payInstallment;
    // PRO_RaisSelected of the grid's ticked rows on a side (2 paid).
    std::function<void(int side, DBGridEh *grid)> averageSelected;
};
