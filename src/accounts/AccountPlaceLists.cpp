#include "accounts/AccountPlaceLists.h"

#include "shared/TForm_Pro.h"
#include "hub/HubEnvironment.h"
#include "hub/lookups/HubLookups.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcParams.h"

#include <QComboBox>

void AccountPlaceLists::fill(QComboBox *list, const char *procedure, int stateId, const char *textColumn) const
{
    list->clear();
    const QString name = QString::fromLatin1(procedure);
    const ProcParams params = stateId == 0
                                  ? ProcParams{{QStringLiteral("@Id_In"), 0}, {QStringLiteral("@StateCode_In"), 0},
                                               {QStringLiteral("@StateName_In"), QString()}}
                                  : ProcParams{{QStringLiteral("@ID_In"), 0}, {QStringLiteral("@CityCode_In"), QString()},
                                               {QStringLiteral("@CityName_In"), QString()},
                                               {QStringLiteral("@StateID_In"), stateId}};
    DataSet ds;
    ds.setProcedure(name);
    ds.setCaller(&m_env.connection());
    ds.Parameters() = params;
    try {
        ds.Open();
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, name, QStringLiteral("PRO_Add2_CityStat_2Combo"));
        return;
    }
    m_env.pro().PRO_Add2RzCombo(list, ds, QString::fromLatin1(textColumn), QStringLiteral("ID"), false, QString(),
                                QString());
    list->setCurrentIndex(-1);
}

void AccountPlaceLists::fillStates(QComboBox *states) const
{
    fill(states, "AV_State", 0, "StateName");
}

void AccountPlaceLists::fillCities(QComboBox *cities, int stateId) const
{
    if (stateId <= 0) {
        cities->clear();
        return;
    }
    fill(cities, "AV_City", stateId, "CityName");
}

void AccountPlaceLists::choose(QComboBox *states, QComboBox *cities, int cityId) const
{
    const int stateId = cityId > 0
                            ? HubLookups(m_env).PRO_GetIDState_FromCity(cityId, QString(), QString(), 0, 4).toInt()
                            : 0;
    states->setCurrentIndex(stateId > 0 ? states->findData(QString::number(stateId)) : -1);
    fillCities(cities, chosenId(states));
    if (cityId > 0 && cityId < kFirstNonCityId)
        cities->setCurrentIndex(cities->findData(QString::number(cityId)));
}

int AccountPlaceLists::chosenId(const QComboBox *list)
{
    return list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
}
