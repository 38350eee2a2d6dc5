/*
 * Wraps one load call in progress reports, 0 to 60 before it and 61 to 100 after it, so no percent
 * is reported twice.
 */
#include "invoices/counter/ScaleLoadRun.h"

namespace {

void countTo(int from, int to, const ScaleLoadRun::Hooks &hooks)
{
    for (int percent = from; percent <= to; ++percent) {
        hooks.wait();
        hooks.progress(percent);
    }
}

} // namespace

bool ScaleLoadRun::run(int level, const Hooks &hooks)
{
    countTo(0, kCallAt, hooks);
    try {
        hooks.load(level);
    } catch (const std::exception &e) {
        hooks.log(e);
        return false;
    }
    countTo(kCallAt + 1, 100, hooks);
    return true;
}
