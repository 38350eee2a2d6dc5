#include "upkeep/UpgradeScriptCutter.h"

namespace {

const QString kCreate = QStringLiteral("CREATE");
const QString kAlter = QStringLiteral("ALTER");
const QString kGo = QStringLiteral("GO");

// The pieces of a text that each run from one marker to the next one (or
// to the end); what precedes the first marker is no piece.
QStringList piecesAt(const QString &text, const QString &marker)
{
    QStringList pieces;
    qsizetype at = text.indexOf(marker);
    while (at >= 0) {
        const qsizetype next = text.indexOf(marker, at + marker.size());
        pieces << text.mid(at, next < 0 ? -1 : next - at);
        at = next;
    }
    return pieces;
}

QString withoutGo(QString piece)
{
    return piece.remove(kGo);
}

// A statement piece: from its statement to the character before its first
// "GO" (or "Go"), with no "GO" left.
QString statement(QString piece, const QString &head)
{
    const qsizetype start = piece.indexOf(head);
    if (start > 0)
        piece.remove(0, start);
    qsizetype go = piece.indexOf(kGo);
    if (go < 0)
        go = piece.indexOf(QStringLiteral("Go"));
    if (go >= 0)
        piece.truncate(qMax<qsizetype>(0, go - 1));
    return withoutGo(piece);
}

// Where a procedure's object begins: the first lower-case "create" from
// the hundredth character on, else the first "CREATE", "Create" or
// "create" of the piece; the start of the piece without any.
qsizetype objectStart(const QString &piece)
{
    const qsizetype late = piece.indexOf(QStringLiteral("create"), 99);
    if (late >= 0)
        return late;
    qsizetype first = -1;
    for (const char *word : {"CREATE", "Create", "create"}) {
        const qsizetype at = piece.indexOf(QLatin1String(word));
        if (at >= 0 && (first < 0 || at < first))
            first = at;
    }
    return qMax<qsizetype>(0, first);
}

} // namespace

namespace UpgradeScriptCutter {

QStringList tablePieces(const QString &master)
{
    QStringList pieces;
    for (const QString &piece : piecesAt(master, kCreate))
        pieces << statement(piece, kCreate);
    for (const QString &piece : piecesAt(master, kAlter))
        pieces << statement(piece, kAlter);
    return pieces;
}

QStringList objectPieces(const QString &master)
{
    QStringList pieces;
    for (const QString &piece : piecesAt(master, QStringLiteral("/****")))
        pieces << withoutGo(piece);
    return pieces;
}

QStringList procedurePieces(const QString &master)
{
    QStringList pieces;
    for (const QString &piece : piecesAt(master, QStringLiteral("/******"))) {
        QString text = withoutDashes(piece);
        text.remove(0, objectStart(text));
        pieces << withoutGo(text);
    }
    return pieces;
}

QString withoutDashes(QString text)
{
    return text.remove(QStringLiteral("--"));
}

QString markerLine(const QString &date)
{
    return QStringLiteral("/*@") + date + QStringLiteral("@*/");
}

} // namespace UpgradeScriptCutter
