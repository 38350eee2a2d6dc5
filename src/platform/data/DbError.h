#pragma once

#include <QString>
#include <stdexcept>

// Raised by the data layer for every failure it detects: a driver error, an
// unknown procedure or parameter, a script that does not apply. Callers catch
// it in their own frame and hand it to the error reporter.
//
// Two kinds of failure are told apart because the layer answers them itself:
// a lost connection (the server went away or the database file can no longer
// be read), a row refused by a unique key, and a transaction the engine gave
// up because it waited crosswise on another workstation's (a deadlock, or a
// serialization failure): nothing of it was kept.
class DbError : public std::runtime_error
{
public:
    enum class Kind {
        Other,
        ConnectionLost,   // nothing of the action was written; the next action reconnects
        NotSaved,         // the connection broke after the action had begun writing
        UniqueKey,
        LostToAnother,   // the engine ended the transaction to let another one through
    };

    explicit DbError(const QString &message, Kind kind = Kind::Other)
        : std::runtime_error(message.toStdString()), m_message(message), m_userText(message), m_kind(kind) {}

    // A failure the engine reported, in its own words (and the statement's
    // text): for the log only. userText is what of it the user may read,
    // none when empty.
    static DbError fromEngine(const QString &message, Kind kind = Kind::Other, const QString &userText = {})
    {
        DbError error(message, kind);
        error.m_userText = userText;
        return error;
    }

    QString message() const { return m_message; }
    // The part of the message written for the user; the engine's words are
    // left out.
    QString userText() const { return m_userText; }
    Kind kind() const { return m_kind; }
    bool connectionBroken() const { return m_kind == Kind::ConnectionLost || m_kind == Kind::NotSaved; }

private:
    QString m_message;
    QString m_userText;
    Kind m_kind;
};
