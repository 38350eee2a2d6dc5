/*
 * Turns what is typed in a search edit into a filter on the rows in memory. The column picks the
 * field and the terms, PickerSearch builds the predicate, and the arguments of the last filter are
 * remembered so that the next call can tell whether it may test just the rows still shown.
 */
#include "goods/GoodsPickerSearch.h"

#include "hub/pickers/PickerSearch.h"

using namespace Qt::Literals::StringLiterals;

GoodsPickerSearch::Column GoodsPickerSearch::columnOf(int saved)
{
    switch (saved) {
    case ByIndex:
        return ByIndex;
    case ByCode:
        return ByCode;
    default:
        return ByName;
    }
}

QString GoodsPickerSearch::sortFieldOf(Column column)
{
    switch (column) {
    case ByIndex:
        return u"shakhes"_s;
    case ByCode:
        return u"Code"_s;
    case ByName:
        break;
    }
    return u"name"_s;
}

GoodsPickerSearch::Label GoodsPickerSearch::labelOf(const QString &text)
{
    // Only the first character and the length decide: "2" followed by 12 more characters is a
    // scale label, by 13 more a weighing slip.
    if (!text.startsWith(QLatin1Char('2')))
        return Label::None;
    if (text.size() == 13)
        return Label::ScaleLabel;
    if (text.size() == 14)
        return Label::WeighingSlip;
    return Label::None;
}

bool GoodsPickerSearch::apply(Column column, const QString &typed, bool allParticulars, bool smart)
{
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        m_rows.clearFilter();
        reset();
        return false;
    }
    QString field;
    QStringList terms{text};
    switch (column) {
    case ByIndex:
        field = u"StrShakhes"_s;
        break;
    case ByCode:
        field = u"StrCodeStuff"_s;
        break;
    case ByName:
        field = allParticulars ? u"SearchName"_s : u"name"_s;
        terms = PickerSearch::words(text, smart);
        break;
    }
    const int index = m_rows.fieldIndex(field);
    // With no such field in the table, the filter in force and the remembered arguments stay as
    // they were.
    if (index < 0)
        return false;
    // A text grown at its end keeps every term of the shorter one inside a
    // term of its own, so only the rows still shown need testing.
    const bool narrowing = m_rows.Filtered() && column == m_lastColumn && allParticulars == m_lastAll &&
                           smart == m_lastSmart && !m_lastText.isEmpty() && text.startsWith(m_lastText);
    m_rows.setFilter(PickerSearch::predicate(index, terms), narrowing);
    m_lastColumn = column;
    m_lastText = text;
    m_lastAll = allParticulars;
    m_lastSmart = smart;
    return true;
}

void GoodsPickerSearch::reset()
{
    // An empty last text is enough to rule out narrowing, so the next filter tests every row.
    m_lastText.clear();
}
