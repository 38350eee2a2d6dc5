#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The rules of the document-window settings form that need no widget: how
// a switch is stored and read, how the default report range is taken from
// its two edits, and which switches and template rows each document kind
// offers.
class WorkDocSettingRules
{
public:
    // The document kinds the form edits, in the order of its radio buttons.
    static const QList<int> &kinds();

    // A ticked box stores 11, an unticked one 10; ShowTrans stores 0 unticked.
    static qint16 storedSwitch(const QString &column, bool ticked);
    static bool ticked(qint16 stored) { return stored == 11; }

    // The range as saved: -1 and 0 when the box is off; a text that is not a
    // number becomes -1 (start) or 0 (end).
    struct Range
    {
        qint16 start = -1;
        qint16 end = 0;
    };
    static Range rangeToSave(bool boxOn, const QString &startText, const QString &endText);
    // The box shows ticked unless the texts are "-1" and "0".
    static bool rangeBoxOn(const QString &startText, const QString &endText);

    // What a kind shows: the switches hidden, the template rows offered with
    // their captions (empty: the row is hidden) and the range box caption.
    struct Layout
    {
        QStringList hiddenSwitches;
        QString captionA4;
        QString captionA5;
        QString captionA6;
        QString rangeCaption;
    };
    static Layout layoutOf(int kind, const QString &radioCaption);

    static bool isVoucher(int kind) { return kind < 2; }
    static bool isCheque(int kind) { return kind == 2 || kind == 3; }
};
