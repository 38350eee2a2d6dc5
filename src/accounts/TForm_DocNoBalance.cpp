/*
 * Lists the lines of unbalanced vouchers in the fiscal period, grouped by voucher, and opens the
 * chosen one for editing. showRows() loads m_rows, the grid displays that same object, and
 * editCurrent() reads its current row. Showing the window loads the rows and then the saved
 * settings; closing it saves the settings and closes the rows. The hooks loadSettings,
 * saveSettings and editDocument are optional, while connection, details and prompts must be set.
 */
#include "accounts/TForm_DocNoBalance.h"

#include "hub/accounts/AccountPrompts.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TForm_DocNoBalance::TForm_DocNoBalance(VoucherToolServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services))
{
    setObjectName(u"Form_DocNoBalance"_s);
    setWindowTitle(u"سندهای بدون تراز"_s);
    buildUi();
    // Wide enough for the five columns side by side.
    resize(860, 560);
}

void TForm_DocNoBalance::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    // The keys named in the captions are handled in keyPressEvent(), so changing one means
    // changing both places.
    auto button = [&](const QString &name, const QString &caption, auto slot) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button(u"Bit_Show"_s, u"نمايش F5"_s, [this] { showRows(); });
    button(u"Bit_Edit"_s, u"ویرایش F2"_s, [this] { editCurrent(); });
    button(u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    layout->addLayout(buttons);
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    // The grid holds the address of m_rows, which is why showRows() reloads this object and does
    // not swap in another.
    m_grid->setTable(&m_rows);
    auto column = [](const QString &field, const QString &title, int width, const QString &format = QString()) {
        GridColumn c;
        c.FieldName = field;
        c.Title = title;
        c.Width = width;
        c.DisplayFormat = format;
        c.ReadOnly = true;
        return c;
    };
    m_grid->setGridColumns({column(u"Id_Main"_s, u"شناسه سند"_s, 70), column(u"NameAcc"_s, u"حساب"_s, 180),
                            column(u"RowDesc"_s, u"شرح"_s, 260), column(u"RialBed"_s, u"بدهکار"_s, 110, u"###,"_s),
                            column(u"RialBes"_s, u"بستانکار"_s, 110, u"###,"_s)});
    // With cell editing off, a double click is free to open the voucher.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { editCurrent(); });
    layout->addWidget(m_grid, 1);
}

void TForm_DocNoBalance::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    showRows();
    if (m_services.loadSettings)
        m_services.loadSettings(this, nullptr, kFormNUpMenu, 0);
}

void TForm_DocNoBalance::closeEvent(QCloseEvent *event)
{
    if (m_services.saveSettings)
        m_services.saveSettings(this, nullptr, kFormNUpMenu, 0);
    // Leaves the rows inactive until the next show loads them again.
    m_rows.Close();
    QWidget::closeEvent(event);
}

void TForm_DocNoBalance::showRows()
{
    const TAppDetail &app = *m_services.details;
    try {
        m_rows.load(m_services.connection->call(u"AV_DocNoBalance"_s,
                                                {{u"@StartDate"_s, app.Date4_StartThisYears},
                                                 {u"@EndDate"_s, app.Date4_EndThisYears},
                                                 {u"@YearsID_In"_s, int(app.YearsID)}}));
    } catch (const DbError &) {
        // A failed query empties the list, so rows from an earlier load are not mistaken for the
        // current state.
        m_rows.load(DataSet());
    }
    // Grouping and collapsing are applied after each load, so three lines with the same Id_Main
    // first appear as one closed group.
    m_grid->setGroupByField(u"Id_Main"_s);
    m_grid->dataModel()->collapseAll();
    m_rows.First();
}

void TForm_DocNoBalance::editCurrent()
{
    if (!m_rows.Active() || m_rows.IsEmpty()) {
        m_services.prompts->tell(u"سند را مشخص نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return;
    }
    // The row carries all four ids the editor needs. The list is not reloaded here afterwards; F5
    // does that.
    if (m_services.editDocument)
        m_services.editDocument(m_rows.value(u"InpUnit_Code"_s).toInt(), m_rows.value(u"Id_InpUnit"_s).toInt(),
                                m_rows.value(u"Id_Main"_s).toInt(), m_rows.value(u"RowID"_s).toInt());
}

void TForm_DocNoBalance::keyPressEvent(QKeyEvent *event)
{
    // Any modifier sends the key to the base class, so Ctrl+F5 or Shift+F2 does not trigger the
    // plain-key actions.
    if (event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_F5)
        showRows();
    else if (event->key() == Qt::Key_F2)
        editCurrent();
    else if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
