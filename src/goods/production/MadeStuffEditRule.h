#pragma once

#include <QtGlobal>

struct DocumentEngineContext;

// Who may edit a stored production from its own form: a user with the edit
// right on made goods, and, once its voucher carries a final number, only an
// administrator after the warning and two confirmations, as the list's edit
// asks. The engine's goods-document flag would skip that test; this form
// does not.
class MadeStuffEditRule
{
public:
    // The context's rights decide; without rights nobody may edit.
    static bool mayEdit(DocumentEngineContext &ctx, qint64 idMain);
};
