#pragma once

#include <QWidget>

class QHeaderView;
class DataGridModel;

// The footer row under a grid's cells: per column its sum or count as the
// model gives them, lined up with the columns as they are scrolled, resized
// and moved. The first frozenCount columns in display order stay in place
// with the frozen columns. With a tick column a second line shows the sums
// of the ticked rows.
class GridFooterView : public QWidget
{
    Q_OBJECT
public:
    GridFooterView(QHeaderView *header, QWidget *parent);

    void setModel(DataGridModel *model);
    void setFrozenColumnCount(int count) { m_frozen = count; update(); }
    void setLineHeight(int height);
    int lineCount() const;
    int preferredHeight() const { return lineCount() * m_lineHeight + 1; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect cellRect(int logical, bool frozen) const;
    void paintCell(QPainter &painter, int logical, const QRect &rect) const;

    QHeaderView *m_header;
    DataGridModel *m_model = nullptr;
    int m_frozen = 0;
    int m_lineHeight = 22;
};
