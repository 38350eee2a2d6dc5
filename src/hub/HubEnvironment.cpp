/*
 * Gives hub services one access point to state that TForm_Pro owns. Nothing is copied here: a
 * change made through the environment is seen by whoever reads the same object.
 */
#include "hub/HubEnvironment.h"

#include "shared/TForm_Pro.h"

HubEnvironment::HubEnvironment(ProcedureCaller &connection, const ProcedureRegistry &registry, TForm_Pro &pro)
    : m_connection(connection), m_registry(registry), m_pro(pro)
{
    // The auxiliary connection runs the company's procedures in the database
    // it is pointed at.
    m_pro.Connection4_LocalWork.setRegistry(&m_registry);
}

TAppDetail &HubEnvironment::details() const
{
    return m_pro.DetailsApp;
}

int HubEnvironment::itemCaptionSet() const
{
    const TAppDetail &app = details();
    // Presence is tested apart from the value, so a stored 0 is answered as 0 and only an absent
    // setting becomes 1.
    return app.hasBasicSetting(TAppDetail::kCaptionSetSetting) ? app.basicSetting(TAppDetail::kCaptionSetSetting) : 1;
}

void HubEnvironment::setItemCaptionSet(int set)
{
    details().setBasicSetting(TAppDetail::kCaptionSetSetting, set);
}

TDetails4Sql &HubEnvironment::sqlDetails() const
{
    return m_pro.Detail4Sql;
}

void HubEnvironment::reportError(const std::exception *error, bool showBox, const QString &englishError,
                                 const QString &location) const
{
    // An installed reporter replaces the shared one completely; the return keeps a failure from
    // being reported twice.
    if (m_reporter) {
        m_reporter(error, showBox, englishError, location);
        return;
    }
    m_pro.PRO_ErrorShowInTryExept(error, showBox, englishError, location);
}
