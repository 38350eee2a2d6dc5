#pragma once

#include <QString>
#include <QVariant>

class CompanyConnection;
class MemoryTable;

// The rules of the card-terminal binding rows the settings form edits (one
// row per bank account, from ACAv_PcPos2Acc): the provider chosen from the
// list, and the save of every changed row in one transaction.
class PcPosBindingRows
{
public:
    // The provider code a list item's value stands for; 0 when it is not a
    // whole number.
    static int providerCode(const QVariant &itemValue);
    // Writes the chosen provider into the current row (IDPosType and the
    // trimmed item text as PosTypeName) and posts it.
    static void chooseProvider(MemoryTable &rows, const QVariant &itemValue, const QString &itemText);
    // Posts the current row and writes every changed row (AU_PcPos2Acc), all
    // or none; a refused row throws and the edits stay in memory.
    static void save(MemoryTable &rows, CompanyConnection &company);
};
