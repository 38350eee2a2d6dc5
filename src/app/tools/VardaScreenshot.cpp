// Pictures of the program for its users' documentation: starts the program
// on a program folder (making a demo company there when it has none), goes
// through the company form and the login of the demo user, and saves the
// company form, the login form and the main form as PNG files. Nothing of
// this is part of the program itself.

#include "app/DemoCompany.h"
#include "app/ProgramObjects.h"
#include "app/ProgramStart.h"
#include "frame/company/TForm_SelCo_Fr_Grid.h"
#include "frame/login/TForm25_K.h"
#include "frame/main/TForm1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextStream>
#include <cstdio>

namespace {

const QString kDemoId = QStringLiteral("0001");
const QString kDemoPassword = QStringLiteral("1234");

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

bool save(QWidget *w, const QString &file)
{
    settle();
    const bool ok = w->grab().save(file);
    std::fprintf(stderr, "%s %s\n", ok ? "saved" : "cannot save", qPrintable(file));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setLayoutDirection(Qt::RightToLeft);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: VardaScreenshot <program folder> <picture folder>\n");
        return 2;
    }
    const QString folder = QDir(args.at(1)).absolutePath() + QLatin1Char('/');
    const QDir pictures(args.at(2));
    QDir().mkpath(pictures.path());
    if (!QFile::exists(folder + QStringLiteral("Data/DBVarda") + kDemoId + QStringLiteral(".sqlite"))) {
        const QString problem = DemoCompany::create(folder, kDemoId, QStringLiteral("شرکت نمونه"), kDemoPassword);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "cannot make the demo company: %s\n", qPrintable(problem));
            return 1;
        }
    }

    const auto objects = ProgramStart::createGlobalForms(folder);
    TForm1 &main = objects->mainForm();
    bool loggedIn = true;
    main.terminateProgram = [&loggedIn] { loggedIn = false; };
    main.runModal = [&](QDialog *dialog) {
        dialog->show();
        if (dialog == &objects->company()) {
            save(dialog, pictures.filePath(QStringLiteral("company.png")));
            objects->company().DBGridEh1->setCurrentCell(0, 0);
            objects->company().Bit_EnterClick();
        } else if (dialog == &objects->login()) {
            objects->login().Edit1->setText(DemoCompany::firstUser());
            objects->login().Edit2->setText(kDemoPassword);
            save(dialog, pictures.filePath(QStringLiteral("login.png")));
            objects->login().BitBtn2Click();
        }
    };
    main.show();
    main.FormShow();
    if (!loggedIn) {
        std::fprintf(stderr, "the demo login did not succeed\n");
        return 1;
    }
    return save(&main, pictures.filePath(QStringLiteral("main.png"))) ? 0 : 1;
}
