/*
 * Lays a grid out on a worksheet through libxlsxwriter, with positions computed from one frame of
 * row and column counts. The frame, the exported columns and the running sums are set first; then
 * come widths, column titles, title rows, data and the sum row, which needs the totals gathered
 * while the data was written. Cells take their look from a cache of formats keyed by role, number
 * format and border edges. Library errors raise one sticky flag that is tested between steps, so a
 * failing step still runs to its end.
 */
#include "GridSheetWriter.h"

#include "GridExportColumns.h"

#include <QByteArray>
#include <algorithm>
#include <xlsxwriter.h>

namespace {

constexpr double kTitleFontSize = 24;
constexpr const char *kAmountFormat = "#,##0";

// The system colours of inactive captions, inactive borders and tool tips
// behind the three title rows.
constexpr lxw_color_t kTitleFills[] = {0xBFCDDB, 0xF4F7FC, 0xFFFFE1};

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// The deepest title decides; counting from 1 keeps at least one column title row, which the
// filter's headerEnd - 1 relies on.
int depthOf(const QList<GridColumn> &columns)
{
    qsizetype depth = 1;
    for (const GridColumn &c : columns)
        depth = std::max(depth, GridExportColumns::titleLevels(c).size());
    return int(depth);
}

// Compares the whole path from the top, so "A|X|1" and "B|X|2" do not share X at level 1. Both
// titles must also go deeper than the level: a column's own caption is never merged sideways, even
// beside a group of the same name.
bool sameGroupUpTo(const QStringList &a, const QStringList &b, int level)
{
    if (a.size() <= level + 1 || b.size() <= level + 1)
        return false;
    for (int k = 0; k <= level; ++k) {
        if (a.at(k) != b.at(k))
            return false;
    }
    return true;
}

} // namespace

GridSheetWriter::GridSheetWriter(lxw_workbook *workbook, lxw_worksheet *sheet, Style style)
    : m_workbook(workbook), m_sheet(sheet), m_style(style)
{
}

// Tested from the last line back: with Line2 set and Line1 empty the answer is 3, and the empty
// middle row is kept.
int GridSheetWriter::titleRowCount(const GridSheetTitles &titles)
{
    if (!titles.Line2.isEmpty())
        return 3;
    if (!titles.Line1.isEmpty())
        return 2;
    return titles.CompanyName.isEmpty() ? 0 : 1;
}

// Must run before the other steps, which index these lists and sums by exported column. It resets
// the sums and the failure flag so that a second fill does not start from old totals; the cached
// formats stay, as they belong to the workbook.
void GridSheetWriter::setUp(const QAbstractItemModel &model, const QList<GridColumn> &columns,
                            const GridSheetTitles &titles)
{
    m_modelColumns = GridExportColumns::visibleInDisplayOrder(columns);
    m_exported.clear();
    for (int c : std::as_const(m_modelColumns))
        m_exported << columns.at(c);
    m_wholeSums = QList<qint64>(m_exported.size(), 0);
    m_realSums = QList<double>(m_exported.size(), 0.0);
    m_failed = false;

    const bool hasFooter = std::any_of(m_exported.begin(), m_exported.end(),
                                       [](const GridColumn &c) { return c.FooterKind != GridColumn::Footer::None; });
    m_frame.titleRows = m_style == Style::Formatted ? titleRowCount(titles) : 0;
    m_frame.levels = depthOf(m_exported);
    m_frame.rows = model.rowCount();
    m_frame.columns = int(m_exported.size());
    // With 3 title rows, 2 levels and 10 data rows, the data ends in row 14 and so does the box; a
    // footer moves the end to the sum row, 3 + 2 + 10 = 15.
    m_frame.boxLastRow = m_frame.titleRows + m_frame.levels + m_frame.rows - (hasFooter ? 0 : 1);
}

GridSheetWriter::Progress GridSheetWriter::fill(const QAbstractItemModel &model, const QList<GridColumn> &columns,
                                                const GridSheetTitles &titles, bool zeroAsNumber)
{
    setUp(model, columns, titles);
    worksheet_right_to_left(m_sheet);
    // Without columns there is nothing to place, and the last column index used by the later steps
    // would be -1.
    if (m_exported.isEmpty())
        return Finished;

    // A failed step ends the fill; what was written stays and is saved.
    const Progress titlesWritten = m_frame.levels > 1 ? MultiLevelTitlesWritten : SingleLevelTitlesWritten;
    writeWidths();
    writeColumnTitles();
    if (m_failed)
        return Started;
    if (m_style == Style::Formatted)
        writeTitleRows(titles);
    if (!m_failed)
        writeRows(model, zeroAsNumber);
    if (m_failed)
        return titlesWritten;
    writeSumRow();
    if (m_style == Style::Formatted)
        freezeAndFilter();
    return m_failed ? RowsWritten : Finished;
}

