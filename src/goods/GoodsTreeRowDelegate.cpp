/*
 * Styles a grid cell in layers on top of the base delegate's option: first the level's font and
 * colour, then the highlight, then the two warning backgrounds. Each layer may overwrite the one
 * before, so their order decides what the user sees. Group headers and rows outside the table keep
 * the base look.
 */
#include "goods/GoodsTreeRowDelegate.h"

#include "platform/data/MemoryTable.h"
#include "platform/widgets/DataGridModel.h"

#include <QStyleOptionViewItem>

#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

struct LevelLook
{
    int pointSize;
    QColor colour;
};

// Indexed by the row's level minus the tree's first level; a level outside the array keeps the
// base font and colour.
const LevelLook kLevels[] = {{13, Qt::black},           {13, QColor(0x80, 0, 0)},   {12, QColor(0, 0, 0x80)},
                             {11, QColor(0, 0x80, 0x80)}, {10, QColor(0x80, 0, 0x80)}, {10, Qt::black}};

} // namespace

GoodsTreeRowDelegate::GoodsTreeRowDelegate(int firstLevel, QObject *parent)
    : GridItemDelegate(parent), m_firstLevel(firstLevel)
{
}

void GoodsTreeRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    GridItemDelegate::initStyleOption(option, index);
    const auto *model = qobject_cast<const DataGridModel *>(index.model());
    if (!model || !model->table() || model->isGroupHeader(index.row()))
        return;
    const MemoryTable &table = *model->table();
    // Record numbers count from 1 while valueAt takes positions from 0.
    const int pos = model->recNoAt(index.row()) - 1;
    if (pos < 0 || pos >= table.RecordCount())
        return;
    const auto number = [&](const QString &field) {
        const int f = table.fieldIndex(field);
        return f < 0 ? 0.0 : table.valueAt(pos, f).toDouble();
    };
    // With a first level of 1, an Lv_Stuff of 3 gives index 2: 12 points in navy.
    const int level = int(number(u"Lv_Stuff"_s)) - m_firstLevel;
    if (level >= 0 && level < int(std::size(kLevels))) {
        option->font.setPointSize(kLevels[level].pointSize);
        option->palette.setColor(QPalette::Text, kLevels[level].colour);
    }
    // A selected row gets the same highlight whether or not the grid has the focus.
    option->palette.setColor(QPalette::Highlight, option->palette.color(QPalette::Inactive, QPalette::Highlight));
    const QString field = model->column(index.column()).FieldName;
    const bool negative = (field.compare(u"NowStoreUnit01"_s, Qt::CaseInsensitive) == 0
                           || field.compare(u"NowStoreUnit02"_s, Qt::CaseInsensitive) == 0)
                          && number(field) < 0;
    const auto paint = [option](const QColor &background) {
        option->palette.setColor(QPalette::Text, Qt::white);
        option->palette.setColor(QPalette::HighlightedText, Qt::white);
        option->backgroundBrush = background;
    };
    if (negative)
        paint(Qt::magenta);
    // Tested last so that red replaces the magenta of negative stock.
    if (int(number(u"VisableRow"_s)) == 2)
        paint(Qt::red);
}
