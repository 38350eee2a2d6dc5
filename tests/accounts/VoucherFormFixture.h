#pragma once

#include "hub/documents/DocumentEngineTest.h"

#include "accounts/TForm_CreateDoc.h"
#include "accounts/TForm_CreateDocNew.h"
#include "accounts/VoucherFormServices.h"
#include "database/accounts/ChartBuilder.h"
#include "hub/accounts/AccountHub.h"
#include "hub/pickers/HubPickers.h"
#include "hub/records/HubRecords.h"
#include "platform/widgets/DBGridEh.h"
#include "support/TypePersian.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// A company with a small chart (cash 101 and land 201, and a customers
// heading 301 whose rows need a detail account), the hub's account side,
// records and pickers over it, and a voucher form whose pickers choose what
// the test puts in `pick`. Boxes are recorded by the engine context.
class VoucherFormFixture : public DocumentEngineTest
{
protected:
    void SetUp() override
    {
        DocumentEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        app.Employer2_Ts4UseTafsili = 12;   // plain ledger accounts
        // The forms keep their size and grid layout in the option folder.
        ASSERT_TRUE(options.isValid());
        env().details().AppOptionFolder = options.path() + QLatin1Char('/');
        env().details().DataBaseName = QStringLiteral("DBVarda1");
        env().details().UserID = kUser;
        env().details().YearsID = kYears;
        hub = std::make_unique<AccountHub>(env(), rights, flag, ids, names);
        records = std::make_unique<HubRecords>(env(), hub->record(), flag, scaleFlag);
        pickers = std::make_unique<HubPickers>(env(), rights, *hub, *records);
        ctx->accounts = hub.get();
        ctx->selectFlag = &flag;
        ChartBuilder chart(env().connection(), db());
        cash = chart.ledger(1, 101, QStringLiteral("صندوق"));
        land = chart.ledger(2, 201, QStringLiteral("زمین"));
        customers = chart.ledger(3, 301, QStringLiteral("مشتریان"));
        db().exec(QStringLiteral("UPDATE MainAcc SET shakhes = CodeAcc"));
        db().exec(QStringLiteral("UPDATE MainAcc SET Ts4Tafsili = 11 WHERE id = :id"), {{QStringLiteral("id"), customers}});
        customerAli = db().insert(QStringLiteral("INSERT INTO MainTafsili (CodeAcc, nameacc, shakhes) VALUES (5001, 'علی', 5001)"),
                                  {}, QStringLiteral("ID"));
        hub->setPickers(
            [this](const AccountHub::PickRequest &r) {
                pickerKeys << r.keyText;
                if (pick > 0)
                    hub->PRO_MainAcc_2_Variant(int(pick));
            },
            [](const AccountHub::PickRequest &) {}, [] {});
        pickers->TForm_1GridTafsili.showModal = [this](const TafsiliPickerShow &r) {
            tafsiliGroups << r.IdGroup_4View;
            if (pick > 0)
                records->detailAccounts.PRO_Get_1Tafsili_Of_MainTafsili(int(pick));
        };
        pickers->TForm_1Grid_4MainDoc.showModal = [this](const MainDocPickerShow &) {
            if (pick > 0) {
                ids[1] = qint32(pick);
                flag = true;
            }
        };
        services = std::make_unique<VoucherFormServices>(*ctx);
        services->accounts = hub.get();
        services->pickers = pickers.get();
        services->records = records.get();
        services->env = &env();
        services->settings = [this](int) { return settings; };
        services->print = [this](int decisive, int id, qint16, qint16) {
            prints << QString::number(id) + QLatin1Char('|') + QString::number(decisive);
        };
        settings.ShowDesc = 11;
        settings.ShowNoBalance = 11;
        settings.ShowCopyDoc = 11;
        settings.ChangeDate = 11;
        settings.ShowRemainAcc = 11;
        settings.ShowNumberType = 11;
    }

    void TearDown() override
    {
        form.reset();
        DocumentEngineTest::TearDown();
    }

    // A free window (it has no parent) as the edit opener shows it; a tab
    // child would have the tab host as its parent.
    // docType: what the opener writes into Ed_DocType ("11" for the opening
    // voucher).
    template <typename Form = TForm_CreateDoc>
    Form &openForm(qint64 editId = 0, const QString &docType = QString())
    {
        auto *f = new Form(*services);
        form.reset(f);
        f->template findChild<QLineEdit *>(QStringLiteral("Ed_IdMain"))->setText(QString::number(editId));
        f->template findChild<QLineEdit *>(QStringLiteral("Ed_TsEdit"))->setText(editId ? QStringLiteral("1") : QStringLiteral("0"));
        f->template findChild<QLineEdit *>(QStringLiteral("Ed_DocType"))->setText(docType);
        f->show();
        QApplication::setActiveWindow(f);
        return *f;
    }

