/*
 * Ties a database transaction to the life of a C++ scope.
 */
#include "TransactionScope.h"

#include "Database.h"

TransactionScope::TransactionScope(Database &db) : m_db(db)
{
    m_db.beginTransaction();
}

TransactionScope::~TransactionScope()
{
    if (!m_done)
        m_db.rollback();
}

void TransactionScope::commit()
{
    // Set first, so the destructor does not roll back even if commit() throws.
    m_done = true;
    m_db.commit();
}
