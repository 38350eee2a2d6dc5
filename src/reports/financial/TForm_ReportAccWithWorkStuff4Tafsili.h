#pragma once

#include "reports/financial/TForm_ReportAccWithWorkStuff.h"

class QCheckBox;
class QLineEdit;

// "گزارش گردش تفصیلی": the turnover with goods lines of one floating detail
// account, optionally narrowed to a ledger account or a group of them, or of
// a ledger account alone. The grids have no final-number column; the
// main-unit columns of the goods lines follow the invoice settings each time
// the form is shown. Seen stamps are shown and toggled but never stored.
class TForm_ReportAccWithWorkStuff4Tafsili : public TForm_ReportAccWithWorkStuff
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 4021100;
    static constexpr int kFormNUpMenu = 4021100;

    explicit TForm_ReportAccWithWorkStuff4Tafsili(TurnoverServices services, QWidget *parent = nullptr);
    ~TForm_ReportAccWithWorkStuff4Tafsili() override;

protected:
    void prepare() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    bool accountChosen() const override;
    ProcParams queryParameters(const TurnoverParameters &p) const override;
    void readPassedAccount(qint64 id) override;
    void lookup(int key, const QString &keyText) override;
    void clearAccount() override;
    void focusAccount() override;
    bool keepsSeenStamps() const override { return false; }

private:
    static Variant variant();
    void buildLedgerBox();
    void showMainUnitColumns();
    void pickDetailAccount(const QString &keyText);
    void lookupLedger(int key, const QString &keyText);
    void RzCheck_TafsilClick();
    void RzCheck_MoinClick();

    TurnoverServices m_services;
    QCheckBox *RzCheck_Tafsil = nullptr;
    QCheckBox *RzCheck_Moin = nullptr;
    QLineEdit *Ed_MoinName = nullptr;
    QLineEdit *Ed_MoinID = nullptr;
};
