/*
 * Loads one store into the shared record and fills combo boxes with stores or units. The single
 * fetch and the store list call the same procedure and differ only in the key number they send.
 * Both fillers fetch their rows first and leave the combo work to PRO_Add2RzCombo. A failed call
 * is reported with the name of the method, which then returns early.
 */
#include "hub/records/StoreRecords.h"

#include "hub/HubEnvironment.h"
#include "hub/helpers/RowReader.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TForm_Pro.h"

#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

namespace {

} // namespace

void StoreRecords::PRO_Get_1Store_Of_MainStore(int KeyNum_In)
{
    // Reset before the query, so after a failure the caller finds the defaults and not the
    // previous store.
    Main1Store = TMain1Store();
    DataSet row;
    try {
        // KeyNum_In 0 would send exactly the arguments PRO_Store_2RzCombo uses to list the stores,
        // so the caller should pass a real key number.
        row = m_env.connection().call(u"AV_ReportStore"_s,
                                      {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, KeyNum_In}, {u"@Creator_In"_s, 0}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Reading the store failed"_s, u"PRO_Get_1Store_Of_MainStore"_s);
        return;
    }
    // The answer is read as it stands: a key that names no store leaves
    // zeros, the two switches included.
    row.First();
    const RowReader r(row);
    TMain1Store &s = Main1Store;
    // The row's id and the key number are separate values: the fetch above and the store combo go
    // by KeyNum, not by IDStore.
    s.IDStore = qint32(r.whole("id"));
    s.KeyNum = qint32(r.whole("KeyNum"));
    s.Name = r.text("name");
    s.StrCreator = r.text("StrCreator");
    s.VisableRow = quint16(r.whole("VisableRow"));
    s.TsCreator = quint16(r.whole("Creator"));
    s.Ts4Doc2StoreWork = qint32(r.whole("Ts4Doc2StoreWork"));
    // These thirteen accounts have the same names as those in TMain1Stuff, where a 0 means that
    // the store's account applies; keep the two sets matched.
    s.IdAcc4InpLv01_Buy = qint32(r.whole("IdAcc4InpLv01_Buy"));
    s.IdAcc4InpLv02_2Create = qint32(r.whole("IdAcc4InpLv02_2Create"));
    s.IdAcc4InpLv03_TrueCreated = qint32(r.whole("IdAcc4InpLv03_TrueCreated"));
    s.IdAcc4Final_Sale = qint32(r.whole("IdAcc4Final_Sale"));
    s.IDAcc4BesInSale = qint32(r.whole("IDAcc4BesInSale"));
    s.IDAcc4DisCountSale = qint32(r.whole("IDAcc4DisCountSale"));
    s.IDAcc4TaxSale = qint32(r.whole("IDAcc4TaxSale"));
    s.IDAcc4ReSale = qint32(r.whole("IDAcc4ReSale"));
    s.IDAcc4DisCountBuy = qint32(r.whole("IDAcc4DisCountBuy"));
    s.IDAcc4TaxBuy = qint32(r.whole("IDAcc4TaxBuy"));
    s.IDACC4ReBuy = qint32(r.whole("IDACC4ReBuy"));
    s.IDACC4CostSalary = qint32(r.whole("IDACC4CostSalary"));
    s.IDACC4CostOverHead = qint32(r.whole("IDACC4CostOverHead"));
}

int StoreRecords::PRO_Store_2RzCombo(QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst)
{
    DataSet stores;
    try {
        stores = m_env.connection().call(u"AV_ReportStore"_s,
                                         {{u"@ID_In"_s, 0}, {u"@KeyNum_In"_s, 0}, {u"@Creator_In"_s, 0}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Listing the stores failed"_s, u"PRO_Store_2RzCombo"_s);
        // The combo has not been touched at this point, and 0 is also the answer when no store of
        // made goods is listed.
        return 0;
    }
    // The Creator column and the value 2 pick out the store whose key number is returned; they do
    // not narrow the rows handed over.
    return m_env.pro().PRO_Add2RzCombo(RzCombo_4Work, stores, u"name"_s, u"KeyNum"_s, Add_AllItem_InFirst,
                                       u"Creator"_s, u"2"_s);
}

void StoreRecords::PRO_StuffUnitName_2RzCombo(QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst, int,
                                              const QString &NameUnit_In)
{
    DataSet units;
    try {
        units = m_env.connection().call(u"AV_StuffUnit"_s, {{u"@Id_In"_s, -1}, {u"@Name_In"_s, NameUnit_In}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, u"Listing the units failed"_s, u"PRO_StuffUnitName_2RzCombo"_s);
        return;
    }
    // No column or value to look for is passed here, and the filler's result is dropped, unlike in
    // the store list.
    m_env.pro().PRO_Add2RzCombo(RzCombo_4Work, units, u"name"_s, u"id"_s, Add_AllItem_InFirst, QString(), QString());
}
