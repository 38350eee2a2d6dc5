/*
 * Sets the counters to zero, so the next number is 1.
 */
#include "hub/router/InstanceCounters.h"

void InstanceCounters::reset()
{
    for (quint16 &v : m_values)
        v = 0;
}
