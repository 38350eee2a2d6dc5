#pragma once

#include <QStringList>

// The printers installed on this workstation and which one is the default.
// The program asks the print system; tests list their own.
class PrinterList
{
public:
    virtual ~PrinterList() = default;
    virtual QStringList names() const = 0;
    // Position of the default printer in names(); -1 without one.
    virtual int defaultIndex() const = 0;

    QString defaultName() const
    {
        const QStringList all = names();
        const int index = defaultIndex();
        return index >= 0 && index < all.size() ? all.at(index) : QString();
    }
};
