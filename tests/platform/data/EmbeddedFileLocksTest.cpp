#include "platform/data/Database.h"
#include "support/ChildMode.h"
#include "support/QtPrinters.h"

#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <iostream>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFileVariable = u"VARDA_SAVER_FILE"_s;

qint64 rows(Database &db)
{
    return db.scalar(u"SELECT COUNT(*) FROM Acc"_s).toLongLong();
}

// The program saving into a company file, one save a line of its input:
// "save" writes a row in a transaction of its own and answers the rows now
// stored; "hold" begins a save, writes its row and waits there until the
// program is ended.
int saveOnRequest()
{
    Database db(ConnectionSettings::sqlite(qEnvironmentVariable(kFileVariable.toLatin1().constData())));
    db.open();
    QTextStream in(stdin);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        db.beginTransaction();
        db.exec(u"INSERT INTO Acc (NameAcc) VALUES ('صندوق')"_s);
        if (line == u"hold"_s) {
            std::cout << "holding" << std::endl;
            in.readLine();
            return 0;
        }
        db.commit();
        std::cout << "saved " << rows(db) << std::endl;
    }
    return 0;
}

const ChildMode saver(u"embedded-saver"_s, saveOnRequest);

class EmbeddedFileLocks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.filePath(u"DBVarda0001.sqlite"_s);
        Database db(ConnectionSettings::sqlite(path));
        db.open();
        db.execDdl(u"CREATE TABLE Acc (ID INTEGER PRIMARY KEY, NameAcc VARCHAR(50) NOT NULL)"_s);
        QProcessEnvironment env;
        env.insert(kFileVariable, path);
        ChildMode::start(program, u"embedded-saver"_s, env);
        ASSERT_TRUE(program.waitForStarted());
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // The program's answer to one request.
    QString ask(const char *request)
    {
        program.write(QByteArray(request) + '\n');
        while (!program.canReadLine())
            if (!program.waitForReadyRead(60000))
                return u"no answer"_s;
        return QString::fromUtf8(program.readLine()).trimmed();
    }

    QTemporaryDir dir;
    QString path;
    QProcess program;
};

TEST_F(EmbeddedFileLocks, AnotherProgramReadingTheCompanyLeavesTheSavesAndTheWriteLockWithTheProgram)
{
    for (const char *answer : {"saved 1", "saved 2", "saved 3"})
        ASSERT_EQ(ask("save"), QString::fromLatin1(answer));

    // A second copy of the program (or a backup tool) reads the company and
    // lets it go again.
    {
        Database reader(ConnectionSettings::sqlite(path));
        reader.open();
        EXPECT_EQ(rows(reader), 3);
    }
    for (const QString &side : {path + u"-wal"_s, path + u"-shm"_s})
        EXPECT_TRUE(QFileInfo::exists(side)) << side.toStdString();

    for (const char *answer : {"saved 4", "saved 5", "saved 6"})
        ASSERT_EQ(ask("save"), QString::fromLatin1(answer));
    ASSERT_EQ(ask("hold"), u"holding"_s);

    // While the program writes, a second writer is refused at once.
    {
        QSqlDatabase second = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"second_writer"_s);
        second.setDatabaseName(path);
        second.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=0"_s);
        ASSERT_TRUE(second.open());
        QSqlQuery write(second);
        EXPECT_FALSE(write.exec(u"INSERT INTO Acc (NameAcc) VALUES ('بانک')"_s)) << "a second writer wrote";
        write.finish();
        second.close();
    }
    QSqlDatabase::removeDatabase(u"second_writer"_s);

    // The program dies mid-save: every save it answered is in the file.
    ::kill(pid_t(program.processId()), SIGKILL);
    ASSERT_TRUE(program.waitForFinished());
    Database after(ConnectionSettings::sqlite(path));
    after.open();
    EXPECT_EQ(rows(after), 6);
}

} // namespace
