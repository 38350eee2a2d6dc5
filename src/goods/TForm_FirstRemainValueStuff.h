#pragma once

#include "goods/GoodsRowCommands.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

#include <functional>

class AccountHub;
class DBGridEh;
class HubPickers;
class HubRecords;
class QLabel;
class QLineEdit;
class QPushButton;
class StockServices;
class StoreOrGroupChoice;

// The opening stock of the goods of one store or one goods group: opening
// quantity in both units and opening price per small unit, entered in a
// grid and saved with the stock and average-cost recomputation; in show
// mode 1 the store's total opening value goes into the fiscal year's
// opening voucher on the store's inventory account.
class TForm_FirstRemainValueStuff : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 67111;

    static constexpr int kAccountReportCode = 255;

    // pickers may be null: the store and group choices then do nothing;
    // stock may be null: no goods editor opens.
    TForm_FirstRemainValueStuff(AccountHub &hub, HubRecords &records, HubPickers *pickers,
                                StockServices *stock = nullptr, QWidget *parent = nullptr);

    // The decimal places of the user's invoice settings, which the value and
    // price columns show.
    void setDecimalDigits(std::function<int()> decimalDigits) { m_decimalDigits = std::move(decimalDigits); }

    // The show step: reads the show mode and starts with no store or group.
    void prepare();
    // A store or goods group chosen, as the pickers leave them in the hub.
    void useStore(int keyNum);
    void useGroup(quint32 groupId);
    void loadRows();
    // F5: asks, then saves; answers whether the save ran without a failure.
    bool save();
    // The account chosen by hand, for a store or group without one: the
    // account picker, starting its search with keyText.
    void pickAccount(const QString &keyText);

    MemoryTable &rows() { return m_table; }
    // The answer the save question gets without a box (tests).
    void setAnswerForTests(bool yes) { m_answer = yes ? 1 : 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void buildHeader();
    void buildGrid();
    int showMode() const;
    void showAccount(qint32 accountId);
    void buildAccountMenu();
    bool accountKey(QKeyEvent *key);
    bool accountChosen() const;
    quint32 currentGoods() const;
    bool gridKey(const QKeyEvent *key);
    void enterInColumn(const QString &field);
    void computeRowValue();
    void moveToQuantity();
    bool ask(const QString &text);
    void tell(const QString &text, const QString &caption, bool error);

    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers;
    GoodsRowCommands m_commands;
    std::function<int()> m_decimalDigits;
    MemoryTable m_table;
    int m_answer = -1;

    QLineEdit *m_whatShow = nullptr;
    QLineEdit *m_accountId = nullptr;
    QLineEdit *m_storeId = nullptr;
    QLineEdit *m_groupId = nullptr;
    QLineEdit *m_storeKeyNum = nullptr;
    QLineEdit *m_accountIndex = nullptr;
    QLineEdit *m_accountName = nullptr;
    QLineEdit *m_date = nullptr;
    StoreOrGroupChoice *m_choice = nullptr;
    DBGridEh *m_grid = nullptr;
    QLabel *m_sum = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_exit = nullptr;
};
