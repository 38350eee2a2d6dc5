#pragma once

class ProcedureRegistry;

// The shop scale: Rilo_AVMainStuff lists the goods that carry a scale
// memory number with their four sale prices; Rilo_Ins2Tozin loads the
// goods that have a memory number and a price at level @LvFee_In into the
// scale load table, for the scale's own loader to send on.
void registerScaleLoadProcedures(ProcedureRegistry &registry);
