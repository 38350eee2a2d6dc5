/*
 * Puts a text into cell A1 by editing the sheet's XML as text and swapping the changed parts into
 * the workbook's zip archive. write() first patches every requested sheet in memory through
 * withFirstCell(), so an unreadable sheet ends the work before anything is written to disk.
 * replaceParts() then changes a copy beside the workbook, and a rename puts that copy in the
 * workbook's place. Errors travel as texts, an empty QString meaning success, while
 * withFirstCell() answers failure with an empty array.
 */
#include "XlsxFirstCellWriter.h"

#include "XlsxReader.h"
#include "platform/files/ZipErrorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QString escaped(const QString &text)
{
    // The ampersand goes first, or it would escape the entities made by the other two: "a<b&c"
    // becomes "a<b&amp;c" and then "a&lt;b&amp;c".
    return QString(text).replace(u'&', QLatin1String("&amp;")).replace(u'<', QLatin1String("&lt;")).replace(u'>', QLatin1String("&gt;"));
}

// The first cell as the sheet writes its elements (with the prefix of its
// main namespace, if it uses one), keeping the style of the cell replaced.
QString firstCell(const QString &prefix, const QString &text, const QString &style)
{
    const QString styleAttribute = style.isEmpty() ? QString() : QStringLiteral(" s=\"%1\"").arg(style.toHtmlEscaped());
    // An inline string keeps the text inside the sheet, so the shared texts part needs no change.
    // The three-argument arg() fills all places in one pass, so a "%1" within the text stays as it
    // is.
    return QStringLiteral("<%1c r=\"A1\" t=\"inlineStr\"%2><%1is><%1t xml:space=\"preserve\">%3</%1t></%1is></%1c>")
        .arg(prefix, styleAttribute, escaped(text));
}

// The prefix with its colon, such as "x:" for <x:sheetData>, or nothing, so that it can be put
// straight before an element name.
QString prefixOf(const QXmlStreamReader &in)
{
    return in.prefix().isEmpty() ? QString() : in.prefix().toString() + u':';
}

// Replaces existing entries of the archive and adds none. libzip holds the changes back until
// zip_close(), so zip_discard() on an error drops them all.
QString replaceParts(const QString &copy, const QHash<QString, QByteArray> &parts)
{
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(copy).constData(), 0, &code);
    if (!zip)
        return QStringLiteral("Cannot open the workbook for writing: %1").arg(zipErrorText(code));
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        const QByteArray name = it.key().toUtf8();
        const zip_int64_t index = zip_name_locate(zip, name.constData(), ZIP_FL_NOCASE);
        // libzip frees the copy once the archive is written.
        void *bytes = ::malloc(size_t(it.value().size()));
        std::memcpy(bytes, it.value().constData(), size_t(it.value().size()));
        zip_source_t *source = zip_source_buffer(zip, bytes, zip_uint64_t(it.value().size()), 1);
        // A successful replace hands the source to libzip. Until then it is ours: freeing the
        // source frees its buffer too, and without a source the buffer has to be freed directly.
        if (index < 0 || !source || zip_file_replace(zip, zip_uint64_t(index), source, ZIP_FL_OVERWRITE) < 0) {
            if (source)
                zip_source_free(source);
            else
                ::free(bytes);
            const QString why = QString::fromUtf8(zip_strerror(zip));
            zip_discard(zip);
            return QStringLiteral("Cannot replace the part %1: %2").arg(it.key(), why);
        }
    }
    // A failed zip_close() leaves the archive open, so it still has to be discarded, after its
    // error text has been taken.
    if (zip_close(zip) < 0) {
        const QString why = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        return QStringLiteral("Cannot write the workbook: %1").arg(why);
    }
    return QString();
}

} // namespace

