/*
 * Settles whether a user may edit a stored production, stopping at the first refusal. The edit
 * right is read before the document's decisive number is looked up, so a user without it sees no
 * prompt from here. FinalVoucherRule gives the final answer, with the context's prompts at hand.
 */
#include "goods/production/MadeStuffEditRule.h"

#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/FinalVoucherRule.h"
#include "hub/users/RightsSource.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kProduction = 67002;
constexpr quint16 kEditRight = 2;
constexpr quint16 kAdministrator = 6;

} // namespace

bool MadeStuffEditRule::mayEdit(DocumentEngineContext &ctx, qint64 idMain)
{
    if (!ctx.rights || idMain <= 0)
        return false;
    const int user = int(ctx.app.UserID);
    if (ctx.rights->PRO_GetStatusOneCol_OfTableK(user, u"StrMadeStuff"_s, kEditRight) != 1)
        return false;
    const qint64 decisive = DocumentServices(ctx).PRO_GetDecisiveNum_4MainDoc(idMain, kProduction);
    const bool administrator = ctx.rights->PRO_GetStatusOneCol_OfTableK(user, u"StrAdminStatus"_s, kAdministrator) == 1;
    // The administrator flag is passed as true only beside a positive decisive number; at 0 it is
    // false even for an administrator.
    return FinalVoucherRule::mayEdit(decisive, decisive > 0 && administrator, ctx.prompts);
}
