#pragma once

class ProcedureRegistry;

// A user's document-window settings (AA_CreateEdit_SettingWorkDoc) and
// main-form item switches (AC_ConfigSettingItem reads them,
// AU_SettingItem_ShowHide writes one switch, AU_ConfigSettingItem one
// edited row with its captions).
void registerSettingsProcedures(ProcedureRegistry &registry);
