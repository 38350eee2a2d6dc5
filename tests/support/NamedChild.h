#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

// A control of a form found by its object name, as the user's tools and the
// layout files find it; a missing control fails the test.
template <class T>
T *namedChild(const QObject &form, const char *name)
{
    T *child = form.findChild<T *>(QString::fromLatin1(name));
    if (!child)
        ADD_FAILURE() << "no control named " << name;
    return child;
}
