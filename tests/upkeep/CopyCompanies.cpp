/*
 * Prepares two filled companies and writes vouchers, invoices and cheques into them through the
 * registered procedures, so that copies between companies have realistic documents to work on. A
 * voucher id returned by one writer is passed on to its rows, invoices and cheque headers, and an
 * invoice id to its goods and cheque rows. The writers read the new id from the Expr1 column of
 * the procedure's result. Vouchers and their rows go through the source connection, the other
 * documents through the registry and a database handle.
 */
#include "upkeep/CopyCompanies.h"

#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "platform/data/DataSet.h"

using namespace Qt::Literals::StringLiterals;

// The order matters: the procedures are registered before anything calls them, the databases are
// opened before they are filled, and the fiscal periods are known only after filling, when the
// state records take the source's.
CopyCompanies::CopyCompanies(const QString &engine) : m_server(engine)
{
    registerDatabaseProcedures(m_registry);
    m_sourceId = m_server.createFresh();
    m_targetId = m_server.createFresh();
    m_source = m_server.server().openExisting(CompanyTestServer::catalog(m_sourceId));
    m_target = m_server.server().openExisting(CompanyTestServer::catalog(m_targetId));
    fill(*m_source, u"شرکت اول"_s, 1, m_sourcePeriod);
    // The users differ, 1 in the source and 7 in the target, so a test can tell whose id a copied
    // row carries.
    fill(*m_target, u"شرکت دوم"_s, kTargetUser, m_targetPeriod);
    m_sourceConnection = std::make_unique<CompanyConnection>(m_registry, *m_source);
    m_server.fillState(m_pro, m_sourceId);
    // Narrowed to 16 bits, so the period id must not exceed 65535.
    m_pro.DetailsApp.YearsID = quint16(m_sourcePeriod);
    m_pro.DetailsApp.UserID = 1;
    // Calls by procedure name on this connection are looked up in the registry, which therefore
    // has to outlive it.
    m_pro.Connection4_LocalWork.setRegistry(&m_registry);
}

// Releases the connections first and the databases after them, so no handle is still open when
// m_server, declared first and so destroyed last, goes.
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
    // Both companies store YearsID 1, but the value handed back through the reference is the row's
    // id column, which the writers later pass as @YearsID_In. The year ends on 12/30 because 1403
    // is a leap year in the Persian calendar.
    period = int(db.insert(u"INSERT INTO YearsTb (YearsID, StartD, FinishD) VALUES (1, '1403/01/01', '1403/12/30')"_s,
                           {}, u"id"_s));
    db.exec(u"INSERT INTO TableK (ID, UserName, WorkName) VALUES (:id, :n, :n)"_s,
            {{u"id"_s, user}, {u"n"_s, u"کاربر %1"_s.arg(user)}});
}

// Sends 0 as the id to get a new voucher. The day numbers stay 5 and 1 whatever date is given, so
// they do not follow from it.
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

// The source id fills both @Id_InpUnit and @Id_InpUnitMain. With the defaults, kind and source are
// 0 and the row points at no other document.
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

DataSet CopyCompanies::call(Database &db, const QString &procedure, const ProcParams &params)
{
    return m_registry.call(db, procedure, params);
}

qint64 CopyCompanies::invoice(Database &db, int kind, qint64 voucher, qint64 account, const QString &date)
{
    // The company is recognised by the address of its handle. A second handle opened on the target
    // would count as the source and get the wrong period, so pass target() itself.
    const int years = &db == m_target.get() ? m_targetPeriod : m_sourcePeriod;
    return call(db, u"AA_CreateEdit_MainWork_OnStuff"_s,
                           {{u"@ID_In"_s, 0},          {u"@IDInput_In"_s, kind},     {u"@DocDate_In"_s, date},
                            {u"@IDDoc_In"_s, voucher}, {u"@IdAcc_In"_s, account},    {u"@Tax02_In"_s, 9.0},
                            {u"@Discount01_In"_s, 100}, {u"@Explanation_In"_s, u"فاکتور"_s},
                            {u"@YearsID_In"_s, years}, {u"@Id_WorkUser"_s, 1},       {u"@Id_Work"_s, 1}})
                          .FieldByName(u"Expr1"_s)
        .AsLargeInt();
}

