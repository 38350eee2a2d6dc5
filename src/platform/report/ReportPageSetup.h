/*
 * Holds a template's page geometry in millimetres from the paper's top left corner, starting from
 * usable defaults. The size methods derive from paper and orientation at each call, so a changed
 * field takes effect at once.
 */
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

// Paper, orientation, margins (millimetres) and the default font of a template.
struct ReportPageSetup
{
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double marginLeft = 10;
    double marginTop = 10;
    double marginRight = 10;
    double marginBottom = 10;
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 10;         // points

    // Landscape swaps the sides: A4 is 210 by 297 portrait and 297 by 210 landscape, where the
    // default margins leave a printable width of 277.
    QSizeF paperSizeMm() const
    {
        const QSizeF size = QPageSize(paper).size(QPageSize::Millimeter);
        return orientation == QPageLayout::Landscape ? size.transposed() : size;
    }
    double printableWidth() const { return paperSizeMm().width() - marginLeft - marginRight; }
    double printableTop() const { return marginTop; }
    double printableBottom() const { return paperSizeMm().height() - marginBottom; }
    QPageLayout pageLayout() const
    {
        return QPageLayout(QPageSize(paper), orientation,
                           QMarginsF(marginLeft, marginTop, marginRight, marginBottom), QPageLayout::Millimeter);
    }
};
