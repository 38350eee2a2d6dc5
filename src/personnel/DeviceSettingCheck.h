#pragma once

#include <QString>

// The checks of a device's save, in the order the form makes them, and the
// message each refusal shows.
class DeviceSettingCheck
{
public:
    struct Entry
    {
        QString number;
        QString name;
        QString password;
        bool network = false;
        bool serial = false;
        QString networkPort;
        QString serialPort;
        QString baudRate;
    };

    enum class Verdict {
        Save,
        MissingRequired,      // number, name or password
        MissingNetworkPort,
        MissingSerialLine,    // port or speed
        NoConnection,         // neither chosen: nothing saved, nothing said
    };

    static Verdict check(const Entry &entry);
    // Empty for Save and NoConnection.
    static QString message(Verdict verdict);
};
