/*
 * Finds and remembers the company that receives the copies. test() works step by step: forget the
 * old target, connect, read the company, then its period, then its user, each step depending on
 * the one before. What it finds stays in the fields the frame shows and CompanyCopyRun sends to
 * the procedure, with 0 for a period or user not found. The reads go over the shared auxiliary
 * connection, so they must follow a successful connect.
 */
#include "upkeep/CompanyCopyTarget.h"

#include "platform/data/DataSet.h"
#include "shared/DatabaseServices.h"
#include "shared/TForm_Pro.h"

#include <QComboBox>

using namespace Qt::Literals::StringLiterals;

const QString CompanyCopyTarget::kUntestedText = u"بررسی ارتباط"_s;
const QString CompanyCopyTarget::kConnectedText = u"ارتباط درست"_s;

CompanyCopyTarget::CompanyCopyTarget(TForm_Pro &pro) : prompts(ServicePrompts::of(pro)), m_pro(pro)
{
    // Prompts are copied at each call, so a later change to them is followed. The lambda holds
    // this object's address, so a copied target would still call back into the original.
    connect = [this](const QString &database) {
        DatabaseServices services(m_pro);
        services.prompts = prompts;
        return services.PRO_TS4Connection2DB(database);
    };
}

void CompanyCopyTarget::reset()
{
    TS4ConnectDB = false;
    YearsIDUse2DB = 0;
    UserIDUser2DB = 0;
    companyName.clear();
    periodText.clear();
    userName.clear();
    m_tested.clear();
}

QString CompanyCopyTarget::sourceName() const
{
    return m_pro.Detail4Sql.Initial_Catalog;
}

// The fixed first part of the catalog name and the company id are simply joined: "Comp" and "12"
// would give "Comp12".
QString CompanyCopyTarget::targetName(const QString &compId) const
{
    return m_pro.Detail4Sql.Part01_InitialCatalog + compId;
}

void CompanyCopyTarget::fillCompanies(QComboBox *combo)
{
    DataSet rows;
    rows.setCaller(companyConnection);
    rows.setProcedure(u"AV_AllDBInSql"_s);
    DatabaseServices services(m_pro);
    services.prompts = prompts;
    services.PRO_AllDBInSql2ComBo(combo, rows, u"CompID"_s, u"ID"_s, true, false);
    // Leaves no company chosen after the fill, so the user has to pick one before a test can
    // connect.
    combo->setCurrentIndex(-1);
}

void CompanyCopyTarget::test(const QString &compId, const QString &referenceDate)
{
    // Resetting first means a test that stops at any later step leaves no values of the previous
    // company behind.
    reset();
    if (compId.isEmpty())
        return;
    const QString target = targetName(compId);
    if (!connect(target))
        return;
    // The name is kept once the connection stands, even if the company check then fails;
    // TS4ConnectDB stays false in that case.
    m_tested = target;
    if (!readCompany())
        return;
    readPeriod(referenceDate);
    if (YearsIDUse2DB > 0)
        readUser();
}

// Exactly one company row, or the database is no company to copy into.
bool CompanyCopyTarget::readCompany()
{
    try {
        const DataSet rows = m_pro.Connection4_LocalWork.call(u"AV_Employer4BetWeen"_s, {});
        if (rows.RecordCount() != 1)
            return false;
        companyName = rows.allRows().constFirst().value(0).toString();
        // Raised only after the name was read, so an exception before this point leaves the target
        // unconnected.
        TS4ConnectDB = true;
        return true;
    } catch (const std::exception &e) {
        prompts.reportError(&e, true, u"Can Not Read Employer"_s, u"BitBtn_TSDBClick"_s);
        return false;
    }
}

void CompanyCopyTarget::readPeriod(const QString &referenceDate)
{
    try {
        const DataSet rows =
            m_pro.Connection4_LocalWork.call(u"AV_YearsTb4BetWeen"_s, {{u"@DocDate_In"_s, referenceDate}});
        // No period for the date leaves YearsIDUse2DB at 0, and test() then skips the user as
        // well.
        if (rows.RecordCount() == 0)
            return;
        const QVariantList first = rows.allRows().constFirst();
        // Columns are read by position: 0 is the period's id, 2 its start and 3 its end. A row
        // with 4, 1403/01/01 and 1403/12/30 there sets the id to 4 and shows "4" with both dates.
        YearsIDUse2DB = first.value(0).toInt();
        periodText = u"دوره "_s + first.value(0).toString() + u" -از  "_s + first.value(2).toString() + u"  تا  "_s
                     + first.value(3).toString();
    } catch (const std::exception &e) {
        prompts.reportError(&e, true, u"Can Not Read YearsTb"_s, u"BitBtn_TSDBClick"_s);
    }
}

void CompanyCopyTarget::readUser()
{
    try {
        const DataSet rows = m_pro.Connection4_LocalWork.call(u"AV_TableK4BetWeen"_s, {});
        if (rows.RecordCount() == 0)
            return;
        // Takes the first row only, id in column 0 and name in column 1; the id becomes the
        // creating user of the copied documents.
        UserIDUser2DB = rows.allRows().constFirst().value(0).toInt();
        userName = rows.allRows().constFirst().value(1).toString();
    } catch (const std::exception &e) {
        prompts.reportError(&e, true, u"Can Not Read TableK"_s, u"BitBtn_TSDBClick"_s);
    }
}
