#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class DataSet;
class MemoryTable;

// The rules of a separation's parts, on the memory table its grid shows (the
// columns of AC_ConfigRowSubMadeStuff): the parts a definition gives, their
// quantities scaled with the separated quantity, and the check before a
// save. Quantities are scaled in double precision, so 1 → 2.5 → 1 gives the
// definition's quantities back. Nothing here needs a screen.
class SeparationParts
{
public:
    explicit SeparationParts(MemoryTable &parts) : m_parts(parts) {}

    // The separated quantity as its box reads it: "/" stands for the decimal
    // point; anything that is no number is 0.
    static double quantityOf(const QString &text);
    // A part's quantity for the separated quantity to, given its quantity at
    // from.
    static double scaled(double quantity, double from, double to);

    // The parts of the definition as AV_MainRow_Material4Stuff lists them
    // take the place of the parts; the separated quantity starts at 1.
    void takeDefinition(const DataSet &definitionRows);

    // Entering the separated quantity box: its value is the base of the next
    // change.
    void enterQuantity(const QString &text);
    // Leaving it: when the base and the new value are both above 0, every
    // part's quantity follows; the new value becomes the base either way.
    void leaveQuantity(const QString &text);
    double base() const { return m_base; }
    void setBase(double base) { m_base = base; }

    // The 1-based first part without goods or without a quantity above 0;
    // 0 when every part has both.
    int firstUnfilled() const;

private:
    MemoryTable &m_parts;
    double m_base = 0;
};
