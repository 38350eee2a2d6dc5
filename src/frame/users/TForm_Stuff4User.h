#pragma once

#include "frame/users/UserListServices.h"
#include "frame/users/UserStoreRows.h"

#include <QWidget>

class DBGridEh;
class HubEnvironment;
class UserChoiceCombo;
class QLabel;

// The stores one user manages ("مدیرین انبار های کاربر"): a user combo and
// the list of stores, filled from the store picker; F5 saves and says so.
class TForm_Stuff4User : public QWidget
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_Stuff4User"); }

    TForm_Stuff4User(HubEnvironment &env, UserListServices services, QWidget *parent = nullptr);

    void save();
    int UserID4_WorkThis() const { return m_rows.user(); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void loadUser();
    void pick();
    bool gridKey(QKeyEvent *key);

    HubEnvironment &m_env;
    UserStoreRows m_rows;
    UserListServices m_services;
    UserChoiceCombo *m_users = nullptr;
    DBGridEh *m_grid = nullptr;
    // "ویرایش ها ذخیره شد" after a save, until the list changes.
    QLabel *m_status = nullptr;
    bool m_shown = false;
};
