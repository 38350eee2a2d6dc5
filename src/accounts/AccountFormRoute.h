#pragma once

#include <QString>
#include <functional>

// How an account form asks the router to open another form by its code with
// an account as the object of work. The program wires it to the router and
// passes on only codes whose forms are registered; without it nothing opens.
using AccountFormRoute = std::function<void(int code, const QString &caption, int objectId)>;
