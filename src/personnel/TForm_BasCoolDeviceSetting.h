#pragma once

#include "personnel/DeviceSettingForm.h"

// The weighbridge link's settings over the same device list, opened modally.
class TForm_BasCoolDeviceSetting : public DeviceSettingForm
{
    Q_OBJECT
public:
    explicit TForm_BasCoolDeviceSetting(PersonnelServices services, QWidget *parent = nullptr)
        : DeviceSettingForm(std::move(services), parent)
    {
        setObjectName(QStringLiteral("Form_BasCoolDeviceSetting"));
    }
};
