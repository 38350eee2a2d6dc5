#pragma once

#include "reports/goods/TradeReportForm.h"

// "کم گردش و پر گردش ترین طرف حساب ها" (code 687802): per counterparty
// of an account group, for one invoice kind and a date range, the
// invoices, quantities and payable amounts with their shares of the whole;
// the user sorts the grid to find the least and the most active. A kind's
// side brings the user's default counterparty of that side as the group.
class TForm_ReportWorkStuff_AccMinMax : public TradeReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 687802;
    static constexpr int kFormNUpMenu = 4061000;
    static constexpr int kLayoutTopic = 11;
    static QString className() { return QStringLiteral("TForm_ReportWorkStuff_AccMinMax"); }

    explicit TForm_ReportWorkStuff_AccMinMax(TradeReportServices services, QWidget *parent = nullptr);

protected:
    ProcParams parameters(qint64 goods, qint64 account, qint64 marketer) const override;
    QString printTitle() const override;
    ExportTexts exportTexts() const override;
    void shown() override;
    void kindClicked(const TradeKinds::Kind &kind) override;
    void resetFilters() override;
};
