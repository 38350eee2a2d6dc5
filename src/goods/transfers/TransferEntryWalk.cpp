/*
 * Decides, without touching the grid, what follows a key in the line grid. Each answer is a Move:
 * go to a column, pick goods for one side, complete the line, or stay. The static conversions
 * relate the two quantities, and the Enter rules test the first-unit one.
 */
#include "goods/transfers/TransferEntryWalk.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// The index is the column number the switches below rely on, so the order must not change.
const QStringList kFields{u"Shakhes"_s,    u"StuffDesc"_s, u"ValueUnit02"_s,     u"NameUnit02"_s,  u"ValueUnit01"_s,
                          u"NameUnit01"_s, u"Fee"_s,       u"shakhesStuff_02"_s, u"StuffDesc_02"_s};

TransferEntryWalk::Move to(int column)
{
    return {TransferEntryWalk::Step::MoveTo, column};
}

} // namespace

QString TransferEntryWalk::fieldOf(int column)
{
    return column >= 0 && column < kFields.size() ? kFields.at(column) : QString();
}

int TransferEntryWalk::columnOf(const QString &field)
{
    for (int i = 0; i < kFields.size(); ++i)
        if (kFields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TransferEntryWalk::afterSourceChoice(bool hasSecondUnit) const
{
    return m_secondUnitShown && hasSecondUnit ? 2 : 4;
}

TransferEntryWalk::Move TransferEntryWalk::quantityDone(double value01) const
{
    // A positive quantity leads to 6 for shared goods, else to 7, passing over the price.
    return value01 > 0 ? to(pastQuantities()) : to(4);
}

TransferEntryWalk::Move TransferEntryWalk::enterOnFilled(int column, bool hasSecondUnit, double value01) const
{
    switch (column) {
    case 0:
        return to(1);
    case 1:
        return to(afterSourceChoice(hasSecondUnit));
    case 2:
    case 3:
    case 5:
        return quantityDone(value01);
    case 4:
        // The cursor is already on the first-unit quantity, so zero or less holds it here.
        return value01 > 0 ? to(pastQuantities()) : Move{};
    case 6:
        return m_shared ? Move{Step::Complete} : to(7);
    case 7:
    case 8:
        return {Step::Complete};
    default:
        return {};
    }
}

TransferEntryWalk::Move TransferEntryWalk::enterOnEmpty(int column) const
{
    switch (column) {
    case 2:
    case 3:
        return to(4);
    case 5:
        return to(6);
    case 6:
        // An empty price still completes a shared-goods line.
        return m_shared ? Move{Step::Complete} : Move{};
    case 7:
    case 8:
        return {Step::PickDestination};
    default:
        return {};
    }
}

TransferEntryWalk::Move TransferEntryWalk::choiceOn(int column) const
{
    if (column == 0)
        return {Step::PickSource};
    if (column == 7 && !m_shared)
        return {Step::PickDestination};
    return {};
}

double TransferEntryWalk::toFirstUnit(double value02, double respectUnit, double value01)
{
    return respectUnit > 0 ? value02 * respectUnit : value01;
}

double TransferEntryWalk::toSecondUnit(double value01, double respectUnit, double value02)
{
    // The test also prevents division by zero; 36 at a ratio of 12 gives 3, while ratio 0 returns
    // value02.
    return respectUnit > 0 ? value01 / respectUnit : value02;
}
