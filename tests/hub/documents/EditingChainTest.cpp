/*
 * Checks the one call that links a DataSet, a MemoryTable and a grid into an editing chain on a
 * form. The first test hands it existing objects and reads rows through the grid's model, then
 * calls it again on the same objects. The second starts from null pointers and lets the call
 * create them. A stub caller supplies two rows, so opening the table needs no database.
 */
#include "hub/documents/EditingChain.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Two rows for any procedure.
class TwoRows : public ProcedureCaller
{
public:
    DataSet call(const QString &, const ProcParams &) override
    {
        return DataSet({QStringLiteral("id"), QStringLiteral("Fee")}, {{1, 100}, {2, 200}});
    }
};

TEST(EditingChainTest, WiresTheFormsObjectsFromDataSetToGrid)
{
    QWidget form;
    TwoRows procedures;
    DataSet source;
    source.setCaller(&procedures);
    source.setProcedure(QStringLiteral("AC_ConfigRowDoc"));
    // Read-only mode and a filter that rejects each row are set beforehand so that the later
    // checks prove the call changed both.
    source.setLockType(DataSet::LockType::ReadOnly);
    MemoryTable table;
    table.setFilter([](const MemoryTable &, int) { return false; });
    auto *grid = new DBGridEh(&form);
    DataSet *s = &source;
    MemoryTable *t = &table;
    ASSERT_TRUE(EditingChain::PRO_CreateConfig_DataAdaptor_4SaveDoc(s, t, grid, &form, false, false, 2));
    EXPECT_EQ(source.lockType(), DataSet::LockType::Optimistic);
    EXPECT_FALSE(table.Filtered());
    EXPECT_EQ(grid->table(), &table);
    table.Open();
    EXPECT_EQ(grid->dataModel()->rowCount(), 2);
    // Rows edited in the table wait for the save.
    table.First();
    table.setValue(QStringLiteral("Fee"), 150);
    table.Post();
    EXPECT_TRUE(table.UpdatesPending());
    // Lock types outside 1..5 keep what the data set had; rewiring closes the table.
    for (quint16 kept : {0, 6}) {
        source.setLockType(DataSet::LockType::Pessimistic);
        ASSERT_TRUE(EditingChain::PRO_CreateConfig_DataAdaptor_4SaveDoc(s, t, grid, &form, false, false, kept));
        EXPECT_EQ(source.lockType(), DataSet::LockType::Pessimistic);
        EXPECT_FALSE(table.Active());
    }
}

// The pointers are passed by reference and come back filled in. A null form makes the call return
// false; a null grid does not, and the chain still opens with two rows. Lock code 4 gives ReadOnly
// here, where 2 gave Optimistic above.
TEST(EditingChainTest, CreatesObjectsOwnedByTheFormAndEndsWithoutAGrid)
{
    QWidget form;
    TwoRows procedures;
    DataSet *s = nullptr;
    MemoryTable *t = nullptr;
    EXPECT_FALSE(EditingChain::PRO_CreateConfig_DataAdaptor_4SaveDoc(s, t, nullptr, nullptr, true, true, 2));
    ASSERT_TRUE(EditingChain::PRO_CreateConfig_DataAdaptor_4SaveDoc(s, t, nullptr, &form, true, true, 4));
    ASSERT_NE(s, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parent(), &form);
    EXPECT_EQ(s->lockType(), DataSet::LockType::ReadOnly);
    s->setCaller(&procedures);
    s->setProcedure(QStringLiteral("AC_ConfigRowDoc"));
    t->Open();
    EXPECT_EQ(t->RecordCount(), 2);
}

} // namespace