    template <typename T = QWidget>
    T *named(const char *name) const
    {
        return form->findChild<T *>(QLatin1String(name));
    }
    DBGridEh *grid() const { return named<DBGridEh>("DBGrid_Work"); }
    QString text(const char *edit) const { return named<QLineEdit>(edit)->text(); }
    void click(const char *button) const { named<QPushButton>(button)->click(); }

    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(grid(), Qt::Key(k), mods); }
    void type(const QString &chars)
    {
        for (const QChar ch : chars)
            QTest::sendKeyEvent(QTest::Click, grid(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // Persian text into whatever has the focus (the description's cell editor).
    void typeFocused(const QString &chars)
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        typePersian(target, chars);
    }

    // One row typed the way a user does: account (by a key in column 1),
    // description, Enter, the amount in the debit or the credit, Enter to
    // pass the cost centre and the project and reach the next row.
    void typeRow(qint64 account, const QString &desc, const QString &amount, bool debit)
    {
        pick = account;
        form->goToColumn(1);
        grid()->setFocus();
        type(QStringLiteral("1"));
        typeFocused(desc);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (!debit)
            key(Qt::Key_Return);   // an empty debit passes to the credit
        type(amount);
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Return);   // amount, cost centre, project
    }

    qint64 storedVoucherCount() { return count(QStringLiteral("MainDoc")); }
    qint64 storedSum(const char *column)
    {
        return db().scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM RowDoc").arg(QLatin1String(column))).toLongLong();
    }

    // A stored voucher with rows (account, debit, credit, description), made
    // through the procedures as a save would.
    qint64 storeVoucher(const QList<std::tuple<qint64, qint64, qint64, QString>> &rowList, qint64 tafsili = 0)
    {
        const qint64 id = env().connection()
                              .call(QStringLiteral("AA_CreateEdit_MainDoc"),
                                    {{QStringLiteral("@id_In"), 0}, {QStringLiteral("@ID4_UnYr_In"), 0},
                                     {QStringLiteral("@DecisiveNum_In"), 0}, {QStringLiteral("@IdReference_In"), 0},
                                     {QStringLiteral("@DayNum_In"), 1}, {QStringLiteral("@DocDayNum_In"), 0},
                                     {QStringLiteral("@DocDate_In"), QStringLiteral("1403/05/01")},
                                     {QStringLiteral("@Explanation_In"), QStringLiteral("سند نمونه")},
                                     {QStringLiteral("@Decisive_In"), 0}, {QStringLiteral("@DocType_In"), 0},
                                     {QStringLiteral("@GroupNum_In"), 0}, {QStringLiteral("@Id_WorkUser_In"), kUser},
                                     {QStringLiteral("@Ts4StatusDoc_In"), 11}, {QStringLiteral("@Ts4Print_In"), 0},
                                     {QStringLiteral("@Date4Print_In"), QString()}, {QStringLiteral("@Time4Print_In"), QString()},
                                     {QStringLiteral("@IDUser4Print_In"), 0}, {QStringLiteral("@YearsID_In"), kYears},
                                     {QStringLiteral("@InpUnit_Code_In"), 0}, {QStringLiteral("@Work_ID"), 1}})
                              .Expr1();
        for (const auto &[acc, bed, bes, desc] : rowList)
            db().exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, IDTafsili, RowDesc, RialBed, RialBes) "
                                     "VALUES (:m, :a, :t, :d, :b, :c)"),
                      {{QStringLiteral("m"), id}, {QStringLiteral("a"), acc}, {QStringLiteral("t"), tafsili},
                       {QStringLiteral("d"), desc}, {QStringLiteral("b"), bed}, {QStringLiteral("c"), bes}});
        return id;
    }

    bool flag = false;
    bool scaleFlag = false;
    AccountHub::IdBuffer ids{};
    AccountHub::NameBuffer names;
    std::unique_ptr<AccountHub> hub;
    std::unique_ptr<HubRecords> records;
    std::unique_ptr<HubPickers> pickers;
    std::unique_ptr<VoucherFormServices> services;
    std::unique_ptr<TForm_CreateDocBase> form;
    TSettingWorkDoc settings;
    qint64 pick = 0;
    QStringList pickerKeys;
    QStringList tafsiliGroups;
    QStringList prints;
    qint64 cash = 0, land = 0, customers = 0, customerAli = 0;
    QTemporaryDir options;
};
