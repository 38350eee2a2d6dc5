#include "database/CompanyEngineTest.h"
#include "database/procedures/documents/DocumentsProcedures.h"
#include "platform/data/Database.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The cheque list orders its lines by the text of their due dates, unit by
// unit, then by line: dates that share a long beginning, differ only past
// their twelfth letter, end early, are empty or are written in Persian
// digits, each received as a cheque of its own in a mixed order.
class ChequeListOrder : public CompanyEngineTest
{
protected:
    void SetUp() override { openCompany(registerDocumentsProcedures); }

    void cheque(const QString &label, const QString &due)
    {
        const qint64 main = db().insert(u"INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) "
                                        "VALUES (3, 1, '1403/01/10', 1)"_s,
                                        {}, u"id"_s);
        db().exec(u"INSERT INTO RowChekLv01 (Id_Main, WorkDate, ChekNumber, Fee, Id_Status, YearsID) "
                  "VALUES (:m, :w, :n, 1000, 1, 1)"_s,
                  {{u"m"_s, main}, {u"w"_s, due}, {u"n"_s, label}});
    }

    // The cheque numbers of the received list, in its order.
    QStringList listed()
    {
        const DataSet ds = connection->call(
            u"AV_ViewAllDetailOfChek"_s,
            {{u"@Mn_IdAcc"_s, 0}, {u"@Row_IdAcc"_s, 0}, {u"@Mn_IdTafsili"_s, 0}, {u"@Row_IdTafsili"_s, 0},
             {u"@DocDate01"_s, QString()}, {u"@DocDate02"_s, QString()}, {u"@WorkDate01"_s, QString()},
             {u"@WorkDate02"_s, QString()}, {u"@IdStatus"_s, 10}, {u"@IDInput"_s, 3}, {u"@InpUnit_Code_In"_s, 0},
             {u"@Id_InpUnit_In"_s, 0}, {u"@YearsID_In"_s, 1}, {u"@CommericalType_In"_s, 0}});
        QStringList out;
        for (const QVariantList &row : ds.allRows())
            out << row.at(ds.fieldIndex(u"ChekNumber"_s)).toString();
        return out;
    }
};

TEST_P(ChequeListOrder, LinesFollowTheirDueDatesTextThenTheirLine)
{
    const struct
    {
        const char *label;
        QString due;
    } received[] = {
        {"one-digit month", u"1403/2/01"_s},
        {"evening", u"1403/02/01 عصر"_s},
        {"first of Ordibehesht", u"1403/02/01"_s},
        {"Persian digits", u"۱۴۰۳/۰۲/۰۱"_s},
        {"empty", QString(u""_s)},
        {"first of Dey", u"1403/10/01"_s},
        {"evening, shorter word", u"1403/02/01 عصا"_s},
        {"morning", u"1403/02/01 صبح"_s},
        {"first of Ordibehesht again", u"1403/02/01"_s},
        {"cut short", u"1403/02/0"_s},
    };
    for (const auto &r : received)
        cheque(QString::fromUtf8(r.label), r.due);
    EXPECT_EQ(listed(), (QStringList{u"empty"_s, u"cut short"_s, u"first of Ordibehesht"_s,
                                     u"first of Ordibehesht again"_s, u"morning"_s, u"evening, shorter word"_s,
                                     u"evening"_s, u"first of Dey"_s, u"one-digit month"_s, u"Persian digits"_s}));
}

VARDA_ON_BOTH_ENGINES(ChequeListOrder);

} // namespace
