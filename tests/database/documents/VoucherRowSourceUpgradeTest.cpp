#include "database/CompanyEngineTest.h"
#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "platform/data/SchemaRunner.h"

namespace {

using namespace Qt::Literals::StringLiterals;

// A company from before voucher rows named the document they belong to:
// the upgrade tells, for each row, whose posting it is from the ids the row
// names, though header and line ids overlap.
class VoucherRowSourceUpgradeTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        voucher = db().insert(u"INSERT INTO MainDoc (DocDate, YearsID) VALUES ('1403/05/10', 1)"_s, {}, u"id"_s);
    }

    qint64 header(int kind, qint64 id, qint64 doc)
    {
        db().exec(u"INSERT INTO MainChek (id, ID_Input, ID_Doc, YearsID) VALUES (:id, :k, :d, 1)"_s,
                  {{u"id"_s, id}, {u"k"_s, kind}, {u"d"_s, doc}});
        return id;
    }

    qint64 line(qint64 id, qint64 main, int code = 0)
    {
        db().exec(u"INSERT INTO RowChekLv01 (ID, Id_Main, Fee, InpUnit_Code, YearsID) VALUES (:id, :m, 100, :c, 1)"_s,
                  {{u"id"_s, id}, {u"m"_s, main}, {u"c"_s, code}});
        return id;
    }

    qint64 row(int kind, qint64 source, qint64 inVoucher, const QString &text = u"-"_s)
    {
        return db().insert(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, InpUnit_Code, Id_InpUnit, RowDesc) "
                           "VALUES (:v, 1, 100, :k, :s, :t)"_s,
                           {{u"v"_s, inVoucher}, {u"k"_s, kind}, {u"s"_s, source}, {u"t"_s, text}}, u"id"_s);
    }

    // The upgrade's statements that fill the new column, run on rows that
    // hold none yet.
    void upgrade()
    {
        db().exec(u"UPDATE RowDoc SET Id_InpUnitMain = 0"_s);
        int run = 0;
        for (const SchemaRunner::Script &script : CompanySchema::scripts()) {
            if (script.version != 119)
                continue;
            for (const QString &statement : SchemaRunner::statements(db().dialect().expandScript(script.text)))
                if (statement.trimmed().startsWith(u"UPDATE RowDoc"_s)) {
                    db().exec(statement);
                    ++run;
                }
        }
        ASSERT_EQ(run, 3);
    }

    qint64 documentOf(qint64 rowId)
    {
        return db().scalar(u"SELECT Id_InpUnitMain FROM RowDoc WHERE id = :id"_s, {{u"id"_s, rowId}}).toLongLong();
    }

    qint64 voucher = 0;
};

TEST_P(VoucherRowSourceUpgradeTest, EachRowGetsTheDocumentItsIdsName)
{
    // Two cash receipts in one voucher: the first one's line 21 has the id of
    // the second's header.
    header(1101, 20, voucher);
    line(21, 20);
    header(1101, 21, voucher);
    line(22, 21);
    // An other-account document posting under its header 23, beside a line
    // 23 of another document of its kind in the voucher.
    header(1112, 23, voucher);
    header(1112, 24, voucher);
    line(23, 24);
    // An opening cheque in the opening voucher, its header posting none.
    header(3, 30, 0);
    line(31, 30, 300301);
    // A sale invoice made by a settlement of pre-invoices, and one of its own.
    const qint64 preInvoice = db().insert(
        u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, YearsID) VALUES (62, 5, 1)"_s, {}, u"id"_s);
    const qint64 sale = db().insert(
        u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, IdReference, YearsID) VALUES (6, 1, :p, 1)"_s,
        {{u"p"_s, preInvoice}}, u"id"_s);
    db().exec(u"INSERT INTO Payment4Sale (ID_Main, IDMainWorkStuff, IDWork_4Sale) VALUES (40, :p, 1)"_s,
              {{u"p"_s, preInvoice}});

    struct Case
    {
        const char *name;
        qint64 row;
        qint64 document;
    };
    const Case cases[] = {
        {"the first receipt's line", row(1101, 21, voucher), 20},
        {"the second receipt's line", row(1101, 22, voucher), 21},
        {"an other-account header", row(1112, 23, voucher), 23},
        {"an opening cheque", row(300301, 31, voucher + 1), 30},
        {"a settlement's pair for its sale", row(6, sale, voucher, u"فروش: 1از پیش فروش: 5- علی"_s), 40},
        {"the settlement's cash", row(101, 40, voucher), 40},
        {"an invoice's own row", row(6, sale, voucher, u"فروش کالا"_s), sale},
        {"a row of a voucher", row(0, 0, voucher), 0},
    };
    upgrade();
    for (const Case &c : cases)
        EXPECT_EQ(documentOf(c.row), c.document) << c.name;
}

VARDA_ON_BOTH_ENGINES(VoucherRowSourceUpgradeTest);

} // namespace
