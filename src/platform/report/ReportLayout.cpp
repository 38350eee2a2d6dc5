/*
 * Walks a template's blocks once and turns their bands into positioned items, page by page. Title,
 * block and summary bands go through placeBand, which breaks pages and moves the vertical position
 * down; page headers and footers are emitted directly. While an item is prepared, its expressions
 * call back into this object as their scope, so the cursor, range and line number must be right
 * before a band is emitted. The page count is filled in last, through a marker.
 */
#include "ReportLayout.h"

#include "ReportError.h"
#include "ReportExpression.h"
#include "ReportValueFormat.h"

#include "platform/dates/SolarCalendar.h"

#include <QDir>
#include <cmath>

namespace {

// A whole value of a number column; fractional values answer nothing.
std::optional<qint64> wholeValue(const QVariant &value)
{
    bool ok = false;
    const qint64 whole = value.toLongLong(&ok);
    // QVariant rounds a double in toLongLong and still reports success, so doubles go on to the
    // exact test below: 3.0 gives 3, 3.5 gives nothing.
    if (ok && value.typeId() != QMetaType::Double)
        return whole;
    const double real = value.toDouble(&ok);
    if (ok && std::trunc(real) == real && std::fabs(real) < 9.2e18)
        return qint64(real);
    return std::nullopt;
}

// Adds whole values exactly in 64 bits until the first fractional one; from there on everything
// goes to the double part. Rows of 5, 2.5 and 4 give whole 5 and real 6.5, so 11.5. Null values
// are skipped, and no rows give a whole 0.
QVariant sumOf(const ReportTable &table, int column, const QVector<int> &rows)
{
    qint64 whole = 0;
    double real = 0;
    bool fractional = false;
    for (int row : rows) {
        const QVariant value = table.value(row, column);
        if (value.isNull())
            continue;
        if (const auto number = wholeValue(value); number && !fractional) {
            if (__builtin_add_overflow(whole, *number, &whole))
                throw ReportError(QStringLiteral("The sum of %1 leaves the 64-bit range").arg(table.columns().at(column)));
        } else {
            fractional = true;
            real += value.toDouble();
        }
    }
    if (fractional)
        return double(whole) + real;
    return whole;
}

} // namespace

// The template is kept by reference and has to outlive this object.
ReportLayout::ReportLayout(const ReportTemplate &report, const QHash<QString, ReportTable> &sources,
                           const QVariantHash &variables)
    : m_template(report), m_variables(variables)
{
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        m_sources.insert(it.key().toLower(), it.value());
}

PreparedReport ReportLayout::prepare()
{
    m_result = PreparedReport{};
    m_result.page = m_template.page;
    startPage();
    for (const ReportDataBlock &block : m_template.blocks)
        layoutBlock(block);
    if (m_template.summary)
        placeBand(*m_template.summary, Range::All);
    finishPage();
    fillTotalPages();
    return m_result;
}

const ReportTable *ReportLayout::table(const QString &source) const
{
    const auto it = m_sources.constFind(source.toLower());
    return it == m_sources.cend() ? nullptr : &it.value();
}

QVariant ReportLayout::field(const QString &source, const QString &field) const
{
    const ReportTable *rows = table(source);
    // An unbound source, or one without columns, gives an empty value; an unknown field is an
    // error only when the source has columns.
    if (!rows || rows->columns().isEmpty())
        return {};
    const int column = rows->columnIndex(field);
    if (column < 0)
        throw ReportError(QStringLiteral("%1 has no field %2").arg(source, field));
    // Until a block has walked the source there is no cursor, and the table's own current row is
    // used.
    return rows->value(m_cursor.value(source.toLower(), rows->currentRow()), column);
}

QVector<int> ReportLayout::rowsInRange(const QString &source) const
{
    const QString key = source.toLower();
    if (m_range == Range::Page)
        return m_pageRows.value(key);
    // Group rows exist only for the source the block is walking; an aggregate over another source
    // in a group footer covers all of that source's rows.
    if (m_range == Range::Group && key == m_blockSource && m_groupLevel >= 0 && m_groupLevel < m_groupRows.size())
        return m_groupRows.at(m_groupLevel);
    QVector<int> all;
    if (const ReportTable *rows = table(source))
        for (int i = 0; i < rows->rowCount(); ++i)
            all << i;
    return all;
}

