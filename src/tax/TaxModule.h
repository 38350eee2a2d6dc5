#pragma once

#include <QPointer>

class HubEnvironment;
class TForm_1View;
class TForm_TaxMovadin;
struct HubBundle;

// Where the tax subsystem is wired: its work form, made once after each
// login as one of the hub's shared forms and kept for the run, and the
// hub's doors of the two lookups other subsystems' forms call and of the
// invoice list's tax actions.
class TaxModule
{
public:
    explicit TaxModule(HubBundle &hub);
    ~TaxModule();

    // The newest work form; nullptr before the first login.
    TForm_TaxMovadin *workForm() const;

private:
    void installLookups(TForm_1View &view, HubEnvironment &env);
    void installList(TForm_1View &view);

    QPointer<TForm_TaxMovadin> m_workForm;
};
