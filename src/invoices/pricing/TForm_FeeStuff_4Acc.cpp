/*
 * Shows four account lists side by side in a two by two layout, one for each sale price level. The
 * level stored in each list ties everything together: it selects what read() asks for, the
 * heading, and the level under which rows are picked, tidied and saved. All four lists are saved
 * in one call.
 */
#include "invoices/pricing/TForm_FeeStuff_4Acc.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"

using namespace Qt::Literals::StringLiterals;

TForm_FeeStuff_4Acc::TForm_FeeStuff_4Acc(AccountHub &hub, QWidget *parent) : AccountListForm(hub, parent)
{
    setObjectName(u"Form_FeeStuff_4Acc"_s);
    setWindowTitle(u"قیمت کالا برای گروه حساب ها"_s);
    // Level 3, for example, becomes DBGridEh_03 at position 1, 0, and level 4 DBGridEh_04 at 1, 1.
    for (int level = 1; level <= 4; ++level)
        addList(u"DBGridEh_%1"_s.arg(level, 2, 10, QLatin1Char('0')), level, (level - 1) / 2, (level - 1) % 2);
    resize(820, 560);
}

DataSet TForm_FeeStuff_4Acc::read(const List &list)
{
    return hub().environment().connection().call(
        u"Ac_Config_FeeStuff_4Acc"_s,
        {{u"@IdAcc_In"_s, 0}, {u"@IdUser_In"_s, 0}, {u"@IdStuff_In"_s, 0}, {u"@LvFee_In"_s, list.level}});
}

void TForm_FeeStuff_4Acc::bindColumns(List &list)
{
    static const QString words[] = {u"یک"_s, u"دو"_s, u"سه"_s, u"چهار"_s};
    // The level indexes the four words from 1, so a list with a level outside 1 to 4 would read
    // past the array.
    const QString group = u"سرگروه حساب های دربرگیرنده قیمت فروش "_s + words[list.level - 1];
    GridColumn shakhes;
    shakhes.FieldName = u"Shakhes"_s;
    shakhes.Title = group + u"|شاخص"_s;
    shakhes.Width = 80;
    shakhes.ReadOnly = true;
    // Copied from the first column to take over its read-only flag; accounts enter these lists by
    // picking, not typing.
    GridColumn name = shakhes;
    name.FieldName = u"NameAcc"_s;
    name.Title = group + u"|نام"_s;
    name.Width = 220;
    list.grid->setGridColumns({shakhes, name});
    list.grid->setEnabled(true);
}

void TForm_FeeStuff_4Acc::placePick(List &list, const AccountPriceLists::Account &account)
{
    AccountPriceLists::pickIntoLevelList(list.table, list.level, account);
}

void TForm_FeeStuff_4Acc::appendEmpty(List &list)
{
    AccountPriceLists::appendEmptyLevelRow(list.table, list.level);
}

void TForm_FeeStuff_4Acc::tidy(List &list)
{
    AccountPriceLists::tidyLevelList(list.table, list.level);
}

void TForm_FeeStuff_4Acc::write(CompanyConnection &company)
{
    // Both lists are filled in the same loop, so the table at an index belongs to the level at
    // that index. The pointers refer to tables owned by m_lists, which must not change before the
    // save returns.
    QList<MemoryTable *> tables;
    QList<int> levels;
    for (auto &list : m_lists) {
        tables << &list->table;
        levels << list->level;
    }
    AccountPriceLists::saveLevelLists(tables, levels, company);
}
