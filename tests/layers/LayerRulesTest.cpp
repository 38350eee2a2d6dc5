/*
 * Runs LayerRules::check over the real source tree, which must come back without a broken rule,
 * and over small trees written to temporary folders. Each small tree starts from the same sound
 * set of files and gets one offending file, and the check must report that break and nothing else.
 * The check reads only the text of the files, so the headers named in the includes need not exist.
 */
#include "layers/LayerRules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Creates the folders on the way and replaces a file already at that path. The assertion leaves
// only this helper when it fails, and the calling test goes on.
void write(const QTemporaryDir &root, const QString &path, const QByteArray &text)
{
    QDir(root.path()).mkpath(QFileInfo(root.filePath(path)).path());
    QFile f(root.filePath(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A sound miniature of the tree, to plant one break at a time in.
void writeSoundTree(const QTemporaryDir &root)
{
    // SQL text is allowed here and in the database file below, since platform/data and database
    // are the two places that may hold it.
    write(root, QStringLiteral("platform/data/Database.cpp"),
          "#include \"platform/data/Database.h\"\nauto q = \"SELECT 1 FROM t\";\n");
    write(root, QStringLiteral("database/procedures/a/P.cpp"),
          "#include \"platform/data/Database.h\"\nauto q = \"UPDATE Tb SET a = 1\";\n");
    write(root, QStringLiteral("shared/TForm_Pro.h"), "#include \"database/engine/DatabaseServer.h\"\n");
    // The include from hub/router to hub/users goes one way, which is allowed. It is also half of
    // a loop: the planted hub/users/Rights.cpp adds the way back.
    write(root, QStringLiteral("hub/router/Router.cpp"), "#include \"hub/users/Rights.h\"\n#include \"shared/TForm_Pro.h\"\n");
    // The word SELECT stands after the closing quote, in a comment, so the search through string
    // literals must pass over it.
    write(root, QStringLiteral("accounts/Form.cpp"),
          "#include \"hub/router/Router.h\"\n#include \"database/vocabulary/AccountCodes.h\"\n"
          "auto text = \"انتخاب از لیست\"; // SELECT in a comment is no statement\n");
    write(root, QStringLiteral("accounts/AccountsModule.cpp"),
          "#include \"accounts/Form.h\"\n#include \"hub/router/Router.h\"\n#include \"shared/TForm_Pro.h\"\n"
          "#include \"platform/report/ReportTable.h\"\n");
    // This file and the next show the one include allowed between report folders, from a report
    // subsystem to reports/common.
    write(root, QStringLiteral("reports/common/ReportBase.h"), "#include \"hub/router/Router.h\"\n");
    write(root, QStringLiteral("reports/financial/TForm_ReportAcc.cpp"),
          "#include \"reports/common/ReportBase.h\"\n#include \"reports/financial/TForm_ReportAcc.h\"\n");
    write(root, QStringLiteral("app/Main.cpp"), "#include \"accounts/Form.h\"\n#include \"frame/main/TForm1.h\"\n");
}

} // namespace

TEST(LayerRules, TheSourceTreeHoldsItsLayers)
{
    // The macro must expand to a string literal naming the folder that holds platform/ and hub/,
    // because the layer of a file is read from the first folder of its path below that root.
    const QStringList broken = LayerRules::check(QStringLiteral(VARDA_SOURCE_ROOT));
    EXPECT_TRUE(broken.isEmpty()) << broken.join(QLatin1Char('\n')).toStdString();
}

TEST(LayerRules, PlantedBreaksAreFound)
{
    struct Plant
    {
        const char *file;
        const char *text;
        const char *expected;
    };
    // Each plant gives a path, its text and a piece of the expected message. Folders on the same
    // floor count as a break too: accounts and frame are both on layer 4, and a layer at or above
    // the file's own is refused.
    const Plant plants[] = {
        {"platform/files/Ini.cpp", "#include \"shared/TForm_Pro.h\"\n", "platform may not include shared"},
        {"database/engine/E.cpp", "#include \"shared/TForm_Pro.h\"\n", "database may not include shared"},
        {"database/engine/F.cpp", "#include \"hub/router/Router.h\"\n", "database may not include hub"},
        {"shared/S.cpp", "#include \"hub/router/Router.h\"\n", "shared may not include hub"},
        {"hub/documents/D.cpp", "#include \"accounts/Form.h\"\n", "hub may not include accounts"},
        {"hub/documents/E.cpp", "#include \"frame/main/TForm1.h\"\n", "hub may not include frame"},
        {"accounts/G.cpp", "#include \"frame/main/TForm1.h\"\n", "accounts may not include frame"},
        {"stock/H.cpp", "#include \"accounts/Form.h\"\n", "stock may not include accounts"},
        {"accounts/I.cpp", "#include \"database/procedures/a/P.h\"\n", "forms reach procedures through the hub"},
        {"hub/users/Rights.cpp", "#include \"hub/router/Router.h\"\n", "hub/router <-> hub/users"},
        {"hub/documents/J.cpp", "auto q = QStringLiteral(\"SELECT MIN(Id) FROM MainDoc\");\n", "SQL text outside"},
        {"frame/company/K.cpp", "db.exec(u\"UPDATE %1 SET %2 = :d\"_s);\n", "SQL text outside"},
        {"accounts/L.cpp", "auto q = \"DELETE FROM MainAcc\";\n", "SQL text outside"},
        {"goods/GoodsModule.cpp", "#include \"database/vocabulary/DocumentKinds.h\"\n",
         "a module includes the hub and its own subsystem only"},
        {"goods/GoodsModule.h", "#include \"invoices/InvoiceForms.h\"\n", "goods may not include invoices"},
        {"reports/common/M.cpp", "#include \"reports/financial/TForm_ReportAcc.h\"\n",
         "reports/common may not include reports/financial"},
        {"reports/goods/N.cpp", "#include \"reports/financial/TForm_ReportAcc.h\"\n",
         "reports/goods may not include reports/financial"},
        {"goods/O.cpp", "#include \"reports/common/ReportBase.h\"\n", "goods may not include reports/common"},
        {"reports/financial/FinancialReportsModule.cpp", "#include \"database/vocabulary/DocumentKinds.h\"\n",
         "a module includes the hub and its own subsystem only"},
    };
    {
        // The sound tree has to pass by itself first; otherwise a message counted below could come
        // from it and not from the plant.
        QTemporaryDir root;
        writeSoundTree(root);
        EXPECT_TRUE(LayerRules::check(root.path()).isEmpty()) << LayerRules::check(root.path()).join(u'\n').toStdString();
    }
    // Every plant gets a fresh folder, so no break carries over into the next round.
    for (const Plant &plant : plants) {
        QTemporaryDir root;
        writeSoundTree(root);
        write(root, QString::fromUtf8(plant.file), plant.text);
        const QStringList broken = LayerRules::check(root.path());
        // Exactly one message is expected, so a plant that trips a second rule fails as well. The
        // hub loop also counts once, since it is reported only from the folder that sorts first.
        // The assertion has to stop the test here, because first() below needs an entry.
        ASSERT_EQ(broken.size(), 1) << plant.file << "\n" << broken.join(u'\n').toStdString();
        EXPECT_TRUE(broken.first().contains(QString::fromUtf8(plant.expected))) << broken.first().toStdString();
    }
}
