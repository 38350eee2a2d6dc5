/*
 * Runs the AV_State procedure against a State table holding two known rows and compares what comes
 * back for different id, code and name filters. The ids handed out at setup are kept in the
 * fixture, because the expected texts are built from them.
 */
#include "database/CompanySchema.h"
#include "database/procedures/lookups/LookupsProcedures.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/Database.h"
#include "database/CompanyEngineTest.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/QtPrinters.h"

namespace {

class StateLookup : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        // The inserts below need an open database, so setup stops here when the company did not
        // open.
        if (!openCompany(registerLookupsProcedures))
            return;
        tehran = addState(21, QStringLiteral("تهران"));
        fars = addState(71, QStringLiteral("فارس"));
    }
    qint64 addState(int code, const QString &name)
    {
        return db().insert(QStringLiteral("INSERT INTO State (StateCode, StateName) VALUES (:code, :name)"),
                           {{QStringLiteral("code"), code}, {QStringLiteral("name"), name}}, QStringLiteral("Id"));
    }
    // Joins each returned row as ID|StateCode|StateName in the order received, so a single list
    // comparison checks content, order and count together.
    QStringList names(qint64 id, int code, const QString &name)
    {
        DataSet ds = connection->call(QStringLiteral("AV_State"), {{QStringLiteral("@Id_In"), id},
                                                                    {QStringLiteral("@StateCode_In"), code},
                                                                    {QStringLiteral("@StateName_In"), name}});
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.value(QStringLiteral("ID")).toString() + QLatin1Char('|') + ds.value(QStringLiteral("StateCode")).toString()
                       + QLatin1Char('|') + ds.value(QStringLiteral("StateName")).toString();
        return out;
    }

    qint64 tehran = 0, fars = 0;
};

// Zero and empty texts mean "any"; a given value narrows the list.
TEST_P(StateLookup, ListsAllOrTheStatesMatchingTheGivenValues)
{
    const QString t = QString::number(tehran) + QStringLiteral("|21|تهران");
    const QString f = QString::number(fars) + QStringLiteral("|71|فارس");
    struct Case { qint64 id; int code; QString name; QStringList expected; };
    // The pair of one state's id with the other's code must give nothing, which shows that the
    // filters are combined and not alternatives. The name with blanks around it must still find
    // its state.
    const Case cases[] = {
        {0, 0, QString(), {t, f}},
        {fars, 0, QString(), {f}},
        {0, 21, QString(), {t}},
        {0, 0, QStringLiteral(" فارس "), {f}},
        {tehran, 71, QString(), {}},
        {0, 0, QStringLiteral("'; DELETE FROM State; --"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(names(c.id, c.code, c.name), c.expected) << c.id << ' ' << c.code << ' ' << c.name.toStdString();
    // The name text holding a DELETE was to be compared as plain text, so both states must still
    // be there.
    EXPECT_EQ(names(0, 0, QString()).size(), 2);
}

VARDA_ON_BOTH_ENGINES(StateLookup);

} // namespace
