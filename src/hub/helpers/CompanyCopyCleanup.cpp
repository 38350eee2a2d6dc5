/*
 * Runs the stored clean-up procedure on the auxiliary connection, but only once that connection is
 * seen to name the database the caller means; a refusal and a failed call both end in the error
 * report and a false result.
 */
#include "hub/helpers/CompanyCopyCleanup.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "shared/TForm_Pro.h"

using namespace Qt::Literals::StringLiterals;

bool CompanyCopyCleanup::PRO_DeleteErrorAllRow4BetWeen(const QString &DB4Last_In) const
{
    LocalWorkConnection &target = m_env.pro().Connection4_LocalWork;
    try {
        // The procedure is given no target name and works on whatever database the connection
        // points at, so an empty or different name stops here; case does not matter.
        if (DB4Last_In.isEmpty() || target.database().compare(DB4Last_In, Qt::CaseInsensitive) != 0)
            throw DbError(u"The auxiliary connection is not pointed at %1"_s.arg(DB4Last_In.left(60)));
        target.call(u"AD_DeleteErrorAllRow4BetWeen"_s, {});
        return true;
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Can Not Delete Error Rows"_s, u"PRO_DeleteErrorAllRow4BetWeen"_s);
        return false;
    }
}
