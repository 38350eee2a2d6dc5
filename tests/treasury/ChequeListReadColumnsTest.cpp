#include "database/procedures/documents/ChequeListColumns.h"
#include "treasury/cheques/ChequeLine.h"
#include "treasury/cheques/lists/ChequeListVariant.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The cheque lists read only the columns ChequeListColumns names: what the
// four lists show and act on, and what the operation panel reads of a line,
// must be among them.
TEST(ChequeListReadColumnsTest, TheListsReadWhatTheirGridsAndAccountItemsUse)
{
    const QSet<QByteArray> &columns = ChequeListColumns::chequeLists();
    for (const ChequeListVariant *v : {&ChequeListVariant::received(false), &ChequeListVariant::received(true),
                                       &ChequeListVariant::paid(false), &ChequeListVariant::paid(true)}) {
        SCOPED_TRACE(v->className.toStdString());
        for (const GridColumn &c : v->columns)
            EXPECT_TRUE(ChequeListColumns::holds(columns, c.FieldName)) << c.FieldName.toStdString();
        for (const ChequeListAccountColumn &a : v->accountColumns)
            EXPECT_TRUE(ChequeListColumns::holds(columns, a.idField)) << a.idField.toStdString();
        EXPECT_TRUE(ChequeListColumns::holds(columns, v->periodStatusField));
    }
}

TEST(ChequeListReadColumnsTest, TheListsReadEveryColumnOfALineTheOperationPanelSaves)
{
    QStringList read;
    ChequeLine::fromRow([&read](const QString &column) {
        read << column;
        return QVariant();
    });
    ASSERT_FALSE(read.isEmpty());
    for (const QString &column : std::as_const(read))
        EXPECT_TRUE(ChequeListColumns::holds(ChequeListColumns::chequeLists(), column)) << column.toStdString();
}

} // namespace
