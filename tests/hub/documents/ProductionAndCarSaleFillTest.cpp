/*
 * Fills the production and car-for-sale forms from inserted records and compares the text of their
 * edits, and also walks productions with the document browser. A test inserts rows through the
 * fixture's helpers, builds a form struct that owns real Qt edits, hands pointers to them to the
 * filler as Controls and then reads the edits back. Edits start with a known mark where a test has
 * to tell a written value from one left alone. The car fixture derives from the production fixture
 * to share its database setup and constants.
 */
#include "hub/documents/DocumentEngineTest.h"

#include "hub/documents/CarSaleFormFiller.h"
#include "hub/documents/DocumentBrowser.h"
#include "hub/documents/EntryFormFiller.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <map>

namespace {

// Decodes the literal as UTF-8, which the Persian texts need; it also keeps the many short keys
// and column names readable.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// No record in these tests stores this text in a field, so finding it in an edit after a fill
// means the filler did not write there.
const QString kUntouched = QStringLiteral("-");
const QString kDateMask = QStringLiteral("9999/99/99");

// The header edits of a production form, each holding a mark that shows
// whether the filler wrote it.
struct ProductionForm
{
    ProductionForm()
    {
        // The mask has to be set before the text, because a line edit fits its text to the mask in
        // force.
        date.setInputMask(kDateMask);
        for (auto &[name, edit] : edits())
            edit->setText(kUntouched);
        // The mask accepts digits, so the date cannot hold the "-" written by the loop. It gets an
        // early date instead, different from the dates the records use.
        date.setText(QStringLiteral("1300/01/01"));
    }

    // Pairs the edits with the names used as keys in the expected values. The pointers lead to
    // members of this form, so they are valid no longer than the form itself.
    std::map<QString, QLineEdit *> edits()
    {
        return {{s("IdMain"), &idMain}, {s("IDWokInput"), &idWokInput}, {s("PaperNum"), &paper},
                {s("Date"), &date},     {s("IDAcc"), &idAcc},           {s("Shakhes"), &shakhes},
                {s("NameAcc"), &name},  {s("DescAcc"), &desc},          {s("Explan"), &explan},
                {s("CostTime"), &costTime}};
    }

    EntryFormFiller::Controls controls()
    {
        EntryFormFiller::Controls c;
        c.Edt_IdMain = &idMain;
        c.Edt_IDWokInput = &idWokInput;
        c.Edt_PaperNum = &paper;
        c.MaskDate = &date;
        c.Edt_IDAcc = &idAcc;
        c.Edt_Shakhes = &shakhes;
        c.Edt_NameAcc = &name;
        c.Edt_DescAcc = &desc;
        c.Edt_Explan = &explan;
        // The cost time goes through a control that is shared with another use; in the cases below
        // a bill writes it and a production leaves it alone.
        c.Edt_IDSallerOrCostTieCreate = &costTime;
        return c;
    }

    QLineEdit idMain, idWokInput, paper, date, idAcc, shakhes, name, desc, explan, costTime;
};

class ProductionAndCarSaleFillTest : public DocumentEngineTest
{
protected:
    // One number serves as both Shakhes and CodeAcc. The returned id is what a production stores
    // as its account.
    qint64 addAccount(int shakhes, const QString &name)
    {
        return db().insert(QStringLiteral("INSERT INTO MainAcc (shakhes, CodeAcc, nameacc) VALUES (:s, :c, :n)"),
                           {{s("s"), shakhes}, {s("c"), shakhes}, {s("n"), name}}, s("id"));
    }

    // The date and the fee are fixed, which is why both bill cases expect 1403/05/03. The good is
    // given by id and description, without an account.
    qint64 addBill(int kind, qint64 stuff, const QString &desc, int costTime, const QString &explanation)
    {
        return db().insert(
            QStringLiteral("INSERT INTO MainMaterial4Stuff (Id_Stuff, StuffDesc, DocDate, Fee, CostTime, ID_Input, "
                           "Explanation, YearsID) VALUES (:stuff, :desc, '1403/05/03', 125000, :cost, :kind, :ex, :y)"),
            {{s("stuff"), stuff}, {s("desc"), desc}, {s("cost"), costTime}, {s("kind"), kind}, {s("ex"), explanation},
             {s("y"), kYears}},
            s("Id"));
    }

