#pragma once

#include <QString>
#include <QVariant>
#include <ostream>

// gtest prints a QString as raw bytes; these make failures readable.
QT_BEGIN_NAMESPACE
void PrintTo(const QString &s, std::ostream *os);
void PrintTo(const QVariant &v, std::ostream *os);
QT_END_NAMESPACE
