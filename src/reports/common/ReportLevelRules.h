#pragma once

#include <QString>
#include <QtGlobal>

// How a report by level of the chart chooses its rows, and how the user
// walks the chart from its grid. The levels are held in ascending order:
// position p (from 0) is level p + 1.
class ReportLevelRules
{
public:
    enum class Scope { All, Chosen };

    // What the filter panel holds when the report runs.
    struct Choice
    {
        Scope scope = Scope::All;
        bool balanceStatus = false; // the chosen accounts at their own levels, no level sent
        int levelValue = 0;       // the value of the listed level
        int levelPos = 0;         // its position
        int chosenPos = 0;        // the position of the level the chosen accounts were taken from
        QString chosen;           // ids of the chosen accounts, each followed by ", "
    };

    // The level, the accounts listed themselves and the accounts whose
    // sub-accounts are listed, as the procedure takes them.
    struct Query
    {
        int level = 0;
        QString accounts;
        QString parents;
        bool operator==(const Query &) const = default;
    };

    // Where the panel goes after a descent or a climb: the listed level's
    // and the chosen level's positions and the account chosen (all
    // accounts at the first level when the account is 0).
    struct Target
    {
        int levelPos = 0;
        int chosenPos = 0;
        qint64 account = 0;
        QString name;
        bool all() const { return account == 0; }
        bool operator==(const Target &) const = default;
    };

    static Query queryOf(const Choice &choice);
    // Into an account with sub-accounts at the given level (1-based): its
    // sub-accounts at the next level.
    static Target descendInto(qint64 account, int accountLevel, const QString &name);
    // Up to the grandparent of a row (its parent's parent); 0 for none.
    static Target climbTo(qint64 grandparent, int grandparentLevel, const QString &name);
    // The selected rows at a deeper level apply only from a row above it.
    static bool deeperLevelApplies(int rowLevel, int level) { return rowLevel > 0 && rowLevel < level; }
    // Each id followed by ", ".
    static QString listOf(const QString &text) { return text + QStringLiteral(", "); }
};
