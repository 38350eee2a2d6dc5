/*
 * Plays a sound file through a player kept per path, after checking that the file opens and that
 * an output device exists.
 */
#include "platform/sound/ShortSound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

QSoundEffect *playerFor(const QString &path)
{
    static QHash<QString, QPointer<QSoundEffect>> players;
    QPointer<QSoundEffect> &player = players[path];
    // The application owns the players; a QPointer turns null when its player is destroyed, so a
    // new one is made instead of using a dangling pointer.
    if (!player) {
        player = new QSoundEffect(QCoreApplication::instance());
        player->setSource(QUrl::fromLocalFile(path));
    }
    return player;
}

} // namespace

bool ShortSound::play(const QString &path, QString *error)
{
    if (path.isEmpty() || !QFile::exists(path))
        return true;
    QFile file(path);
    // Opened only to learn the reason of a failure; the player loads the file itself.
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.close();
    if (!QCoreApplication::instance() || QMediaDevices::defaultAudioOutput().isNull())
        return true;
    playerFor(path)->play();
    return true;
}