QVariant ReportLayout::aggregate(const QString &function, const QString &source, const QString &field) const
{
    const QVector<int> rows = rowsInRange(source);
    if (function == QLatin1String("COUNT"))
        return qint64(rows.size());
    const ReportTable *data = table(source);
    if (!data || data->columns().isEmpty())
        return qint64(0);
    const int column = data->columnIndex(field);
    if (column < 0)
        throw ReportError(QStringLiteral("%1 has no field %2").arg(source, field));
    return sumOf(*data, column, rows);
}

QVariant ReportLayout::variable(const QString &name) const
{
    if (name == QLatin1String("Page"))
        return qint64(m_result.pages.size());
    if (name == QLatin1String("Line"))
        return qint64(m_line);
    if (name == QLatin1String("Date"))
        return SolarCalendar::format(SolarCalendar::today());
    const auto it = m_variables.constFind(name);
    if (it == m_variables.cend())
        throw ReportError(QStringLiteral("Unknown variable [%1]").arg(name));
    return it.value();
}

void ReportLayout::layoutBlock(const ReportDataBlock &block)
{
    m_blockSource = block.source.toLower();
    const ReportTable *rows = table(block.source);
    const int count = rows ? rows->rowCount() : 0;
    QVector<int> groupColumns;
    for (const ReportDataBlock::Group &group : block.groups) {
        const int column = rows ? rows->columnIndex(group.field) : -1;
        if (rows && !rows->columns().isEmpty() && column < 0)
            throw ReportError(QStringLiteral("%1 has no field %2").arg(block.source, group.field));
        groupColumns << column;
    }
    m_groupRows = QVector<QVector<int>>(block.groups.size());
    m_line = 0;
    for (int row = 0; row < count; ++row) {
        // The first row opens every group. After that the outermost changed level decides: with
        // groups Region and City, a new City gives 1 and restarts only City, a new Region gives 0
        // and restarts both, and no change gives 2, which closes and opens nothing.
        int firstChanged = 0;
        if (row > 0) {
            firstChanged = int(block.groups.size());
            for (int level = 0; level < block.groups.size(); ++level)
                if (rows->value(row, groupColumns.at(level)) != rows->value(row - 1, groupColumns.at(level))) {
                    firstChanged = level;
                    break;
                }
            // Has to come before the new headers clear the group rows, which the footers still add
            // up.
            closeGroups(block, firstChanged, row - 1);
        }
        m_cursor.insert(m_blockSource, row);
        if (firstChanged < block.groups.size())
            m_line = 0;   // numbering starts again in every innermost group
        for (int level = firstChanged; level < block.groups.size(); ++level) {
            m_groupRows[level].clear();
            placeBand(block.groups.at(level).header, Range::All);
        }
        ++m_line;
        placeBand(block.data, Range::All);
        // Recorded only after placing: the band may break the page, and the old page's footer must
        // not count a row printed on the next one.
        m_pageRows[m_blockSource] << row;
        for (QVector<int> &groupRows : m_groupRows)
            groupRows << row;
    }
    if (count > 0)
        closeGroups(block, 0, count - 1);
    placeBand(block.footer, Range::All);
    m_blockSource.clear();
    m_groupRows.clear();
}

void ReportLayout::closeGroups(const ReportDataBlock &block, int fromLevel, int lastRow)
{
    // Fields in a group footer read the last row of the finished group, not the row that ended it.
    m_cursor.insert(m_blockSource, lastRow);
    for (int level = int(block.groups.size()) - 1; level >= fromLevel; --level)
        placeBand(block.groups.at(level).footer, Range::Group, level);
}

