#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

class AccountHub;
class DBGridEh;
class QLabel;
class QLineEdit;
class QListWidget;

// Bulk edit of account particulars: tax identity, postal code, bank cards
// and party type of the active accounts without sub-accounts below one
// parent, edited in a grid and saved together.
class TForm_ConfigDetailsAcc : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 2010600;

    explicit TForm_ConfigDetailsAcc(AccountHub &hub, QWidget *parent = nullptr);

    MemoryTable &rows() { return m_table; }
    // Chooses the parent account and loads its accounts when it changed.
    void chooseParent(qint64 id, const QString &name);
    void load();
    void saveEdits();
    // Sets the party type (1..6) of the selected rows, or of the current row.
    void setPartyType(int type);

    QLineEdit *Ed_AccUp = nullptr;
    QLineEdit *Ed_IdAccUp = nullptr;
    QLabel *Lab_Status = nullptr;
    DBGridEh *DBGrid_Main = nullptr;
    QListWidget *List_AccStatusType = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    void pickParent();

    AccountHub &m_hub;
    DataSet m_source;
    MemoryTable m_table;
};
