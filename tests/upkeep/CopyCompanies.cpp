#include "upkeep/CopyCompanies.h"

#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "platform/data/DataSet.h"

using namespace Qt::Literals::StringLiterals;

CopyCompanies::CopyCompanies(const QString &engine) : m_server(engine)
{
    registerDatabaseProcedures(m_registry);
    m_sourceId = m_server.freshId();
    m_targetId = m_server.freshId();
    for (const QString &id : {m_sourceId, m_targetId})
        m_server.server().createDatabase(CompanyTestServer::catalog(id));
    m_source = m_server.server().openExisting(CompanyTestServer::catalog(m_sourceId));
    m_target = m_server.server().openExisting(CompanyTestServer::catalog(m_targetId));
    fill(*m_source, u"شرکت اول"_s, 1, m_sourcePeriod);
    fill(*m_target, u"شرکت دوم"_s, kTargetUser, m_targetPeriod);
    m_sourceConnection = std::make_unique<CompanyConnection>(m_registry, *m_source);
    m_server.fillState(m_pro, m_sourceId);
    m_pro.DetailsApp.YearsID = quint16(m_sourcePeriod);
    m_pro.DetailsApp.UserID = 1;
    m_pro.Connection4_LocalWork.setRegistry(&m_registry);
}

CopyCompanies::~CopyCompanies()
{
    m_pro.Connection4_LocalWork.close();
    m_sourceConnection.reset();
    m_source.reset();
    m_target.reset();
}

void CopyCompanies::fill(Database &db, const QString &name, int user, int &period)
{
    CompanySchema::upgrade(db);
    db.exec(u"INSERT INTO Employer (Name) VALUES (:n)"_s, {{u"n"_s, name}});
    period = int(db.insert(u"INSERT INTO YearsTb (YearsID, StartD, FinishD) VALUES (1, '1403/01/01', '1403/12/30')"_s,
                           {}, u"id"_s));
    db.exec(u"INSERT INTO TableK (ID, UserName, WorkName) VALUES (:id, :n, :n)"_s,
            {{u"id"_s, user}, {u"n"_s, u"کاربر %1"_s.arg(user)}});
}

qint64 CopyCompanies::voucher(const QString &date, const QString &explanation, int groupNum)
{
    return m_sourceConnection
        ->call(u"AA_CreateEdit_MainDoc"_s,
               {{u"@id_In"_s, 0},           {u"@ID4_UnYr_In"_s, 0},        {u"@DecisiveNum_In"_s, 0},
                {u"@IdReference_In"_s, 0},  {u"@DayNum_In"_s, 5},          {u"@DocDayNum_In"_s, 1},
                {u"@DocDate_In"_s, date},   {u"@Explanation_In"_s, explanation}, {u"@Decisive_In"_s, 0},
                {u"@DocType_In"_s, 0},      {u"@GroupNum_In"_s, groupNum}, {u"@Id_WorkUser_In"_s, 1},
                {u"@Ts4StatusDoc_In"_s, 11}, {u"@Ts4Print_In"_s, 0},       {u"@Date4Print_In"_s, date},
                {u"@Time4Print_In"_s, u"10:00"_s}, {u"@IDUser4Print_In"_s, 1}, {u"@YearsID_In"_s, m_sourcePeriod},
                {u"@InpUnit_Code_In"_s, 0}, {u"@Work_ID"_s, 1}})
        .FieldByName(u"Expr1"_s)
        .AsLargeInt();
}

qint64 CopyCompanies::row(qint64 voucher, qint64 account, qint64 bed, qint64 bes, const QString &desc, int kind,
                          qint64 sourceId)
{
    return m_sourceConnection
        ->call(u"AC_ConfigRowDoc_Insert"_s,
               {{u"@Id_Main"_s, voucher},     {u"@Id_Acc"_s, account},        {u"@IDTafsili"_s, 0},
                {u"@RowDesc"_s, desc},        {u"@RialBed"_s, bed},           {u"@RialBes"_s, bes},
                {u"@InpUnit_Code"_s, kind},   {u"@Id_InpUnit"_s, sourceId},   {u"@IdCostCentral"_s, 0},
                {u"@IdProjectCentral"_s, 0},  {u"@Id_CreateUser"_s, 1},       {u"@ID_EditUser"_s, 0},
                {u"@IDUser4RowViewSel"_s, 0}, {u"@Date4RowViewSel"_s, QString()}, {u"@Time4RowViewSel"_s, QString()},
                {u"@Id_InpUnitMain"_s, sourceId}})
        .FieldByName(u"Expr1"_s)
        .AsLargeInt();
}

QString CopyCompanies::contents(Database &db)
{
    QStringList lines;
    for (const QString &table : {u"MainDoc"_s, u"RowDoc"_s, u"MainWorkOnStuff"_s, u"RowWorkOnStuff"_s,
                                 u"MainChek"_s, u"RowChekLv01"_s, u"DocNumber"_s}) {
        const DataSet rows = db.query(u"SELECT * FROM "_s + table + u" ORDER BY 1"_s);
        for (const QVariantList &r : rows.allRows()) {
            QStringList cells;
            for (const QVariant &v : r)
                cells << v.toString();
            lines << table + u": "_s + cells.join(u'|');
        }
    }
    return lines.join(u'\n');
}

ServicePrompts CopyCompanies::prompts()
{
    ServicePrompts p;
    p.message = [this](const QString &text, const QString &, const QString &, int) {
        messages << text;
        return 1;
    };
    p.question = [this](const QString &text, const QString &, const QString &, const QString &, int, quint16) {
        questions << text;
        return answer;
    };
    p.reportError = [this](const std::exception *error, bool, const QString &english, const QString &) {
        errors << english + (error ? u": "_s + QString::fromUtf8(error->what()) : QString());
    };
    return p;
}
