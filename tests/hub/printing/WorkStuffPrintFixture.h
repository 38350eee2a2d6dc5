/*
 * Seeds one sale invoice with its customer, goods, earlier vouchers and print settings, for test
 * classes that choose the output the hub prints to. SetUp fills the database and the settings
 * before it opens the hub; tests then change stuffSettings or the rows, call print(), and compare
 * the output with logRows() and printCounter(). The invoice comes to 2 × 1000 + 1 × 500 = 2500.
 */
#pragma once

#include "hub/printing/PrintHubTest.h"

#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

// The SQL below repeats these three as plain numbers (100, 6 and 1), so a change here must be made
// there too.
inline constexpr int kInvoice = 100;
inline constexpr int kSale = 6;
inline constexpr int kYears = 1;

// A company with one sale invoice of two goods rows (2 × 1000 and 1 × 500,
// booths 1 and 3) to a customer whose vouchers leave a credit balance of
// 1500, the shipped invoice templates in the Print folder and the sale
// settings naming A4 and A6 printers only.
template <class Output>
class WorkStuffPrintFixture : public PrintHubTest<Output>
{
protected:
    using Base = PrintHubTest<Output>;

    void SetUp() override
    {
        HubDatabaseTest::SetUp();
        // The base depends on the template parameter, so its members are found only through
        // this->.
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        ASSERT_TRUE(this->openPrintFolder({u"WorkStuff_A4.fr3"_s, u"WorkStuff_A6.fr3"_s,
                                           u"Paper4TouchGroupStuff.fr3"_s, u"PaymentSaleOne.fr3"_s,
                                           u"PaymentBooth.fr3"_s, u"AwardSale.fr3"_s, u"Label4Dentist-2Col-01.fr3"_s}));
        TAppDetail &app = this->pro().DetailsApp;
        app.YearsID = kYears;
        Database &db = this->db();
        db.exec(u"INSERT INTO Employer (Name) VALUES ('Sample Co')"_s);
        db.exec(u"INSERT INTO MainAcc (id, ID_Up, CodeAcc, nameacc) VALUES (5, 0, 1201, 'Customer Ali'), "
                "(6, 0, 4101, 'Sales')"_s);
        db.exec(u"INSERT INTO MainStuff (id, ID_Up, shakhes, name) VALUES (21, 0, 2101, 'Cake'), "
                "(22, 0, 2201, 'Bread')"_s);
        // ID_Doc 0: the invoice has no voucher of its own until a test sets one.
        db.exec(u"INSERT INTO MainWorkOnStuff (id, ID_Input, Id_WokInput, DocDate, Id_Acc, ID_Doc, YearsID) "
                "VALUES (100, 6, 31, '1403/05/10', 5, 0, 1)"_s);
        db.exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee, IDBooth) VALUES "
                "(100, 21, 2, 1000, 1), (100, 22, 1, 500, 3)"_s);
        // Sold 1000 on credit earlier, then paid 2500: a credit of 1500.
        addVoucher(40, u"1403/04/01"_s, 1000, 0);
        // 1000 debit less 2500 credit leaves -1500.
        addVoucher(41, u"1403/04/02"_s, 0, 2500);
        TSettingWorkStuff &s = this->stuffSettings;
        s.PrintFileNameA4 = u"WorkStuff_A4.fr3"_s;
        s.PrintFileNameA5 = u"WorkStuff_A4.fr3"_s;
        s.PrintFileNameA6 = u"WorkStuff_A6.fr3"_s;
        s.PrintFileNameLegal = u"WorkStuff_A4.fr3"_s;
        // A5 and Legal have a template but no printer, so a print makes two passes, A4 and then
        // A6.
        s.PrinterFileNameA4 = this->printers.installed.at(0);
        s.PrinterFileNameA6 = this->printers.installed.at(1);
        s.ShowPrint = 10;
        s.PrintCount = 1;
        this->openHub();
    }

    // Posts one row to account 5, the invoice's customer, so each call moves the balance by bed -
    // bes.
    void addVoucher(int id, const QString &date, qint64 bed, qint64 bes)
    {
        this->db().exec(u"INSERT INTO MainDoc (id, DocDate, YearsID, Ts4StatusDoc) VALUES (:i, :d, 1, 11)"_s,
                        {{u"i"_s, id}, {u"d"_s, date}});
        this->db().exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes) VALUES (:i, 5, :b, :s)"_s,
                        {{u"i"_s, id}, {u"b"_s, bed}, {u"s"_s, bes}});
    }

    // copies, ShowPreview, ShowRemainAcc; the settings as the fixture left them.
    void print(int copies = 1, int preview = 10, int remain = 10)
    {
        // The hub takes the balance code before the preview code, the reverse of this method's own
        // order.
        this->hub->workStuff().PRO_PrintOneWorkStuff(kInvoice, kSale, remain, preview, copies, false, false,
                                                     QString());
    }

    int logRows()
    {
        // Counts rows over the whole test, so a test with several prints compares before and
        // after.
        return int(this->db().scalar(u"SELECT COUNT(*) FROM PrintLog4WorkStuff WHERE IDMain = 100"_s).toLongLong());
    }
    int printCounter()
    {
        return this->db().scalar(u"SELECT Ts4Print FROM MainWorkOnStuff WHERE id = 100"_s).toInt();
    }
};

