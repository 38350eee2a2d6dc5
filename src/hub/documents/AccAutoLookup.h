#pragma once

#include "platform/data/DataSet.h"

#include <QString>
#include <QtGlobal>

struct DocumentEngineContext;
class HubEnvironment;

// The read side of the automatic-voucher accounts: the account (and, in
// detail-account mode, the floating detail account) bound to a role for a
// user, and the account that heads a section of the chart for the user. A
// failed lookup is reported with a box and answers 0.
class AccAutoLookup
{
public:
    explicit AccAutoLookup(DocumentEngineContext &ctx);

    // Configures the caller's data set over the plain-account bindings; the
    // caller opens it. Always 1.
    quint32 PRO_ViewAccAuto(quint32 IDAcc_In, quint32 IdUnit_In, quint32 IdUser_In, DataSet &DataSP_4ViewAccAuto);

    // With Ts4CloseDataSP false the bindings stay readable in DataSP_AV_AccAuto
    // (filter by Id_Unit) until the next lookup.
    quint32 PRO_GetAccAuto(quint32 Id_In, quint32 IDAcc_In, quint32 IdUnit_In, quint32 IdUser_In,
                           bool Ts4CloseDataSP);

    // IdUser_In 0 is the logged-in user. Ts4Tafsili keeps the caller's value
    // when the lookup fails.
    qint32 PRO_GetAccAutoNew(qint32 IdUnit_In, qint32 IdUser_In, qint32 &Id_Acc, qint32 &IDTafsili, QString &NameAcc,
                             QString &NameTafsili, qint32 &Ts4Tafsili, bool Ts4CloseDataSP);

    quint32 PRO_GetAcc4User_InUnit(quint32 InpUnit_Code, QString &NameAcc4_Exp, qint32 &ShakhesAcc4_Exp);
    // The same for a caller without an engine context of its own: one is
    // made over the environment; 0 when none can be.
    static quint32 userAccountOf(HubEnvironment &env, quint32 unit, QString &name);

    DataSet DataSP_AV_AccAuto;

private:
    void report(const std::exception &e, const QString &where) const;

    DocumentEngineContext &m_ctx;
};