QByteArray XlsxFirstCellWriter::withFirstCell(const QByteArray &sheetXml, const QString &text)
{
    // The cell is spliced into the text as it stands, so that nothing else
    // of the sheet changes; the reader only finds the places.
    QString xml = QString::fromUtf8(sheetXml);
    // The reader runs over the same string that is spliced, so its character offsets serve as
    // positions in xml. Every splice returns at once, because the offsets no longer fit the
    // changed text.
    QXmlStreamReader in(xml);
    qint64 tokenStart = 0;
    bool inData = false;
    bool inFirstRow = false;
    QString prefix;
    const auto splice = [&xml](qint64 from, qint64 to, const QString &with) {
        xml.replace(from, to - from, with);
        return xml.toUtf8();
    };
    while (!in.atEnd()) {
        const qint64 before = in.characterOffset();
        tokenStart = before;
        in.readNext();
        if (in.hasError())
            return QByteArray();
        const QStringView name = in.name();
        const qint64 after = in.characterOffset();
        // The reader reports <row/> just like <row></row>, as a start and an end, so only the
        // source text tells them apart. A self-closed element has no inside to insert into and
        // must be rewritten.
        const bool selfClosed = (in.isStartElement() && xml.mid(tokenStart, after - tokenStart).endsWith(QLatin1String("/>")));
        if (in.isStartElement() && name == QLatin1String("sheetData")) {
            prefix = prefixOf(in);
            const QString row = QStringLiteral("<%1row r=\"1\">%2</%1row>").arg(prefix, firstCell(prefix, text, {}));
            // <sheetData/> is opened up to hold a new row 1 with the cell in it.
            if (selfClosed)
                return splice(tokenStart, after, QStringLiteral("<%1sheetData>%2</%1sheetData>").arg(prefix, row));
            inData = true;
            continue;
        }
        if (!inData)
            continue;
        // Rows are stored in ascending order, so when the first one is, say, row 3, there is no
        // row 1 and a new one goes in front of it.
        if (!inFirstRow && in.isStartElement() && name == QLatin1String("row")) {
            if (in.attributes().value(QLatin1String("r")) != QLatin1String("1"))
                return splice(tokenStart, tokenStart,
                              QStringLiteral("<%1row r=\"1\">%2</%1row>").arg(prefix, firstCell(prefix, text, {})));
            if (selfClosed) {
                // Dropping the "/>" keeps the row's attributes: <row r="1" ht="20"/> becomes <row
                // r="1" ht="20">, the cell and </row>. The closing tag takes the prefix of the
                // row's own opening tag.
                const QString tag = xml.mid(tokenStart, after - tokenStart - 2);
                return splice(tokenStart, after,
                              tag + u'>' + firstCell(prefix, text, {}) + QStringLiteral("</%1row>").arg(prefixOf(in)));
            }
            inFirstRow = true;
            continue;
        }
        // Only the first cell of row 1 matters: if it is B1, the new A1 goes in front of it and
        // has no style to take over.
        if (inFirstRow && in.isStartElement() && name == QLatin1String("c")) {
            if (in.attributes().value(QLatin1String("r")) != QLatin1String("A1"))
                return splice(tokenStart, tokenStart, firstCell(prefix, text, {}));
            const QString style = in.attributes().value(QLatin1String("s")).toString();
            // Moves past the old value or formula to the closing tag, so that the whole cell is
            // replaced and not just its opening tag.
            if (!selfClosed)
                in.skipCurrentElement();
            if (in.hasError())
                return QByteArray();
            return splice(tokenStart, in.characterOffset(), firstCell(prefix, text, style));
        }
        // Reached when row 1 has no cells or the sheet has no rows. The insertion goes before the
        // closing tag: the bare cell into the row, or a whole row into sheetData.
        if (in.isEndElement() && (name == QLatin1String("row") || name == QLatin1String("sheetData"))) {
            const QString cell = firstCell(prefix, text, {});
            return splice(tokenStart, tokenStart,
                          inFirstRow ? cell : QStringLiteral("<%1row r=\"1\">%2</%1row>").arg(prefix, cell));
        }
    }
    return QByteArray();
}

QString XlsxFirstCellWriter::write(const QString &path, const QHash<int, QString> &texts)
{
    QHash<QString, QByteArray> parts;
    {
        // The reader lives only in this block, so the workbook is closed again before it is copied
        // and replaced.
        XlsxReader reader;
        if (!reader.open(path))
            return reader.errorString();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            const QString part = reader.sheetPart(it.key());
            const std::optional<QByteArray> xml = part.isEmpty() ? std::nullopt : reader.part(part);
            if (!xml)
                return QStringLiteral("The workbook has no sheet %1").arg(it.key());
            const QByteArray patched = withFirstCell(*xml, it.value());
            if (patched.isEmpty())
                return QStringLiteral("The sheet %1 of the workbook cannot be read").arg(it.key());
            parts.insert(part, patched);
        }
    }
    const QFileInfo info(path);
    // For book.xlsx this is .book.xlsx.writing in the same folder, which keeps the final rename
    // within one file system.
    const QString copy = info.dir().filePath(QStringLiteral(".%1.writing").arg(info.fileName()));
    // QFile::copy() does not overwrite, so a copy left by an interrupted run would block this one.
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return QStringLiteral("Cannot write beside the workbook in %1").arg(info.absolutePath());
    // The copy inherits the workbook's permissions; a read-only one could not be changed without
    // this.
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
    const QString failed = replaceParts(copy, parts);
    if (!failed.isEmpty()) {
        QFile::remove(copy);
        return failed;
    }
    // One step, so that the workbook is never missing.
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(copy);
        return QStringLiteral("Cannot put the written workbook in place of %1").arg(path);
    }
    return QString();
}
