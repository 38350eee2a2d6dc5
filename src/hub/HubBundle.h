#pragma once

class AccountHub;
class DocumentDispatch;
class FormRegistry;
class HubEnvironment;
class HubPickers;
class HubRecords;
class PrintHub;
class QWidget;
class RightsSource;
class Router;
class TForm_1View;
class TForm_Pro;

// What the hub offers the subsystems at start, in one piece: the program
// makes it once, and each subsystem's module takes it whole to register its
// forms, pickers, prints and hooks. Everything it names lives for the run.
struct HubBundle
{
    Router &router;
    // The router's form classes by name, with their shared instances.
    FormRegistry &forms;
    // The hub object and the environment its services share.
    TForm_1View &view;
    HubEnvironment &env;
    RightsSource &rights;
    // The account side, its pickers' buffer and the record services.
    AccountHub &accounts;
    HubRecords &records;
    HubPickers &pickers;
    // Edit and delete of any document by its kind.
    DocumentDispatch &dispatch;
    PrintHub &printing;
    // The shared procedure object.
    TForm_Pro &pro;
    // Parent of the windows made once for the run; null in tests without one.
    QWidget *mainForm = nullptr;
};
