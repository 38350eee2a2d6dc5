#pragma once

#include "platform/data/MemoryTable.h"

#include <QWidget>

class AccountHub;
class DBGridEh;
class HubPickers;
class HubRecords;
class QLabel;
class QLineEdit;
class QPushButton;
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

    // pickers may be null: the store and group choices then do nothing.
    TForm_FirstRemainValueStuff(AccountHub &hub, HubRecords &records, HubPickers *pickers,
                                QWidget *parent = nullptr);

    // The show step: reads the show mode and starts with no store or group.
    void prepare();
    // A store or goods group chosen, as the pickers leave them in the hub.
    void useStore(int keyNum);
    void useGroup(quint32 groupId);
    void loadRows();
    // F5: asks, then saves; answers whether the save ran without a failure.
    bool save();

    MemoryTable &rows() { return m_table; }
    // The answer the save question gets without a box (tests).
    void setAnswerForTests(bool yes) { m_answer = yes ? 1 : 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildUi();
    void buildHeader();
    void buildGrid();
    int showMode() const;
    void showAccount(qint32 accountId);
    bool gridKey(const QKeyEvent *key);
    void enterInColumn(const QString &field);
    void computeRowValue();
    void moveToQuantity();
    bool ask(const QString &text);
    void tell(const QString &text, const QString &caption, bool error);

    AccountHub &m_hub;
    HubRecords &m_records;
    HubPickers *m_pickers;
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
