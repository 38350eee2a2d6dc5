#pragma once

#include "personnel/PersonnelServices.h"

#include <functional>

class QComboBox;
class Router;
struct HubBundle;

// Where the personnel subsystem's forms are wired: the employees with their
// editor, the yearly salary items and each employee's copy, the hourly
// rates and the months' working days, the entry and exit devices (with the
// weighbridge link) and the work groups, registered with the router from
// the hub's bundle when the program starts.
class PersonnelModule
{
public:
    // serialPorts: the workstation's serial ports into a list, which the
    // program's frame knows how to read.
    PersonnelModule(HubBundle &hub, std::function<void(QComboBox *)> serialPorts);

    const PersonnelServices &services() const { return m_services; }

private:
    void registerForms(Router &router) const;

    PersonnelServices m_services;
};
