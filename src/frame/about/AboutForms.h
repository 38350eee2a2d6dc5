#pragma once

class Router;
class TForm_Pro;
class QWidget;

// Registers the about form with the router under its class name, so that
// the main menu's about item (form code 5070000) opens it. `mainForm` is
// disabled while the form shows.
class AboutForms
{
public:
    static void registerForms(Router &router, TForm_Pro &pro, QWidget *mainForm);
};
