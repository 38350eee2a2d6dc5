#include "goods/StoreFixture.h"
#include "invoices/counter/ListRowsText.h"

#include "invoices/counter/Car4SaleEntry.h"
#include "invoices/counter/TForm_Car4Sale.h"
#include "invoices/counter/TForm_CarBrand.h"
#include "invoices/counter/TForm_CarType.h"
#include "platform/data/MemoryTable.h"

#include "support/TypePersian.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::Literals::StringLiterals;

// Two light types, one heavy type (with a quote in its name) and a brand.
class CarFormsTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        pride = type(u"پراید"_s, 10);
        type(u"پژو 50%"_s, 10);
        truck = type(u"Bob's truck"_s, 20);
        brand = db().insert(u"INSERT INTO CarBrand (Brand) VALUES ('ایران خودرو')"_s, {}, u"ID"_s);
        services.env = &env();
        services.prompts = &prompts;
    }

    qint64 type(const QString &name, int use)
    {
        return db().insert(u"INSERT INTO CarType (CarName, CarTonnage, Type4Work) VALUES (:n, 1.5, :u)"_s,
                           {{u"n"_s, name}, {u"u"_s, use}}, u"ID"_s);
    }

    template <typename Form>
    std::unique_ptr<Form> open()
    {
        auto form = std::make_unique<Form>(services);
        form->show();
        return form;
    }

    QStringList stored(const QString &sql) { return ListRowsText::stored(db(), sql); }

    static QStringList shown(MemoryTable &rows, const QString &field) { return ListRowsText::shown(rows, field); }

    template <typename W>
    static W *child(QWidget *form, const char *name)
    {
        return form->findChild<W *>(QString::fromLatin1(name));
    }

    static void type(QWidget *form, const char *name, const QString &text)
    {
        child<QLineEdit>(form, name)->setText(text);
    }

    qint64 pride = 0;
    qint64 truck = 0;
    qint64 brand = 0;
    CounterFormServices services;
};

// The save drops blank names and stamps every row it keeps with the chosen
// use; the list then shows the stored types of that use.
TEST_P(CarFormsTest, CarTypeSaveDropsBlankRowsAndStampsTheUse)
{
    auto form = open<TForm_CarType>();
    EXPECT_EQ(shown(form->rows(), u"CarName"_s), (QStringList{u"پراید"_s, u"پژو 50%"_s}));
    child<QComboBox>(form.get(), "RzCombo_Type4Work")->setCurrentIndex(1);
    EXPECT_EQ(form->chosenUse(), 20);
    EXPECT_EQ(shown(form->rows(), u"CarName"_s), QStringList{u"Bob's truck"_s});
    for (const QString &name : {u" "_s, QString(), u"کامیون"_s}) {
        form->Bit_NewClick();
        form->rows().setValue(u"CarName"_s, name);
        form->rows().Post();
    }
    // A row that came with the other use is stamped too.
    form->rows().First();
    form->rows().setValue(u"Type4Work"_s, 10);
    form->rows().Post();
    form->Bit_SaveClick();
    EXPECT_EQ(prompts.asked.last(), u"ویرایش های انجام شده ذخیره شود"_s);
    EXPECT_EQ(stored(u"SELECT CarName, Type4Work FROM CarType WHERE Type4Work = 20 ORDER BY ID"_s),
              (QStringList{u"Bob's truck/20"_s, u"کامیون/20"_s}));
    EXPECT_EQ(form->rows().RecordCount(), 2);
    EXPECT_FALSE(form->rows().UpdatesPending());
}

