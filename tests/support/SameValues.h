#pragma once

#include "platform/data/DataSet.h"

#include <gtest/gtest.h>
#include <string>

// Every value of read as in expected, place by place: type, null and value.
inline void expectSameValues(const DataSet &read, const DataSet &expected)
{
    for (qsizetype r = 0; r < expected.allRows().size(); ++r) {
        for (int c = 0; c < expected.FieldCount(); ++c) {
            const QVariant want = expected.allRows().at(r).at(c);
            const QVariant got = read.allRows().at(r).at(c);
            SCOPED_TRACE(expected.fieldNames().at(c).toStdString() + " row " + std::to_string(r));
            EXPECT_EQ(got.metaType(), want.metaType());
            EXPECT_EQ(got.isNull(), want.isNull());
            EXPECT_EQ(got, want);
        }
    }
}
