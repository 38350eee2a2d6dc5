#pragma once

#include "hub/documents/DocumentRecords.h"

#include <QString>

class CompanyConnection;
class MemoryTable;

// The car-for-sale record's rules without a screen: the two checks of a
// save with their message, the store of the record through its writer
// (AA_CreateEdit_Car4Sale), and the type search's filter of the loaded car
// types.
class Car4SaleEntry
{
public:
    enum class Missing { Nothing, Requester, Car };

    // The requester needs a last name and a mobile number; the car a type,
    // a model year (either calendar) and a price.
    static Missing check(const TDetails1_Car4Sale &car);
    static QString message(Missing missing);

    // Stores a new record (Id 0) or changes the stored one in one call;
    // answers its id. Throws the procedure's refusal.
    static qint64 save(CompanyConnection &company, const TDetails1_Car4Sale &car, int yearsId, int userId);

    // Shows the loaded types of one use whose names contain the text, taken
    // literally and without regard to case; an empty text shows every type
    // of the use.
    static void filterTypes(MemoryTable &types, int use, const QString &text);
};
