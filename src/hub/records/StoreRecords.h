#pragma once

#include "hub/records/TMain1Store.h"

class HubEnvironment;
class QComboBox;
class TForm_Pro;

// The hub's current store and the two combo fillers of stores and units of
// measure. Fetching a store never touches the selection flag.
class StoreRecords
{
public:
    explicit StoreRecords(HubEnvironment &env) : m_env(env) {}

    TMain1Store Main1Store;

    void PRO_Get_1Store_Of_MainStore(int KeyNum_In);
    // The key number of the first store of made goods (creator kind 2), or 0.
    int PRO_Store_2RzCombo(QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst);
    void PRO_StuffUnitName_2RzCombo(QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst, int IdUnit_In,
                                    const QString &NameUnit_In);

private:
    HubEnvironment &m_env;
};
