/*
 * Checks how the settings, the installation file and a stored invoice shape an invoice form when
 * it is shown. The form tests write settings or service flags, open a form and then read its
 * widgets and grid columns. A change of settings between two checks is therefore followed by a new
 * form. Some tests run over both the plain and the detail form, whose widget names and grid differ
 * in places. The last test reads the installation values from a folder of its own and needs no
 * form.
 */
#include "InvoiceFormFixture.h"

#include "invoices/InvoiceFormGeometry.h"
#include "invoices/InvoiceSettlementDialog.h"
#include "shared/InstallationSettings.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class InvoiceFormSettingsTest : public InvoiceFormFixture
{
protected:
    // Every switch of the show set to one value.
    void setAll(qint16 v)
    {
        // ShowShakhesNameAcc is not in this list and keeps the value from the fixture, so the
        // edits that depend on it are not part of the on and off rounds.
        for (qint16 *s : {&settings.ShowPaperNum, &settings.ChangeDate, &settings.ShowDescAcc,
                          &settings.ShowCopyWorkStuff, &settings.ShowTelAddressAcc, &settings.ShowRemainAcc,
                          &settings.ShowSeller, &settings.ShowCentRow, &settings.ShowTaxRow, &settings.ShowSellerRow,
                          &settings.ShowProfitLosses_AVG, &settings.ShowProfitLosses_LastBuy, &settings.ShowDesc,
                          &settings.ShowTrans, &settings.ShowDriverCar, &settings.ShowDistribution,
                          &settings.ShowCarNum, &settings.ShowDatePayment, &settings.ShowCentFinal,
                          &settings.ShowTaxFinal, &settings.ShowMinusPluss, &settings.ShowDetailStuff,
                          &settings.ShowStuffSerial, &settings.ShowUnit02, &settings.ShowTollRow,
                          &settings.ShowRowDesc, &settings.ShowPlusMinusValueRow, &settings.EditFeeUnit01})
            *s = v;
        settings.ShowDefaultStoreKeyNum = v;
    }

    // Finds the first column whose whole title matches, bar included, and returns a copy. A
    // missing title is reported without ending the test, and the empty column returned lets the
    // remaining checks go on.
    GridColumn columnTitled(const char *grid, const QString &title) const
    {
        for (const GridColumn &c : named<DBGridEh>(grid)->gridColumns())
            if (c.Title == title)
                return c;
        ADD_FAILURE() << "no column " << title.toStdString();
        return {};
    }
};

