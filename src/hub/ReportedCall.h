#pragma once

#include "platform/data/ProcParams.h"

#include <QString>

class HubEnvironment;

// Calls a company procedure and answers its Expr1. A failure goes to the
// error reporter (with its box when asked), naming the procedure and the
// caller's location, and answers onFailure.
qint64 reportedExpr1(HubEnvironment &env, const QString &procedure, const ProcParams &params,
                     const QString &location, bool box = true, qint64 onFailure = 0);