    // The kind stored here decides under which kinds the production can be found later; 67002 rows
    // are also the ones read for 67006.
    qint64 addProduction(int kind, qint64 account, const QString &desc, int paper, const QString &date,
                         const QString &explanation)
    {
        return db().insert(
            QStringLiteral("INSERT INTO MainMadeStuff (ID_Input, Id_WorkInput, Id_Acc, AccDesc, DocDate, PaperNum, "
                           "Explanation, YearsID) VALUES (:kind, 4, :acc, :desc, :date, :paper, :ex, :y)"),
            {{s("kind"), kind}, {s("acc"), account}, {s("desc"), desc}, {s("date"), date}, {s("paper"), paper},
             {s("ex"), explanation}, {s("y"), kYears}},
            s("id"));
    }

    // Adds a good to a production, with its own Shakhes and description. Production by receipt
    // shows these instead of the header's account.
    void addMadeRow(qint64 production, qint64 stuff, int shakhes, const QString &desc)
    {
        db().exec(QStringLiteral("INSERT INTO RowMadeStuff (Id_Main, Id_Stuff, Shakhes, StuffDesc, ValueUnit01) "
                                 "VALUES (:m, :stuff, :sh, :desc, 2)"),
                  {{s("m"), production}, {s("stuff"), stuff}, {s("sh"), shakhes}, {s("desc"), desc}});
    }

    // Fills the form and answers how the recalculation was called.
    QList<bool> fill(ProductionForm &form, qint64 id, int kind, bool notCopy)
    {
        // Collects the argument of each recalculation, so the list tells both how often and how it
        // was called: {false} is one call with false, an empty list is no call.
        QList<bool> recalculations;
        EntryFormFiller(*ctx).PRO_FillForm_FromEditMain(form.controls(), id, kind,
                                                        [&](bool all) { recalculations << all; }, notCopy);
        return recalculations;
    }

