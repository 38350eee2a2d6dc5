#pragma once

#include <QString>
#include <functional>

class DataSet;

// What the upkeep repair forms (index rebuild, re-posting, deleting
// documents) take from the hub and the program.
struct RepairFormLinks
{
    // Connects the company anew as configured: throws when it cannot (the
    // rebuild and the re-posting must reach the database itself).
    std::function<void()> reconnect;
    std::function<bool()> connected;
    // PRO_BackUpDB with an empty address, zipped, under the prefix; the
    // result is not looked at.
    std::function<void(const QString &prefix)> backUp;
    // ZZ_UpRebuildIndexTB; throws on failure.
    std::function<void()> rebuildIndexes;
    // GG_ReBuildWorkStuffAndDoc_AVGFee for the current period: its Expr1;
    // throws on failure.
    std::function<qint64()> repost;
    // PRO_UpDateRemainStuff over every goods item and the open range, with
    // the average cost: its answer, below 1 when it failed.
    std::function<int()> recomputeStock;
    // AV_YearsTb with code 24.
    std::function<DataSet()> periods;
    // AD_DelOrTruncateDocComp: the current period's documents, or those of
    // every period; throws on failure.
    std::function<void(bool allPeriods)> deleteDocuments;
    std::function<void(const QString &text, const QString &caption, const QString &button, int type)> tell;
    std::function<bool(const QString &text, const QString &caption, int type)> ask;
    // The failure goes to the error log; with a box when asked.
    std::function<void(const std::exception &error, bool showBox, const QString &english)> report;
};
