#pragma once

#include "PreparedReport.h"
#include "ReportScope.h"
#include "ReportTable.h"
#include "ReportTemplate.h"

#include <QHash>
#include <QVariantHash>
#include <QVector>

// Lays a template out over its bound rows: the report title and the page
// header open the first page, each data block prints its groups and rows,
// a band that does not fit above the page footer starts a new page (as
// does a band marked newPage), the summary follows the last block and every
// page ends with its footer.
class ReportLayout : private ReportScope
{
public:
    // sources: binding name (any case) to rows.
    ReportLayout(const ReportTemplate &report, const QHash<QString, ReportTable> &sources,
                 const QVariantHash &variables);

    PreparedReport prepare();   // throws ReportError

private:
    enum class Range { All, Group, Page };

    // ReportScope
    QVariant field(const QString &source, const QString &field) const override;
    QVariant aggregate(const QString &function, const QString &source, const QString &field) const override;
    QVariant variable(const QString &name) const override;

    const ReportTable *table(const QString &source) const;
    QVector<int> rowsInRange(const QString &source) const;

    void layoutBlock(const ReportDataBlock &block);
    void closeGroups(const ReportDataBlock &block, int fromLevel, int lastRow);
    void placeBand(const ReportBand &band, Range range, int groupLevel = -1);
    void emitBand(const ReportBand &band, double top);
    PreparedReport::Item prepareItem(const ReportObject &object, double top) const;
    void startPage();
    void finishPage();
    double bodyBottom() const;
    void fillTotalPages();

    const ReportTemplate &m_template;
    QHash<QString, ReportTable> m_sources;   // keys in lower case
    QVariantHash m_variables;

    PreparedReport m_result;
    double m_y = 0;
    bool m_pageHasBody = false;   // something below the page header: a band that does not fit moves on
    bool m_pageHasRows = false;   // something besides the title: a newPage band breaks
    QHash<QString, int> m_cursor;            // current row per source (lower case)
    QHash<QString, QVector<int>> m_pageRows; // rows placed on this page per source
    QString m_blockSource;                   // lower case
    QVector<QVector<int>> m_groupRows;       // rows of each open group of the block
    int m_line = 0;
    Range m_range = Range::All;
    int m_groupLevel = -1;
};
