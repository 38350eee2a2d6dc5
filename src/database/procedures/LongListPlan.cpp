/*
 * Changes three PostgreSQL settings in one SELECT, each local to the current transaction, so the
 * call belongs inside it, before the long statements.
 */
#include "database/procedures/LongListPlan.h"

#include "platform/data/Database.h"

namespace LongListPlan {

void forTheseValues(Database &db)
{
    if (db.dialect().isPostgres())
        db.scalar(QStringLiteral("SELECT set_config('plan_cache_mode', 'force_custom_plan', true), "
                                 "set_config('jit', 'off', true), set_config('work_mem', '64MB', true)"));
}

} // namespace LongListPlan
