/*
 * Adapts grid cells by field name: price cells get a key-filtered editor that reports typing and
 * "+", and negative percentages are recoloured. The owner receives the signals and does the
 * arithmetic itself, so the delegate changes no price.
 */
#include "invoices/pricing/PriceCellDelegate.h"

#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/NumberKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

PriceCellDelegate::PriceCellDelegate(QStringList priceFields, QStringList percentFields, QObject *parent)
    : GridItemDelegate(parent), m_priceFields(std::move(priceFields)), m_percentFields(std::move(percentFields))
{
}

// A null percentage and 0 stay plain; -0.5 is highlighted.
bool PriceCellDelegate::highlighted(const QVariant &percent)
{
    return percent.isValid() && !percent.isNull() && percent.toDouble() < 0.0;
}

QString PriceCellDelegate::fieldOf(const QModelIndex &index) const
{
    const auto *model = qobject_cast<const DataGridModel *>(index.model());
    return model && index.isValid() ? model->column(index.column()).FieldName : QString();
}

QWidget *PriceCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    QWidget *editor = GridItemDelegate::createEditor(parent, option, index);
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (line && m_priceFields.contains(fieldOf(index), Qt::CaseInsensitive)) {
        line->setValidator(nullptr);
        NumberKeyFilter::install(line, false, true);
        // Installing a filter and connecting need a non-const object, while createEditor is const.
        auto *self = const_cast<PriceCellDelegate *>(this);
        line->installEventFilter(self);
        connect(line, &QLineEdit::textEdited, self, &PriceCellDelegate::typing);
    }
    return editor;
}

bool PriceCellDelegate::eventFilter(QObject *watched, QEvent *event)
{
    auto *line = qobject_cast<QLineEdit *>(watched);
    if (line && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QLatin1String("+")) {
        // The typed text is committed and the editor closed before plusTyped, because the receiver
        // multiplies the value held in the table. Returning true keeps the "+" out of the text.
        emit commitData(line);
        emit closeEditor(line, QAbstractItemDelegate::NoHint);
        emit plusTyped();
        return true;
    }
    return GridItemDelegate::eventFilter(watched, event);
}

void PriceCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base fills the option first; run later, it could overwrite these colours.
    // HighlightedText is set too, so a selected cell keeps the same text colour.
    GridItemDelegate::initStyleOption(option, index);
    if (!m_percentFields.contains(fieldOf(index), Qt::CaseInsensitive) || !highlighted(index.data(Qt::EditRole)))
        return;
    option->backgroundBrush = highlightBackground();
    option->palette.setColor(QPalette::Text, highlightText());
    option->palette.setColor(QPalette::HighlightedText, highlightText());
}
