#pragma once

#include <QStringView>

// Procedure parameter names as calls compare them: "@Inp05", "inp05" and
// " @INP05 " name the same parameter, as ProcParams::normalized tells,
// compared without building the normalized texts (a call compares its
// names by the dozen).
class ParamName
{
public:
    static bool same(QStringView a, QStringView b)
    {
        a = bare(a);
        b = bare(b);
        return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
    }

private:
    // The name without the spaces around it and without its "@".
    static QStringView bare(QStringView name)
    {
        name = name.trimmed();
        return name.startsWith(QLatin1Char('@')) ? name.mid(1) : name;
    }
};
