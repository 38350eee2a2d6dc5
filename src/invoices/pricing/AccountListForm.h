#pragma once

#include "invoices/pricing/AccountPriceLists.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class AccountHub;
class DataSet;
class DBGridEh;
class QGridLayout;

// The per-account pricing editors: one or more account lists, each a grid
// over its own memory table with cached updates, with the account picker,
// Enter, Down, F8, Insert, the Ctrl keys, F5 (save after a question) and
// Esc. The lists' contents and their save are the subclass's.
class AccountListForm : public QWidget
{
    Q_OBJECT
public:
    // Picks an account; empty (id 0) when nothing was picked.
    using Picker = std::function<AccountPriceLists::Account(const QString &keyText)>;
    using Question = std::function<bool(const QString &text)>;

    AccountListForm(AccountHub &hub, QWidget *parent = nullptr);

    void setPicker(Picker picker) { m_picker = std::move(picker); }
    void setSaveQuestion(Question question) { m_saveQuestion = std::move(question); }
    void setAccountTree(std::function<void()> open) { m_accountTree = std::move(open); }

    void loadLists();
    // F5: tidies, asks, writes all lists in one transaction, loads again.
    void save();
    // The picker for the list of grid index; answers whether a row changed.
    void pickFor(int index, const QString &keyText = QString());
    void removeCurrentRow(int index);
    void enterOn(int index);
    void downOn(int index);

    int listCount() const { return int(m_lists.size()); }
    MemoryTable &list(int index) { return m_lists.at(std::size_t(index))->table; }
    DBGridEh *gridOf(int index) const { return m_lists.at(std::size_t(index))->grid; }

protected:
    struct List
    {
        DBGridEh *grid = nullptr;
        MemoryTable table;
        int level = 0;
    };

    // Adds a list's grid at a place of the form's grid layout.
    List &addList(const QString &objectName, int level, int row, int column);
    QGridLayout *listArea() const { return m_area; }
    AccountHub &hub() const { return m_hub; }

    virtual DataSet read(const List &list) = 0;
    virtual void bindColumns(List &list) = 0;
    virtual void placePick(List &list, const AccountPriceLists::Account &account) = 0;
    virtual void appendEmpty(List &list) = 0;
    virtual bool pickerColumn(const List &list) const { Q_UNUSED(list); return true; }
    virtual void tidy(List &list) = 0;
    virtual void write(CompanyConnection &company) = 0;
    // The list whose grid holds the focus (the first one otherwise).
    int focusedList() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

    std::vector<std::unique_ptr<List>> m_lists;

private:
    void buildButtons();
    void buildMenu(DBGridEh *grid);
    bool listKey(int index, const QKeyEvent *key);
    bool postRow(MemoryTable &table);
    qint64 currentAccount(int index) const;
    void editAccount(bool create);
    void accountReport();

    AccountHub &m_hub;
    Picker m_picker;
    Question m_saveQuestion;
    std::function<void()> m_accountTree;
    QGridLayout *m_area = nullptr;
};
