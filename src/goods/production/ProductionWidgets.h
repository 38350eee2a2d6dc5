#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>
#include <QString>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// The named controls the production forms are laid out with: tests and the
// router find each one by its object name.
namespace ProductionWidgets {

QLineEdit *edit(QWidget *parent, const char *name, int maxLength = 0, bool readOnly = false);
QLineEdit *hiddenEdit(QWidget *parent, const char *name);
QPushButton *button(QWidget *parent, const char *name, const QString &caption);
// Accepts up to that many digits and nothing else.
void digitsOnly(QLineEdit *e, int digits);
// The whole number an edit holds, 0 when it holds none.
qint64 wholeIn(const QLineEdit *e);

// The line of a made or separated quantity: its box, then its unit's name.
QHBoxLayout *quantityLine(QWidget *box, QLineEdit *quantity, QLineEdit *unitName);

// Appends a grid column; a display format aligns the column to the left.
void addColumn(QList<GridColumn> &columns, const QString &field, const QString &title, int width, bool readOnly,
               GridColumn::Footer footer = GridColumn::Footer::None, const QString &format = QString());

// The columns of a list behind the tick column of its multi-selection,
// numbered in their order.
QList<GridColumn> tickedColumns(QList<GridColumn> columns);

} // namespace ProductionWidgets
