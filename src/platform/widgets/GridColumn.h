#pragma once

#include <QList>
#include <QString>
#include <Qt>

// One column of a data grid as the forms configure it and as layout files
// and exports see it. The grid widget, the layout files and the exporters all
// work on lists of these, so each can be used and tested without the others.
struct GridColumn
{
    enum class Footer { None, Sum, Count };

    QString FieldName;              // column of the data set / memory table
    QString Title;                  // caption; "Group|Caption" makes a two-level title
    int Width = 80;
    bool Visible = true;
    int Index = 0;                  // display order
    QString DisplayFormat;          // "###," for rials, empty for plain text
    Footer FooterKind = Footer::None;
    Qt::Alignment Alignment = Qt::AlignRight | Qt::AlignVCenter;
    bool ReadOnly = false;
    bool Checkbox = false;          // the tick column of multi-selection

    // Kept by layout files, applied by the grid
    int SortMarker = 0;             // 0 none, 1 down, 2 up
    int SortIndex = 0;
    int DropDownRows = 0;
    int DropDownWidth = 0;
    int RowLine = 0;                // line position within a multi-line row
    int LineHeight = 1;             // line height within the row

    QString titleLevel1() const { return Title.contains(QLatin1Char('|')) ? Title.section(QLatin1Char('|'), 0, 0) : Title; }
    QString titleLevel2() const { return Title.contains(QLatin1Char('|')) ? Title.section(QLatin1Char('|'), 1) : QString(); }
    bool isAmount() const { return DisplayFormat.contains(QLatin1Char(',')); }

    static GridColumn of(const char *field, const QString &title, int width, bool readOnly = false)
    {
        GridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = title;
        c.Width = width;
        c.ReadOnly = readOnly;
        return c;
    }
};

// The grid-wide values a layout file keeps beside its columns.
struct GridLayout
{
    int RowHeight = 22;
    int RowLines = 1;
    QList<GridColumn> Columns;
};
