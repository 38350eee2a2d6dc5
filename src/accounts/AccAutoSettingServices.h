#pragma once

#include "platform/data/MemoryTable.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

class AccountPrompts;
class DBGridEh;
class ProcedureCaller;
class QComboBox;
class QWidget;
struct TAppDetail;

// What the automatic-voucher account settings forms reach outside
// themselves, handed in by the program when it wires them (and by tests):
// the company connection, the boxes, the run-time state, the hub's pickers
// and editors, and the router. A door left unset does nothing.
struct AccAutoSettingServices
{
    // One account or detail account the user chose in a picker.
    struct Choice
    {
        qint64 id = 0;
        QString name;
    };

    ProcedureCaller *connection = nullptr;
    AccountPrompts *prompts = nullptr;
    TAppDetail *details = nullptr;

    // Fills the combo with every user (text the name, data the id), without "همه".
    std::function<void(QComboBox *combo)> fillUsers;
    // Applies the cached changes of the table in one transaction on the
    // company database; throws when the database refuses.
    std::function<void(MemoryTable &table, const MemoryTable::Writer &writer)> applyChanges;
    // The account picker at a screen place, active accounts of every level,
    // starting its search with the typed text; empty when nothing was chosen.
    std::function<std::optional<Choice>(QPoint place, const QString &keyText)> pickAccount;
    // The floating detail accounts linked to an account, usable in documents.
    std::function<std::optional<Choice>(QPoint place, qint64 accountId, const QString &keyText)> pickDetailAccount;
    // PRO_TS_WorkDoc4_OneAcc: 1 when no voucher row uses the account.
    std::function<qint16(qint64 accountId)> accountFree;
    // The hub's account creation (PRO_ShowCreate_AccOrStuff with 2001).
    std::function<void()> createAccountTree;
    // PRO_CreateEditAcc_From_WorkAcc.
    std::function<void(bool create, qint64 accountId)> editAccount;
    // PRO_ShowFrm4_InsertEdit1MainTafsili with the account id as the group.
    std::function<void(bool create, qint64 detailId, qint64 accountId)> editDetailAccount;
    // The router: a form code with an object id and a caption.
    std::function<void(int code, int objectId, const QString &caption)> openForm;
    // A line for the main form's trace list.
    std::function<void(const QString &line)> trace;
    // Restores (save false) or keeps (save true) the form's size and grid
    // layout under its menu code.
    std::function<void(QWidget *form, DBGridEh *grid, bool save)> keepSettings;
};
