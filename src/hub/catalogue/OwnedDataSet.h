#pragma once

#include "platform/data/DataSet.h"

#include <QObject>

// A data set that belongs to a form: the catalogue creates it as a child of
// the form when asked to create the object, so it dies with the form.
class OwnedDataSet : public QObject
{
public:
    explicit OwnedDataSet(QObject *owner) : QObject(owner) {}

    DataSet dataSet;
};
