#pragma once

#include "platform/widgets/GridColumn.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QString>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// The title rows above a formatted sheet: company name, then up to two
// description lines. Trailing empty lines are not written.
struct GridSheetTitles
{
    QString CompanyName;
    QString Line1;
    QString Line2;
};

// Fills one right-to-left worksheet with a grid's rows (PRO_WorkOnSheetXlsx).
//
// Layout, rows and columns from 0: title rows 0..T-1 (merged over the
// exported columns, size 24, filled, medium border); column titles in rows
// T..T+L-1 (L title levels, "Group|Caption" titles merged over their span);
// the N rows in T+L..T+L+N-1; the sum row T+L+N with SUM formulas for
// columns with a sum footer. Amount columns ("###,") are whole numbers with
// the number format "#,##0"; other sum-footer columns are real numbers;
// the rest are the grid's display text. Zero numbers are written as 0 only
// when zeroAsNumber is set, otherwise left empty (so they count as nothing).
//
// The Formatted style adds the title rows, medium outer lines around the
// title rows and the data area, frozen rows down to the titles and an
// auto-filter from the last title row to the sum row. The Plain style is the
// grid as it is: titles, rows and sums only.
class GridSheetWriter
{
public:
    enum class Style { Formatted, Plain };

    // How far the fill got; callers may log it.
    enum Progress : qint16 {
        Started = 11,
        MultiLevelTitlesWritten = 13,
        SingleLevelTitlesWritten = 14,
        RowsWritten = 16,
        Finished = 17,
    };

    GridSheetWriter(lxw_workbook *workbook, lxw_worksheet *sheet, Style style);

    Progress fill(const QAbstractItemModel &model, const QList<GridColumn> &columns,
                  const GridSheetTitles &titles, bool zeroAsNumber);

    static int titleRowCount(const GridSheetTitles &titles);

private:
    enum class Role : quint8 { Title0, Title1, Title2, Header, Data, Sum };
    enum Edge : quint8 { Top = 1, Bottom = 2, Left = 4, Right = 8 };

    struct Frame
    {
        int titleRows = 0;
        int levels = 1;
        int rows = 0;
        int columns = 0;
        int boxLastRow = 0;   // last row inside the medium outer lines
    };

    void setUp(const QAbstractItemModel &model, const QList<GridColumn> &columns, const GridSheetTitles &titles);
    void check(int error);
    lxw_format *format(Role role, bool amount, quint8 edges);
    quint8 edgesOf(int firstRow, int firstCol, int lastRow, int lastCol) const;
    void writeText(int row, int col, const QString &text, lxw_format *format);
    void writeMerged(int firstRow, int firstCol, int lastRow, int lastCol, const QString &text, lxw_format *format);

    void writeWidths();
    void writeTitleRows(const GridSheetTitles &titles);
    void writeColumnTitles();
    void writeRows(const QAbstractItemModel &model, bool zeroAsNumber);
    void writeSumRow();
    void freezeAndFilter();

    lxw_workbook *m_workbook;
    lxw_worksheet *m_sheet;
    Style m_style;
    Frame m_frame;
    QList<GridColumn> m_exported;   // visible columns in display order
    QList<int> m_modelColumns;      // model column of each exported column
    // What each sum formula evaluates to, stored with it for viewers that do
    // not recalculate; rials are summed as integers.
    QList<qint64> m_wholeSums;
    QList<double> m_realSums;
    QHash<quint32, lxw_format *> m_formats;
    bool m_failed = false;
};
