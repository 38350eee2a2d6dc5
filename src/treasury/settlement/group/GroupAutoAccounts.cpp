/*
 * Fetches the automatic account through one of two lookup calls, chosen by detailAccounts, and
 * packs the result into one AutoAccount.
 */
#include "treasury/settlement/group/GroupAutoAccounts.h"

#include "hub/documents/AccAutoLookup.h"

GroupPaymentLoader::AutoAccount GroupAutoAccounts::read(DocumentEngineContext &ctx, int unit, int user,
                                                        bool detailAccounts)
{
    GroupPaymentLoader::AutoAccount answer;
    AccAutoLookup lookup(ctx);
    if (!detailAccounts) {
        // The names, detail account and flag keep their defaults on this path.
        answer.account = lookup.PRO_GetAccAuto(0, 0, quint32(unit), quint32(user), true);
        return answer;
    }
    // The lookup fills these 32-bit variables by reference; they start at zero.
    qint32 account = 0;
    qint32 detail = 0;
    qint32 ts4Tafsili = 0;
    lookup.PRO_GetAccAutoNew(unit, user, account, detail, answer.accountName, answer.detailName, ts4Tafsili, true);
    answer.account = account;
    answer.detail = detail;
    answer.ts4Tafsili = ts4Tafsili;
    return answer;
}
