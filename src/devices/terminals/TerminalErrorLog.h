#pragma once

#include <QString>

#include <exception>
#include <functional>

// Where a provider sends a failure it reports "without a box": the shared
// error reporter's log, given the exception (or null) and an English text.
using TerminalErrorLog = std::function<void(const std::exception *error, const QString &english)>;
