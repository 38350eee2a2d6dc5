#pragma once

#include "hub/pickers/IndexListForm.h"

#include <functional>

class AccountHub;

// The index list ("شاخص گذاری حساب ها"): every account of the fiscal
// period grouped by its index number, with the commands to give the current
// account a new number (also Enter and a double click), edit or create an
// account and open its turnover.
class TForm_Shakhes2Acc : public IndexListForm
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_Shakhes2Acc"); }
    static constexpr int kTurnover = 255;

    // The router for the turnover of an account (code 255 with the id).
    using TurnoverOpener = std::function<void(QWidget *sender, quint32 IdAcc)>;

    TForm_Shakhes2Acc(AccountHub &hub, TurnoverOpener turnover, QWidget *parent = nullptr);

protected:
    void load(MemoryTable &rows) override;
    bool editIndexOf(quint32 id, qint64 index) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void editAccount();
    void createAccount();
    void openTurnover();

    AccountHub &m_hub;
    TurnoverOpener m_turnover;
};
