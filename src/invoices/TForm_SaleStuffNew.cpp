/*
 * Supplies what is particular to the detail-account invoice: columns, header entry, group accounts
 * and the start values of a new invoice. kindSteps looks up the accounts that belong to the kind
 * and writes the groups into edits. newInvoiceSteps then empties the header and may put in the
 * default detail account found there, reading the group back from its edit, so kindSteps has to
 * run first. Lookups go through optional services, which are tested before use.
 */
#include "invoices/TForm_SaleStuffNew.h"

#include "invoices/InvoiceGridColumns.h"
#include "invoices/header/InvoiceHeaderEntry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// The store documents find their counterparty group under fixed units.
int counterpartyGroupUnit(int kind)
{
    // For the two store kinds this differs from InpUnitCode_4UseViewNew, which kindSteps takes
    // from detailCounterpartyUnit for every kind. A store receipt, for example, looks up its group
    // under 67113.
    if (kind == InvoiceKinds::kStoreReceipt)
        return 67113;
    if (kind == InvoiceKinds::kStoreIssue)
        return 67112;
    return InvoiceKinds::detailCounterpartyUnit(kind);
}

} // namespace

TForm_SaleStuffNew::TForm_SaleStuffNew(InvoiceFormServices &services, QWidget *parent)
    : InvoiceFormBase(services, true, parent)
{
    setObjectName(u"Form_SaleStuffNew"_s);
    // The button comes from the shared base; under this name a lookup by object name finds it in
    // the detail twin.
    Bit_CreateAcc->setObjectName(u"Bit_CreateTafsili"_s);
    m_header = new InvoiceHeaderEntry(*this, services, this);
}

QList<GridColumn> TForm_SaleStuffNew::workColumns() const
{
    return InvoiceGridColumns::detail();
}

// The counterparty unit and role codes of the kind, and the group accounts
// of the counterparty, the marketer and each role into the settings edits.
void TForm_SaleStuffNew::kindSteps()
{
    // The unit and role codes come from the kind alone and are set before the service test, so
    // they are right even when no account can be looked up.
    InpUnitCode_4UseViewNew = InvoiceKinds::detailCounterpartyUnit(kind());
    const InvoiceKinds::RoleCodes roles = InvoiceKinds::roleCodes(kind());
    InpUnit_Code_4Saller = roles.saller;
    InpUnit_Code_4Discount = roles.discount;
    InpUnit_Code_4Tax = roles.tax;
    InpUnit_Code_4Driver = roles.driver;
    InpUnit_Code_4Distribution = roles.distribution;
    if (!m_services.accAutoNew)
        return;
    InvoiceFormServices::AutoAccount group;
    // A lookup that answers false leaves the members as they were; the three edits below are
    // written either way.
    if (m_services.accAutoNew(counterpartyGroupUnit(kind()), group)) {
        IDAcc4_GroupTafsili = group.account;
        Ts4Tafsili_GroupTafsili = group.ts4Tafsili;
        IdAcc4_TafsiliDefault = group.detail;
        NameAcc4_GroupTafsili = group.accountName;
        NameAcc4_Tafsili = group.detailName;
    }
    // This text is more than display: newInvoiceSteps reads the group account back from it.
    edit("Ed_IDAcc4GroupTafsili")->setText(QString::number(IDAcc4_GroupTafsili));
    edit("Ed_Ts4Tafsili_GroupTafsili")->setText(QString::number(Ts4Tafsili_GroupTafsili));
    edit("Ed_NameAcc4_GroupTafsili")->setText(NameAcc4_GroupTafsili);
    InvoiceFormServices::AutoAccount saller;
    // Unit 0 means the kind has no automatic marketer. The result stays in the members and isn't
    // written to an edit.
    if (const int unit = InvoiceKinds::autoMarketerUnit(kind()); unit != 0 && m_services.accAutoNew(unit, saller)) {
        IDAcc4_AutoGroupSaller = saller.account;
        IDAcc4_AutoTafsilSaller = saller.detail;
        NameAcc4_AutoGroupSaller = saller.accountName;
        NameAcc4_AutoTafsilSaller = saller.detailName;
    }
    // One row for each role, with pointers to the members it fills, so that a single loop serves
    // them all. The table can't be static, since its units were set just above and its pointers
    // belong to this form.
    const struct
    {
        int unit;
        const char *edit;
        const char *nameEdit;
        qint32 *group;
        qint32 *detail;
        QString *groupName;
        QString *detailName;
    } roleAccounts[] = {
        {InpUnit_Code_4Saller, "Ed_IDAcc4GroupSaller", "Ed_NameAcc4GroupSaller", &IdAcc4_GroupSaller, &IdAcc4_TafsiliSaller,
         &NameAcc4_GroupSaller, &NameAcc4_TafsiliSaller},
        {InpUnit_Code_4Discount, "Ed_IDAcc4GroupDicCount", "Ed_NameAcc4GroupDisCount", &IdAcc4_GroupDisCount, &IdAcc4_TafsiliDisCount,
         &NameAcc4_GroupDisCount, &NameAcc4_TafsiliDisCount},
        {InpUnit_Code_4Tax, "Ed_IDAcc4GroupTax", "Ed_NameAcc4GroupTax", &IdAcc4_GroupTax, &IdAcc4_TafsiliTax, &NameAcc4_GroupTax,
         &NameAcc4_TafsiliTax},
        {InpUnit_Code_4Driver, "Ed_IDAcc4GroupDriver", "Ed_NameAcc4GroupDriver", &IdAcc4_GroupDriver, &IdAcc4_TafsiliDriver,
         &NameAcc4_GroupDriver, &NameAcc4_TafsiliDriver},
        {InpUnit_Code_4Distribution, "Ed_IDAcc4GroupDistribution", "Ed_NameAcc4GroupDistribution",
         &IdAcc4_GroupDistribution,
         &IdAcc4_TafsiliDistribution, &NameAcc4_GroupDistribution, &NameAcc4_TafsiliDistribution},
    };
    // A role with unit 0 skips the lookup, but its edits are still written from the members: a
    // driver row with unit 0 and a group of 0 shows "0" and the name held.
    for (const auto &role : roleAccounts) {
        // Declared inside the loop so that no role sees the answer of the one before it.
        InvoiceFormServices::AutoAccount answer;
        if (role.unit != 0 && m_services.accAutoNew(role.unit, answer)) {
            *role.group = answer.account;
            *role.detail = answer.detail;
            *role.groupName = answer.accountName;
            *role.detailName = answer.detailName;
        }
        edit(role.edit)->setText(QString::number(*role.group));
        edit(role.nameEdit)->setText(*role.groupName);
    }
}