// Tax amount and tax percent are passed on as given; neither is worked out from the other here.
qint64 CopyCompanies::invoiceRow(Database &db, qint64 invoice, qint64 goods, double quantity, qint64 fee, qint64 tax,
                                 double taxPercent)
{
    return call(db, u"AA_CreateEdit_RowWork_OnStuff"_s,
                {{u"@IdMain_In"_s, invoice},  {u"@IDStore_In"_s, 1},        {u"@IdStuff_In"_s, goods},
                 {u"@StuffDesc_In"_s, u"کالا"_s}, {u"@ValueUnit01_In"_s, quantity}, {u"@Fee_In"_s, fee},
                 {u"@Tax01_In"_s, tax},       {u"@Tax02_In"_s, taxPercent}, {u"@Serial_In"_s, u"S1"_s},
                 {u"@Id_Work"_s, 1}})
        .FieldByName(u"Expr1"_s)
        .AsLargeInt();
}

qint64 CopyCompanies::chequeHeader(int kind, qint64 voucher, qint64 account)
{
    return call(*m_source, u"AA_CreateEdit_MainChek"_s,
                           {{u"@id"_s, 0},          {u"@ID_Doc"_s, voucher},  {u"@DocDate"_s, u"1403/02/01"_s},
                            {u"@PaperNum"_s, u"12"_s}, {u"@Id_Acc"_s, account}, {u"@AccDesc"_s, u"دریافت"_s},
                            {u"@CommericalType"_s, 1}, {u"@Id_WorkUser"_s, 1}, {u"@ID_Input"_s, kind},
                            {u"@YearsID_In"_s, m_sourcePeriod}, {u"@IdUser"_s, 1}, {u"@Id_Work"_s, 1}})
                          .FieldByName(u"Expr1"_s)
        .AsLargeInt();
}

// The invoice is linked through @Id_InpUnit, with the code fixed at 6. The accounts 31 and 32 are
// fixed too, whatever account the header has.
qint64 CopyCompanies::chequeRow(qint64 header, qint64 fee, qint64 invoice, const QString &number)
{
    return call(*m_source, u"AC_ConfigChekLv01_Insert"_s,
                {{u"@Id_Main"_s, header},      {u"@WorkDate"_s, u"1403/03/01"_s}, {u"@Id_Acc"_s, 31},
                 {u"@ChekNumber"_s, number},   {u"@Fee"_s, fee},                  {u"@CommericalType"_s, 1},
                 {u"@Id_Status"_s, 1},         {u"@Id_AccLast"_s, 32},            {u"@DateLastWork"_s, u"1403/02/01"_s},
                 {u"@InpUnit_Code"_s, 6},      {u"@Id_InpUnit"_s, invoice},       {u"@YearsID_In"_s, m_sourcePeriod}})
        .FieldByName(u"Expr1"_s)
        .AsLargeInt();
}

QString CopyCompanies::contents(Database &db)
{
    QStringList lines;
    // A table left out of this list can change without a comparison noticing, so one that a copy
    // starts to write belongs here. Sorting by the first column keeps two dumps of equal data
    // equal.
    for (const QString &table : {u"MainDoc"_s, u"RowDoc"_s, u"MainWorkOnStuff"_s, u"RowWorkOnStuff"_s,
                                 u"MainChek"_s, u"RowChekLv01"_s, u"Detail01WorkStuff"_s,
                                 u"DetailStuff4Variable"_s, u"StuffKardex"_s, u"DocNumber"_s}) {
        const DataSet rows = db.query(u"SELECT * FROM "_s + table + u" ORDER BY 1"_s);
        for (const QVariantList &r : rows.allRows()) {
            // A row with cells 5, null and x in MainDoc becomes "MainDoc: 5||x"; null and empty
            // text look alike.
            QStringList cells;
            for (const QVariant &v : r)
                cells << v.toString();
            lines << table + u": "_s + cells.join(u'|');
        }
    }
    return lines.join(u'\n');
}

// The callbacks keep a pointer to this object, so whatever holds them must be gone before it is
// destroyed.
ServicePrompts CopyCompanies::prompts()
{
    ServicePrompts p;
    p.message = [this](const QString &text, const QString &, const QString &, int) {
        messages << text;
        return 1;
    };
    p.question = [this](const QString &text, const QString &, const QString &, const QString &, int, quint16) {
        questions << text;
        // Read when the question is asked, so a test may change the answer after handing out the
        // prompts.
        return answer;
    };
    p.reportError = [this](const std::exception *error, bool, const QString &english, const QString &) {
        errors << english + (error ? u": "_s + QString::fromUtf8(error->what()) : QString());
    };
    return p;
}
