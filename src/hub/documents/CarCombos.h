#pragma once

class HubEnvironment;
class QComboBox;

// The hub's fillers of the car lists: the car types of one use and the car
// brands, each item showing the name and carrying the id as its value. A
// failed read is reported and leaves the list empty (with "همه" when
// asked for).
class CarCombos
{
public:
    explicit CarCombos(HubEnvironment &env) : m_env(env) {}

    // The use is 10 light or 20 heavy; 0 gives every type.
    void PRO_CarType2Combo(int IDCarType, QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst);
    void PRO_CarBrand2Combo(QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst);

private:
    void fill(QComboBox *combo, bool addAll, const char *procedure, int use, const char *nameField);

    HubEnvironment &m_env;
};
