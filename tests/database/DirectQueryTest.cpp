/*
 * Compares DirectQuery with the generic Database query over the same rows, statement and
 * parameters. Reading whole, reading row by row and a failing statement are checked in turn, on a
 * company database the fixture opens with the database area's procedures.
 */
#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/procedures/DirectQuery.h"
#include "platform/data/DbError.h"

namespace {

using namespace Qt::Literals::StringLiterals;

class DirectQueryTest : public CompanyEngineTest
{
protected:
    void SetUp() override { openCompany(registerDatabaseProcedures); }
};

// Read directly, a query answers what Database::query answers, row by row
// too; a query the engine refuses fails as it fails through Database.
TEST_P(DirectQueryTest, AnswersAsTheGenericQuery)
{
    db().exec(u"INSERT INTO MainWorkOnStuff (ID_Input, PaperNum, DocDate, YearsID) VALUES "
              "(6, 'P1', '1403/01/01', 1), (6, '', '1403/01/02', 1), (7, 'P3', '1403/01/03', 1)"_s);
    // The two rows of kind 6 qualify, P1 and the empty one, and P3 is left out. The quoted ':kind'
    // is plain text and has to survive binding; only the bare :kind takes the 6.
    const QString sql = u"SELECT id, PaperNum, DocDate, FeePayable FROM MainWorkOnStuff "
                        "WHERE ID_Input = :kind AND PaperNum <> ':kind' ORDER BY id"_s;
    const QVariantMap params{{u"kind"_s, 6}};
    const DataSet direct = DirectQuery::read(db(), sql, params);
    const DataSet generic = db().query(sql, params);
    ASSERT_EQ(direct.allRows().size(), 2);
    ASSERT_EQ(direct.fieldNames().size(), generic.fieldNames().size());
    for (qsizetype r = 0; r < 2; ++r)
        for (int c = 0; c < generic.FieldCount(); ++c) {
            EXPECT_EQ(direct.allRows().at(r).at(c).toString(), generic.allRows().at(r).at(c).toString());
            // A null and an empty text both turn into an empty string above, so nullness is
            // compared apart.
            EXPECT_EQ(direct.allRows().at(r).at(c).isNull(), generic.allRows().at(r).at(c).isNull());
        }
    int rows = 0;
    DirectQuery::each(db(), sql, params, [&rows](const DirectQuery::Row &row) {
        EXPECT_EQ(row.value(1).toString(), rows == 0 ? u"P1"_s : QString());
        ++rows;
    });
    EXPECT_EQ(rows, 2);
    EXPECT_THROW(DirectQuery::read(db(), u"SELECT nothing FROM Nowhere WHERE x = :kind"_s, params), DbError);
}

VARDA_ON_BOTH_ENGINES(DirectQueryTest);

} // namespace
