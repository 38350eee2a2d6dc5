/*
 * Shows the floating detail accounts as a tree and supplies the parts that differ from the base
 * form: the rows, the name column, the editor, the delete call and the layout settings. The row
 * query and the editor both read the ledger filter from the hidden Ed_ShowGroupAcc_In, so it has
 * to be set before rows are loaded. Menu actions mostly run inherited handlers; the two moves are
 * done here through AnalysisTreeCommands and end in a reload. Writes go through the hub's
 * analysisTrees(), while the row query calls the connection directly.
 */
#include "accounts/TForm_CreateTafsiliCentral_Tree.h"

#include "database/vocabulary/AccountCodes.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;
using namespace AnalysisTreeCodes;

TForm_CreateTafsiliCentral_Tree::TForm_CreateTafsiliCentral_Tree(AccountHub &hub, QWidget *parent)
    : AnalysisTreeFormBase(hub, parent), m_settings(hub.environment(), kFormNUpMenu, kFormNUpMenu)
{
    setObjectName(u"Form_CreateTafsiliCentral_Tree"_s);
    setWindowTitle(u"ساخت یا ویرایش حساب های تفصیلی"_s);
    // Called here and not from the base constructor, because virtual calls made during base
    // construction would not reach this class's overrides.
    buildUi();
    Ed_FormNUpMenu->setText(QString::number(kFormNUpMenu));
    // Created only after buildUi(), and fetchRows() dereferences it, so nothing may load rows
    // earlier in the constructor.
    Ed_ShowGroupAcc_In = new QLineEdit(this);
    Ed_ShowGroupAcc_In->setObjectName(u"Ed_ShowGroupAcc_In"_s);
    Ed_ShowGroupAcc_In->hide();
    extraPanel()->hide();
    buildMenu();
    resize(920, 590);
}

void TForm_CreateTafsiliCentral_Tree::buildMenu()
{
    // The first flag chooses creating over editing; the second puts the new account under the
    // current one.
    addMenuItem(u"ساخت Insert"_s, true, [this] { createOrEdit(true, false); });
    addMenuItem(u"ساخت زير شاخه Shift+Insert"_s, true, [this] { createOrEdit(true, true); });
    addMenuSeparator();
    addMenuItem(u"جستجو F4"_s, false, [this] { search(); });
    addMenuItem(u"ويرايش F2"_s, true, [this] { createOrEdit(false, false); });
    addMenuItem(u"پاک (حذف) کردن حساب از نرم افزار- Del"_s, true, [this] { deleteCurrent(kDelete); });
    // Shares its handler with the full deletion above; the work code is what later tells the two
    // apart in deleteQuestion() and callDelete().
    addMenuItem(u"پاک (حذف) کردن حساب از این دوره مالی"_s, false, [this] { deleteCurrent(kRemoveFromPeriod); })
        ->setObjectName(u"N_RemoveFromPeriod"_s);
    addMenuItem(u"* فعال کردن حساب در این دوره مالی *"_s, true, [this] { setTickedActivity(AccountCodes::kActive); })
        ->setObjectName(u"N_Activate"_s);
    addMenuItem(u"* غیرفعال کردن حساب در این دوره مالی *"_s, true,
                [this] { setTickedActivity(AccountCodes::kInactive); })
        ->setObjectName(u"N_Deactivate"_s);
    addMenuItem(u"گزارش اسناد این تفصیل Ctrl+F5"_s, false, [this] { reportCurrent(); });
    addMenuSeparator();
    // Filters are cleared before the reload, otherwise rows they hide would stay out of sight.
    addMenuItem(u"نمایش همه F5"_s, false, [this] {
        grid()->dataModel()->clearFilters();
        reload();
    });
    addMenuItem(u"بستن همه گره ها"_s, false, [this] { grid()->dataModel()->collapseAll(); });
    addMenuItem(u"باز کردن همه گره ها"_s, false, [this] { grid()->dataModel()->expandAll(); });
    addMenuSeparator();
    addMenuItem(u"انتقال ردیف های انتخاب شده به زیرگروه این ردیف انتخاب شده"_s, true,
                [this] { moveTickedUnderCurrent(); })
        ->setObjectName(u"N_MoveUnder"_s);
    addMenuItem(u"انتقال ردیف انتخاب شده به سطح یک (بدون سرگروه)"_s, false, [this] { moveTickedToTop(); })
        ->setObjectName(u"N_MoveToTop"_s);
    addMenuSeparator();
    addMenuItem(u"خروجی به اکسل"_s, false, [this] { exportGrid(); });
}

QString TForm_CreateTafsiliCentral_Tree::nameField() const
{
    return u"nameacc"_s;
}

QString TForm_CreateTafsiliCentral_Tree::nameTitle() const
{
    return u"نام تفصیل"_s;
}