// Brands: blank rows go, a deletion asks with the name and is stored at the
// save; a brand a car for sale carries stays, and the list is kept on screen.
TEST_P(CarFormsTest, BrandSaveAndRefusedDeletion)
{
    auto form = open<TForm_CarBrand>();
    form->Bit_NewClick();
    form->rows().setValue(u"Brand"_s, u"سایپا"_s);
    form->Bit_NewClick();
    form->Bit_SaveClick();
    EXPECT_EQ(stored(u"SELECT Brand FROM CarBrand ORDER BY ID"_s), (QStringList{u"ایران خودرو"_s, u"سایپا"_s}));

    db().exec(u"INSERT INTO Car4Sale (LName, IDCarBrand) VALUES ('x', :b)"_s, {{u"b"_s, brand}});
    form->rows().First();
    form->Bit_DelClick();
    EXPECT_EQ(prompts.asked.last(), u"ردیف جدول به نام \rایران خودرو\rپاک شود"_s);
    form->Bit_SaveClick();
    EXPECT_EQ(stored(u"SELECT Brand FROM CarBrand ORDER BY ID"_s), (QStringList{u"ایران خودرو"_s, u"سایپا"_s}));
    EXPECT_TRUE(form->rows().UpdatesPending());
    EXPECT_EQ(form->rows().RecordCount(), 1);
}

