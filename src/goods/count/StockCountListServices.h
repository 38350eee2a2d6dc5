#pragma once

#include "platform/files/GridExporter.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class AccountPrompts;
class HubEnvironment;

// What the adjustment list reaches outside itself. The environment and the
// prompts are required; the hub's edit and delete dispatch and the print are hooks, and
// one left empty does nothing.
struct StockCountListServices
{
    HubEnvironment *env = nullptr;
    AccountPrompts *prompts = nullptr;
    // PRO_Ed_4AllDoc with the row's kind, header id and row id.
    std::function<void(int kind, quint32 idMain, quint32 rowId)> editDocument;
    // PRO_Del_ComboAllDoc_WithCase(kind, id, false, 1, true, goods); true
    // when the count was deleted.
    std::function<bool(int kind, quint32 id, const QString &goods)> deleteDocument;
    // PRO_PrintOneWorkStuff of a stored count.
    std::function<void(quint32 idMain)> print;
};
