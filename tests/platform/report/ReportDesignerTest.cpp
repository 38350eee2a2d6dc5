/*
 * Follows one template through the designer: loaded from disk, shown in the editor, replaced by a
 * broken and then a valid version, and saved back to the same file.
 */
#include "platform/report/Report.h"
#include "platform/report/ReportDesigner.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ReportDesignerTest, EditsTheTemplateWithALivePreviewAndSavesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Doc.fr3"));
    const QByteArray original = "<report><summary height=\"10\"><text x=\"0\" y=\"0\" w=\"50\" h=\"8\">الف</text></summary></report>";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
    }
    // Loading from the file, not from a string, ties the report to a path; save() takes no path
    // and must write there.
    Report report;
    report.loadFromFile(path);
    ReportDesigner designer(report);
    auto *editor = designer.findChild<QPlainTextEdit *>(QStringLiteral("Memo_TemplateXml"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText().toUtf8(), original);
    EXPECT_TRUE(designer.lastError().isEmpty());

    // Broken XML does not throw here; the error is kept as text that names the offending element,
    // and the next valid text clears it.
    designer.setXml(QStringLiteral("<report><bogus/></report>"));
    EXPECT_TRUE(designer.lastError().contains(QLatin1String("bogus"))) << designer.lastError().toStdString();

    const QString edited = QString::fromUtf8(original).replace(u"الف"_qs, u"ب"_qs);
    designer.setXml(edited);
    EXPECT_TRUE(designer.lastError().isEmpty());
    ASSERT_TRUE(designer.save());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), edited);
}

} // namespace
