#pragma once

#include "ReportTemplate.h"

#include <QByteArray>
#include <QString>

class QXmlStreamReader;

// Reads our template format: readable XML with a <page>, the bands placed
// once or per page, and <data> blocks naming a binding. Sizes are in
// millimetres, font sizes in points. Anything it does not understand is an
// error naming the line, so a mistyped band never prints silently wrong.
class ReportTemplateReader
{
public:
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;

    static ReportTemplate readFile(const QString &path);              // throws ReportError
    static ReportTemplate read(const QByteArray &xml, const QString &folder);

private:
    explicit ReportTemplateReader(QXmlStreamReader &xml) : m_xml(xml) {}

    ReportTemplate readReport(const QString &folder);
    void readPage(ReportPageSetup &page);
    ReportBand readBand(ReportBand::Kind kind);
    ReportDataBlock readData();
    ReportDataBlock::Group readGroup();
    ReportObject readObject();

    double number(const char *attribute, double fallback = 0) const;
    QString text(const char *attribute) const;
    bool flag(const char *attribute, bool fallback) const;
    [[noreturn]] void fail(const QString &what) const;

    QXmlStreamReader &m_xml;
};
