/*
 * Loads a template, finds its text objects, and lays it out through a new ReportLayout with the
 * current sources and variables.
 */
#include "Report.h"

#include "ReportLayout.h"
#include "ReportTemplateReader.h"

void Report::loadFromFile(const QString &path)
{
    // If reading throws, the previous template and file name both stay.
    m_template = ReportTemplateReader::readFile(path);
    m_fileName = path;
}

void Report::loadFromXml(const QByteArray &xml, const QString &folder)
{
    m_template = ReportTemplateReader::read(xml, folder);
}

ReportObject *Report::findText(const QString &name)
{
    ReportObject *object = m_template.findObject(name);
    return object && object->kind == ReportObject::Kind::Text ? object : nullptr;
}

PreparedReport Report::prepare() const
{
    return ReportLayout(m_template, m_sources, m_variables).prepare();
}
