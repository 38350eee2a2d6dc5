#pragma once

#include "hub/documents/PhoneBookRecords.h"
#include "platform/data/ProcParams.h"

#include <QString>
#include <functional>
#include <optional>

class HubEnvironment;

// What the account editor writes when the user saves: the account, its
// particulars and its phone-book entry, read from the form's controls.
struct AccountEditorValues
{
    ProcParams account;                        // AA_CreateEdit_Acc
    std::optional<ProcParams> particulars;     // AA_CreateEdit_DetailAcc, without @IdAcc_In
    std::optional<TPhoneBookWrite> phoneBook;  // without the account id
};

// The account editor's save as one act: the account, its particulars and
// its phone-book entry land in one transaction, or none of them does and
// the failure is reported. The form stays open with what the user typed.
class AccountEditorSave
{
public:
    // Writes a phone-book entry and answers its id, 0 when it was refused.
    using PhoneBookWriter = std::function<qint32(const TPhoneBookWrite &entry)>;

    struct Result
    {
        quint32 accountId = 0;   // 0: nothing was saved
        qint32 phoneBookId = 0;  // the entry written, 0 when none was
    };

    AccountEditorSave(HubEnvironment &env, PhoneBookWriter phoneBook)
        : m_env(env), m_phoneBook(std::move(phoneBook))
    {
    }

    Result save(const AccountEditorValues &values);

private:
    Result write(const AccountEditorValues &values);

    HubEnvironment &m_env;
    PhoneBookWriter m_phoneBook;
};
