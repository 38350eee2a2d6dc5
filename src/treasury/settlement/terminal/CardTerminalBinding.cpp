/*
 * Looks up the terminal bound to a bank account through a stored procedure and turns its row into
 * a plain value.
 */
#include "treasury/settlement/terminal/CardTerminalBinding.h"

#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

using namespace Qt::Literals::StringLiterals;

CardTerminalBinding CardTerminalBinding::read(ProcedureCaller &caller, qint64 bankAccount)
{
    DataSet rows = caller.call(u"ACAv_PcPos2Acc"_s, {{u"@IdAcc_In"_s, bankAccount}});
    CardTerminalBinding b;
    // No row or several rows give the default binding, whose port 0 makes usable() false.
    if (rows.RecordCount() != 1)
        return b;
    rows.First();
    b.PosIP = rows.value(u"PosIP"_s).toString().trimmed();
    b.IDPosType = rows.value(u"IDPosType"_s).toInt();
    b.PosPort = rows.value(u"PosPort"_s).toInt();
    b.PosTypeName = rows.value(u"PosTypeName"_s).toString();
    return b;
}
