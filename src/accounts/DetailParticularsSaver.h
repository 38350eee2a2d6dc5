#pragma once

#include <QString>

class AnalysisTreeServices;
class HubEnvironment;
class MemoryTable;

// Saves the cached edits of the bulk editor of detail-account particulars:
// only a user with the edit right may, and every edited row lands through
// AU_ConfigTafsili in one transaction or none does. A row the database
// refuses (a sibling's name, a taken code) stops the save; the edits stay
// cached so that the user can correct them.
class DetailParticularsSaver
{
public:
    enum class Result { Saved, NoRight, Refused, Failed };

    DetailParticularsSaver(HubEnvironment &env, AnalysisTreeServices &services) : m_env(env), m_services(services) {}

    // refusedName: the name of the refused row; error: the failure text.
    Result save(MemoryTable &rows, QString *refusedName = nullptr, QString *error = nullptr);

private:
    HubEnvironment &m_env;
    AnalysisTreeServices &m_services;
};
