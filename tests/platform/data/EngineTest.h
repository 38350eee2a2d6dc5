/*
 * Gives each parameterised test a fresh scratch database on the engine named by its parameter, and
 * drops it in TearDown.
 */
#pragma once

#include "support/ScratchDatabase.h"

#include <gtest/gtest.h>
#include <memory>

// Base of the suites that run once on SQLite and once on PostgreSQL.
class EngineTest : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override
    {
        // Comes before the scratch database is made, so derived classes must check for a skip
        // before using db().
        VARDA_REQUIRE_ENGINE(GetParam());
        m_scratch = std::make_unique<ScratchDatabase>(GetParam());
    }
    void TearDown() override { m_scratch.reset(); }

    Database &db() { return m_scratch->db(); }

private:
    std::unique_ptr<ScratchDatabase> m_scratch;
};

// The lambda makes the engine name the suffix of each test's name.
#define VARDA_ON_BOTH_ENGINES(suite)                                                        \
    INSTANTIATE_TEST_SUITE_P(Engines, suite,                                                \
                             ::testing::Values(QStringLiteral("sqlite"), QStringLiteral("postgres")), \
                             [](const auto &info) { return info.param.toStdString(); })
