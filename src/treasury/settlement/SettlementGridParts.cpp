/*
 * Holds small stateless helpers for the payment grids: column set-up, the Enter order of cheque
 * grids and key filtering. The field names in chequeWalk and refusesTypedKey have to match the
 * names of the grid's columns. refusesTypedKey builds on isDigitOrBackspace and only answers; the
 * caller must drop the key.
 */
#include "treasury/settlement/SettlementGridParts.h"

#include "platform/text/PersianNumberWords.h"

#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

namespace SettlementGridParts {

QString amountWords(qint64 value)
{
    // The sign is dropped, so -500 reads the same as 500.
    return value == 0 ? u"صفر"_s : PersianNumberWords::amountInWords(value < 0 ? -value : value);
}

bool isTyping(const QKeyEvent *e)
{
    // Backspace and Delete are tested by key code because they carry no printable text.
    return e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete
           || (!e->text().isEmpty() && e->text().at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier));
}

bool isDigitOrBackspace(const QKeyEvent *e)
{
    // Keys without text, such as the arrows, count as accepted, so filtering does not block moving
    // around.
    return e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete || e->text().isEmpty()
           || e->text().at(0).isDigit();
}

GridColumn amountColumn(int width)
{
    GridColumn c = GridColumn::of("Fee", u"مبلغ"_s, width);
    c.DisplayFormat = u"###,"_s;
    c.FooterKind = GridColumn::Footer::Sum;
    return c;
}

GridColumn hiddenColumn(const char *field)
{
    GridColumn c = GridColumn::of(field, QString(), 10, true);
    c.Visible = false;
    return c;
}

QStringList chequeWalk(bool receivedCheques)
{
    if (receivedCheques)
        return {u"WorkDate"_s, u"AccDesc"_s, u"ChekNumber"_s, u"ChekAccNumber"_s, u"Fee"_s, u"Explanation"_s};
    return {u"WorkDate"_s, u"ShakhesAcc_Main"_s, u"AccDesc_Main"_s, u"ChekNumber"_s, u"Fee"_s, u"Explanation"_s};
}

bool refusesTypedKey(const QString &field, bool receivedCheques, const QKeyEvent *e)
{
    if (field == u"ChekNumber"_s || (receivedCheques && field == u"ChekAccNumber"_s))
        return !isDigitOrBackspace(e);
    if (field == u"Fee"_s)
        return !(isDigitOrBackspace(e) || e->text() == u"."_s);
    return false;
}

} // namespace SettlementGridParts
