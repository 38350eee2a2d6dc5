#pragma once

#include "tax/TaxListDoors.h"

#include <QPointer>
#include <QWidget>

class HubEnvironment;

// The doors of the invoice list's tax actions over the program's own
// services: the tax procedures through the company's connection, the
// cancelling invoice through the hub's goods-document writer, the boxes
// and the date dialog as children of the list window, the error reporter.
class TaxListWindowDoors
{
public:
    static TaxListDoors over(HubEnvironment &env, QPointer<QWidget> list,
                             std::function<void(const QString &line)> trace);
};
