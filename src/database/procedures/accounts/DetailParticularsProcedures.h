#pragma once

class ProcedureRegistry;

// The bulk edit of floating detail-account particulars: the list of the
// accounts below a parent (AC_ConfigTafsili) and the write of one edited row
// (AU_ConfigTafsili), which keeps names unique among siblings and codes
// unique in the tree.
void registerDetailParticularsProcedures(ProcedureRegistry &registry);
