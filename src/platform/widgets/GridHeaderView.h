#pragma once

#include <QHeaderView>
#include <QVector>

class QLineEdit;

// The title row of a grid. Titles have one or two levels: a column titled
// "Group|Caption" shows Caption under a Group cell that spans the
// neighbouring columns with the same group. Every sorted column shows its
// marker, with its place when several columns sort. Under the titles an
// optional filter row holds one editor per column; typing in it reports the
// text for that column.
class GridHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit GridHeaderView(QWidget *parent = nullptr);

    void setFilterRowVisible(bool visible);
    bool filterRowVisible() const { return m_filterRow; }
    QLineEdit *filterEditor(int logicalIndex) const;   // nullptr without a filter row
    void setFilterText(int logicalIndex, const QString &text);   // without reporting it

    // Title levels: "A|B|C" puts the groups A and B over the caption C.
    int titleLevels() const;
    int lineHeight() const;
    // The first level+1 parts of the column's title group ("A|B" at level 0
    // is "A"); empty when the group has fewer parts.
    QString groupPrefix(int logicalIndex, int level) const;
    // The cell of that level over the column and its neighbours that share it.
    QRect groupSpan(int logicalIndex, int level) const;
    QSize sizeHint() const override;

signals:
    void filterTextChanged(int logicalIndex, const QString &text);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void updateGeometries() override;

private:
    int titleHeight() const;
    int editorHeight() const;
    QString titleGroup(int logicalIndex) const;
    void drawCell(QPainter *painter, const QRect &rect, int logicalIndex, const QString &text,
                  bool withMarker) const;
    void drawSortMarker(QPainter *painter, const QRect &rect, int logicalIndex) const;
    void syncEditors();
    void placeEditors();
    void relayout();

    bool m_filterRow = false;
    QVector<QLineEdit *> m_editors;   // by logical index
};
