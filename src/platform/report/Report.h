#pragma once

#include "PreparedReport.h"
#include "ReportTable.h"
#include "ReportTemplate.h"

#include <QHash>
#include <QString>
#include <QVariantHash>

// One report object: a loaded template, the rows of its bindings and its
// variables. A routine loads a template, fills its named text objects and
// variables, binds rows and prepares the pages that an output shows,
// prints or exports.
class Report
{
public:
    void loadFromFile(const QString &path);   // throws ReportError
    void loadFromXml(const QByteArray &xml, const QString &folder);
    QString fileName() const { return m_fileName; }

    ReportTemplate &content() { return m_template; }
    // The text object of that name, or nullptr when the template has none
    // or the object of that name is not a text.
    ReportObject *findText(const QString &name);
    void setVariable(const QString &name, const QVariant &value) { m_variables.insert(name, value); }
    void setSources(const QHash<QString, ReportTable> &sources) { m_sources = sources; }
    void setSource(const QString &name, const ReportTable &rows) { m_sources.insert(name, rows); }

    PreparedReport prepare() const;   // throws ReportError

private:
    QString m_fileName;
    ReportTemplate m_template;
    QHash<QString, ReportTable> m_sources;
    QVariantHash m_variables;
};
