#pragma once

#include <QString>
#include <QtGlobal>

class DataSet;

// Sums of up to five columns of an open data set, over the rows its filter
// lets through, each rounded to the nearest whole number (halves to even).
namespace FieldSums {

// A sum whose field name is empty keeps the value the caller put in it.
void PRO_GetSumField_ByDBSumList(const QString &Field01, const QString &Field02, const QString &Field03,
                                 const QString &Field04, const QString &Field05, DataSet &DataSP4_SumWork,
                                 qint64 &SumValue01, qint64 &SumValue02, qint64 &SumValue03,
                                 qint64 &SumValue04, qint64 &SumValue05);

qint64 sumOf(DataSet &ds, const QString &field);

} // namespace FieldSums
