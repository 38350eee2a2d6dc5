/*
 * Adds only a fixed object name to the common data module.
 */
#pragma once

#include "hub/DataModule.h"

class TForm_11Con : public DataModule
{
    Q_OBJECT

public:
    explicit TForm_11Con(TForm_1Con &first, QObject *parent = nullptr)
        : DataModule(first, QStringLiteral("Form_11Con"), parent) {}
};

