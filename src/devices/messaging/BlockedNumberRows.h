#pragma once

class CompanyConnection;
class MemoryTable;

// The blocked-numbers editor's rows: what a save keeps and how the cached
// changes reach the list.
class BlockedNumberRows
{
public:
    // A number of 7 characters or fewer is no telephone number.
    static constexpr int kShortest = 8;

    // Deletes every row whose trimmed number is shorter than kShortest.
    static void dropShortNumbers(MemoryTable &rows);
    // Applies the inserts, changes and deletions in one transaction: a
    // number taken off goes, a number put on is added once. Throws when
    // the database refuses one; then nothing is written and the rows keep
    // their cached edits.
    static void save(MemoryTable &rows, CompanyConnection &company);
};
