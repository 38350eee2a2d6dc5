#pragma once

#include <QtGlobal>

// The hub's counters of numbered form instances. An opener adds one to its
// family's counter and names the new instance by a fixed prefix followed by
// the counter, so names stay unique during a run; the counters start again
// at each login.
class InstanceCounters
{
public:
    enum Counter {
        EditCopyWorkStuff,
        EditWorkDoc,
        ReportAcc,
        ReportAccShakhes,
        ReportStuff,
        ReportTotalAcc,
        StoreInpOut,
        OutCheck,
        InpOut4CashOrBank,
        InpCheck,
        Store_MinussPluss,
        CounterCount
    };

    quint16 next(Counter counter) { return ++m_values[counter]; }
    quint16 value(Counter counter) const { return m_values[counter]; }
    void reset();

private:
    quint16 m_values[CounterCount] = {};
};
