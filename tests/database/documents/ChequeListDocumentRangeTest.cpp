#include "database/CompanyEngineTest.h"
#include "database/procedures/documents/DocumentsProcedures.h"
#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The cheque list of a range of document dates: exactly the cheques of the
// kind and period asked for whose documents fall within the range, its ends
// included, each with its document's columns as they were written. Cheques of
// the other kind, of the other period and just outside the range are
// received alongside, and one document holds two cheques.
class ChequeListDocumentRange : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDocumentsProcedures))
            return;
        const qint64 twoCheques = document(3, 1, u"1403/04/01"_s);
        cheque(twoCheques, u"first day, first cheque"_s);
        cheque(twoCheques, u"first day, second cheque"_s);
        cheque(document(3, 1, u"1403/05/15"_s), u"mid-range"_s);
        cheque(document(3, 1, u"1403/06/31"_s), u"last day"_s);
        cheque(document(3, 1, u"1403/03/31"_s), u"day before"_s);
        cheque(document(3, 1, u"1403/07/01"_s), u"day after"_s);
        cheque(document(2, 1, u"1403/05/15"_s), u"paid"_s);
        cheque(document(3, 2, u"1403/05/15"_s), u"other period"_s);
    }

    // A document of a kind and period on a date, each of its own columns
    // telling it apart.
    qint64 document(int kind, int years, const QString &date)
    {
        const qint64 n = ++m_documents;
        return db().insert(u"INSERT INTO MainChek (ID_Input, Id_Acc, IDTafsili, DocDate, PaperNum, AccDesc, "
                           "Explanation, YearsID, ID_Doc, ID4_UnYr) VALUES (:k, :acc, :tafsili, :d, :paper, :desc, "
                           ":text, :y, :doc, :unYr)"_s,
                           {{u"k"_s, kind},
                            {u"acc"_s, 10 + n},
                            {u"tafsili"_s, 20 + n},
                            {u"d"_s, date},
                            {u"paper"_s, u"ب-%1"_s.arg(n)},
                            {u"desc"_s, u"بانک %1"_s.arg(n)},
                            {u"text"_s, u"شرح سند %1"_s.arg(n)},
                            {u"y"_s, years},
                            {u"doc"_s, 500 + n},
                            {u"unYr"_s, 900 + n}},
                           u"id"_s);
    }

    void cheque(qint64 document, const QString &label)
    {
        db().exec(u"INSERT INTO RowChekLv01 (Id_Main, WorkDate, ChekNumber, Fee, Id_Status, YearsID) "
                  "VALUES (:m, '1403/08/01', :n, 1000, 1, 1)"_s,
                  {{u"m"_s, document}, {u"n"_s, label}});
    }

    // The received list of period 1 between two document dates.
    DataSet listed(const QString &from, const QString &to)
    {
        return connection->call(
            u"AV_ViewAllDetailOfChek"_s,
            {{u"@Mn_IdAcc"_s, 0}, {u"@Row_IdAcc"_s, 0}, {u"@Mn_IdTafsili"_s, 0}, {u"@Row_IdTafsili"_s, 0},
             {u"@DocDate01"_s, from}, {u"@DocDate02"_s, to}, {u"@WorkDate01"_s, QString()},
             {u"@WorkDate02"_s, QString()}, {u"@IdStatus"_s, 10}, {u"@IDInput"_s, 3}, {u"@InpUnit_Code_In"_s, 0},
             {u"@Id_InpUnit_In"_s, 0}, {u"@YearsID_In"_s, 1}, {u"@CommericalType_In"_s, 0}});
    }

private:
    qint64 m_documents = 0;
};

TEST_P(ChequeListDocumentRange, ListsTheChequesOfTheRangeWithTheirDocuments)
{
    const struct
    {
        const char *range;
        QString from;
        QString to;
        QStringList cheques;
    } cases[] = {
        {"a quarter", u"1403/04/01"_s, u"1403/06/31"_s,
         {u"first day, first cheque"_s, u"first day, second cheque"_s, u"mid-range"_s, u"last day"_s}},
        {"one day", u"1403/05/15"_s, u"1403/05/15"_s, {u"mid-range"_s}},
        {"no day", u"1403/06/01"_s, u"1403/06/30"_s, {}},
        {"the year", u"1403/01/01"_s, u"1403/12/30"_s,
         {u"first day, first cheque"_s, u"first day, second cheque"_s, u"mid-range"_s, u"last day"_s,
          u"day before"_s, u"day after"_s}},
    };
    const QStringList documentColumns{u"ID_Input"_s,     u"DocDate"_s,  u"PaperNum"_s, u"Mn_IdAcc"_s,
                                      u"Mn_IdTafsili"_s, u"Mn_AccDesc"_s, u"Mn_Explanation"_s, u"YearsID"_s,
                                      u"ID_Doc"_s,       u"ID4_UnYr"_s};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.range);
        const DataSet list = listed(c.from, c.to);
        QStringList cheques;
        for (const QVariantList &row : list.allRows()) {
            const QString label = row.at(list.fieldIndex(u"ChekNumber"_s)).toString();
            cheques << label;
            const DataSet document = db().query(
                u"SELECT Mn.ID_Input, Mn.DocDate, Mn.PaperNum, Mn.Id_Acc, Mn.IDTafsili, Mn.AccDesc, "
                "Mn.Explanation, Mn.YearsID, Mn.ID_Doc, Mn.ID4_UnYr FROM RowChekLv01 Lv01 JOIN MainChek Mn "
                "ON Mn.id = Lv01.Id_Main WHERE Lv01.ChekNumber = :n"_s,
                {{u"n"_s, label}});
            ASSERT_EQ(document.allRows().size(), 1) << qPrintable(label);
            for (qsizetype i = 0; i < documentColumns.size(); ++i)
                EXPECT_EQ(row.at(list.fieldIndex(documentColumns.at(i))).toString(),
                          document.allRows().at(0).at(i).toString())
                    << qPrintable(label) << " " << qPrintable(documentColumns.at(i));
        }
        cheques.sort();
        QStringList expected = c.cheques;
        expected.sort();
        EXPECT_EQ(cheques, expected);
    }
}

// The list is read on the caller's own connection, worker and all: a cheque
// the caller's transaction has written and not yet committed is listed with
// the rest, named by its status like them.
TEST_P(ChequeListDocumentRange, ListsTheCallersChequeNotYetCommitted)
{
    db().beginTransaction();
    cheque(document(3, 1, u"1403/06/31"_s), u"not committed"_s);
    const DataSet list = listed(u"1403/04/01"_s, u"1403/06/31"_s);
    db().rollback();
    QStringList cheques;
    for (const QVariantList &row : list.allRows()) {
        cheques << row.at(list.fieldIndex(u"ChekNumber"_s)).toString();
        EXPECT_FALSE(row.at(list.fieldIndex(u"Str_Status"_s)).toString().isEmpty()) << qPrintable(cheques.last());
    }
    cheques.sort();
    EXPECT_EQ(cheques, (QStringList{u"first day, first cheque"_s, u"first day, second cheque"_s, u"last day"_s,
                                    u"mid-range"_s, u"not committed"_s}));
}

VARDA_ON_BOTH_ENGINES(ChequeListDocumentRange);

} // namespace
