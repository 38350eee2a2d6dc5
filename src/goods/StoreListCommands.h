#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

class AccountPrompts;
class RightsSource;
class StockServices;

// The store list's commands without its screen: each tests the user's right
// on StrWorkStuff first and does nothing without it.
class StoreListCommands
{
public:
    static constexpr quint16 kCreateRight = 1;
    static constexpr quint16 kEditRight = 2;
    static constexpr quint16 kDeleteRight = 3;
    static constexpr quint16 kActivation = 50055;

    // One selected store as the list holds it.
    struct SelectedStore
    {
        qint64 IdNew = 0;
        int VisableRow = 1;
    };

    StoreListCommands(RightsSource &rights, StockServices &stock, AccountPrompts &prompts,
                      std::function<qint32()> user)
        : m_rights(rights), m_stock(stock), m_prompts(prompts), m_user(std::move(user)) {}

    bool mayCreate() const { return hasRight(kCreateRight); }
    bool mayEdit() const { return hasRight(kEditRight); }
    bool mayDelete() const { return hasRight(kDeleteRight); }

    // Opens the store editor (new store, or the store of key) when the
    // right allows; answers whether it was opened, after which the list is
    // reloaded whatever the editor did.
    bool createOrEdit(bool newStore, qint32 key);
    // With the delete right, the hub's delete of the store of key; true when
    // it was deleted.
    bool remove(qint32 key);
    // Makes the selected stores active (visible 1) or inactive (2) after the
    // question; rows already so are walked but not sent. Answers whether the
    // list should be reloaded. Changing a store's activity edits it, so the
    // edit right is required (without it nothing is asked or changed).
    bool setActivity(const QList<SelectedStore> &selected, int visible);

private:
    bool hasRight(quint16 right) const;

    RightsSource &m_rights;
    StockServices &m_stock;
    AccountPrompts &m_prompts;
    std::function<qint32()> m_user;
};
