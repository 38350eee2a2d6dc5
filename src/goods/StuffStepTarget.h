#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// What a command of the step form acts on, from the line the user works on:
// the store row (100), a level row (1 to 5) or the search line (0). A
// command without a target answers the message to show instead.
class StuffStepTarget
{
public:
    static constexpr int kSearchRow = 0;
    static constexpr int kStoreRow = 100;
    static constexpr int kLevels = 5;

    enum class Command { Create, Edit, Delete };

    // The ids the level rows hold (index 0 is row 1; 0 empty) and the store
    // row's key number (0 empty).
    struct Lines
    {
        std::array<quint32, kLevels> ids{};
        qint32 storeKey = 0;
    };

    struct Answer
    {
        bool found = false;
        // Create: the parent (0 for a store, a group head or no parent);
        // edit and delete: the node's id or the store's key.
        quint32 id = 0;
        QString message;   // when nothing was found
    };

    static Answer of(Command command, int row, const Lines &lines);
};
