#pragma once

#include <QStyledItemDelegate>

class QLineEdit;

// Draws and edits the cells of a grid. Number cells open with their plain
// value ("1250000", no separators) and take digits as typed, Persian digits
// included; the formatted text ("1,250,000") comes back when the edit ends.
// The tree column is indented by level with an open/closed marker.
class GridItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit GridItemDelegate(QObject *parent = nullptr);

    static constexpr int kIndent = 16;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QString editText(const QVariant &value);

    // Where the open/closed marker of a tree row at that level lies in its
    // cell: the last step of the indentation, on the reading side.
    static QRect treeMarkerRect(const QRect &cell, int level, Qt::LayoutDirection direction);

    // Regroups the thousands of a whole number being typed ("1250" becomes
    // "1,250", the cursor kept at the end); a fraction is left as typed.
    static void groupWhileTyping(QLineEdit *line);

protected:
    // Paths and Latin text in a cell are isolated so that they read as typed.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
