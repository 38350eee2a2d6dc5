/*
 * Reads the touch groups and their goods from the database into plain lists. Each call configures
 * a new DataSet by its catalogue code, sets the parameters, opens it and copies the rows in the
 * order they arrive, so nothing is cached between calls.
 */
#include "invoices/counter/TouchPanelSource.h"

#include "hub/HubEnvironment.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kTouchGroups = 2222016;
constexpr int kGoodsList = 98;

DataSet configured(HubEnvironment &env, int code)
{
    DataSet rows;
    // A refused configuration becomes an exception, so the caller gets an error instead of an
    // empty list that looks like a valid result.
    if (!DataSetCatalogue(env).configure(code, rows))
        throw DbError(u"The data set %1 of the touch panel could not be configured"_s.arg(code));
    return rows;
}

} // namespace

QList<TouchPanelSource::Group> TouchPanelSource::groups()
{
    DataSet rows = configured(*m_env, kTouchGroups);
    // Parameters are set after configuring and before Open, which runs the read with them.
    rows.Parameters().set(u"@ID_In"_s, 0);
    rows.Parameters().set(u"@GroupCode_In"_s, 0);
    rows.Parameters().set(u"@IDWork"_s, 301);
    rows.Open();
    QList<Group> out;
    for (rows.First(); !rows.Eof(); rows.Next())
        out << Group{rows.value(u"GroupName"_s).toString(), rows.value(u"Ts4SubGroup"_s).toInt(),
                     rows.value(u"IDStuffGroup"_s).toLongLong()};
    return out;
}

QList<TouchPanelSource::Goods> TouchPanelSource::goods(qint64 goodsGroup)
{
    DataSet rows = configured(*m_env, kGoodsList);
    const TAppDetail &app = m_env->details();
    // The group asked for goes in as @IdUpStuff; the user and the year come from the environment
    // at the time of the call, and the other values are fixed.
    const QList<std::pair<QString, QVariant>> params{
        {u"@IdStuff"_s, 0},          {u"@ShakhesStuff"_s, 0},     {u"@SubStuff"_s, 1},
        {u"@LvStuff"_s, 0},          {u"@IdUpStuff"_s, goodsGroup}, {u"@ShowStore"_s, 2},
        {u"@VisableRow_In"_s, 1},    {u"@IDUser_In"_s, app.UserID}, {u"@RemainStuff_In"_s, 2},
        {u"@YearsID_In"_s, app.YearsID}, {u"@Ts4AVGFloat"_s, 0},  {u"@DateUse01"_s, QString()},
        {u"@DateUse02"_s, QString()}};
    for (const auto &[name, value] : params)
        rows.Parameters().set(name, value);
    rows.Open();
    QList<Goods> out;
    for (rows.First(); !rows.Eof(); rows.Next())
        out << Goods{rows.value(u"id"_s).toLongLong(), rows.value(u"name"_s).toString()};
    return out;
}
