#include "goods/StoreFixture.h"

#include "goods/count/TForm_EdStore_MinussPluss.h"
#include "platform/data/MemoryTable.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Stored counts of the period, numbered 1, 2 and 5, on their own vouchers.
class StockCountListTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        env().details().AppOptionFolder = optionFolder.path() + u"/"_s;
        env().details().DataBaseName = u"DBVarda1"_s;
        db().exec(u"INSERT INTO MainStuff (id, shakhes, SubStuff, name) VALUES (12, 12, 1, 'a'), (15, 15, 1, 'b'), "
                  "(16, 16, 1, 'c')"_s);
        count(1, 31, u"1403/02/01"_s, {{12, -2.0}, {15, 3.0}});
        count(2, 32, u"1403/02/03"_s, {{12, -1.0}});
        count(5, 35, u"1403/02/09"_s, {{16, -4.0}, {12, 0.5}});
        // Another kind and another period do not count.
        db().exec(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, ID_Doc, DocDate, YearsID) "
                  "VALUES (7, 9, 40, '1403/03/01', 1), (601701, 8, 41, '1403/03/02', 2)"_s);
    }

    void count(int number, int voucher, const QString &date, const QList<std::pair<int, double>> &rows)
    {
        const qint64 id = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, ID_Doc, DocDate, "
                                      "YearsID, Explanation) VALUES (601701, :n, :v, :d, 1, :e)"_s,
                                      {{u"n"_s, number}, {u"v"_s, voucher}, {u"d"_s, date}, {u"e"_s, u"شمارش"_s}},
                                      u"id"_s);
        ids << id;
        for (const auto &[goods, difference] : rows)
            db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee, Discount02) "
                      "VALUES (:m, :g, :q, 1000, 10)"_s,
                      {{u"m"_s, id}, {u"g"_s, goods}, {u"q"_s, difference}});
    }

    std::unique_ptr<TForm_EdStore_MinussPluss> open()
    {
        StockCountListServices s;
        s.env = &env();
        s.prompts = &prompts;
        s.deleteDocument = [this](int kind, quint32 id, const QString &goods) {
            deleted << u"%1|%2|%3"_s.arg(kind).arg(id).arg(goods);
            return true;
        };
        s.editDocument = [this](int kind, quint32 id, quint32) { edited << u"%1|%2"_s.arg(kind).arg(id); };
        auto form = std::make_unique<TForm_EdStore_MinussPluss>(s);
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    static QLineEdit *edit(QWidget *form, const char *name)
    {
        return form->findChild<QLineEdit *>(QLatin1String(name));
    }

    // The listed rows as number|goods|final row amount.
    static QStringList listed(TForm_EdStore_MinussPluss &form)
    {
        QStringList out;
        MemoryTable &rows = form.rows();
        for (rows.First(); !rows.Eof(); rows.Next())
            out << u"%1|%2|%3"_s.arg(rows.value(u"Id_WokInput"_s).toString(), rows.value(u"Id_Stuff"_s).toString(),
                                    rows.value(u"FinalFeeRow"_s).toString());
        return out;
    }

    QList<qint64> ids;
    QStringList deleted;
    QStringList edited;
    QTemporaryDir optionFolder;
};

// The window opens on the newest count; each search box lists its counts,
// and a missing value is told.
TEST_P(StockCountListTest, EachSearchModeListsItsCounts)
{
    auto form = open();
    EXPECT_EQ(edit(form.get(), "Ed_FactorID")->text(), u"5"_s);
    EXPECT_EQ(edit(form.get(), "MaskDate")->text(), u"1403/02/09"_s);
    // A shortage of 4 at 1,000 less 10 %, and a surplus of half a unit.
    EXPECT_EQ(listed(*form), (QStringList{u"5|16|3600"_s, u"5|12|-450"_s}));

    form->findChild<QRadioButton *>(u"Radio_SDocNum"_s)->click();
    edit(form.get(), "Ed_DocNum")->setText(u"32"_s);
    form->Bit_ViewClick();
    EXPECT_EQ(listed(*form), QStringList{u"2|12|900"_s});

    form->findChild<QRadioButton *>(u"Radio_SDate"_s)->click();
    edit(form.get(), "MaskDate")->setText(u"1403/02/01"_s);
    form->Bit_ViewClick();
    EXPECT_EQ(listed(*form).size(), 2);

    form->findChild<QRadioButton *>(u"Radio_SFactorID"_s)->click();
    edit(form.get(), "Ed_FactorID")->clear();
    form->Bit_ViewClick();
    EXPECT_EQ(prompts.told.last(), u"شماره فاکتور را وارد نمایید"_s);
}

// PgUp and PgDn step across the gaps of each box; at the highest number
// PgUp keeps it; an empty voucher box starts from the highest.
TEST_P(StockCountListTest, SteppingReachesEveryCount)
{
    auto form = open();
    QLineEdit *number = edit(form.get(), "Ed_FactorID");
    form->stepBox(number, true);
    EXPECT_EQ(number->text(), u"5"_s);
    form->stepBox(number, false);
    EXPECT_EQ(number->text(), u"2"_s);
    EXPECT_EQ(listed(*form), QStringList{u"2|12|900"_s});

    QLineEdit *voucher = edit(form.get(), "Ed_DocNum");
    voucher->clear();
    form->stepBox(voucher, false);
    EXPECT_EQ(voucher->text(), u"32"_s);

    QLineEdit *date = edit(form.get(), "MaskDate");
    date->setText(u"1403/02/09"_s);
    form->stepBox(date, false);
    EXPECT_EQ(date->text(), u"1403/02/03"_s);
}

// The delete hands the hub every goods item the count held; edit opens the
// count by its kind and id.
TEST_P(StockCountListTest, DeleteAndEditNameTheCount)
{
    auto form = open();
    form->rows().First();
    form->Bit_DelClick();
    EXPECT_EQ(deleted, QStringList{u"601701|%1|16, 12, "_s.arg(ids.at(2))});
    form->Bit_EditClick();
    EXPECT_EQ(edited, QStringList{u"601701|%1"_s.arg(ids.at(2))});
}

VARDA_ON_BOTH_ENGINES(StockCountListTest);

} // namespace
