#include "hub/records/StoreRecords.h"

#include "hub/HubEnvironment.h"
#include "hub/helpers/RowReader.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TForm_Pro.h"

#include <QComboBox>

namespace {

QString p(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

void StoreRecords::PRO_Get_1Store_Of_MainStore(int KeyNum_In)
{
    Main1Store = TMain1Store();
    DataSet row;
    try {
        row = m_env.connection().call(p("AV_ReportStore"),
                                      {{p("@ID_In"), 0}, {p("@KeyNum_In"), KeyNum_In}, {p("@Creator_In"), 0}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, p("Reading the store failed"), p("PRO_Get_1Store_Of_MainStore"));
        return;
    }
    // The answer is read as it stands: a key that names no store leaves
    // zeros, the two switches included.
    row.First();
    const RowReader r(row);
    TMain1Store &s = Main1Store;
    s.IDStore = qint32(r.whole("id"));
    s.KeyNum = qint32(r.whole("KeyNum"));
    s.Name = r.text("name");
    s.StrCreator = r.text("StrCreator");
    s.VisableRow = quint16(r.whole("VisableRow"));
    s.TsCreator = quint16(r.whole("Creator"));
    s.Ts4Doc2StoreWork = qint32(r.whole("Ts4Doc2StoreWork"));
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
        stores = m_env.connection().call(p("AV_ReportStore"),
                                         {{p("@ID_In"), 0}, {p("@KeyNum_In"), 0}, {p("@Creator_In"), 0}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, p("Listing the stores failed"), p("PRO_Store_2RzCombo"));
        return 0;
    }
    return m_env.pro().PRO_Add2RzCombo(RzCombo_4Work, stores, p("name"), p("KeyNum"), Add_AllItem_InFirst,
                                       p("Creator"), p("2"));
}

void StoreRecords::PRO_StuffUnitName_2RzCombo(QComboBox *RzCombo_4Work, bool Add_AllItem_InFirst, int,
                                              const QString &NameUnit_In)
{
    DataSet units;
    try {
        units = m_env.connection().call(p("AV_StuffUnit"), {{p("@Id_In"), -1}, {p("@Name_In"), NameUnit_In}});
    } catch (const std::exception &e) {
        m_env.reportError(&e, true, p("Listing the units failed"), p("PRO_StuffUnitName_2RzCombo"));
        return;
    }
    m_env.pro().PRO_Add2RzCombo(RzCombo_4Work, units, p("name"), p("id"), Add_AllItem_InFirst, QString(), QString());
}
