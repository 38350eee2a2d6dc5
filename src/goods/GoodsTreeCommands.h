#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

class AccountPrompts;
class RightsSource;
class StockServices;

// What the goods trees do to their rows, apart from the widgets: the choice
// of editor, delete, activation and moves of ticked rows. Every command
// tests its right of StrWorkStuff first and does nothing without it;
// activation and moves change nodes, so they need the edit right. The
// database answers each row on its own: a row it refuses (a target inside
// the moved branch, a branch that would go below the deepest level) leaves
// the others to go on, and the refused rows are named to the user at the
// end.
class GoodsTreeCommands
{
public:
    static constexpr quint16 kCreateRight = 1;
    static constexpr quint16 kEditRight = 2;
    static constexpr quint16 kDeleteRight = 3;

    // One row of the tree as the commands read it.
    struct Row
    {
        qint64 ID = 0;
        qint64 IdNew = 0;
        qint64 IDUp_New = 0;
        qint64 ID_Up = 0;
        qint64 code = 0;
        int Lv_Stuff = 0;
        int VisableRow = 1;
        QString FullName;
    };

    // The editor a create or edit opens and the id it is given.
    struct EditorChoice
    {
        bool goodsEditor = false;
        quint32 id = 0;
    };

    // What a bulk command did: the row to select afterwards (0: nothing was
    // visited, no reload) and the rows the database refused.
    struct Outcome
    {
        qint64 selectIdNew = 0;
        QList<Row> refused;
    };

    // multiStore: the twin of the multi-store layout, whose editor and
    // writer are the multi-store ones.
    GoodsTreeCommands(RightsSource &rights, StockServices &stock, AccountPrompts &prompts, std::function<qint32()> user,
                      bool multiStore)
        : m_rights(rights), m_stock(stock), m_prompts(prompts), m_user(std::move(user)), m_multiStore(multiStore) {}

    bool hasRight(quint16 right) const;
    // The hub's test that a child may be made under goods node id.
    bool mayCreateBelow(qint64 id) const;

    // create: a sibling (below false) or a child (below true) of current.
    static EditorChoice chooseEditor(bool create, bool below, const Row &current);
    // Opens the editor when the right allows; answers the IdNew of the row
    // to select after a save, 0 when nothing was saved.
    qint64 createOrEdit(bool create, bool below, quint16 stuffOrService, const Row &current);
    // With the delete right, the hub's delete of the goods node or store;
    // true when it was deleted.
    bool remove(const Row &row);
    // After the question, writes the rows not yet in the state (1 active, 2
    // inactive).
    Outcome setActivity(const QList<Row> &ticked, int visible);
    // Moves the ticked goods rows under target; store rows and the target
    // itself stay. The hub's child test of the target comes first.
    Outcome moveUnder(const Row &target, const QList<Row> &ticked);

private:
    quint32 write(qint64 id, qint64 parent, int visible, quint16 work);
    void reportRefused(const QList<Row> &refused, const QString &heading);

    RightsSource &m_rights;
    StockServices &m_stock;
    AccountPrompts &m_prompts;
    std::function<qint32()> m_user;
    bool m_multiStore;
};
