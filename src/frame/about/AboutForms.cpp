/*
 * Registers a factory that makes a new about form at each call and holds the main form weakly.
 */
#include "frame/about/AboutForms.h"

#include "frame/about/TForm38_H.h"
#include "hub/router/Router.h"

#include <QPointer>

void AboutForms::registerForms(Router &router, TForm_Pro &pro, QWidget *mainForm)
{
    QPointer<QWidget> main(mainForm);
    router.registerForm(TForm38_H::className(), [&pro, main] { return new TForm38_H(pro, main); });
}
