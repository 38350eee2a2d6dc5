#pragma once

#include <QList>
#include <QString>

// The columns of the company profile that its writer sets, in the writer's
// parameter order, with the width each text is cut to (0: a number).
namespace EmployerColumns {

struct Column
{
    const char *name;
    int width;
};

const QList<Column> &all();
// "@" + column + "_In", the writer's parameter of a column.
QString parameterOf(const Column &column);

} // namespace EmployerColumns