TEST_P(InvoiceFormSettingsTest, EachSwitchShowsOrHidesItsControlsAndColumnsInBothTwins)
{
    const QStringList controls{"Label_003", "Ed_PaperNum", "Label_004", "MaskDate", "Label_008", "Bit_CopyWorkStuff",
                               "Label_015", "Label_016", "RzCheckBox_401", "Label_ViewAccFee", "RzCheckBox_402",
                               "Label_101", "Label_SumDisCount_Fee", "Label_102", "Label_SumTax_Fee", "Label_161",
                               "Label_SallerCent_Fee", "Label_151", "Label_152", "Ed_Explan", "Label_009", "Ed_Trans",
                               "Label_010", "RzCheckBox_404", "Ed_DriverCarName", "RzCheckBox_405",
                               "Ed_DistributionName", "Ed_CarNum", "Label_011", "MaskEdit_Payment", "RzCheckBox_403",
                               "Ed_Discount01", "Ed_Discount02", "Label_012", "Ed_Tax02", "Label_013",
                               "Bit_MinusPluss", "Label_103", "Label_104", "Lab_FeePluss", "Lab_FeeMinus",
                               "Group_501", "Label_DefaultStoreKeyNum"};
    const QStringList columns{"شماره سریال", "واحد کل|مقدار", "واحد کل|نام", "تخفيف|(%)", "تخفيف|بهای واحد",
                              "تخفيف|کل ردیف", "ماليات|(%)", "ماليات|بهای واحد", "عوارض|(%)", "توضیح", "بازار یاب",
                              "کم", "زیاد"};
    // Four rounds: each of the two forms with the switches at 11, which shows, and at 10, which
    // hides.
    for (const bool detail : {false, true}) {
        for (const qint16 v : {qint16(11), qint16(10)}) {
            SCOPED_TRACE(std::to_string(detail) + " / " + std::to_string(v));
            // Has to come before the form is opened, because the form takes its switches from the
            // services.
            setAll(v);
            if (detail)
                openForm<TForm_BasicWorkStuffNew>(6);
            else
                openForm<TForm_BasicWorkStuff>(6);
            const bool shown = v == 11;
            QStringList names = controls;
            // These three controls have a different name in each form, so they join the shared
            // list here.
            names << QLatin1String(detail ? "Ed_DescTafsili" : "Ed_DescAcc")
                  << QLatin1String(detail ? "Ed_TafsiliSallerName" : "Ed_SallerName")
                  << QLatin1String(detail ? "RzCombo_DefaultStoreKeyNumNew" : "RzCombo_DefaultStoreKeyNum");
            for (const QString &name : names) {
                const QWidget *w = form->findChild<QWidget *>(name);
                ASSERT_NE(w, nullptr) << name.toStdString();
                // The detail twin keeps the store and the transport fields on
                // pages of their own, which show one at a time.
                EXPECT_EQ(detail ? !w->isHidden() : w->isVisibleTo(form.get()), shown) << name.toStdString();
            }
            const char *grid = detail ? "DBGrid_WorkNew" : "DBGrid_Work";
            for (const QString &title : columns)
                EXPECT_EQ(columnTitled(grid, title).Visible, shown) << title.toStdString();
            const QString profit = detail ? QStringLiteral("سودمیانگین خرید|بها") : QStringLiteral("سود و زیان|میانگین خرید|بها");
            EXPECT_EQ(columnTitled(grid, profit).Visible, shown);
            // This switch locks the unit price instead of hiding it: 11 leaves the column editable
            // and 10 makes it read-only.
            EXPECT_EQ(columnTitled(grid, QStringLiteral("بهاي واحد")).ReadOnly, !shown) << "EditFeeUnit01";
            EXPECT_EQ(columnTitled(grid, QStringLiteral("بازار یاب")).ReadOnly, !shown);
            EXPECT_TRUE(columnTitled(grid, QStringLiteral("کالا|شرح")).Visible) << "a column no switch names";
            EXPECT_FALSE(columnTitled(grid, QStringLiteral("سریال")).Visible) << "never shown";
            // The detail grid starts with the store column, the plain grid with the goods code.
            EXPECT_EQ(named<DBGridEh>(grid)->gridColumns().first().Title,
                      detail ? QStringLiteral("انبار") : QStringLiteral("کالا|شاخص"));
        }
    }
}

TEST_P(InvoiceFormSettingsTest, TheStoreBoxSelectsTheDefaultStoreTheFirstWithoutOneOrTheLastAndTheCounterpartyEditsFollowTheirSwitch)
{
    // 9 is the second store of the fixture, so the box should stand on index 1 with 9 as its data.
    settings.DefaultStoreKeyNum = 9;
    settings.ShowShakhesNameAcc = 10;
    settings.AutoPapaerNumber = 11;
    openForm(6);
    auto *stores = named<QComboBox>("RzCombo_DefaultStoreKeyNum");
    EXPECT_EQ(stores->currentData().toInt(), 9);
    EXPECT_EQ(form->RzComboDefaultStoreKeyNum_IDNow, 1);
    // The form is in browse, where the whole work panel is disabled. Asking for the state relative
    // to the panel shows what the switch did to the edits themselves.
    QWidget *panel = named<QWidget>("Panel_Work");
    EXPECT_FALSE(named<QWidget>("Ed_Shakh")->isEnabledTo(panel));
    EXPECT_FALSE(named<QWidget>("Ed_Name")->isEnabledTo(panel));
    EXPECT_TRUE(named<QLineEdit>("Ed_PaperNum")->isReadOnly());

    // An unknown key falls to the last entry, index 1, while 0 below falls to the first, index 0.
    // The two cases must stay apart.
    settings.DefaultStoreKeyNum = 77;   // no such store
    settings.ShowShakhesNameAcc = 11;
    openForm(6);
    // The box is looked up again because the pointer taken above went with the first form.
    EXPECT_EQ(named<QComboBox>("RzCombo_DefaultStoreKeyNum")->currentIndex(), 1) << "the last store";
    EXPECT_TRUE(named<QWidget>("Ed_Shakh")->isEnabledTo(named<QWidget>("Panel_Work")));

    settings.DefaultStoreKeyNum = 0;   // none named: a user made before the stores
    openForm(6);
    EXPECT_EQ(named<QComboBox>("RzCombo_DefaultStoreKeyNum")->currentIndex(), 0) << "the first store";
}

