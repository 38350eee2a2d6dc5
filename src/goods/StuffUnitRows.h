#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>

class CompanyConnection;

// The rules of the units list without its screen: a new row's values, the
// row test, where Enter goes from a cell, which rows may be removed, and
// the save, which leaves new rows without a name out and writes every cached
// change in one transaction. A refused save puts the list back as the user
// left it, so nothing typed is lost.
class StuffUnitRows
{
public:
    enum class EnterMove { Stay, NextColumn, NextRow };

    // Grid columns: name, kind, tax-system id, trade-system id, Iran code id,
    // use.
    static constexpr int kNameColumn = 0;
    static constexpr int kKindColumn = 1;
    static constexpr int kLastColumn = 5;

    static void appendNew(MemoryTable &rows);
    // The current row has a kind above 0 and a name.
    static bool complete(const MemoryTable &rows);
    static EnterMove onEnter(int column, const QString &cellText);
    // Rows in use (TSUsed_Int other than 2) stay; a row not saved yet may go.
    static bool removable(const MemoryTable &rows);
    // kind 1 "مقداری" or 2 "تعدادی" into the current row.
    static void setKind(MemoryTable &rows, int kind);
    static QString kindText(int kind);

    // Throws the writer's error after restoring the rows.
    static void save(MemoryTable &rows, CompanyConnection &company);

private:
    static void dropNamelessNewRows(MemoryTable &rows);
};
