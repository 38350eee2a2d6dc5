#pragma once

#include "platform/data/MemoryTable.h"

class CompanyConnection;

// The laboratory item list's save without a screen: blank names are left
// out, then every cached change goes to the writer in one transaction. A
// refused save puts the list back as the user left it, blank rows too, so
// nothing typed is lost.
class LabItemNames
{
public:
    // Throws the writer's error after restoring the rows.
    static void save(MemoryTable &rows, CompanyConnection &company);
    // Removes every row whose name is blank after trimming.
    static void dropBlankRows(MemoryTable &rows);
};
