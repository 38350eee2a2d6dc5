#pragma once

#include "platform/data/MemoryTable.h"

#include <QWidget>
#include <functional>

class AccountHub;
class DBGridEh;
class QMenu;

// The index list ("شاخص گذاری حساب ها"): every account of the fiscal
// period grouped by its index number, with the commands to give the current
// account a new number, edit or create an account and open its turnover.
class TForm_Shakhes2Acc : public QWidget
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_Shakhes2Acc"); }
    static constexpr int kTurnover = 255;

    // The router for the turnover of an account (code 255 with the id).
    using TurnoverOpener = std::function<void(QWidget *sender, quint32 IdAcc)>;

    TForm_Shakhes2Acc(AccountHub &hub, TurnoverOpener turnover, QWidget *parent = nullptr);

    // "نمايش F5": reads the list again, grouped by index number.
    void showList();
    // "شاخص گذاری F6" on the current row.
    void editIndex();
    // "جستجو F4": the column search over the rows read, in the focused column.
    void searchColumn();
    MemoryTable &rows() { return m_rows; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void buildMenu();
    quint32 currentId() const;
    void editAccount();
    void createAccount();
    void openTurnover();

    AccountHub &m_hub;
    TurnoverOpener m_turnover;
    MemoryTable m_rows;
    DBGridEh *DBGrid_Main = nullptr;
    QMenu *PopupMenu_Grid = nullptr;
};
