#pragma once

class ProcedureRegistry;

// What one user works with in the program's sections: the default account of
// each section (AV_Acc4User for ledger accounts, AV_Acc4UserNew for floating
// detail accounts, AA_CreateEdit_Acc4User to write one section, and
// AV_Acc4User_InUnit for the entry forms) and the stores the user manages
// (AV_Stuff4User, AA_CreateEdit_Stuff4User), and the lists of one
// automatic-account role of a user (AV_AccAutoRows, AA_CreateEdit_AccAutoRow).
void registerUserListsProcedures(ProcedureRegistry &registry);