DataSet TForm_CreateTafsiliCentral_Tree::fetchRows()
{
    QString ledger = Ed_ShowGroupAcc_In->text().trimmed();
    // A single ledger id is wrapped in commas, so "1203" is sent as ",1203,". Text that already
    // holds a comma goes out unchanged, and blank text stays empty.
    if (!ledger.isEmpty() && !ledger.contains(QLatin1Char(',')))
        ledger = u","_s + ledger + u","_s;
    return hub().environment().connection().call(u"Av_MainTafsili"_s,
                                                 {{u"@id_In"_s, 0},
                                                  {u"@IdGroup_In"_s, ledger},
                                                  {u"@SubAcc_In"_s, 0},
                                                  {u"@LvAcc_In"_s, 0},
                                                  {u"@IdUpAcc_In"_s, 0},
                                                  {u"@VisableRow_In"_s, 0},
                                                  {u"@IDYears_In"_s, hub().environment().details().YearsID}});
}

// Hands over the ledger text as it stands, without the trimming and comma wrapping that
// fetchRows() applies.
quint32 TForm_CreateTafsiliCentral_Tree::openEditor(bool create, quint32 id)
{
    return hub().analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(create, id, Ed_ShowGroupAcc_In->text());
}

// Judges the current row and ignores the id, so the cursor must already be on the intended parent.
// Level 5 is refused silently; level 4 goes on to the voucher check. A parent with voucher lines
// is refused with a message, and an empty ID4RowDoc converts to 0, which counts as having none.
bool TForm_CreateTafsiliCentral_Tree::mayCreateBelow(qint64, int level)
{
    if (level >= kMaxLevel)
        return false;
    if (rows().value(u"ID4RowDoc"_s).toLongLong() <= 0)
        return true;
    hub().prompts().tell(u"برای حساب مورد نظر شما به نام:  "_s + rows().value(u"nameacc"_s).toString()
                             + u"\rردیف عملیات سندی\rثبت شده است\rامکان ساخت زیرحساب برای این حساب نیست"_s,
                         u"اخطار ساخت زیر حساب"_s, u"بستن"_s, mtError);
    return false;
}

QString TForm_CreateTafsiliCentral_Tree::deleteQuestion(int work) const
{
    return work == kRemoveFromPeriod ? u"تفصیلی با مشخصات زیر از این دوره مالی پاک شود"_s
                                     : u"تفصیلی با مشخصات زیر پاک شود"_s;
}

// Both kinds of removal use the create/edit procedure, with Work_ID selecting the action; fields
// not set here keep the defaults of TMainTafsiliWrite. The id must fit in 32 bits.
int TForm_CreateTafsiliCentral_Tree::callDelete(qint64 id, int work)
{
    TMainTafsiliWrite call;
    call.Id4_In = qint32(id);
    call.IDYears_In = hub().analysisTrees().currentPeriod();
    call.Work_ID = work;
    return hub().analysisTrees().PRO_CreateEdit_MainTafsili(call);
}

// Answers true when the caller must stop, after telling the user that the right to edit is
// missing.
bool TForm_CreateTafsiliCentral_Tree::tellWithoutRight(const AnalysisTreeCommands &commands)
{
    if (commands.allowed())
        return false;
    hub().prompts().tell(u"شما مجوز ویرایش ندارید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
    return true;
}

void TForm_CreateTafsiliCentral_Tree::afterMove(qint64 locateId)
{
    // The reload comes first, since locate() has to find the id at its new place in the fresh
    // rows.
    reload();
    locate(locateId);
}

void TForm_CreateTafsiliCentral_Tree::moveTickedUnderCurrent()
{
    if (!rows().Active() || rows().IsEmpty() || viewOnly())
        return;
    const QList<AnalysisTreeCommands::Row> ticked = tickedRows();
    if (ticked.isEmpty())
        return;
    AnalysisTreeCommands commands(hub().analysisTrees(), 0);
    if (tellWithoutRight(commands))
        return;
    // Read before the move, because the reload in afterMove() replaces the rows and the cursor
    // with them.
    const qint64 target = rows().value(u"Id"_s).toLongLong();
    commands.moveUnder(target, ticked);
    afterMove(target);
}

void TForm_CreateTafsiliCentral_Tree::moveTickedToTop()
{
    if (!rows().Active() || rows().IsEmpty())
        return;
    const QList<AnalysisTreeCommands::Row> ticked = tickedRows();
    if (ticked.isEmpty())
        return;
    AnalysisTreeCommands commands(hub().analysisTrees(), 0);
    if (tellWithoutRight(commands))
        return;
    commands.moveToTop(ticked);
    // The cursor ends on the last moved row; last() needs a non-empty list, which the check above
    // ensures.
    afterMove(ticked.last().id);
}

void TForm_CreateTafsiliCentral_Tree::settingsRestore()
{
    m_settings.restore(this, grid());
}

void TForm_CreateTafsiliCentral_Tree::settingsSave()
{
    m_settings.save(this, grid());
}