void TForm_SaleStuffNew::settingsSteps()
{
    // For the three buttons tied to a setting, 11 shows the button and any other value hides it;
    // the phone button has no such setting here and is hidden outright.
    Bit_CopyWorkStuff->setText(u"کپی از عملیات"_s);
    Bit_CopyWorkStuff->setVisible(SettingThisWorkStuff.ShowCopyWorkStuff == 11);
    Bit_CreateAcc->setVisible(SettingThisWorkStuff.ShowCreateAcc == 11);
    Bit_InsFromCallerID->setVisible(SettingThisWorkStuff.ShowInsFromCallerID == 11);
    Bit_PhoneAdd->hide();
}

// A new invoice starts without a counterparty, marketer, driver or
// distributor, with the due date on the invoice date, and with the kind's
// default detail account when the settings ask for one.
void TForm_SaleStuffNew::newInvoiceSteps()
{
    Ed_Code->clear();
    Ed_NameAcc->clear();
    Ed_IdAcc->setText(u"0"_s);
    RzCheckBox_402->setChecked(false);
    Ed_SallerName->clear();
    Ed_SallerDesc->clear();
    Ed_SallerID->setText(u"0"_s);
    Ed_SallerFee->setText(u"0"_s);
    Ed_Explan->clear();
    Ed_Trans->clear();
    Ed_CarNum->clear();
    RzCheckBox_404->setChecked(false);
    Ed_DriverCarID->setText(u"0"_s);
    Ed_DriverCarName->clear();
    RzCheckBox_405->setChecked(false);
    Ed_DistributionID->clear();
    Ed_DistributionName->clear();
    RzCheckBox_403->setChecked(false);
    MaskEdit_Payment->setText(invoiceDate());
    bool ok = false;
    // The group is taken from the edit, not from the member, so a value changed there counts. Text
    // that isn't a number gives 0, which rules out the default below: " 1250 " gives 1250, an
    // empty edit gives 0.
    const int group = edit("Ed_IDAcc4GroupTafsili")->text().trimmed().toInt(&ok);
    IDAcc4_GroupTafsili = ok ? group : 0;
    QString code;
    QString name;
    // The default needs the setting, a detail account, a group and a lookup that succeeds;
    // otherwise the counterparty stays empty with id 0. Testing for more than 0 also keeps a
    // negative id from becoming a huge one in the cast to quint32.
    if (SettingThisWorkStuff.SelectedAcc == 11 && IdAcc4_TafsiliDefault > 0 && IDAcc4_GroupTafsili > 0
        && m_services.detailAccount && m_services.detailAccount(quint32(IdAcc4_TafsiliDefault), code, name)) {
        Ed_Code->setText(code);
        Ed_NameAcc->setText(name);
        Ed_IdAcc->setText(QString::number(IdAcc4_TafsiliDefault));
    }
    // Called last, when the counterparty edits have their final values, whether filled or empty.
    m_header->PRO_PhoneAdd();
}