void GridSheetWriter::check(int error)
{
    if (error != LXW_NO_ERROR)
        m_failed = true;
}

// Formats belong to the workbook and are shared between cells, so one is made per combination, not
// per cell, and must not be changed once stored. The null answer for plain data means the
// library's default look.
lxw_format *GridSheetWriter::format(Role role, bool amount, quint8 edges)
{
    if (m_style == Style::Plain)
        edges = 0;
    if (role == Role::Data && !amount && edges == 0)
        return nullptr;
    // The parts cannot overlap, as edges stay below 16: an amount cell (Data is 4) on the right
    // edge gives 0x40108.
    const quint32 key = (quint32(role) << 16) | (quint32(amount) << 8) | edges;
    if (lxw_format *known = m_formats.value(key))
        return known;

    lxw_format *f = workbook_add_format(m_workbook);
    if (amount)
        format_set_num_format(f, kAmountFormat);
    if (edges & Top)
        format_set_top(f, LXW_BORDER_MEDIUM);
    if (edges & Bottom)
        format_set_bottom(f, LXW_BORDER_MEDIUM);
    if (edges & Left)
        format_set_left(f, LXW_BORDER_MEDIUM);
    if (edges & Right)
        format_set_right(f, LXW_BORDER_MEDIUM);
    switch (role) {
    case Role::Title0:
    case Role::Title1:
    case Role::Title2:
        format_set_font_size(f, kTitleFontSize);
        format_set_align(f, LXW_ALIGN_CENTER);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        format_set_pattern(f, LXW_PATTERN_SOLID);
        // Needs the three title roles to stay consecutive and in step with kTitleFills.
        format_set_bg_color(f, kTitleFills[int(role) - int(Role::Title0)]);
        break;
    case Role::Header:
        format_set_bold(f);
        format_set_text_wrap(f);
        format_set_align(f, LXW_ALIGN_CENTER);
        format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        break;
    case Role::Sum:
        format_set_bold(f);
        break;
    case Role::Data:
        break;
    }
    m_formats.insert(key, f);
    return f;
}

// Takes a range so that a merged cell gets a border on each side of the box it touches: with 3
// title rows, a first-column header starting in row 3 gets Top and Left. The title rows lie above
// the box and get their edges from writeTitleRows.
quint8 GridSheetWriter::edgesOf(int firstRow, int firstCol, int lastRow, int lastCol) const
{
    const int boxTop = m_frame.titleRows;
    quint8 edges = 0;
    if (firstRow == boxTop)
        edges |= Top;
    if (lastRow == m_frame.boxLastRow)
        edges |= Bottom;
    if (firstCol == 0)
        edges |= Left;
    if (lastCol == m_frame.columns - 1)
        edges |= Right;
    return edges;
}

// An empty text is written as a blank cell to keep its border or fill; with a null format the
// library writes nothing.
void GridSheetWriter::writeText(int row, int col, const QString &text, lxw_format *format)
{
    if (text.isEmpty())
        check(worksheet_write_blank(m_sheet, lxw_row_t(row), lxw_col_t(col), format));
    else
        check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(col), utf8(text).constData(), format));
}

void GridSheetWriter::writeMerged(int firstRow, int firstCol, int lastRow, int lastCol, const QString &text,
                                  lxw_format *format)
{
    if (firstRow == lastRow && firstCol == lastCol) {   // a single cell cannot be merged
        writeText(firstRow, firstCol, text, format);
        return;
    }
    check(worksheet_merge_range(m_sheet, lxw_row_t(firstRow), lxw_col_t(firstCol), lxw_row_t(lastRow),
                                lxw_col_t(lastCol), utf8(text).constData(), format));
}

void GridSheetWriter::writeWidths()
{
    // A negative width would turn into a huge one in the unsigned cast, hence the floor of 0.
    for (int c = 0; c < m_frame.columns; ++c)
        check(worksheet_set_column_pixels(m_sheet, lxw_col_t(c), lxw_col_t(c),
                                          uint32_t(std::max(0, m_exported.at(c).Width)), nullptr));
}

void GridSheetWriter::writeTitleRows(const GridSheetTitles &titles)
{
    const QString texts[] = {titles.CompanyName, titles.Line1, titles.Line2};
    const Role roles[] = {Role::Title0, Role::Title1, Role::Title2};
    for (int r = 0; r < m_frame.titleRows; ++r)
        writeMerged(r, 0, r, m_frame.columns - 1, texts[r], format(roles[r], false, Top | Bottom | Left | Right));
}

