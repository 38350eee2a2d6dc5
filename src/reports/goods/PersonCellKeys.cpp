/*
 * Decides from the key, its text and the cell's text whether a picker opens.
 */
#include "reports/goods/PersonCellKeys.h"

#include <Qt>

bool PersonCellKeys::opensPicker(int key, const QString &keyText, const QString &cellText)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_F3:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QString held = cellText.trimmed();
        return held.isEmpty() || held == QLatin1String("0");
    }
    default:
        break;
    }
    // Keys without text and the space bar don't open it.
    return !keyText.isEmpty() && keyText.at(0).isPrint() && !keyText.at(0).isSpace();
}
