/*
 * Adds only a fixed object name to the common data module.
 */
#pragma once

#include "hub/DataModule.h"

class TForm_1LabBasCon : public DataModule
{
    Q_OBJECT

public:
    explicit TForm_1LabBasCon(TForm_1Con &first, QObject *parent = nullptr)
        : DataModule(first, QStringLiteral("Form_1LabBasCon"), parent) {}
};

