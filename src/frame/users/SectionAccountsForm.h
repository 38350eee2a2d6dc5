#pragma once

#include "frame/users/SectionAccountRows.h"
#include "frame/users/UserListServices.h"

#include <QWidget>

class DBGridEh;
class HubEnvironment;
class UserChoiceCombo;
class QLabel;

// The common body of the two "accounts per user and section" forms: a user
// combo and one row per section, where the section's account is picked,
// unbound with F8 and saved with F5 after a question. A save that fails
// tells the user and keeps the edits in the grid.
class SectionAccountsForm : public QWidget
{
    Q_OBJECT
public:
    void save();
    // The user being edited (UserID4_WorkThis).
    int UserID4_WorkThis() const { return m_rows.user(); }

protected:
    SectionAccountsForm(HubEnvironment &env, SectionAccountRows::Kind kind, UserListServices services,
                        QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void loadUser();
    bool onAccountColumn() const;
    bool gridKey(QKeyEvent *key);
    void pick(const QString &keyText);
    void unbind();
    void editAccount(bool create);
    void openTurnover();
    bool detailForm() const { return m_rows.kind() == SectionAccountRows::Kind::Detail; }

    HubEnvironment &m_env;
    SectionAccountRows m_rows;
    UserListServices m_services;
    UserChoiceCombo *m_users = nullptr;
    DBGridEh *m_grid = nullptr;
    QLabel *m_status = nullptr;
    bool m_shown = false;
};