// Each title node is merged over the columns that share it; a caption that
// ends above the last level reaches down to it.
void GridSheetWriter::writeColumnTitles()
{
    const int top = m_frame.titleRows;
    const int bottom = top + m_frame.levels - 1;
    QList<QStringList> levels;
    for (const GridColumn &c : std::as_const(m_exported))
        levels << GridExportColumns::titleLevels(c);

    for (int level = 0; level < m_frame.levels; ++level) {
        // No step in the loop header: each branch has to move c on. For "Debit|Amount",
        // "Debit|Count" and "Name", level 0 merges Debit over columns 0 and 1 and Name down two
        // rows; level 1 writes Amount and Count.
        for (int c = 0; c < m_frame.columns;) {
            const QStringList &parts = levels.at(c);
            const int depth = int(parts.size());
            // This column's caption ended higher up and its merge already covers this row; a
            // second merge here would overlap it.
            if (level > depth - 1) {
                ++c;
                continue;
            }
            if (level == depth - 1) {
                const int row = top + level;
                writeMerged(row, c, bottom, c, parts.at(level), format(Role::Header, false, edgesOf(row, c, bottom, c)));
                ++c;
                continue;
            }
            int last = c;
            while (last + 1 < m_frame.columns && sameGroupUpTo(parts, levels.at(last + 1), level))
                ++last;
            const int row = top + level;
            writeMerged(row, c, row, last, parts.at(level), format(Role::Header, false, edgesOf(row, c, row, last)));
            c = last + 1;
        }
    }
}

void GridSheetWriter::writeRows(const QAbstractItemModel &model, bool zeroAsNumber)
{
    const int first = m_frame.titleRows + m_frame.levels;
    for (int r = 0; r < m_frame.rows; ++r) {
        const int row = first + r;
        for (int c = 0; c < m_frame.columns; ++c) {
            const GridColumn &column = m_exported.at(c);
            const int source = m_modelColumns.at(c);
            lxw_format *f = format(Role::Data, column.isAmount(), edgesOf(row, c, row, c));
            const bool sumFooter = column.FooterKind == GridColumn::Footer::Sum;
            if (column.isAmount() || sumFooter) {
                const QVariant raw = GridExportColumns::rawValue(model, r, source);
                // Amounts pass through qint64 and are written whole; other sum columns keep their
                // fraction. A value that does not convert counts as 0 and so becomes an empty cell
                // unless zeroAsNumber is set.
                const qint64 whole = raw.toLongLong();
                const double real = column.isAmount() ? double(whole) : raw.toDouble();
                m_wholeSums[c] += whole;
                m_realSums[c] += real;
                if (real == 0 && !zeroAsNumber)
                    writeText(row, c, QString(), f);
                else
                    check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(c), real, f));
                continue;
            }
            writeText(row, c, GridExportColumns::displayText(model, r, source), f);
        }
    }
}

void GridSheetWriter::writeSumRow()
{
    // With no rows the range would end above its start, such as SUM(A5:A4) for 3 title rows and 1
    // level.
    if (m_frame.rows == 0)
        return;
    // Counted from 0 this is the sum row, counted from 1 the last data row: with 3 title rows, 1
    // level and 10 rows it is 14, and the formula SUM(A5:A14) lands in cell A15.
    const int row = m_frame.titleRows + m_frame.levels + m_frame.rows;
    const int firstData = m_frame.titleRows + m_frame.levels + 1;   // counted from 1, as formulas do
    for (int c = 0; c < m_frame.columns; ++c) {
        const GridColumn &column = m_exported.at(c);
        if (column.FooterKind == GridColumn::Footer::None)
            continue;
        lxw_format *f = format(Role::Sum, column.isAmount(), edgesOf(row, c, row, c));
        if (column.FooterKind != GridColumn::Footer::Sum) {
            writeText(row, c, QString(), f);
            continue;
        }
        char letters[8] = {};
        lxw_col_to_name(letters, lxw_col_t(c), 0);
        const QString formula = QStringLiteral("SUM(%1%2:%1%3)")
                                    .arg(QString::fromLatin1(letters))
                                    .arg(firstData)
                                    .arg(row);
        const double result = column.isAmount() ? double(m_wholeSums.at(c)) : m_realSums.at(c);
        check(worksheet_write_formula_num(m_sheet, lxw_row_t(row), lxw_col_t(c), utf8(formula).constData(), f, result));
    }
}

void GridSheetWriter::freezeAndFilter()
{
    const int headerEnd = m_frame.titleRows + m_frame.levels;
    worksheet_freeze_panes(m_sheet, lxw_row_t(headerEnd), 0);
    check(worksheet_autofilter(m_sheet, lxw_row_t(headerEnd - 1), 0, lxw_row_t(headerEnd + m_frame.rows),
                               lxw_col_t(m_frame.columns - 1)));
}
