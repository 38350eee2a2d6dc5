/*
 * Gives the StoreName column a searchable drop-down and leaves the other columns to the base
 * delegate. createEditor fills the list through the fill callback, setEditorData selects the
 * cell's present store, and setModelData passes the choice to the chosen callback. The store cell
 * is not written to the model here, so changing the row is the callback's task.
 */
#include "invoices/grid/StoreCellDelegate.h"

#include "platform/widgets/DataGridModel.h"

#include <QComboBox>
#include <QCompleter>

namespace {

bool isStoreCell(const QModelIndex &index)
{
    const auto *model = qobject_cast<const DataGridModel *>(index.model());
    return model && model->column(index.column()).FieldName.compare(QLatin1String("StoreName"), Qt::CaseInsensitive) == 0;
}

} // namespace

StoreCellDelegate::StoreCellDelegate(Context context, FillStores fill, Chosen chosen, QObject *parent)
    : RowWarningDelegate(std::move(context), parent), m_fill(std::move(fill)), m_chosen(std::move(chosen))
{
}

QWidget *StoreCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    if (!isStoreCell(index))
        return RowWarningDelegate::createEditor(parent, option, index);
    // The list belongs to the parent the view passes in. The fill callback must store each store's
    // key as the item's data, since setModelData reads it from there.
    auto *list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("StoreCellList"));
    // Only an editable combo box has a completer, so this must come before the completer calls
    // below.
    list->setEditable(true);
    // Typed text must not become a new entry, as it would have no store key.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMaxVisibleItems(10);
    if (m_fill)
        m_fill(list);
    // Matching anywhere in the name lets a word from its middle find the store.
    list->completer()->setFilterMode(Qt::MatchContains);
    list->completer()->setCompletionMode(QCompleter::PopupCompletion);
    return list;
}

void StoreCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *list = qobject_cast<QComboBox *>(editor);
    if (!list || !isStoreCell(index)) {
        RowWarningDelegate::setEditorData(editor, index);
        return;
    }
    // A name that is not in the list gives -1, which leaves nothing selected.
    list->setCurrentIndex(list->findText(index.data(Qt::EditRole).toString()));
}

void StoreCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *list = qobject_cast<QComboBox *>(editor);
    if (!list || !isStoreCell(index)) {
        RowWarningDelegate::setModelData(editor, model, index);
        return;
    }
    // The typed text is looked up, because the current index may still point to the earlier store.
    // Text that is not a full store name finds nothing, and the row keeps its store.
    const int at = list->findText(list->currentText());
    if (at >= 0 && m_chosen)
        m_chosen(list->itemData(at).toLongLong(), list->itemText(at));
}
