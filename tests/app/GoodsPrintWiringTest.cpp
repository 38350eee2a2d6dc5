#include "OpenProgramTest.h"

#include "hub/printing/PrintFakes.h"

#include "goods/kardex/TForm_StuffKardex.h"
#include "goods/production/TForm_Ed_DefinitionMaterial.h"
#include "goods/production/TForm_Ed_MadeStuff.h"
#include "goods/transfers/TransferListForm.h"
#include "hub/TForm_1Con.h"
#include "hub/TForm_1View.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/printing/PrintHub.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/HubForms.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "shared/TAppDetail.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace Qt::Literals::StringLiterals;

// The kardex and transfer forms as the program registers them, their print
// buttons pressed: each reaches the hub's print with its rows and texts.
// The hub prints into recorders over the shipped templates.
class GoodsPrintWiringTest : public OpenProgramTest
{
protected:
    void SetUp() override
    {
        OpenProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        TForm_1View &view = objects->view();
        view.environment().details().PrintFolder = QStringLiteral(VARDA_PRINT_TEMPLATES "/");
        view.environment().details().Date4_StartThisYears = u"1403/01/01"_s;
        view.environment().setErrorReporter([this](const std::exception *e, bool, const QString &english,
                                                   const QString &) {
            errors << english + (e ? u": "_s + QString::fromUtf8(e->what()) : QString());
        });
        view.usePrintDevices(nullptr, PrintDevices{&output, &printers, &prompts, nullptr});
    }

    void TearDown() override
    {
        for (QWidget *form : std::as_const(forms))
            delete form;
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        OpenProgramTest::TearDown();
    }

    template <typename T>
    T *form(const QString &className)
    {
        QWidget *made = objects->forms().registry().newInstance(className);
        forms << made;
        auto *typed = qobject_cast<T *>(made);
        EXPECT_NE(typed, nullptr) << className.toStdString();
        return typed;
    }

    // The kardex window of the code, shown over the named goods or store
    // with one movement of the kind in its rows (document 1).
    TForm_StuffKardex *kardex(int code, int kind = 7, int in = 4)
    {
        auto *k = form<TForm_StuffKardex>(u"TForm_BasicKardexStuff"_s);
        if (!k)
            return nullptr;
        k->findChild<QLineEdit *>(u"Ed_IDInput_4Form"_s)->setText(QString::number(code));
        k->show();
        k->findChild<QLineEdit *>(u"Ed_Name"_s)->setText(u" Tea "_s);
        k->findChild<QLineEdit *>(u"Ed_ShkahesStuff"_s)->setText(u"1101"_s);
        k->findChild<QLineEdit *>(u"MaskEdit_01"_s)->setText(u"1403/01/01"_s);
        k->findChild<QLineEdit *>(u"MaskEdit_02"_s)->setText(u"1403/12/29"_s);
        k->rows().load(DataSet({u"StoreName"_s, u"WorkName"_s, u"DecisiveNum"_s, u"DocDate"_s, u"NameAcc"_s,
                                u"NameStuff"_s, u"InpUnit01"_s, u"InpFee"_s, u"InpRowFee"_s, u"OutUnit01"_s,
                                u"OutFee"_s, u"OutRowFee"_s, u"RemainUnit01"_s, u"AvgFee"_s, u"RemainRowFee"_s,
                                u"ID_Input"_s, u"IdMain"_s},
                               {{u"Main"_s, u"خرید"_s, 11, u"1403/02/01"_s, u"Ali"_s, u"Tea"_s, in, 1000, 4000, 0, 0,
                                 0, 4, 1000, 4000, kind, 1}}));
        k->rows().First();
        return k;
    }

    // One row with the columns of the catalogue's data set, every value 1
    // (the document id among them).
    DataSet oneRowOf(int code)
    {
        DataSet data;
        EXPECT_TRUE(DataSetCatalogue(objects->view().environment()).configure(code, data));
        data.Open();
        return DataSet(data.fieldNames(), {QVariantList(data.fieldNames().size(), 1)});
    }

    static void press(QWidget *form, const char *button)
    {
        auto *b = form->findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->setEnabled(true);
        b->click();
    }

    FakePrinters printers;
    LaidOutOutput output;
    RecordingPrompts prompts;
    QStringList errors;
    QList<QWidget *> forms;
};

// The goods kardex prints its quantities with the goods's name and code,
// the range, the cost type and the period's whole start date; the store
// kardex prints the store's turnover with the year only.
TEST_F(GoodsPrintWiringTest, TheKardexPrintButtonsReachTheirReport)
{
    TForm_StuffKardex *goods = kardex(TForm_StuffKardex::kGoodsCode);
    ASSERT_NE(goods, nullptr);
    press(goods, "Bit_Print");
    ASSERT_EQ(output.files, QStringList{u"KardexStuff_Count.fr3"_s});
    EXPECT_EQ(output.previews, 1);
    EXPECT_EQ(output.memo(u"Memo_StuffName"_s), u"گزارش کاردکس کالا:  Tea- شاخص:  1101"_s);
    EXPECT_EQ(output.memo(u"Memo_DateRang"_s), u"تاریخ:  1403/01/01  تا  1403/12/29"_s);
    EXPECT_TRUE(output.memo(u"Memo_AVGFee"_s).startsWith(u"  نمایش بهای میانگین با تاثیر:  "_s));
    EXPECT_GT(output.memo(u"Memo_AVGFee"_s).size(), 32);
    EXPECT_EQ(output.memo(u"Memo4_YearsPreiod"_s), u"دوره مالی: 1403/01/01"_s);
    EXPECT_TRUE(output.texts().contains(u"Ali"_s));

    goods->findChild<QAbstractButton *>(u"Radio_Price"_s)->click();
    press(goods, "Bit_Print");
    EXPECT_EQ(output.files.last(), u"KardexStuff_Price.fr3"_s);

    output.files.clear();
    TForm_StuffKardex *store = kardex(TForm_StuffKardex::kStoreCode);
    ASSERT_NE(store, nullptr);
    press(store, "Bit_Print");
    ASSERT_EQ(output.files, QStringList{u"KardexStore.fr3"_s});
    EXPECT_EQ(output.memo(u"Memo_StorefName"_s), u"گزارش گردش انبار:  Tea- کد:  1101"_s);
    EXPECT_EQ(output.memo(u"Memo4_YearsPreiod"_s), u"دوره مالی: 1403"_s);
    press(store, "Bit_DesignPrint");
    EXPECT_EQ(output.designs, 1);
}

