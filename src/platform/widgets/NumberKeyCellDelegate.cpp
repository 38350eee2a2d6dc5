#include "NumberKeyCellDelegate.h"

#include "DataGridModel.h"
#include "DisplayFormat.h"
#include "NumberKeyFilter.h"

#include <QLineEdit>

NumberKeyCellDelegate::NumberKeyCellDelegate(QStringList fields, bool digitsOnly, QObject *parent)
    : GridItemDelegate(parent), m_fields(std::move(fields)), m_digitsOnly(digitsOnly)
{
}

QWidget *NumberKeyCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    QWidget *editor = GridItemDelegate::createEditor(parent, option, index);
    const auto *model = qobject_cast<const DataGridModel *>(index.model());
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!model || !line || index.column() >= model->columns().size())
        return editor;
    const GridColumn &column = model->column(index.column());
    if (!m_fields.contains(column.FieldName, Qt::CaseInsensitive))
        return editor;
    NumberKeyFilter::install(line, false, m_digitsOnly);
    if (column.isAmount())
        QObject::connect(line, &QLineEdit::textEdited, line, [line] { groupWhileTyping(line); });
    return editor;
}

// A rial cell shows its thousands separators while the user types, as the
// number editor laid over such a cell does; a fraction is left as typed.
void NumberKeyCellDelegate::groupWhileTyping(QLineEdit *line)
{
    const QString text = line->text();
    if (text.contains(QLatin1Char('.')) || text.contains(QLatin1Char('/')))
        return;
    const std::optional<qint64> value = DisplayFormat::parseInteger(text);
    if (!value)
        return;
    const QString grouped = DisplayFormat::groupThousands(*value);
    if (grouped != text) {
        line->setText(grouped);
        line->setCursorPosition(int(grouped.size()));
    }
}