TEST_P(InvoiceFormSettingsTest, AStandaloneFormKeepsTheWorkPanelsSizeAndTheCounterLayoutSplitsTheWidth)
{
    // Counter sales are still off here, so the touch pages and their group must stay hidden.
    openForm(6);
    EXPECT_EQ(form->minimumSize(), InvoiceFormGeometry::minimumFormSize());
    EXPECT_EQ(form->minimumSize(), QSize(995, 660));
    EXPECT_FALSE(named<QWidget>("RzPage_521")->isVisibleTo(form.get())) << "no counter sales";
    EXPECT_FALSE(named<QWidget>("RzGroup_506")->isVisibleTo(form.get()));

    // Stays on for the forms opened below. Kind 7 ignores it and kind 6 follows it.
    services->counterSales = true;
    openForm(7);
    EXPECT_FALSE(named<QWidget>("RzPage_521")->isVisibleTo(form.get())) << "purchases keep the full layout";

    openForm(6);
    ASSERT_TRUE(named<QWidget>("RzPage_521")->isVisibleTo(form.get()));
    EXPECT_TRUE(named<QWidget>("RzGroup_506")->isVisibleTo(form.get()));
    form->resize(1200, 800);
    // The width loses 10 first: 1190 × 47.5 / 100 = 565.25, truncated to 565 for the grid; the
    // touch pages get the other 625.
    const InvoiceFormGeometry::Layout l = InvoiceFormGeometry::layoutFor(QSize(1200, 800), false, true);
    EXPECT_EQ(l.gridWidth, 565);
    // The form applies the split as maximum widths, so those are compared and not the widths the
    // layout arrives at.
    EXPECT_EQ(named<QWidget>("DBGrid_Work")->maximumWidth(), l.gridWidth);
    EXPECT_EQ(named<QWidget>("RzPage_521")->maximumWidth(), l.touchWidth);
    // Collected in grid order, so the comparison below fails for a moved column as well as for an
    // extra or a missing one.
    QStringList shownFields;
    for (const GridColumn &c : named<DBGridEh>("DBGrid_Work")->gridColumns())
        if (c.Visible)
            shownFields << c.FieldName;
    EXPECT_EQ(shownFields, (QStringList{"Shakhes", "StuffDesc", "ValueUnit01", "Fee", "Minus4ValueUnit01",
                                        "Pluss4ValueUnit01"}));
    EXPECT_FALSE(named<QWidget>("Ed_Explan")->isVisibleTo(form.get()));
}

TEST_P(InvoiceFormSettingsTest, CleaningSetsTheDeliveryRadioAndTheEmptySums)
{
    // With 12 here the cleaning should check the radio RzRadio_OrderUseOut.
    settings.OrderTypeSetting_Resturan = 12;
    openForm(6);
    EXPECT_TRUE(named<QAbstractButton>("RzRadio_OrderUseOut")->isChecked());
    // The tax sum is cleaned to a zero, while Label_015 gets dashes.
    EXPECT_EQ(named<QLabel>("Label_SumTax_Fee")->text(), QStringLiteral("0"));
    EXPECT_EQ(named<QLabel>("Label_015")->text(), QStringLiteral("---"));
    EXPECT_EQ(text("MaskDate"), app.Tarikh_Main);
    // -1 means that no row is chosen; 0 could be mistaken for a row.
    EXPECT_EQ(form->IdRowUp4_SubRow, -1);
}