void ReportLayout::placeBand(const ReportBand &band, Range range, int groupLevel)
{
    if (band.height <= 0)
        return;
    if (band.startNewPage && m_pageHasRows) {
        finishPage();
        startPage();
    }
    // With the body ending at 270 mm, a 10 mm band at 265 mm moves to the next page. The fresh
    // page has no body yet, so a band taller than the page is placed there and not moved again.
    if (m_y + band.height > bodyBottom() && m_pageHasBody) {
        finishPage();
        startPage();
    }
    // Set only after the breaks, because finishPage switches the range for the page footer and
    // then resets it.
    m_range = range;
    m_groupLevel = groupLevel;
    emitBand(band, m_y);
    m_range = Range::All;
    m_y += band.height;
    m_pageHasBody = true;
    m_pageHasRows = m_pageHasRows || band.kind != ReportBand::Kind::ReportTitle;
}

void ReportLayout::emitBand(const ReportBand &band, double top)
{
    for (const ReportObject &object : band.objects)
        if (object.visible)
            m_result.pages.last() << prepareItem(object, top);
}

PreparedReport::Item ReportLayout::prepareItem(const ReportObject &object, double top) const
{
    // Works on a copy, since the same template object is prepared again for every row.
    PreparedReport::Item item{object, {}};
    item.object.rect.translate(m_template.page.marginLeft, top);
    if (item.object.fontFamily.isEmpty())
        item.object.fontFamily = m_template.page.fontFamily;
    if (item.object.fontSize <= 0)
        item.object.fontSize = m_template.page.fontSize;
    const QString dataField = object.dataField.trimmed();
    switch (object.kind) {
    case ReportObject::Kind::Text:
        item.object.text = dataField.isEmpty()
            ? ReportExpression::expand(object.text, object.format, *this)
            : ReportValueFormat::format(ReportExpression::evaluate(dataField, *this), object.format);
        break;
    case ReportObject::Kind::Barcode:
        item.object.text = ReportExpression::expand(object.text, QString(), *this);
        break;
    case ReportObject::Kind::Picture:
        // Bytes or a file that cannot be decoded leave the image null, and the painter then skips
        // it.
        if (!dataField.isEmpty())
            item.image.loadFromData(ReportExpression::evaluate(dataField, *this).toByteArray());
        else if (!object.file.isEmpty())
            item.image.load(QDir(m_template.folder).filePath(object.file));
        break;
    case ReportObject::Kind::Line:
    case ReportObject::Kind::Frame:
        break;
    }
    return item;
}

void ReportLayout::startPage()
{
    // The page is added before its title and header are emitted, so [Page] already counts it.
    m_result.pages << PreparedReport::Page{};
    m_y = m_template.page.printableTop();
    m_pageHasBody = false;
    m_pageHasRows = false;
    m_pageRows.clear();
    const bool withTitle = m_result.pages.size() == 1 && m_template.reportTitle;
    // Cannot break the page and come back here, as both page flags are still false.
    if (withTitle)
        placeBand(*m_template.reportTitle, Range::All);
    if (m_template.pageHeader) {
        emitBand(*m_template.pageHeader, m_y);
        m_y += m_template.pageHeader->height;
    }
    // A band that does not fit under the title moves on; one that does not
    // fit on an empty page is placed anyway rather than looping.
    m_pageHasBody = withTitle;
}

void ReportLayout::finishPage()
{
    if (!m_template.pageFooter)
        return;
    // Aggregates in the footer cover the rows of this page, so this has to run before startPage
    // clears them.
    m_range = Range::Page;
    emitBand(*m_template.pageFooter, m_template.page.printableBottom() - m_template.pageFooter->height);
    m_range = Range::All;
}

double ReportLayout::bodyBottom() const
{
    // Keeps free the strip finishPage prints into: with the printable bottom at 287 mm and a
    // footer of 10 mm, the body ends at 277 mm, where the footer begins.
    const double footer = m_template.pageFooter ? m_template.pageFooter->height : 0;
    return m_template.page.printableBottom() - footer;
}

void ReportLayout::fillTotalPages()
{
    const QString total = QString::number(m_result.pages.size());
    for (PreparedReport::Page &page : m_result.pages)
        for (PreparedReport::Item &item : page)
            item.object.text.replace(ReportExpression::totalPagesMarker(), total);
}
