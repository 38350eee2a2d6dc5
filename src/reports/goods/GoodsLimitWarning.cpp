/*
 * Keeps the result of the last AV_RemainOnlyStorStuff call in m_rows, which fetch() replaces and
 * rows() hands out.
 */
#include "reports/goods/GoodsLimitWarning.h"

#include "hub/HubEnvironment.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEveryBasis = 5;

} // namespace

ProcParams GoodsLimitWarning::loginParams(int years)
{
    return {{u"@SubStuff"_s, 1},
            {u"@LvStuff"_s, 0},
            {u"@IdUpStuff"_s, 0},
            {u"@StartDate"_s, QString()},
            {u"@EndDate"_s, QString()},
            {u"@ID4_TypeFee"_s, kEveryBasis},
            {u"@VisableRow_In"_s, 1},
            {u"@YearsID_In"_s, years}};
}

bool GoodsLimitWarning::fetch()
{
    // The old list goes first, so a missing environment or a failed call cannot leave the rows of
    // an earlier fetch on show.
    m_rows.reset();
    if (!m_env)
        return false;
    try {
        m_rows = m_env->connection().call(u"AV_RemainOnlyStorStuff"_s, loginParams(int(m_env->details().YearsID)));
    } catch (const std::exception &e) {
        m_env->reportError(&e, false, u"Reading the goods outside their limits failed"_s,
                           u"TForm_ReportRemainOnlyStorStuff"_s);
        return false;
    }
    // An empty result still leaves m_rows set; only the answer is false.
    return !m_rows->IsEmpty();
}
