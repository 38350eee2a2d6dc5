#pragma once

#include <exception>
#include <functional>

// One load of the shop scale without a screen: the progress counts to 60
// with a wait before each step, the load procedure runs, and the progress
// counts on to 100; a failed call is logged and leaves the progress at 60.
class ScaleLoadRun
{
public:
    struct Hooks
    {
        std::function<void(int percent)> progress;
        std::function<void()> wait;                       // before each step
        std::function<void(int level)> load;              // throws on failure
        std::function<void(const std::exception &)> log;  // the failure, no box
    };

    static constexpr int kCallAt = 60;

    // True when every step ran and the call succeeded.
    static bool run(int level, const Hooks &hooks);
};
