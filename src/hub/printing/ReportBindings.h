#pragma once

#include "platform/report/ReportTable.h"

#include <QHash>
#include <QStringList>

class DataSet;

// The hub's named data sources that templates read: one per binding name.
// A routine binds its rows to the names it uses before the report runs;
// a binding stays until another routine binds that name again, so a
// template opened later still reads the last rows bound there.
class ReportBindings
{
public:
    ReportBindings();

    // The 52 binding components, under the names templates use.
    static const QStringList &names();
    // The name a template reads a binding component by (the component name,
    // except for one whose user name differs).
    static QString userName(const QString &component);
    // The fields a component hands to templates when it has a fixed list
    // (each under its own name); empty when it passes every column.
    static const QStringList &fieldsOf(const QString &component);

    // Copies the data set's rows (those passing its filter), keeping only
    // the component's fixed fields when it has them. An unknown component
    // is a programming error: it throws std::invalid_argument.
    void bind(const QString &component, const DataSet &rows);
    void bind(const QString &component, const ReportTable &rows);
    const ReportTable &rows(const QString &component) const;
    // Every binding under its user name, for a report.
    QHash<QString, ReportTable> sources() const;

private:
    QHash<QString, ReportTable> m_tables;   // key: component name
};
