#pragma once

#include "hub/lookups/TaxListSession.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// How the invoice list reaches the tax system's actions without knowing the
// tax subsystem: it asks for a session per window, giving the window its
// boxes belong to and how it refreshes itself (its F5), and clears the tax
// client's token when it shows as the tax list. The tax subsystem sets
// them; unset, the list's tax buttons stay disabled.
struct TaxListEntry
{
    std::function<std::unique_ptr<TaxListSession>(QWidget *list, std::function<void()> refresh)> open;
    // TaxToken and TaxTokenBearer of the tax client.
    std::function<void()> clearToken;

    bool ready() const { return bool(open); }
};
