/*
 * Builds the small parts the production forms are put together from: named edits and buttons,
 * number input, and grid column lists whose Index follows their position. The functions keep no
 * state; widgets belong to the parent passed in, and column lists are changed in place or answered
 * as a copy.
 */
#include "goods/production/ProductionWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace Qt::Literals::StringLiterals;

namespace ProductionWidgets {

QLineEdit *edit(QWidget *parent, const char *name, int maxLength, bool readOnly)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // 0 leaves the line edit's own length limit in place.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    e->setReadOnly(readOnly);
    return e;
}

QLineEdit *hiddenEdit(QWidget *parent, const char *name)
{
    QLineEdit *e = edit(parent, name);
    e->hide();
    return e;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

void digitsOnly(QLineEdit *e, int digits)
{
    // With digits 4 the pattern is \d{0,4}, so an empty box stays acceptable. The edit owns the
    // validator and deletes it with itself.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_s.arg(digits)), e));
}

qint64 wholeIn(const QLineEdit *e)
{
    bool ok = false;
    const qint64 n = e->text().trimmed().toLongLong(&ok);
    // Text such as "12a", an empty box or a number too large for 64 bits fails the conversion and
    // counts as 0.
    return ok ? n : 0;
}

void addColumn(QList<GridColumn> &columns, const QString &field, const QString &title, int width, bool readOnly,
               GridColumn::Footer footer, const QString &format)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.ReadOnly = readOnly;
    c.FooterKind = footer;
    c.DisplayFormat = format;
    if (!format.isEmpty())
        c.Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The size before appending is the new column's position: 0 for the first, 1 for the second.
    c.Index = int(columns.size());
    columns << c;
}

QHBoxLayout *quantityLine(QWidget *box, QLineEdit *quantity, QLineEdit *unitName)
{
    auto *line = new QHBoxLayout;
    line->addWidget(quantity);
    line->addWidget(new QLabel(QStringLiteral("نام واحد 1 (جزء)"), box));
    line->addWidget(unitName);
    return line;
}

QList<GridColumn> tickedColumns(QList<GridColumn> columns)
{
    GridColumn tick;
    tick.Checkbox = true;
    tick.Width = 24;
    columns.prepend(tick);
    // The tick column moved the others one place on, so all are numbered again: a column that had
    // 0 now has 1.
    for (int i = 0; i < columns.size(); ++i)
        columns[i].Index = i;
    return columns;
}

} // namespace ProductionWidgets
