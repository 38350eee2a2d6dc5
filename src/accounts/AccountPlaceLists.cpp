/*
 * Fills the province and city boxes through one HubLookups call, with 1 for provinces and 2 for
 * cities, and finds the province of a stored city.
 */
#include "accounts/AccountPlaceLists.h"

#include "hub/HubEnvironment.h"
#include "hub/lookups/HubLookups.h"

#include <QComboBox>

void AccountPlaceLists::fillStates(QComboBox *states) const
{
    HubLookups(m_env).PRO_Add2_CityStat_2Combo(states, 1, 0, 0, QString(), 0, QString(), QString(), false);
    states->setCurrentIndex(-1);
}

void AccountPlaceLists::fillCities(QComboBox *cities, int stateId) const
{
    if (stateId <= 0) {
        cities->clear();
        return;
    }
    HubLookups(m_env).PRO_Add2_CityStat_2Combo(cities, 2, stateId, 0, QString(), 0, QString(), QString(), false);
    cities->setCurrentIndex(-1);
}
void AccountPlaceLists::choose(QComboBox *states, QComboBox *cities, int cityId) const
{
    const int stateId = cityId > 0
                            ? HubLookups(m_env).PRO_GetIDState_FromCity(cityId, QString(), QString(), 0, 4).toInt()
                            : 0;
    // The entries are searched by id as text. An id that is not in the list gives -1, which leaves
    // the box unchosen.
    states->setCurrentIndex(stateId > 0 ? states->findData(QString::number(stateId)) : -1);
    fillCities(cities, chosenId(states));
    // Id 9999 is still searched for, while 10000 selects only its province, if one is found.
    if (cityId > 0 && cityId < kFirstNonCityId)
        cities->setCurrentIndex(cities->findData(QString::number(cityId)));
}

int AccountPlaceLists::chosenId(const QComboBox *list)
{
    return list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
}
