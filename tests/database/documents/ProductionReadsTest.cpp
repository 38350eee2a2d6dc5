/*
 * Reads productions, material bills and cars for sale through their procedures and checks which
 * records a set of arguments lets through. SetUp inserts three productions that differ in paper
 * number, date and rows, one of them also in kind, so the headers in an answer show what a filter
 * did. madeRows turns an answer into short texts, which makes both the selection and its order
 * comparable.
 */
#include "database/CompanyEngineTest.h"
#include "database/procedures/documents/DocumentsProcedures.h"
#include "platform/data/Database.h"
#include "support/QtPrinters.h"

namespace {

// Some of the literals are Persian, so their bytes are read as UTF-8.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

class ProductionReads : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDocumentsProcedures))
            return;
        made = addProduction(67002, 11, s("1403/02/01"));
        separated = addProduction(67022, 12, s("1403/03/01"));
        addRow(made, 501, s("میز"));
        addRow(made, 502, s("صندلی"));
        addRow(separated, 503, s("تخته"));
        // Gets no rows on purpose, to show that such a header is still answered, with 0 as its
        // goods.
        empty = addProduction(67002, 13, s("1403/04/01"));
    }

    qint64 addProduction(int kind, int paper, const QString &date)
    {
        return db().insert(QStringLiteral("INSERT INTO MainMadeStuff (ID_Input, PaperNum, DocDate, YearsID) "
                                          "VALUES (:k, :p, :d, 1)"),
                           {{s("k"), kind}, {s("p"), paper}, {s("d"), date}}, s("id"));
    }

    void addRow(qint64 main, qint64 stuff, const QString &desc)
    {
        db().exec(QStringLiteral("INSERT INTO RowMadeStuff (Id_Main, Id_Stuff, StuffDesc) VALUES (:m, :s, :d)"),
                  {{s("m"), main}, {s("s"), stuff}, {s("d"), desc}});
    }

    // "header:goods" per answered line.
    QStringList madeRows(const ProcParams &params)
    {
        DataSet ds = connection->call(s("AV_MainRow_MadeStuff"), params);
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.value(s("IdMain")).toString() + QLatin1Char(':') + ds.value(s("Id_Stuff")).toString();
        return out;
    }

    QString line(qint64 header, int stuff) { return QString::number(header) + QLatin1Char(':') + QString::number(stuff); }

    qint64 made = 0, separated = 0, empty = 0;
};

// Zero and empty values mean "any"; production by receipt is kept as
// production; a production without made rows still answers its header.
TEST_P(ProductionReads, MadeRowsNarrowByTheGivenValues)
{
    struct Case
    {
        ProcParams params;
        QStringList expected;
    };
    // Kind 67006 is not matched literally: it brings both productions of kind 67002 and leaves out
    // the one of 67022. The range 1403/02/15 to 1403/03/31 holds only separated, dated 1403/03/01,
    // with made before it and empty after it. Asking for goods 502 drops the header without rows
    // as well as the rows that do not match.
    const Case cases[] = {
        {{}, {line(made, 501), line(made, 502), line(separated, 503), line(empty, 0)}},
        {{{s("@IDMain_In"), made}}, {line(made, 501), line(made, 502)}},
        {{{s("@IDInput_In"), 67006}}, {line(made, 501), line(made, 502), line(empty, 0)}},
        {{{s("@IDInput_In"), 67022}}, {line(separated, 503)}},
        {{{s("@PaperNum_In"), 12}}, {line(separated, 503)}},
        {{{s("@IdStuff_In"), 502}}, {line(made, 502)}},
        {{{s("@DocDate01"), s("1403/02/15")}, {s("@DocDate02"), s("1403/03/31")}}, {line(separated, 503)}},
        {{{s("@YearsID_In"), 2}}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(madeRows(c.params), c.expected);
}

TEST_P(ProductionReads, HeadersOfBillsAndProductionsByKind)
{
    const DataSet production = connection->call(s("AV_MainMadeStuff"), {{s("@IDInput_In"), 67022}});
    EXPECT_EQ(production.RecordCount(), 1);
    EXPECT_EQ(production.value(s("IdMain")).toLongLong(), separated);

    // The two bills differ in Ts4StatusDoc alone. Goods, kind and year fit both, so only the
    // status can hold one of them back.
    for (int status : {11, 21})
        db().exec(QStringLiteral("INSERT INTO MainMaterial4Stuff (Id_Stuff, ID_Input, Ts4StatusDoc, YearsID) "
                                 "VALUES (600, 67001, :s, 1)"),
                  {{s("s"), status}});
    const DataSet bills = connection->call(s("AV_MainMaterial4Stuff"), {{s("@IDStuff_In"), 600}, {s("@YearsID_In"), 1}});
    EXPECT_EQ(bills.RecordCount(), 1);   // only the live bill
    EXPECT_TRUE(connection->call(s("AV_MainMaterial4Stuff"), {{s("@IDInput_In"), 67021}}).IsEmpty());
}

TEST_P(ProductionReads, CarForSaleIsReadByItsReadAndListOperations)
{
    // The fee of 9,000,000,000 is past the 32-bit limit of 2,147,483,647, so a narrower column or
    // conversion would show. 1.25 has an exact binary form.
    const qint64 car = db().insert(QStringLiteral("INSERT INTO Car4Sale (LName, CarFee, CarTonnage) "
                                                  "VALUES ('x', 9000000000, 1.25)"),
                                   {}, s("Id"));
    auto read = [&](int operation) {
        return connection->call(s("AvAc_Car4Sale"), {{s("@ID_In"), car}, {s("@IDWhatWork"), operation}});
    };
    const DataSet one = read(601);
    ASSERT_EQ(one.RecordCount(), 1);
    EXPECT_EQ(one.value(s("CarFee")).toLongLong(), 9000000000LL);
    EXPECT_DOUBLE_EQ(one.value(s("CarTonnage")).toDouble(), 1.25);
    EXPECT_EQ(read(610).RecordCount(), 1);   // the list, narrowed to the id
    // Operation 0 gives an empty answer and not an error, even though the id exists.
    EXPECT_TRUE(read(0).IsEmpty());
}

VARDA_ON_BOTH_ENGINES(ProductionReads);

} // namespace
