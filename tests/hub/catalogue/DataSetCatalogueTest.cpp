/*
 * Checks the table that maps numeric codes to stored procedures with their parameters, and the
 * catalogue that sets up data sets from it. The first tests look at the table alone for
 * consistency; the others run against a company database, where a configured data set must open
 * and failures must reach the collected reports. The last test ties both halves together by
 * comparing the table with the procedures registered in the environment. Codes whose procedure is
 * not registered are valid rows but cannot be configured.
 */
#include "hub/HubDatabaseTest.h"

#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/catalogue/DataSetCatalogueTable.h"
#include "platform/data/DataSet.h"
#include "support/QtPrinters.h"

#include <QObject>
#include <QSet>
#include <iostream>

namespace {

// Returns the shared instance by reference, so row pointers obtained through separate calls can be
// compared with each other.
const DataSetCatalogueTable &table()
{
    return DataSetCatalogueTable::instance();
}

TEST(DataSetCatalogueTable, EveryRowNamesAProcedureAndItsParameters)
{
    QSet<int> seen;
    int codes = 0;
    for (const DataSetTemplate &row : table().rows()) {
        ASSERT_FALSE(row.codes.isEmpty());
        codes += int(row.codes.size());
        for (int c : row.codes)
            seen.insert(c);
        EXPECT_FALSE(row.templateName.isEmpty());
        // The free command has neither a procedure nor parameters, so the checks below would fail
        // for it.
        if (row.codes.contains(65535)) {
            EXPECT_TRUE(row.isFreeCommand());
            EXPECT_TRUE(row.params.isEmpty());
            continue;
        }
        EXPECT_FALSE(row.procedure.isEmpty()) << row.templateName.toStdString();
        for (const CatalogueParam &p : row.params) {
            EXPECT_TRUE(p.name.startsWith(QLatin1Char('@')) && p.name.size() > 1) << row.procedure.toStdString();
            // Text parameters must declare a length; other types may leave the size at zero.
            if (p.type == CatalogueParam::Type::Text) {
                EXPECT_GT(p.size, 0) << p.name.toStdString();
            }
        }
    }
    // The set drops duplicates while the counter does not, so a code listed in two rows leaves the
    // set one short.
    EXPECT_EQ(seen.size(), codes) << "a code appears in two rows";
    // Rows that share a procedure declare the same parameters.
    QHash<QString, QStringList> byProcedure;
    for (const DataSetTemplate &row : table().rows()) {
        if (row.isFreeCommand())
            continue;
        // Names and their order are compared, not types or sizes.
        const QStringList names = row.paramNames();
        if (byProcedure.contains(row.procedure)) {
            EXPECT_EQ(byProcedure.value(row.procedure), names) << row.procedure.toStdString();
        }
        byProcedure.insert(row.procedure, names);
    }
}

TEST(DataSetCatalogueTable, FamiliesShareTheirTemplate)
{
    const DataSetTemplate *sale = table().find(6);
    ASSERT_NE(sale, nullptr);
    // Pointer equality demands the very same row, not merely one with equal contents. Code 66 lies
    // just outside the listed ranges and must find nothing.
    for (int code : {7, 15, 16, 60, 61, 62, 63, 64, 65, 70, 71, 72, 73, 74, 75})
        EXPECT_EQ(table().find(code), sale) << code;
    EXPECT_EQ(sale->procedure, QStringLiteral("AV_ReportWorkStuff"));
    EXPECT_EQ(sale->params.size(), 15);
    EXPECT_EQ(table().find(66), nullptr);
    // Sharing a procedure does not mean sharing a row: these two codes differ in their cursor
    // setting.
    EXPECT_EQ(table().find(95)->procedure, table().find(99)->procedure);
    EXPECT_TRUE(table().find(95)->staticCursor);
    EXPECT_FALSE(table().find(99)->staticCursor);
    EXPECT_EQ(table().find(98)->cacheSize, 100);
    EXPECT_FALSE(table().find(98)->parameterCheck);
    EXPECT_EQ(table().find(10002)->cacheSize, 30720);
    EXPECT_EQ(table().find(65441)->params.size(), 50);
    const CatalogueParam serial = table().find(22)->params.first();
    EXPECT_EQ(serial.type, CatalogueParam::Type::Text);
    EXPECT_EQ(serial.size, 4000);
}

// Adds nothing to its base; it gives these parameterised tests a suite name of their own.
class DataSetCatalogueTest : public HubDatabaseTest
{
};

TEST_P(DataSetCatalogueTest, ConfiguresACopyOfTheTemplate)
{
    DataSetCatalogue catalogue(env());
    DataSet ds;
    ASSERT_TRUE(catalogue.configure(65442, ds));   // AV_TableK
    EXPECT_EQ(ds.procedure(), QStringLiteral("AV_TableK"));
    EXPECT_EQ(ds.Parameters().names(), table().find(65442)->paramNames());
    EXPECT_EQ(ds.CommandTimeout(), 90);
    EXPECT_FALSE(ds.Active());
    // Configured data sets open on the company connection.
    ds.Parameters().set(QStringLiteral("@Inp06"), 3060);
    ds.Open();
    EXPECT_TRUE(ds.Active());

    // Reconfigured for another code: the earlier parameters are gone.
    catalogue.configure(6, ds);
    // The data set was open until now, so reconfiguring has to close it as well as replace its
    // parameters.
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(ds.Parameters().size(), 15);
    EXPECT_FALSE(ds.Parameters().contains(QStringLiteral("@Inp06")));
    // The value already carries the 64-bit type although nothing has been assigned to it yet.
    EXPECT_EQ(ds.Parameters().value(QStringLiteral("@RowFee")).typeId(), QMetaType::LongLong);

    for (int code : {10002, 4080300, 4080400}) {
        catalogue.configure(code, ds);
        EXPECT_EQ(ds.CommandTimeout(), 90) << code;
    }
    // The free command succeeds too, and must clear the procedure and parameters left by the code
    // configured before it.
    EXPECT_TRUE(catalogue.configure(65535, ds));
    EXPECT_TRUE(ds.procedure().isEmpty());
    EXPECT_TRUE(ds.Parameters().isEmpty());
}

TEST_P(DataSetCatalogueTest, CreatesTheDataSetForTheFormWhenAsked)
{
    DataSetCatalogue catalogue(env());
    QObject form;
    DataSet *created = nullptr;
    // The new data set comes back through the pointer passed by reference. As a child of the form
    // it is deleted with it, so the caller must not delete it.
    ASSERT_TRUE(catalogue.PRO_CreateConfig_DataSP(&form, 65442, created, true));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->procedure(), QStringLiteral("AV_TableK"));
    EXPECT_EQ(form.children().size(), 1);   // the form owns it
    DataSet *none = nullptr;
    // With the last argument false nothing is created, and a null pointer leaves nothing to
    // configure.
    EXPECT_FALSE(catalogue.PRO_CreateConfig_DataSP(&form, 65442, none, false));
}

