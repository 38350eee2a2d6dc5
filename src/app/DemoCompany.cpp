/*
 * Creates a company with no form on screen: it fills the shared settings with fixed demo values,
 * builds the objects the company creation works on, and runs the creator once. The creator's
 * prompts and hooks are replaced, so messages, errors and results gather as lines in one list
 * instead of opening boxes. That list is returned only when the run fails; after a successful run
 * it is dropped, whatever it holds.
 */
#include "app/DemoCompany.h"

#include "database/DatabaseProcedures.h"
#include "frame/company/CompanyCreator.h"
#include "frame/company/CompanyFormFiles.h"
#include "frame/company/CompanyList.h"
#include "database/engine/DatabaseServer.h"
#include "shared/InstallationSettings.h"
#include "platform/security/SecretBox.h"
#include "shared/TForm_Pro.h"
#include "hub/TForm_1Con.h"
#include "platform/data/ProcedureRegistry.h"

#include <QDir>
#include <QStringList>

namespace {

// The folder must already end with a slash, because the subfolder names are appended directly:
// "C:/Demo/" gives "C:/Demo/Data/". Of the two subfolders, just the data folder is created here.
void fillInstallation(TForm_Pro &pro, const QString &folder)
{
    pro.DetailsApp.ExtractFileAddress = folder;
    pro.DetailsApp.DataBaseFolder = folder + QStringLiteral("Data/");
    pro.DetailsApp.BackUp2Folder = folder + QStringLiteral("BackUp/");
    pro.DetailsApp.Tarikh_Main = QStringLiteral("1403/07/15");
    pro.Detail4Sql.Part01_InitialCatalog = QStringLiteral("DBVarda");
    QDir().mkpath(pro.DetailsApp.DataBaseFolder);
}

CompanyCreationRequest demoRequest(const QString &id, const QString &name)
{
    CompanyCreationRequest request;
    request.name = name;
    request.id = id;
    request.server = DatabaseServer::embeddedServerText();
    request.user = QStringLiteral("sa");
    request.password = QStringLiteral("x");   // the embedded engine asks for none
    request.startDate = QStringLiteral("1403/01/01");
    request.finishDate = QStringLiteral("1403/12/29");
    request.tafsiliIndex = 0;
    request.providerIndex = 2;
    return request;
}

// Every box and report of the run becomes a line of the answer.
void collectInto(CompanyCreator &creator, QStringList &problems)
{
    // The 1 stands in for the user's click, so the run goes on without waiting for anyone.
    creator.prompts.message = [&problems](const QString &text, const QString &, const QString &, int) {
        problems << text;
        return 1;
    };
    // Questions are answered with 1 as well, but their text is not added to the list.
    creator.prompts.question = [](const QString &, const QString &, const QString &, const QString &, int, quint16) {
        return 1;
    };
    // The exception may be null; then the line is the English text alone, without the colon and
    // the reason.
    creator.prompts.reportError = [&problems](const std::exception *e, bool, const QString &english, const QString &) {
        problems << english + (e ? QStringLiteral(": ") + QString::fromUtf8(e->what()) : QString());
    };
    creator.hooks.wait = [](int) {};
    creator.hooks.result = [&problems](const QString &text) { problems << text; };
}

} // namespace

QString DemoCompany::create(const QString &programFolder, const QString &id, const QString &name,
                           const QString &firstPassword)
{
    // "C:/Demo" and "C:/Demo/" both become "C:/Demo/", the form that fillInstallation and the key
    // file path need.
    const QString folder = programFolder.endsWith(QLatin1Char('/')) ? programFolder : programFolder + QLatin1Char('/');
    // Declared before files and creator because their callbacks hold a reference to it; locals go
    // in reverse order, so the list outlives both.
    QStringList problems;
    TForm_Pro pro;
    fillInstallation(pro, folder);
    ProcedureRegistry registry;
    registerDatabaseProcedures(registry);
    TForm_1Con con(registry);
    SecretBox box(folder + InstallationSettings::keyFileName());
    CompanyFormFiles files(folder, box, [&problems](const std::exception *e, const QString &english, const QString &) {
        problems << english + (e ? QStringLiteral(": ") + QString::fromUtf8(e->what()) : QString());
    });
    InstallationSettings installation;
    installation.FirstUserPassword = firstPassword;
    CompanyCreator creator(pro, con, files, installation);
    collectInto(creator, problems);
    CompanyList list;
    list.appendPlaceholder(installation.NewRowLogin, installation.NewRowPassword);
    CompanyCreationRequest request = demoRequest(id, name);
    if (creator.run(request, list, files.locateList()))
        return QString();
    return problems.join(QLatin1Char('\n'));
}
