/*
 * Holds one process-wide set of terminal services in a function-local static: install() replaces
 * the set whole, installed() lends it read-only.
 */
#include "treasury/settlement/terminal/CardTerminalServices.h"

#include <utility>

namespace {

CardTerminalServices &current()
{
    static CardTerminalServices services;
    return services;
}

} // namespace

const CardTerminalServices &CardTerminalServices::installed()
{
    return current();
}

void CardTerminalServices::install(CardTerminalServices services)
{
    current() = std::move(services);
}
