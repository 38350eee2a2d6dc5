#pragma once

class QWidget;

// Shows a form that the router, the generic opener or the report opener
// prepared. Modeless shows return at once; a modal show returns when the
// form closes. Tests and headless runs put their own presenter in.
class FormPresenter
{
public:
    virtual ~FormPresenter() = default;

    virtual void showModeless(QWidget *form);
    virtual void showModal(QWidget *form);
};
