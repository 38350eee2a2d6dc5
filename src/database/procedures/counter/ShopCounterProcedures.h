#pragma once

class ProcedureRegistry;

// The booths and touch groups of the shop counter: AvAc_MainBooth and
// AvAc_MainGroupStuffTouch answer the editable lists (@IDWork 301) with the
// name of each row's goods group; AA_CreateEdit_MainBooth and
// AA_CreateEdit_MainGroupStuffTouch write one cached change of a save
// (@IDWork 10 add, 20 change, 30 remove).
void registerShopCounterProcedures(ProcedureRegistry &registry);
