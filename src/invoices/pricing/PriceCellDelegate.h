#pragma once

#include "platform/widgets/GridItemDelegate.h"

#include <QColor>
#include <QStringList>

// Cells of the price grids: a price cell takes digits and Backspace only and
// reports "+" (the form multiplies the price by 1000) and each change of the
// typed text (the form floats the number box over the cell); a percentage
// cell below 0 is drawn white on fuchsia.
class PriceCellDelegate : public GridItemDelegate
{
    Q_OBJECT
public:
    PriceCellDelegate(QStringList priceFields, QStringList percentFields, QObject *parent = nullptr);

    static bool highlighted(const QVariant &percent);
    static QColor highlightText() { return Qt::white; }
    static QColor highlightBackground() { return QColor(0xFF, 0x00, 0xFF); }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

signals:
    void plusTyped();
    void typing(const QString &text);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString fieldOf(const QModelIndex &index) const;

    QStringList m_priceFields;
    QStringList m_percentFields;
};
