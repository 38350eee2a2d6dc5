#pragma once

#include "hub/pickers/PickerGroupSelection.h"
#include "hub/accounts/AccountHub.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QDialog>

class DBGridEh;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The search-and-select scheme the account pickers share: rows read once per
// opening, filtered in memory while the user types in the index, name or
// code edit, Enter for one row, ticks and Ctrl+Enter for up to 999 rows.
// Subclasses say where the rows come from, which id a row selects and how
// the remembered search choices are kept.
class AccountPickerBase : public QDialog
{
    Q_OBJECT
public:
    AccountPickerBase(AccountHub &hub, QWidget *parent = nullptr);

    // Search column codes of the subclass: index, name, code.
    struct SearchCodes
    {
        int shakhes;
        int name;
        int code;
    };

    MemoryTable &rows() { return m_table; }
    int searchColumn() const { return m_searchColumn; }
    quint16 Counter4MultiSelect = 0;
    quint16 TS4WorkGridSelect = 0;
    quint16 TS4_CanView = 11;   // 22 while the picker is being shown

    // Applies a request, loads the rows and shows the picker modally.
    void showFor(const AccountHub::PickRequest &request);
    // The show step without the modal loop.
    void prepareFor(const AccountHub::PickRequest &request);

protected:
    virtual DataSet loadRows(const AccountHub::PickRequest &request) = 0;
    virtual QString selectIdField() const = 0;     // "ID" or "IdAcc"
    virtual bool groupLineWithParent() const = 0;
    virtual SearchCodes searchCodes() const = 0;
    virtual void readSettings(int &column, bool &allDetails, bool &smart) const = 0;
    virtual void writeSettings(int column, bool allDetails, bool smart) = 0;
    virtual void onUpKey() {}
    // Reads the row picked with Enter into the hub's record and raises the
    // selection flag when it is there; the ledger account by default.
    virtual void pickRow(int id);
    // Ctrl+F2 on a row: the ledger-account editor by default.
    virtual void editRow(qint64 id);
    // The menu code under which the picker keeps its size and grid layout
    // from one opening to the next; 0 keeps neither.
    virtual quint32 layoutMenuCode() const { return 0; }

    // Builds the widgets; subclasses add their grid columns.
    void buildUi(const QList<struct GridColumn> &columns, const QString &labelQ);
    void reload();
    void applySearchColumn(int code);
    void clearGroupSelection();
    void rebuildGroupList();
    void selectCurrent();
    void returnGroup();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    AccountHub &hub() { return m_hub; }
    const AccountHub::PickRequest &request() const { return m_request; }

    DBGridEh *DBGridEh_View = nullptr;
    QLineEdit *Ed_ShakhNum = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_CodeNum = nullptr;
    QRadioButton *Radio_Shakhes = nullptr;
    QRadioButton *Radio_Name = nullptr;
    QRadioButton *Radio_CodeAcc = nullptr;
    QRadioButton *Radio_Free = nullptr;
    QCheckBox *RzCheck_GroupSearch = nullptr;
    QCheckBox *RzCheck_SearchAI = nullptr;
    QPushButton *Bit_Select = nullptr;
    QPushButton *Bit_GroupSelect = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPlainTextEdit *Memo_AccGroup = nullptr;

private:
    void startSearch(const QString &keyText);
    void followColumnVisibility();
    void placeNearCaller();
    QLineEdit *searchEditOf(int code) const;
    static bool accepts(const QLineEdit *edit, const QString &text);
    void filterFrom(QLineEdit *edit);
    bool handleSearchKey(QKeyEvent *key);
    void rotateFocus(QLineEdit *from);
    QList<PickerGroupSelection::Row> tickedRows();

    AccountHub &m_hub;
    AccountHub::PickRequest m_request;
    DataSet m_source;
    MemoryTable m_table;
    int m_searchColumn = 0;
    bool m_loading = false;
};
