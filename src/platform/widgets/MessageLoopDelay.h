#pragma once

#include <QtGlobal>

// A wait that keeps the program alive: events, serial-port notifications
// and timers are handled while it lasts, so a device polled in steps can
// answer in between.
class MessageLoopDelay
{
public:
    static void wait(quint32 milliseconds);
};
