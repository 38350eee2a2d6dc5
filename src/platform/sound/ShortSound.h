#pragma once

#include <QString>

class QObject;

// Plays a short WAV file (a picked item's click) without waiting for it to
// end. A machine without an audio output plays nothing, and that is no
// failure; a missing file plays nothing either. One player per file is
// kept for the run, so a sound played again starts at once.
class ShortSound
{
public:
    // False, with the reason, when the file is there but cannot be read.
    static bool play(const QString &path, QString *error = nullptr);
};