    // A masked edit keeps its separators when it is cleared, so its text is not an empty string.
    // Taking the expected text from a reference edit with the same mask avoids writing that form
    // out by hand.
    static QString emptyDate()
    {
        QLineEdit reference;
        reference.setInputMask(kDateMask);
        reference.setText(QString());
        return reference.text();
    }
};

// Every production kind reads its own header; a copy keeps the id and number
// edits for the new document. "*" marks a value the goods list supplies.
TEST_P(ProductionAndCarSaleFillTest, ProductionKindsFillTheirHeaderControls)
{
    const qint64 account = addAccount(101001, s("انبار محصول"));
    const qint64 bill = addBill(67001, 501, s("میز چوبی"), 3600, s("فرمول میز"));
    const qint64 parts = addBill(67021, 502, s("صندلی"), 90, s("قطعات"));
    const qint64 made = addProduction(67002, account, s("تولید میز"), 17, s("1403/05/04"), s("ساخت ده میز"));
    const qint64 separated = addProduction(67022, account, s("تفکیک"), 18, s("1403/05/05"), s("تفکیک صندلی"));
    const qint64 byReceipt = addProduction(67002, account, s("رسید"), 19, s("1403/05/06"), s("رسید ساخت"));
    // Two rows are added so that the choice between them is tested: the first, 777 with 303030,
    // has to be shown, and 778 must not appear.
    addMadeRow(byReceipt, 777, 303030, s("کمد فلزی"));
    addMadeRow(byReceipt, 778, 404040, s("ردیف دوم"));

    using Expected = std::map<QString, QString>;
    struct Case
    {
        int kind;
        qint64 id;
        Expected expected;
    };
    // Bills have no paper number, show the good's id in the account edit and fill the cost time.
    // Productions show the account's id, Shakhes and name and leave the cost time at its mark. For
    // 67006 the id, Shakhes, name and description come from the first made row, so the header's
    // own description is not expected, while paper number, date and explanation still come from
    // the header.
    const Case cases[] = {
        {67001, bill,
         {{s("PaperNum"), QString()}, {s("Date"), s("1403/05/03")}, {s("IDAcc"), s("501")}, {s("Shakhes"), s("*")},
          {s("NameAcc"), s("*")}, {s("DescAcc"), s("میز چوبی")}, {s("Explan"), s("فرمول میز")},
          {s("CostTime"), s("3600")}}},
        {67021, parts,
         {{s("PaperNum"), QString()}, {s("Date"), s("1403/05/03")}, {s("IDAcc"), s("502")}, {s("Shakhes"), s("*")},
          {s("NameAcc"), s("*")}, {s("DescAcc"), s("صندلی")}, {s("Explan"), s("قطعات")}, {s("CostTime"), s("90")}}},
        {67002, made,
         {{s("PaperNum"), s("17")}, {s("Date"), s("1403/05/04")}, {s("IDAcc"), QString::number(account)},
          {s("Shakhes"), s("101001")}, {s("NameAcc"), s("انبار محصول")}, {s("DescAcc"), s("تولید میز")},
          {s("Explan"), s("ساخت ده میز")}, {s("CostTime"), kUntouched}}},
        {67022, separated,
         {{s("PaperNum"), s("18")}, {s("Date"), s("1403/05/05")}, {s("IDAcc"), QString::number(account)},
          {s("Shakhes"), s("101001")}, {s("NameAcc"), s("انبار محصول")}, {s("DescAcc"), s("تفکیک")},
          {s("Explan"), s("تفکیک صندلی")}, {s("CostTime"), kUntouched}}},
        {67006, byReceipt,
         {{s("PaperNum"), s("19")}, {s("Date"), s("1403/05/06")}, {s("IDAcc"), s("777")}, {s("Shakhes"), s("303030")},
          {s("NameAcc"), s("کمد فلزی")}, {s("DescAcc"), s("کمد فلزی")}, {s("Explan"), s("رسید ساخت")},
          {s("CostTime"), kUntouched}}},
    };
    for (const Case &c : cases) {
        // Five records shown and copied make ten fills, each on a new form so that no text carries
        // over from the one before.
        for (const bool notCopy : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.kind << (notCopy ? " shown" : " copied"));
            ProductionForm form;
            EXPECT_EQ(fill(form, c.id, c.kind, notCopy), QList<bool>{false});
            // Works on a copy because the two entries added next depend on notCopy, while the case
            // is used twice.
            Expected expected = c.expected;
            // A document being shown gets its id, and its number edit is emptied. A copy will
            // become a new document, so both edits must keep the mark.
            expected[s("IdMain")] = notCopy ? QString::number(c.id) : kUntouched;
            expected[s("IDWokInput")] = notCopy ? QString() : kUntouched;
            for (auto &[name, edit] : form.edits()) {
                // The name is looked up with at(), which throws when it is absent: an edit added
                // to edits() needs an expected value in each case. Values marked "*" are left out
                // of the comparison.
                if (expected.at(name) != s("*")) {
                    EXPECT_EQ(edit->text(), expected.at(name)) << name.toStdString();
                }
            }
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// A production looked up under another production kind is not found.
TEST_P(ProductionAndCarSaleFillTest, MissingProductionLeavesEmptyValuesAndStillRecalculates)
{
    // Stored as 67022 but asked for as 67002, so the row exists and must still give the same
    // result as the unknown id 9999.
    const qint64 separated = addProduction(67022, 0, s("تفکیک"), 18, s("1403/05/05"), s("x"));
    for (const qint64 id : {qint64(9999), separated}) {
        ProductionForm form;
        EXPECT_EQ(fill(form, id, 67002, true), QList<bool>{false});
        // The id edit shows the id that was asked for even though no record was found; the numbers
        // below fall back to "0" and the texts to empty.
        EXPECT_EQ(form.idMain.text(), QString::number(id));
        EXPECT_EQ(form.paper.text(), s("0"));
        EXPECT_EQ(form.date.text(), emptyDate());
        EXPECT_EQ(form.idAcc.text(), s("0"));
        EXPECT_EQ(form.shakhes.text(), s("0"));
        EXPECT_TRUE(form.name.text().isEmpty());
        EXPECT_TRUE(form.desc.text().isEmpty());
        EXPECT_TRUE(form.explan.text().isEmpty());
    }
    // Production by receipt without its made row still shows its header.
    const qint64 byReceipt = addProduction(67002, 0, s("رسید"), 21, s("1403/05/07"), s("بدون ردیف"));
    ProductionForm form;
    fill(form, byReceipt, 67006, true);
    // The header and the made row are read independently: paper number 21 and the explanation
    // arrive, while the missing good gives id 0 and no name.
    EXPECT_EQ(form.paper.text(), s("21"));
    EXPECT_EQ(form.explan.text(), s("بدون ردیف"));
    EXPECT_EQ(form.idAcc.text(), s("0"));
    EXPECT_TRUE(form.name.text().isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_P(ProductionAndCarSaleFillTest, ControlsOfAnotherClassAndOtherKindsAreLeftAlone)
{
    const qint64 made = addProduction(67002, 0, s("تولید"), 17, s("1403/05/04"), s("ساخت"));
    ProductionForm form;
    // The filler tells a masked edit from a plain one. These three stand in for the wrong kind: a
    // masked edit for the plain account id, a plain edit for the masked date and a label for the
    // name edit.
    QLineEdit maskedId, plainDate;
    QLabel nameLabel;
    maskedId.setInputMask(QStringLiteral("99999"));
    plainDate.setText(kUntouched);
    nameLabel.setText(kUntouched);
    EntryFormFiller::Controls c = form.controls();
    c.Edt_IDAcc = &maskedId;
    c.MaskDate = &plainDate;
    c.Edt_NameAcc = &nameLabel;
    // No recalculation is passed, although this kind asks for one, so the filler has to cope with
    // an empty callback.
    EntryFormFiller(*ctx).PRO_FillForm_FromEditMain(c, made, 67002, {}, true);
    EXPECT_TRUE(maskedId.text().trimmed().isEmpty());
    EXPECT_EQ(plainDate.text(), kUntouched);
    EXPECT_EQ(nameLabel.text(), kUntouched);
    // A mismatched control is skipped by itself; the fill goes on to the controls that do fit.
    EXPECT_EQ(form.explan.text(), s("ساخت"));

    ProductionForm other;
    // The record exists, but 67003 is not a kind this filler handles, so neither a write nor a
    // recalculation may happen.
    EXPECT_TRUE(fill(other, made, 67003, true).isEmpty());
    for (auto &[name, edit] : other.edits()) {
        // The date is left out because it starts with a date of its own, not with the mark.
        if (edit != &other.date) {
            EXPECT_EQ(edit->text(), kUntouched) << name.toStdString();
        }
    }
}

TEST_P(ProductionAndCarSaleFillTest, BrowsingProductionByReceiptWalksProductions)
{
    // The separation is inserted between the two productions so that a walk which ignored the kind
    // would stop at it.
    const qint64 first = addProduction(67002, 0, s("x"), 1, s("1403/05/01"), s("x"));
    const qint64 separation = addProduction(67022, 0, s("x"), 1, s("1403/05/02"), s("x"));
    const qint64 last = addProduction(67002, 0, s("x"), 2, s("1403/05/03"), s("x"));
    DocumentBrowser browser(*ctx);
    const QString table = s("MainMadeStuff");
    // Starting from 0, page down gives the newest document, then goes to older ones; page up goes
    // back to newer ones and answers 0 past the end. Asking as 67006 walks the 67002 rows and
    // steps over the separation.
    EXPECT_EQ(browser.PRO_ReviewDoc(table, 67006, 0, QString(), DocumentBrowser::kPgDn), last);
    EXPECT_EQ(browser.PRO_ReviewDoc(table, 67006, last, QString(), DocumentBrowser::kPgDn), first);
    EXPECT_EQ(browser.PRO_ReviewDoc(table, 67006, first, QString(), DocumentBrowser::kPgUp), last);
    EXPECT_EQ(browser.PRO_ReviewDoc(table, 67006, last, QString(), DocumentBrowser::kPgUp), 0);
    // Under its own kind the separation is found, although a newer production of another kind
    // follows it.
    EXPECT_EQ(browser.PRO_ReviewDoc(table, 67022, 0, QString(), DocumentBrowser::kPgDn), separation);
    EXPECT_TRUE(errors.isEmpty());
}

// The car-for-sale form with its use list (values 10 and 20).
struct CarSaleForm
{
    CarSaleForm()
    {
        date.setInputMask(kDateMask);
        use.addItem(s("سواری"), 10);
        // This value is held as text while the one above is a number, so selecting a use has to
        // work with both forms.
        use.addItem(s("سنگین"), QStringLiteral("20"));
        use.setCurrentIndex(0);
    }

    // Ed_Tel01 is not assigned, since the form has no edit for it. The pointers lead into this
    // form, which must outlive the fill.
    CarSaleFormFiller::Controls controls()
    {
        CarSaleFormFiller::Controls c;
        c.Ed_IdMain = &idMain;
        c.Ed_IDWokInput = &number;
        c.Ed_FName = &first;
        c.Ed_LName = &last;
        c.Ed_Mob01 = &mobile;
        c.Ed_Address01 = &address;
        c.MaskDate_DocDate = &date;
        c.RzCombo_IDCarWorkType = &use;
        c.Ed_CarTonnage = &tonnage;
        c.Ed_CarColor = &color;
        c.Ed_CarYears_S = &yearS;
        c.Ed_CarYears_M = &yearM;
        c.Ed_Crankshaft = &crankshaft;
        c.Ed_Cylinder = &cylinder;
        c.Ed_InsuranceMonth = &insuranceMonth;
        c.Ed_InsuranceDiscount = &insuranceDiscount;
        c.Ed_TireFront = &tireFront;
        c.Ed_TireBack = &tireBack;
        c.Ed_RoomFront = &roomFront;
        c.Ed_RoomBack = &roomBack;
        c.Ed_CarFee = &fee;
        c.Ed_Explan = &explan;
        return c;
    }

    QLineEdit idMain, number, first, last, mobile, address, date, tonnage, color, yearS, yearM, crankshaft, cylinder,
        insuranceMonth, insuranceDiscount, tireFront, tireBack, roomFront, roomBack, fee, explan;
    QComboBox use;
};

// Inherits the helpers, not the tests: a TEST_P belongs to the fixture it names, so this class
// needs its own instantiation at the end.
class CarSaleFillTest : public ProductionAndCarSaleFillTest
{
protected:
    // Only the use varies; the other columns are constants that the expected texts repeat. The fee
    // of 12345678901 is well above 2147483647, and the sizes mix whole and fractional values such
    // as 100 and 0.1.
    qint64 addCar(int use)
    {
        return db().insert(
            QStringLiteral(
                "INSERT INTO Car4Sale (ID4_UnYr, DocDate, FName, LName, Mob01, Tel01, Address01, IDCarWorkType, "
                "IDCarType, IDCarBrand, CarTonnage, CarYears_S, CarYears_M, CarColor, Crankshaft, Cylinder, "
                "TireFront, TireBack, RoomFront, RoomBack, InsuranceMonth, InsuranceDiscount, CarFee, Explanation, "
                "YearsID) VALUES (12, '1403/05/08', :fn, :ln, '09121234567', '02188776655', :addr, :use, 3, 4, 2.5, "
                "1398, 2019, :color, 'KX-1', 6, 80, 75.5, 0.1, 100, 9, 30, :fee, :ex, :y)"),
            {{s("fn"), s("علی")}, {s("ln"), s("رضایی")}, {s("addr"), s("تهران، خیابان آزادی")}, {s("use"), use},
             {s("color"), s("سفید")}, {s("fee"), qint64(12345678901)}, {s("ex"), s("بدون تصادف")}, {s("y"), kYears}},
            s("Id"));
    }
};

// Null controls and controls of another class are skipped; the rest take
// the record, reals in their shortest form and the price beyond 32 bits.
TEST_P(CarSaleFillTest, FillsEachControlOfItsClass)
{
    // Use 20 is the entry stored as text, at index 1; the form starts at index 0, so the selection
    // has to move.
    const qint64 car = addCar(20);
    CarSaleForm form;
    QLabel colorLabel;
    QLineEdit maskedName;
    colorLabel.setText(kUntouched);
    maskedName.setInputMask(QStringLiteral("AAAA"));
    CarSaleFormFiller::Controls c = form.controls();
    c.Ed_Tel01 = nullptr;
    c.Ed_CarColor = &colorLabel;
    c.Ed_FName = &maskedName;
    CarSaleFormFiller(*ctx).PRO_FillForm_Car4Sale(c, qint32(car));

    // First name and colour are missing here because their controls were swapped for ones of
    // another class; they are checked after the loop.
    const std::pair<QLineEdit *, QString> expected[] = {
        {&form.idMain, QString::number(car)},
        {&form.number, s("12")},
        {&form.last, s("رضایی")},
        {&form.mobile, s("09121234567")},
        {&form.address, s("تهران، خیابان آزادی")},
        {&form.date, s("1403/05/08")},
        {&form.tonnage, s("2.5")},
        {&form.yearS, s("1398")},
        {&form.yearM, s("2019")},
        {&form.crankshaft, s("KX-1")},
        {&form.cylinder, s("6")},
        {&form.insuranceMonth, s("9")},
        {&form.insuranceDiscount, s("30")},
        {&form.tireFront, s("80")},
        {&form.tireBack, s("75.5")},
        {&form.roomFront, s("0.1")},
        {&form.roomBack, s("100")},
        {&form.fee, s("12345678901")},
        {&form.explan, s("بدون تصادف")},
    };
    for (const auto &[edit, text] : expected)
        EXPECT_EQ(edit->text(), text);
    EXPECT_EQ(form.use.currentIndex(), 1);
    EXPECT_EQ(colorLabel.text(), kUntouched);
    EXPECT_TRUE(maskedName.text().trimmed().isEmpty());
    EXPECT_TRUE(errors.isEmpty());

    const qint64 lightCar = addCar(10);
    CarSaleForm light;
    // Starts on the other entry, so reaching index 0 proves that the fill selected it.
    light.use.setCurrentIndex(1);
    CarSaleFormFiller(*ctx).PRO_FillForm_Car4Sale(light.controls(), qint32(lightCar));
    EXPECT_EQ(light.use.currentIndex(), 0);
}

// No car (id 0 reads nothing, an unknown id finds nothing) empties the
// fields; a use the list does not hold leaves it unselected.
TEST_P(CarSaleFillTest, MissingCarOrUnknownUseEmptiesTheFields)
{
    // Use 30 is not in the list: the selection is cleared, but the rest of the record still fills
    // the form.
    const qint64 car = addCar(30);
    CarSaleForm known;
    CarSaleFormFiller(*ctx).PRO_FillForm_Car4Sale(known.controls(), qint32(car));
    EXPECT_EQ(known.use.currentIndex(), -1);
    EXPECT_EQ(known.tonnage.text(), s("2.5"));

    for (const qint32 id : {0, qint32(car + 100)}) {
        CarSaleForm form;
        // Without a mark an untouched edit would be empty as well, and the check for emptiness
        // would prove nothing.
        form.last.setText(kUntouched);
        form.tonnage.setText(kUntouched);
        CarSaleFormFiller(*ctx).PRO_FillForm_Car4Sale(form.controls(), id);
        // Unlike the production form, the id edit shows "0" and not the id asked for, even for the
        // unknown id.
        EXPECT_EQ(form.idMain.text(), s("0"));
        EXPECT_TRUE(form.last.text().isEmpty());
        EXPECT_EQ(form.tonnage.text(), s("0"));
        EXPECT_EQ(form.fee.text(), s("0"));
        EXPECT_EQ(form.use.currentIndex(), -1);
    }
    EXPECT_TRUE(errors.isEmpty());
}

VARDA_ON_BOTH_ENGINES(ProductionAndCarSaleFillTest);
VARDA_ON_BOTH_ENGINES(CarSaleFillTest);

} // namespace
