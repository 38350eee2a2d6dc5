/*
 * Adds only a fixed object name to the common data module.
 */
#pragma once

#include "hub/DataModule.h"

class TForm_111Con : public DataModule
{
    Q_OBJECT

public:
    explicit TForm_111Con(TForm_1Con &first, QObject *parent = nullptr)
        : DataModule(first, QStringLiteral("Form_111Con"), parent) {}
};

