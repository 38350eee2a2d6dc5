#include "accounts/AnalysisRowDelegate.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/DataGridModel.h"

#include <QStyleOptionViewItem>

using namespace Qt::Literals::StringLiterals;

AnalysisRowDelegate::AnalysisRowDelegate(Rule rule, QObject *parent) : GridItemDelegate(parent), m_rule(std::move(rule))
{
}

AnalysisRowLook AnalysisRowDelegate::lookOf(const QModelIndex &index) const
{
    const auto *model = qobject_cast<const DataGridModel *>(index.model());
    if (!model || !model->table() || model->isGroupHeader(index.row()))
        return {};
    const MemoryTable &table = *model->table();
    const int pos = model->recNoAt(index.row()) - 1;
    if (pos < 0 || pos >= table.RecordCount())
        return {};
    const auto number = [&](const QString &field) {
        const int f = table.fieldIndex(field);
        return f < 0 ? 0 : table.valueAt(pos, f).toInt();
    };
    return m_rule(number(u"Lv_Acc"_s), number(u"VisableRow"_s));
}

void AnalysisRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    GridItemDelegate::initStyleOption(option, index);
    const AnalysisRowLook look = lookOf(index);
    if (look.pointSize > 0)
        option->font.setPointSize(look.pointSize);
    if (look.text.isValid())
        option->palette.setColor(QPalette::Text, look.text);
    if (look.background.isValid())
        option->backgroundBrush = look.background;
    if (look.selectedText.isValid())
        option->palette.setColor(QPalette::HighlightedText, look.selectedText);
    if (look.selectedBackground.isValid())
        option->palette.setColor(QPalette::Highlight, look.selectedBackground);
}
