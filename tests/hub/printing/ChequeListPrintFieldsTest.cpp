#include "database/procedures/documents/ChequeListColumns.h"
#include "hub/printing/ReportBindings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace {

using namespace Qt::Literals::StringLiterals;

// The cheque lists print the rows they read, which hold only the lists'
// columns: every field the shipped list templates print, and every field
// the list's binding offers a designer that the cheque lines have (they
// keep no user or date stamps), must be among them.
TEST(ChequeListPrintFieldsTest, TheListsReadEveryFieldTheirPrintsOffer)
{
    const QSet<QByteArray> &columns = ChequeListColumns::chequeLists();
    const QString component = u"frxDB_ReportInpChek"_s;
    for (const QString &file : {u"ReportInpChek.fr3"_s, u"ReportOutChek.fr3"_s}) {
        SCOPED_TRACE(file.toStdString());
        QFile f(QStringLiteral(VARDA_PRINT_TEMPLATES "/") + file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        int fields = 0;
        const QRegularExpression field(component + u"\\.(\\w+)"_s);
        for (const QRegularExpressionMatch &m : field.globalMatch(text)) {
            ++fields;
            EXPECT_TRUE(ChequeListColumns::holds(columns, m.captured(1))) << m.captured(1).toStdString();
        }
        EXPECT_GT(fields, 0);
    }
    const QStringList stamps{u"Id_CreateUser"_s, u"Id_EditUser"_s, u"CreateDate"_s, u"EditDate"_s};
    for (const QString &bound : ReportBindings::fieldsOf(component))
        if (!stamps.contains(bound))
            EXPECT_TRUE(ChequeListColumns::holds(columns, bound)) << bound.toStdString();
}

} // namespace
