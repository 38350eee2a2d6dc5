#pragma once

#include "frame/users/UserInvoiceAccountLists.h"
#include "frame/users/UserListServices.h"

#include <QWidget>

class DBGridEh;

// One list of the user manager's invoice accounts in a grid of its own
// column: a typed key, Backspace, Delete or a double click opens the
// picker; Enter and Down (and Insert) go on to a new row after a row with an
// account; F8 deletes the row; Ctrl+F2 and Ctrl+Insert open the account
// editor, Ctrl+F5 the account's turnover.
class InvoiceAccountListGrid : public QWidget
{
    Q_OBJECT
public:
    using Picker = std::function<std::optional<UserListServices::Choice>(QPoint place, const QString &keyText)>;

    InvoiceAccountListGrid(UserInvoiceAccountLists &lists, UserInvoiceAccountLists::List list,
                           const QString &gridName, const QString &caption, QWidget *parent = nullptr);

    void setPicker(Picker picker) { m_picker = std::move(picker); }
    void setServices(UserListServices services) { m_services = std::move(services); }
    // The column shown: the detail account's name in detail-account mode.
    void showDetailNames(bool detail);
    DBGridEh *grid() const { return m_grid; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool gridKey(QKeyEvent *key);
    void pick(const QString &keyText);
    void goOn(bool pickOnNewRow);
    qint64 currentAccount() const;

    UserInvoiceAccountLists &m_lists;
    const UserInvoiceAccountLists::List m_list;
    QString m_caption;
    DBGridEh *m_grid = nullptr;
    Picker m_picker;
    UserListServices m_services;
};