// The type search narrows the loaded types to the chosen use and to names
// holding the typed text as it is: a quote or a percent sign is a letter.
TEST_P(CarFormsTest, TypeSearchTakesTheTextLiterally)
{
    auto form = open<TForm_Car4Sale>();
    MemoryTable &types = form->types();
    struct Case
    {
        int use;
        QString text;
        QStringList found;
    } cases[] = {
        {20, u"'"_s, {u"Bob's truck"_s}},
        {20, u"bob'S"_s, {u"Bob's truck"_s}},
        {10, u"'"_s, {}},
        {10, u"%"_s, {u"پژو 50%"_s}},
        {10, QString(), {u"پراید"_s, u"پژو 50%"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Car4SaleEntry::filterTypes(types, c.use, c.text);
        EXPECT_EQ(shown(types, u"CarName"_s), c.found);
    }
    // The procedure's own name search is as literal.
    for (const auto &[text, count] : {std::pair{u"'s"_s, 1}, std::pair{u"%"_s, 1}, std::pair{u"_"_s, 0}}) {
        EXPECT_EQ(env().connection()
                      .call(u"AV_CarType"_s, {{u"@ID_In"_s, 0}, {u"@Type4Work_In"_s, 0}, {u"@CarName_In"_s, text}})
                      .RecordCount(),
                  count)
            << text.toStdString();
    }
}

// The two refusals focus what is missing and store nothing; a solar model
// year alone passes the car check.
TEST_P(CarFormsTest, CarForSaleChecks)
{
    auto form = open<TForm_Car4Sale>();
    form->Bit_NewClick();
    EXPECT_EQ(child<QComboBox>(form.get(), "RzCombo_IDCarWorkType")->currentText(), u"سنگین"_s);
    type(form.get(), "Ed_LName", u"  رضایی "_s);
    form->Bit_SaveClick();
    EXPECT_EQ(prompts.told.value(0), u"مشخصات درخواست کننده را بنویسید"_s);
    EXPECT_EQ(child<QLineEdit>(form.get(), "Ed_LName")->text(), u"رضایی"_s);

    type(form.get(), "Ed_Mob01", u"09121234567"_s);
    type(form.get(), "Ed_CarYears_S", u"1398"_s);
    type(form.get(), "Ed_CarFee", u"1,250,000,000"_s);
    form->Bit_SaveClick();   // no type yet
    EXPECT_EQ(prompts.told.value(1), u"مشخصات خودرو را بنویسید"_s);
    EXPECT_EQ(stored(u"SELECT Id FROM Car4Sale"_s), QStringList{});

    auto *types = child<QComboBox>(form.get(), "RzCombo_IDCarType");
    ASSERT_EQ(types->count(), 1);   // the heavy types only
    types->setCurrentIndex(0);
    form->Bit_SaveClick();
    EXPECT_EQ(prompts.told.size(), 2);
    EXPECT_EQ(stored(u"SELECT LName, Mob01, IDCarWorkType, IDCarType, CarYears_S, CarYears_M, CarFee FROM Car4Sale"_s),
              QStringList{u"رضایی/09121234567/20/%1/1398/0/1250000000"_s.arg(truck)});
}

// A stored car comes back from the list with its use, type and brand; a
// second save changes it instead of adding one; the type panel's choice and
// a change of use refill the type list.
TEST_P(CarFormsTest, CarForSaleRoundTrip)
{
    auto form = open<TForm_Car4Sale>();
    form->Bit_NewClick();
    type(form.get(), "Ed_FName", u"علی"_s);
    type(form.get(), "Ed_LName", u"رضایی"_s);
    type(form.get(), "Ed_Mob01", u"09121234567"_s);
    type(form.get(), "Ed_CarYears_M", u"2019"_s);
    type(form.get(), "Ed_CarFee", u"900000000"_s);
    type(form.get(), "Ed_TireFront", u"80"_s);
    type(form.get(), "Ed_CarTonnage", u"2/5"_s);   // "/" is the decimal point
    auto *use = child<QComboBox>(form.get(), "RzCombo_IDCarWorkType");
    auto *types = child<QComboBox>(form.get(), "RzCombo_IDCarType");
    auto *brands = child<QComboBox>(form.get(), "RzCombo_IDCarBrand");
    use->setCurrentIndex(0);
    EXPECT_EQ(types->count(), 2);
    Car4SaleEntry::filterTypes(form->types(), 10, u"پرا"_s);
    form->pickSearchedType();
    EXPECT_EQ(types->currentData().toLongLong(), pride);
    brands->setCurrentIndex(brands->findData(brand));
    form->Bit_SaveClick();
    ASSERT_TRUE(prompts.told.isEmpty()) << prompts.told.join(u'|').toStdString();
    const qint64 id = scalar(u"SELECT Id FROM Car4Sale"_s);
    EXPECT_EQ(scalar(u"SELECT ID4_UnYr FROM Car4Sale"_s), 1);

    form->Bit_NewClick();
    EXPECT_TRUE(child<QLineEdit>(form.get(), "Ed_LName")->text().isEmpty());
    ASSERT_EQ(form->records().RecordCount(), 1);
    EXPECT_EQ(form->records().value(u"CarTypeName"_s).toString(), u"پراید"_s);
    form->records().First();
    form->openListedRecord();
    EXPECT_EQ(child<QLineEdit>(form.get(), "Ed_FName")->text(), u"علی"_s);
    EXPECT_EQ(child<QLineEdit>(form.get(), "Ed_CarTonnage")->text(), u"2.5"_s);
    EXPECT_EQ(child<QLineEdit>(form.get(), "Ed_CarFee")->text(), u"900,000,000"_s);
    EXPECT_EQ(use->currentText(), u"سواری"_s);
    EXPECT_EQ(types->currentData().toLongLong(), pride);
    EXPECT_EQ(brands->currentData().toLongLong(), brand);

    type(form.get(), "Ed_Tel01", u"02188776655"_s);
    form->Bit_SaveClick();
    EXPECT_EQ(stored(u"SELECT Id, Tel01, CarYears_M, TireFront, CarTonnage FROM Car4Sale"_s),
              QStringList{u"%1/02188776655/2019/80/2.5"_s.arg(id)});

    // The other use drops a type of the first.
    use->setCurrentIndex(1);
    EXPECT_EQ(types->count(), 1);
    EXPECT_EQ(types->currentIndex(), -1);
}

// Entering the type shows the search panel over the chosen use's types;
// typing narrows it, Enter takes the row and moves on to the brand, and
// the panel goes. Enter walks the fields, and the date goes on to the use.
TEST_P(CarFormsTest, TypeChosenFromTheSearchPanelByKeys)
{
    auto form = open<TForm_Car4Sale>();
    QApplication::setActiveWindow(form.get());
    form->Bit_NewClick();
    auto *panel = child<QWidget>(form.get(), "Panel_SearchCarType");
    auto *search = child<QLineEdit>(form.get(), "Ed_SearchCarType");
    auto *types = child<QComboBox>(form.get(), "RzCombo_IDCarType");
    child<QComboBox>(form.get(), "RzCombo_IDCarWorkType")->setCurrentIndex(0);
    EXPECT_FALSE(panel->isVisible());

    child<QWidget>(form.get(), "MaskDate_DocDate")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"RzCombo_IDCarWorkType"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), search);

    typePersian(search, u"پژو"_s);
    ASSERT_EQ(form->types().RecordCount(), 1);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(types->currentText(), u"پژو 50%"_s);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"RzCombo_IDCarBrand"_s);
}

VARDA_ON_BOTH_ENGINES(CarFormsTest);

} // namespace
