#pragma once

// The pickers' remembered search choices: for each picker the search column
// ("Index" keys, the picker's own column codes), the smart-search switch
// (21 on, 22 off) and the search-in-all-details switch. The field names are
// those of the run-time state (DetailsApp), which copies them in and out.
struct PickerSearchSettings
{
    int ID4SearchItem_GridChek_Lv = 0;
    int ID4SearchItem_AccCustom = 0;
    int ID4GroupSearch_AllAccCustom = 0;
    int ID4_AISearchAllAccCustom = 0;
    int ID4SearchItem_AllAcc = 0;
    int ID4GroupSearch_AllAcc = 0;
    int ID4_TelAddresSearchAcc = 0;
    int ID4_AISearchAllAcc = 0;
    int ID4SearchItem_MainWorkCentral = 0;
    int ID4_AISearchMainWorkCentral = 0;
    int ID4SearchItem_AllStuff = 0;
    int ID4GroupSearch_AllStuff = 0;
    int ID4_AISearchAllStuff = 0;
    int ID4SearchItem_MainDoc = 0;
    int ID4SearchItem_MainWorkStuff = 0;
    int ID4SearchItem_MainMaterial4Stuff = 0;
};
