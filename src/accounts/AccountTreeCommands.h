#pragma once

#include <QList>
#include <QtGlobal>
#include <exception>

class AccountServices;
class HubEnvironment;

// What the account tree does to its selected rows, apart from the widgets:
// moving them under a target row and switching their activity. Each row is
// its own call, so a row the procedure refuses leaves the others to go on; a
// database error ends the command at that row (the rows before it stay
// changed) and goes to the error report.
class AccountTreeCommands
{
public:
    struct Row
    {
        qint64 key = 0;       // IdNew: the account id, or a group row id
        int visible = 1;      // VisableRow
    };

    AccountTreeCommands(HubEnvironment &env, AccountServices &services) : m_env(env), m_services(services) {}

    // Answers how many selected rows were visited (0 when the target refuses
    // sub-accounts); the target itself and group rows are skipped.
    int move(qint64 target, const QList<Row> &selected);
    // Calls the activity operation for the rows not yet in the wanted state.
    int setActivity(const QList<Row> &selected, int visible);

private:
    bool callRow(qint64 id, qint64 parent, int visible, int work);
    void reportStop(const std::exception &error);

    HubEnvironment &m_env;
    AccountServices &m_services;
};
