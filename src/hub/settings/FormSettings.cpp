/*
 * Loads and stores a form's own settings through TForm_Pro and its grid's layout through
 * GridLayoutFile. Both directions pass the same topic, option folder, database name, grid name and
 * class name, so renaming a grid or a form class changes the key its saved layout is looked up by.
 */
#include "hub/settings/FormSettings.h"

#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "platform/files/GridLayoutFile.h"
#include "platform/widgets/DBGridEh.h"

#include <QWidget>

namespace {

// The form's class name keeps grids of one object name on different forms
// apart in the shared layout file.
QString moduleName(const QWidget *form)
{
    return QString::fromLatin1(form->metaObject()->className());
}

} // namespace

FormSettings::FormSettings(HubEnvironment &env, quint32 menuCode, int layoutTopic)
    : m_env(env), m_menuCode(menuCode), m_layoutTopic(layoutTopic)
{
}

void FormSettings::restore(QWidget *form, DBGridEh *grid) const
{
    if (!grid) {
        m_env.pro().PRO_LoadSettingForm(form, m_menuCode);
        return;
    }
    const TAppDetail &d = m_env.details();
    QString error;
    // The grid's current layout goes in and the answer replaces it, so the grid must be fully
    // built before this call.
    grid->setGridLayout(GridLayoutFile::restore(m_layoutTopic, d.AppOptionFolder, d.DataBaseName, grid->objectName(),
                                                moduleName(form), grid->gridLayout(), &error));
    if (!error.isEmpty())
        m_env.reportError(nullptr, false, error, QStringLiteral("PRO_DBGrid_RestoreGridLayoutIni"));
    m_env.pro().PRO_LoadSettingForm(form, m_menuCode);
}

void FormSettings::save(QWidget *form, DBGridEh *grid) const
{
    // Saved first, so a failure to write the grid layout cannot cost the form its own settings.
    m_env.pro().PRO_SaveSettingForm(form, m_menuCode);
    if (!grid)
        return;
    const TAppDetail &d = m_env.details();
    try {
        GridLayoutFile::save(m_layoutTopic, d.AppOptionFolder, d.DataBaseName, grid->objectName(), moduleName(form),
                             grid->gridLayout());
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, QStringLiteral("Can Not Save Grid Layout"),
                          QStringLiteral("PRO_DBGrid_SaveGridLayoutIni"));
    }
}
