/*
 * Loads voucher headers for a filter record into a memory table and lets the user pick one.
 * showFor() runs load() and then the modal loop; from there the typed text and the three radio
 * buttons go through search(), which changes the table's filter without another database call.
 * choose() gives the current row's id to the chooser and accepts. done() remembers a changed
 * search mode, closes the rows and lowers the shared selection flag unless the dialog was
 * accepted.
 */
#include "accounts/TForm_1Grid_4MainDoc.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/PickerSearchFile.h"
#include "platform/files/PickerSearchSettings.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "shared/TAppDetail.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPickerCode = 1000;

} // namespace

// The environment and the flag are held by reference and must outlive the dialog. The dialog
// itself only ever lowers the flag; raising it is left to the chooser.
TForm_1Grid_4MainDoc::TForm_1Grid_4MainDoc(HubEnvironment &env, bool &selectFlag, Chooser chooser, QWidget *parent)
    : QDialog(parent), m_env(env), m_selectFlag(selectFlag), m_chooser(std::move(chooser))
{
    setObjectName(u"Form_1Grid_4MainDoc"_s);
    setWindowTitle(u"سندها"_s);
    buildUi();
}

void TForm_1Grid_4MainDoc::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_search = new QLineEdit(this);
    m_search->setObjectName(u"Ed_Search"_s);
    m_search->setMaxLength(50);
    // The edit and the grid share one event filter, so Enter chooses a row from either of them.
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textChanged, this, &TForm_1Grid_4MainDoc::search);
    top->addWidget(m_search, 1);
    m_byId = new QRadioButton(u"شناسه"_s, this);
    m_byId->setObjectName(u"RzRadio_ID"_s);
    m_byDate = new QRadioButton(u"تاریخ"_s, this);
    m_byDate->setObjectName(u"RzRadio_Date"_s);
    m_byNumber = new QRadioButton(u"شماره"_s, this);
    m_byNumber->setObjectName(u"RzRadio_Numb"_s);
    const std::pair<QRadioButton *, int> radios[] = {{m_byId, ById}, {m_byDate, ByDate}, {m_byNumber, ByFinalNumber}};
    for (const auto &[radio, mode] : radios) {
        top->addWidget(radio);
        // The clicked signal comes from the user and not from setChecked(), so setMode() can mark
        // a button without starting a search.
        connect(radio, &QRadioButton::clicked, this, [this, mode = mode] {
            m_mode = mode;
            search(m_search->text());
        });
    }
    layout->addLayout(top);
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    m_grid->setTable(&m_rows);
    auto column = [](const QString &field, const QString &title, int width,
                     GridColumn::Footer footer = GridColumn::Footer::None) {
        GridColumn c;
        c.FieldName = field;
        c.Title = title;
        c.Width = width;
        c.ReadOnly = true;
        c.FooterKind = footer;
        return c;
    };
    m_grid->setGridColumns({column(u"Id"_s, u"شناسه"_s, 70, GridColumn::Footer::Count), column(u"DecisiveNum"_s, u"شماره"_s, 70),
                            column(u"DocDate"_s, u"تاریخ"_s, 90), column(u"Explanation"_s, u"شرح"_s, 300),
                            column(u"Ts4Print"_s, u"چاپ"_s, 50)});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->installEventFilter(this);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { choose(); });
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    auto *pick = new QPushButton(u"انتخاب = 2کلیک و Enter"_s, this);
    pick->setObjectName(u"Bit_Select"_s);
    connect(pick, &QPushButton::clicked, this, [this] { choose(); });
    auto *exit = new QPushButton(u"بستن Esc"_s, this);
    exit->setObjectName(u"Bit_Exit"_s);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(pick);
    buttons->addWidget(exit);
    layout->addLayout(buttons);
}

void TForm_1Grid_4MainDoc::showFor(const MainDocPickerShow &request)
{
    load(request);
    exec();
}

