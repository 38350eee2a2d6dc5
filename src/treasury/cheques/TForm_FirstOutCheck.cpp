/*
 * Sets up the opening entry of paid cheques on top of the shared opening-cheque form, which gets
 * its codes, texts and switches from the constructor. What remains here is the column list and the
 * rule that opens the cost centre and project, which looks at the payee and not at the bank.
 */
#include "treasury/cheques/TForm_FirstOutCheck.h"

#include "treasury/cheques/OpeningChequeRules.h"

using namespace Qt::Literals::StringLiterals;

TForm_FirstOutCheck::TForm_FirstOutCheck(AccountHub &hub, HubRecords &records, QWidget *parent)
    : OpeningChequeForm(hub, records,
                        {OpeningChequeRules::kPaid, 2, kFormNUpMenu, u"چک های پرداختی اول دوره"_s,
                         u"فقط طرف اسناد پرداختنی در سند حسابداری ذخیره شود"_s, false, QString(),
                         u"ShakhesAcc_Row"_s, false},
                        parent)
{
    setObjectName(u"TForm_FirstOutCheck"_s);
    // Runs here, once the object is of this class, so that a virtual call made while building
    // reaches the columns() below.
    buildUi();
}

TForm_FirstOutCheck::~TForm_FirstOutCheck() = default;

QList<GridColumn> TForm_FirstOutCheck::columns() const
{
    GridColumn number = GridColumn::of("ChekNumber", u"شماره چک"_s, 100);
    GridColumn fee = GridColumn::of("Fee", u"مبلغ"_s, 110);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    // Set through pointers on the locals, before the return list copies them.
    for (GridColumn *c : {&number, &fee})
        c->Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The Main fields hold the bank the cheque is drawn on and the Row fields the payee, so each
    // row names two accounts.
    return {GridColumn::of("ShakhesAcc_Main", u"بانک پرداخت کننده|شاخص"_s, 60, true),
            GridColumn::of("NameAcc_Main", u"بانک پرداخت کننده|نام"_s, 140, true),
            GridColumn::of("WorkDate", u"سررسيد"_s, 80),
            GridColumn::of("ShakhesAcc_Row", u"دریافت کننده|شاخص"_s, 60, true),
            GridColumn::of("NameAcc_Row", u"دریافت کننده|نام"_s, 140, true),
            number,
            fee,
            GridColumn::of("Explanation", u"توضيح"_s, 140),
            GridColumn::of("CodeCostCentral", u"مرکز هزینه|شماره"_s, 55, true),
            GridColumn::of("NameCostCentral", u"مرکز هزینه|نام"_s, 90, true),
            GridColumn::of("CodeProjectCentral", u"پروژه|شماره"_s, 55, true),
            GridColumn::of("NameProjectCentral", u"پروژه|نام"_s, 90, true)};
}

// The cost centre and project follow the payee: they open once the row has
// one.
bool TForm_FirstOutCheck::centresOpen() const
{
    // Both the payee's id and a description are needed: an id of 57 with an AccDesc of blanks
    // keeps the centres shut, and so does a description with an id of 0.
    return MemoryTable::wholeNumberOf(m_table.value(u"Id_Acc"_s)) != 0
           && !m_table.value(u"AccDesc"_s).toString().trimmed().isEmpty();
}
