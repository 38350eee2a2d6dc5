#include "SavepointScope.h"

#include "Database.h"

SavepointScope::SavepointScope(Database &db) : m_db(db), m_mark(db.setSavepoint())
{
}

SavepointScope::~SavepointScope()
{
    if (m_done)
        return;
    try {
        m_db.rollbackToSavepoint(m_mark);
    } catch (...) {
        // The connection is gone; the outer transaction fails on its own.
    }
}

bool SavepointScope::keep()
{
    m_done = true;
    return m_db.releaseSavepoint(m_mark);
}