// A kardex row's document prints through the hub's print of its kind: the
// made goods of a production, a consumed material's issue paper, a
// purchase invoice, a transfer's rows.
TEST_F(GoodsPrintWiringTest, AKardexRowPrintsItsDocument)
{
    struct Case
    {
        int kind, in;
        QString file;
    };
    // The user's purchase settings name an A4 printer and template.
    const QVariantMap user{{u"u"_s, int(objects->view().environment().details().UserID)}};
    objects->con().Connection_Sql.db().exec(u"DELETE FROM SettingWorkStuff WHERE IdUser = :u AND ID_Input = 7"_s, user);
    objects->con().Connection_Sql.db().exec(
        u"INSERT INTO SettingWorkStuff (IdUser, ID_Input, ShowPrint, PrintCount, PrintFileNameA4, PrinterFileNameA4) "
        "VALUES (:u, 7, 10, 1, 'WorkStuff_A4.fr3', :p)"_s,
        {{u"u"_s, int(objects->view().environment().details().UserID)}, {u"p"_s, printers.installed.at(0)}});
    for (const Case &c : {Case{67002, 4, u"MainRow_MadeStuff.fr3"_s},
                          Case{67002, 0, u"RowSubRow_MadeStuffPaperStore.fr3"_s},
                          Case{7, 4, u"WorkStuff_A4.fr3"_s}}) {
        SCOPED_TRACE(c.file.toStdString());
        output.files.clear();
        TForm_StuffKardex *goods = kardex(TForm_StuffKardex::kGoodsCode, c.kind, c.in);
        ASSERT_NE(goods, nullptr);
        goods->printRowDocument(false);
        EXPECT_EQ(output.files, QStringList{c.file});
    }
    TForm_StuffKardex *goods = kardex(TForm_StuffKardex::kGoodsCode, 607706, 4);
    ASSERT_NE(goods, nullptr);
    goods->printRowDocument(true);
    const ReportTable &lines = objects->view().printing().bindings().rows(u"frxDB_AV_Report_Store_InpOutStuff"_s);
    EXPECT_TRUE(lines.columns().contains(u"StoreName_02"_s));
}

// The bill and production lists print the current document through the
// hub's print of their kind (a bill the company does not hold has no kind
// and takes the parts template).
TEST_F(GoodsPrintWiringTest, TheProductionListsPrintTheirKind)
{
    struct Case
    {
        QString className;
        int rowsCode;   // the catalogue data set whose columns the list shows
        QString file;
    };
    const QList<Case> cases{{u"TForm_Ed_DefinitionMaterial"_s, 67004, u"MainRow_Parts4Stuff.fr3"_s},
                            {u"TForm_Ed_DefinitionPart"_s, 67004, u"MainRow_Parts4Stuff.fr3"_s},
                            {u"TForm_Ed_MadeStuff"_s, 67025, u"MainRow_MadeStuff.fr3"_s},
                            {u"TForm_Ed_SeparationStuff"_s, 67025, u"MainRow_SeparationStuff.fr3"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className.toStdString());
        output.files.clear();
        QWidget *list = form<QWidget>(c.className);
        ASSERT_NE(list, nullptr);
        MemoryTable *rows = nullptr;
        if (auto *bills = qobject_cast<TForm_Ed_DefinitionMaterial *>(list))
            rows = &bills->rows();
        else if (auto *made = qobject_cast<TForm_Ed_MadeStuff *>(list))
            rows = &made->rows();
        ASSERT_NE(rows, nullptr);
        rows->load(oneRowOf(c.rowsCode));
        rows->First();
        press(list, "Bit_Print");
        EXPECT_EQ(output.files, QStringList{c.file});
    }
}

// The transfer list's design button reaches the transfer print, which
// names no template without the settings' file name.
TEST_F(GoodsPrintWiringTest, TheTransferListReachesTheTransferPrint)
{
    auto *list = form<TransferListForm>(u"TForm_EdStore_InpOutStuff"_s);
    ASSERT_NE(list, nullptr);
    list->rows().load(oneRowOf(607706));
    list->rows().First();
    press(list, "Bit_DesignPrint");
    EXPECT_EQ(prompts.told, QStringList{u"خطا|فایل چاپ پيدا نشد"_s});
    EXPECT_EQ(output.designs, 0);
}

} // namespace
