/*
 * Adds up columns of a data set by walking its rows once for each named field, keeping whole
 * numbers in a 64-bit sum and the rest in a double, and joining the two after the walk. The walk
 * moves the data set's own cursor, so the row number is noted first and put back before the
 * answer.
 */
#include "hub/helpers/FieldSums.h"

#include "platform/data/DataSet.h"
#include "platform/money/Money.h"

namespace FieldSums {

namespace {
// Goes by the stored type, not the value: a double of 5.0 counts as fractional, and so does an
// invalid variant, which then adds 0.
bool isWholeNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}
} // namespace

// Whole numbers (rials) add up exactly; only fractional values go through a
// double before the one rounding at the end. A sum past 64 bits raises
// AmountOutOfRange.
qint64 sumOf(DataSet &ds, const QString &field)
{
    const int keep = ds.RecNo();
    Money::Sum whole;
    double fractional = 0.0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const QVariant v = ds.FieldByName(field).Value();
        if (isWholeNumber(v))
            whole.add(v.toLongLong());
        else
            fractional += v.toDouble();
    }
    ds.setRecNo(keep);
    // Rounding happens once for the column, not per row: whole amounts 100 and 200 with fractions
    // 0.25 and 0.25 give 300, as the joined 0.5 goes to the even 0.
    return Money::require(Money::add(Money::require(whole.value()),
                                     Rounding::toRials(fractional, Rounding::Rule::HalfEven)));
}

void PRO_GetSumField_ByDBSumList(const QString &Field01, const QString &Field02, const QString &Field03,
                                 const QString &Field04, const QString &Field05, DataSet &DataSP4_SumWork,
                                 qint64 &SumValue01, qint64 &SumValue02, qint64 &SumValue03,
                                 qint64 &SumValue04, qint64 &SumValue05)
{
    const QString *fields[] = {&Field01, &Field02, &Field03, &Field04, &Field05};
    qint64 *sums[] = {&SumValue01, &SumValue02, &SumValue03, &SumValue04, &SumValue05};
    // Results are written one by one, so if the third column raises an error, the first two sums
    // have already been replaced.
    for (int i = 0; i < 5; ++i)
        if (!fields[i]->isEmpty())
            *sums[i] = sumOf(DataSP4_SumWork, *fields[i]);
}

} // namespace FieldSums
