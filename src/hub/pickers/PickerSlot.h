#pragma once

#include <functional>

// How the hub reaches one picker form: the subsystem that owns the form
// registers how it is shown modally with its show record, and how it is
// closed when it is showing. Until then the hub reports the missing picker
// instead of pretending a choice was made.
template <typename Show>
struct PickerSlot
{
    std::function<void(const Show &record)> showModal;
    std::function<void()> closeIfShowing;

    bool registered() const { return bool(showModal); }
};
