#pragma once

class HubEnvironment;
class QComboBox;

// The province and city lists of the account editor: provinces by name with
// their ids as values, and the cities of the chosen province.
class AccountPlaceLists
{
public:
    explicit AccountPlaceLists(const HubEnvironment &env) : m_env(env) {}

    void fillStates(QComboBox *states) const;
    // An empty list for province 0: the lookup would answer every city.
    void fillCities(QComboBox *cities, int stateId) const;
    // Chooses the province of a stored city and that city; ids of 10,000 and
    // above are not real cities and leave the city unchosen.
    void choose(QComboBox *states, QComboBox *cities, int cityId) const;
    // The id of the chosen entry; 0 when nothing is chosen.
    static int chosenId(const QComboBox *list);

    static constexpr int kFirstNonCityId = 10000;

private:
    const HubEnvironment &m_env;
};
