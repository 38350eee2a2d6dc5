#pragma once

class QWidget;
class Router;
class TForm_1View;

// Registers the frame's settings forms with the router under their class
// names, so that the codes of the router's table open them. `mainForm`
// receives the logged-in user's own item settings at once when they change.
class SettingsForms
{
public:
    static void registerForms(Router &router, TForm_1View &view, QWidget *mainForm);
};
