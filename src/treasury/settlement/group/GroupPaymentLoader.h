#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class ProcedureCaller;
struct GroupPaymentModel;
struct ServicePrompts;

// Loads what the group payment shows (Bit_CashConfig): the user's cash
// boxes and bank accounts with the lines an earlier save of the document
// left on them, the document's cheque, other-account and plan lines with
// their headers, the plan's edits read back, and in the installment modes
// the picked installments. A list that fails to load is logged without a
// box and stays empty.
class GroupPaymentLoader
{
public:
    // The user's automatic account of a unit with its detail account, the
    // account's detail flag and both names; ids 0 when there is none.
    struct AutoAccount
    {
        qint64 account = 0;
        qint64 detail = 0;
        int ts4Tafsili = 0;
        QString accountName;
        QString detailName;
    };

    struct Source
    {
        int user = 0;
        int years = 0;
        std::function<AutoAccount(int unit)> accAuto;
    };

    GroupPaymentLoader(ProcedureCaller &caller, const ServicePrompts &prompts, Source source)
        : m_caller(caller), m_prompts(prompts), m_source(std::move(source))
    {
    }

    void load(GroupPaymentModel &model);

private:
    void loadGroupList(GroupPaymentModel &m, qint64 document);
    void loadMeans(GroupPaymentModel &m, qint64 document);
    void loadSelectedInstallments(GroupPaymentModel &m);
    void readChequeHolder(GroupPaymentModel &m) const;
    int countOtherAccounts() const;
    void logFailure(const std::exception &e, const QString &list) const;

    ProcedureCaller &m_caller;
    const ServicePrompts &m_prompts;
    Source m_source;
};