TEST_P(DataSetCatalogueTest, CodesNobodyServesFailWithTheirCode)
{
    DataSetCatalogue catalogue(env());
    DataSet ds;
    // An unknown code is reported once, in the log and not in a box, with the code in the text.
    EXPECT_FALSE(catalogue.configure(12345, ds));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.last().text.contains(QStringLiteral("12345")));
    EXPECT_FALSE(reports.last().box);

    // A code whose procedure no subsystem has registered yet.
    const DataSetTemplate *pending = nullptr;
    for (const DataSetTemplate &row : table().rows())
        if (!row.isFreeCommand() && !env().registry().contains(row.procedure))
            pending = &row;
    // The step needs a catalogue row whose procedure is still unregistered; the loop keeps the
    // last one it meets. Once all are registered, this assertion fails.
    ASSERT_NE(pending, nullptr);
    const int code = pending->codes.first();
    EXPECT_FALSE(catalogue.configure(code, ds));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports.last().text.contains(QString::number(code)));
    EXPECT_TRUE(reports.last().text.contains(pending->procedure));
}

// Each subsystem registers the bodies of its procedures; a registered body
// must declare exactly the parameters of every catalogue row that names it.
TEST_P(DataSetCatalogueTest, RegisteredProceduresDeclareTheCatalogueParameters)
{
    QStringList registered;
    for (const DataSetTemplate &row : table().rows()) {
        if (row.isFreeCommand() || !env().registry().contains(row.procedure))
            continue;
        QStringList declared;
        // Both sides are normalized before comparing, so differences that normalizing removes do
        // not count, but the order of the parameters does.
        for (const QString &p : env().registry().parameters(row.procedure))
            declared << ProcParams::normalized(p);
        QStringList expected;
        for (const QString &p : row.paramNames())
            expected << ProcParams::normalized(p);
        EXPECT_EQ(declared, expected) << "data-set code " << row.codes.first() << " " << row.procedure.toStdString();
        for (int c : row.codes)
            registered << QString::number(c);
    }
    std::cout << "data-set codes with registered procedures: " << registered.join(QStringLiteral(", ")).toStdString()
              << std::endl;
    // Rows without a registered procedure are skipped, so with none registered the loop would pass
    // without comparing anything; this check rules that out.
    EXPECT_FALSE(registered.isEmpty());
}

VARDA_ON_BOTH_ENGINES(DataSetCatalogueTest);

} // namespace
