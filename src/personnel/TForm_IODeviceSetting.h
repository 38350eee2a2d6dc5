#pragma once

#include "personnel/DeviceSettingForm.h"

// The attendance devices, opened beside the other windows.
class TForm_IODeviceSetting : public DeviceSettingForm
{
    Q_OBJECT
public:
    explicit TForm_IODeviceSetting(PersonnelServices services, QWidget *parent = nullptr)
        : DeviceSettingForm(std::move(services), parent)
    {
        setObjectName(QStringLiteral("Form_IODeviceSetting"));
    }
};