TEST_P(InvoiceFormSettingsTest, TheSaveSettlesThroughTheDialogOfTheTwinAndTheMarkerFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Without the marker file the flag decides: false gives the installment dialog and true the
    // group dialog.
    EXPECT_EQ(InvoiceSettlementDialog::classFor(false, folder.path()), QStringLiteral("TForm_PaymentInstallment"));
    EXPECT_EQ(InvoiceSettlementDialog::classFor(true, folder.path()), QStringLiteral("TForm_PaymentGroupAllInpOut"));
    // The file stays empty, as its presence alone switches the plain form to the group dialog.
    QFile marker(folder.filePath(QStringLiteral("ANewPayment.ocx")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // Set before the form opens, so that the form looks for the marker in this folder.
    services->programFolder = folder.path();
    openForm(6);
    EXPECT_EQ(form->settlementDialogClass(), QStringLiteral("TForm_PaymentGroupAllInpOut"));
}

TEST_P(InvoiceFormSettingsTest, ASavedInvoiceOpensWithItsRowsAndNeedsNoRoutineToPrint)
{
    const qint64 id = storeInvoice(6, kYears, 5);
    // The row is tied to the header through Id_Main, which is how the form finds it.
    db().exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, StuffDesc, ValueUnit01, Fee) "
                             "VALUES (:m, 'پیچ', 3, 1000)"),
              {{QStringLiteral("m"), id}});
    // Built by hand instead of through openForm, because the invoice id and the edit flag have to
    // be in their boxes before show().
    auto *f = new TForm_BasicWorkStuff(*services);
    form.reset(f);
    named<QLineEdit>("Ed_Id_InputDoc")->setText(QStringLiteral("6"));
    named<QLineEdit>("Ed_IdMain")->setText(QString::number(id));
    named<QLineEdit>("Ed_TsEdit")->setText(QStringLiteral("1"));
    f->show();
    // The form opens straight in the edit state, without a click on Bit_Edit.
    EXPECT_EQ(buttonsOn(f), InvoiceFormStates::buttonsOf(InvoiceFormStates::State::EditEntry));
    ASSERT_EQ(form->rows().RecordCount(), 2) << "the stored row and an empty one";
    // value() reads the current row, and after loading the cursor may stand on the empty one.
    form->rows().First();
    EXPECT_EQ(form->rows().value(QStringLiteral("StuffDesc")).toString(), QStringLiteral("پیچ"));
    // storeInvoice derives the paper number from the number 5.
    EXPECT_EQ(text("Ed_PaperNum"), QStringLiteral("P5"));
    named<QPushButton>("Bit_Print")->click();
    // The save and the print are the form's own (InvoiceSaveFormTest, InvoiceCopyTest).
    EXPECT_TRUE(routines.isEmpty()) << routines.join(u' ').toStdString();
}

VARDA_ON_BOTH_ENGINES(InvoiceFormSettingsTest);

TEST(InvoiceInstallationValues, TheCounterpartyWordingAndCounterSalesComeFromTheInstallationFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Read before the file exists, so this covers the defaults: both values are 0.
    const InstallationSettings none = InstallationSettings::loadFor(folder.path());
    EXPECT_EQ(none.InvoiceCustomerWording, 0);
    EXPECT_EQ(none.InvoiceCounterSales, 0);
    QFile ini(folder.filePath(InstallationSettings::fileName()));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Invoices]\r\nCustomerWording=2\r\nCounterSales=11\r\n");
    // Closing writes the buffered text to disk; without it the load below could still find an
    // empty file.
    ini.close();
    const InstallationSettings read = InstallationSettings::loadFor(folder.path());
    EXPECT_EQ(read.InvoiceCustomerWording, 2);
    EXPECT_EQ(read.InvoiceCounterSales, 11);
}

} // namespace
