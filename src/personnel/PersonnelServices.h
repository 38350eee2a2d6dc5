#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class AccountHub;
class AccountPrompts;
class DBGridEh;
class EmployeeRecords;
class HubEnvironment;
class QComboBox;
class QWidget;

// What the personnel forms take from the hub and the frame, set once by the
// personnel module. Tests put their own in place of the boxes, the printer,
// the export and the serial-port list.
struct PersonnelServices
{
    HubEnvironment *env = nullptr;
    AccountPrompts *prompts = nullptr;
    EmployeeRecords *employees = nullptr;
    AccountHub *accounts = nullptr;
    // The grid printed under a title, or previewed; false when the printer failed.
    std::function<bool(DBGridEh *grid, const QString &title, bool preview)> printGrid;
    // The grid as a formatted sheet, with its first heading line.
    std::function<void(QWidget *form, DBGridEh *grid, const QString &sheet, const QString &line1)> exportGrid;
    // Opens a form of the router by code for an account.
    std::function<void(int code, const QString &caption, quint32 id)> route;
    // The workstation's serial ports into the list, without a first item.
    std::function<void(QComboBox *ports)> fillSerialPorts;
    // A device password as the database keeps it, and back.
    std::function<QString(const QString &plain)> sealSecret;
    std::function<QString(const QString &stored)> revealSecret;
    // The password and address a new device starts with.
    std::function<QStringList()> newDeviceDefaults;
    // The first name, last name and birth date of an account's phone-book entry.
    std::function<QStringList(quint32 idAcc)> phoneBookOf;
};
