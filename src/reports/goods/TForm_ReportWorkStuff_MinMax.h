#pragma once

#include "reports/goods/TradeReportForm.h"

// "کم گردش و پر گردش ترین کالا" (code 687801): per goods item, for one
// invoice kind and a date range, the invoices, quantities and amounts with
// their shares of the whole and the invoices of the extreme quantity and
// unit price; the user sorts the grid to find the least and the most
// active. Ticking a kind whose side brings another default counterparty
// shows the report again.
class TForm_ReportWorkStuff_MinMax : public TradeReportForm
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 687801;
    static constexpr int kFormNUpMenu = 4060900;
    static constexpr int kLayoutTopic = 12;
    static QString className() { return QStringLiteral("TForm_ReportWorkStuff_MinMax"); }

    explicit TForm_ReportWorkStuff_MinMax(TradeReportServices services, QWidget *parent = nullptr);

protected:
    ProcParams parameters(qint64 goods, qint64 account, qint64 marketer) const override;
    QString printTitle() const override;
    ExportTexts exportTexts() const override;
    void shown() override;
    void rowsFiltered() override;
    void kindClicked(const TradeKinds::Kind &kind) override;
    void resetFilters() override;

private:
    void setShareFooters(const QString &text);
};