void TForm_1Grid_4MainDoc::load(const MainDocPickerShow &r)
{
    // Lowered before the read, so that neither a failed load nor a cancel leaves the flag of an
    // earlier pick standing.
    m_selectFlag = false;
    try {
        m_rows.load(m_env.connection().call(u"AV_ViewMainDoc"_s, {{u"@IDDoc01"_s, r.IDDoc01},
                                                                   {u"@IDDoc02"_s, r.IDDoc02},
                                                                   {u"@DecesiveNum_Doc01"_s, r.DecesiveNum_Doc01},
                                                                   {u"@DecesiveNum_Doc02"_s, r.DecesiveNum_Doc02},
                                                                   {u"@DayNum01"_s, r.DayNum01},
                                                                   {u"@DayNum02"_s, r.DayNum02},
                                                                   {u"@DocDate01"_s, r.DocDate01},
                                                                   {u"@DocDate02"_s, r.DocDate02},
                                                                   {u"@DocType_In"_s, r.DocType},
                                                                   {u"@IdCreate_User"_s, r.IdCreate_User},
                                                                   {u"@IdEdit_User"_s, r.IdEdit_User},
                                                                   {u"@Ts4Print_In"_s, r.Ts4Print_In},
                                                                   {u"@YearsID_In"_s, int(m_env.details().YearsID)}}));
    } catch (const DbError &e) {
        m_env.reportError(&e, true, u"Reading the vouchers failed"_s, u"AV_ViewMainDoc"_s);
        // An empty set replaces the rows, so that after a failed read nobody can pick a voucher
        // belonging to an earlier request.
        m_rows.load(DataSet());
    }
    m_grid->setFooterVisible(true);
    m_rows.setFilter({});
    m_rows.First();
    // If text was left over, clearing it runs search() once in the old mode; empty text just
    // removes the filter in every mode.
    m_search->clear();
    m_search->setFocus();
    const int saved = m_env.details().ID4SearchItem_MainDoc;
    // Only the date and number codes are taken over. Any other remembered value, such as 0, opens
    // the picker by id.
    setMode(saved == ByDate || saved == ByFinalNumber ? saved : ById);
}

// Sets the mode and marks its button but does not filter again; load() can rely on that because
// the edit is already empty.
void TForm_1Grid_4MainDoc::setMode(int mode)
{
    m_mode = mode;
    (mode == ByDate ? m_byDate : mode == ByFinalNumber ? m_byNumber : m_byId)->setChecked(true);
}

void TForm_1Grid_4MainDoc::search(const QString &text)
{
    if (!m_rows.Active())
        return;
    const QString t = text.trimmed();
    bool isNumber = false;
    const qint64 number = t.toLongLong(&isNumber);
    // By id or number the text must be a whole number above 0, otherwise all rows show. So "12"
    // finds 12 but not 120, and "12a" removes the filter.
    if (t.isEmpty() || (m_mode != ByDate && (!isNumber || number <= 0))) {
        m_rows.setFilter({});
    } else if (m_mode == ByDate) {
        // A date matches when the typed text occurs anywhere in it. The text is captured by value
        // because the filter lives on after this call.
        m_rows.setFilter([t](const MemoryTable &table, int record) {
            return table.recordValue(record, table.fieldIndex(u"DocDate"_s)).toString().contains(t);
        });
    } else {
        const QString field = m_mode == ById ? u"Id"_s : u"DecisiveNum"_s;
        m_rows.setFilter([field, number](const MemoryTable &table, int record) {
            return table.recordValue(record, table.fieldIndex(field)).toLongLong() == number;
        });
    }
    // The former current row may be filtered out now; going to the first match makes it the one
    // Enter chooses.
    m_rows.First();
}

bool TForm_1Grid_4MainDoc::choose()
{
    // With no rows, or an id below 1, the dialog stays open and the chooser is not called.
    if (!m_rows.Active() || m_rows.IsEmpty() || m_rows.value(u"Id"_s).toLongLong() < 1)
        return false;
    // The chooser must run before accept(), because done() closes the table the id is read from.
    m_chooser(m_rows.value(u"Id"_s).toInt());
    accept();
    return true;
}

void TForm_1Grid_4MainDoc::done(int result)
{
    if (result != QDialog::Accepted)
        m_selectFlag = false;
    TAppDetail &d = m_env.details();
    // Nothing is written while the mode equals the remembered one. With 0 remembered, even closing
    // in id mode counts as a change, since m_mode is then 1001.
    if (m_mode != d.ID4SearchItem_MainDoc) {
        m_grid->clearSelectedRows();
        m_grid->setFooterVisible(false);
        // Updated before the file is written, so the next show uses the new mode even if writing
        // fails.
        d.ID4SearchItem_MainDoc = m_mode;
        PickerSearchSettings s;
        s.ID4SearchItem_MainDoc = m_mode;
        try {
            PickerSearchFile::write(kPickerCode, PickerSearchFile::filePath(d.AppOptionFolder, d.DataBaseName), s);
        } catch (const std::exception &e) {
            m_env.reportError(&e, false, u"Writing the picker settings failed"_s, u"PRO_WriteConfigINIGridIndex"_s);
        }
    }
    m_rows.Close();
    QDialog::done(result);
}

bool TForm_1Grid_4MainDoc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            choose();
            // Enter is used up here even when nothing was chosen; otherwise the dialog could also
            // press its default button.
            return true;
        }
        // The arrows move the table's row while the focus stays in the edit, so typing can go on.
        // In the grid they keep their usual handling.
        if (watched == m_search && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            if (key->key() == Qt::Key_Up)
                m_rows.Prior();
            else
                m_rows.Next();
            // Next() can step beyond the last row; Last() brings the cursor back to a row that can
            // be chosen.
            if (m_rows.Eof())
                m_rows.Last();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm_1Grid_4MainDoc::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
