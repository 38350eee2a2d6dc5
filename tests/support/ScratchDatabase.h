#pragma once

#include "platform/data/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh, empty company database on the named engine ("sqlite" or
// "postgres"), removed again when the object goes. PostgreSQL comes from the
// connection string in VARDA_TEST_PG.
class ScratchDatabase
{
public:
    explicit ScratchDatabase(const QString &engine);
    ~ScratchDatabase();

    Database &db() { return *m_db; }
    QString engine() const { return m_engine; }

    // True when the engine can be tested here. When it cannot and CI is set,
    // reason() says why and the test must fail rather than skip.
    static bool available(const QString &engine);
    static bool requiredHere(const QString &engine);
    static QString reason(const QString &engine);

private:
    QString m_engine;
    QTemporaryDir m_dir;
    QString m_pgName;
    std::unique_ptr<Database> m_db;
};

// In a fixture's SetUp: skip, or fail in CI, when the engine is missing.
#define VARDA_REQUIRE_ENGINE(engine)                                           \
    do {                                                                       \
        if (!ScratchDatabase::available(engine)) {                             \
            if (ScratchDatabase::requiredHere(engine))                         \
                FAIL() << ScratchDatabase::reason(engine).toStdString();       \
            else                                                               \
                GTEST_SKIP() << ScratchDatabase::reason(engine).toStdString(); \
        }                                                                      \
    } while (0)
