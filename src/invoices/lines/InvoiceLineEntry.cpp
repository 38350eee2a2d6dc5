/*
 * Brings chosen goods into the invoice grid and keeps the grid in step with the store box. A touch
 * button or the picker leads to PRO_ShowStuff, which gathers the hub's choice and the invoice's
 * settings and runs StuffLineFlow on the rows with hooks back into this class. The choice travels
 * through shared hub state (two flags, the goods records and the chosen ids), so that state must
 * be read before clearHubChoice resets it. Store changes take separate paths for the plain and the
 * detail twin.
 */
#include "invoices/lines/InvoiceLineEntry.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/lookups/HubLookups.h"
#include "hub/pickers/PickerShowRecords.h"
#include "hub/records/HubRecords.h"
#include "invoices/InvoiceFormServices.h"
#include "invoices/TDetails4ThisWorkSale.h"
#include "invoices/TDetailsThisWorkStuff.h"
#include "invoices/TSettingThisWorkStuff.h"
#include "invoices/lines/DefaultStoreChange.h"
#include "platform/data/MemoryTable.h"
#include "platform/sound/ShortSound.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint32 kYes = 11;
constexpr int kSerialWork = 2;

} // namespace

InvoiceLineEntry::InvoiceLineEntry(const InvoiceRowSite &site, QObject *parent) : QObject(parent), m_site(site)
{
    // The pattern of the touch buttons the touch pages are built with.
    if (m_site.touchPages) {
        auto *sample = new QPushButton(u"نمونه کلید دسترسی سریع"_s, m_site.touchPages);
        sample->setObjectName(u"RzBit_StuffClick"_s);
        sample->hide();
        // The sample has no Tag of its own here. While Tag is unset it reads as 0, and
        // PRO_ShowStuff then opens the picker.
        connect(sample, &QPushButton::clicked, this, [this, sample] { RzBit_StuffClickClick(sample); });
    }
    if (m_site.storeBox) {
        // QComboBox emits activated for a user's choice and not for setCurrentIndex, so putting
        // the old store back after a refusal does not start this handler again.
        connect(m_site.storeBox, &QComboBox::activated, this, [this] {
            if (m_site.detailTwin)
                RzCombo_DefaultStoreKeyNumNewClick();
            else
                RzCombo_DefaultStoreKeyNumClick();
        });
    }
}

QString InvoiceLineEntry::pickSoundFile()
{
    return u"StuffSelect.wav"_s;
}

// ---------------------------------------------------------------- finding goods

void InvoiceLineEntry::PRO_ShowStuff(int IdStuff_FromBitBtn, int IDTag4SubGroup, quint16 TS4ShowLastText4Search,
                                     const QString &keyText)
{
    InvoiceFormServices &s = *m_site.services;
    const bool fromTouch = IdStuff_FromBitBtn != 0;
    if (fromTouch) {
        // Dropped first, because choiceFromHub reads this flag later and would otherwise treat the
        // touch choice as a scale label.
        if (s.scaleFlag)
            *s.scaleFlag = false;
        // A goods id the hub cannot read fills nothing.
        const bool read = readGoods(quint32(IdStuff_FromBitBtn));
        // The flag tells the flow, through choiceFromHub, whether there are goods to enter.
        if (s.ctx.selectFlag)
            *s.ctx.selectFlag = read;
        if (read)
            playPickSound();
    } else if (s.goodsPicker) {
        s.goodsPicker(pickerRequest(TS4ShowLastText4Search, keyText), m_site.detailTwin);
    }
    // Keeps its default cell when the flow does not run or throws, so the cursor still has
    // somewhere to land.
    StuffLineFlow::Landing landing;
    if (s.records && (fromTouch || s.goodsPicker)) {
        const GoodsLineFill::Context context = fillContext();
        // The flow gets the hub's own goods records, the same ones its readGoods hook loads again
        // for another id.
        StuffLineFlow flow(*m_site.rows, s.records->goods.Main1Stuff, s.records->goods.Details1Stuff, context,
                           flowHooks());
        // The flow works on a copy of the parent row's id and name. The copy is written back after
        // the try block, so changes made before an exception are kept too.
        StuffLineFlow::TouchParent parent{*m_site.parentRowId, *m_site.parentRowName};
        const DBGridEh &grid = *m_site.grid;
        const QList<GridColumn> columns = grid.gridColumns();
        const auto shown = [&](LandingCell::Cell cell) {
            const int at = LandingCell::column(cell, m_site.detailTwin);
            // A column number beyond the grid's columns counts as hidden.
            return at < columns.size() && columns.at(at).Visible;
        };
        try {
            landing = flow.run(choiceFromHub(fromTouch, IDTag4SubGroup), parent,
                               {shown(LandingCell::Cell::Serial), shown(LandingCell::Cell::Unit2Value)});
        } catch (const std::exception &e) {
            // Drops the half-filled edit, so that the table is back in browse state before the
            // cursor is moved.
            if (m_site.rows->state() != MemoryTable::State::Browse)
                m_site.rows->Cancel();
            report(e, u"PRO_ShowStuff"_s);
        }
        *m_site.parentRowId = parent.id;
        *m_site.parentRowName = parent.name;
    }
    // Must come after the flow, which still needs the flags and the goods records.
    clearHubChoice();
    land(landing.cell, true);
}

void InvoiceLineEntry::RzBit_StuffClickClick(QObject *sender)
{
    if (!qobject_cast<QAbstractButton *>(sender))
        return;
    // The tag of the open touch page goes along as the subgroup tag, or 0 when there is no page.
    const QWidget *page = m_site.touchPages ? m_site.touchPages->currentWidget() : nullptr;
    PRO_ShowStuff(sender->property("Tag").toInt(), page ? page->property("Tag").toInt() : 0, 0);
}

// The picker opens at the centre of the grid's current cell, lists goods
// with their stock and average price on the invoice date and lets several
// rows be chosen. The plain twin lists the goods of the invoice's store,
// the detail twin those of the current row's store.
StuffPickerShow InvoiceLineEntry::pickerRequest(quint16 TS4ShowLastText4Search, const QString &keyText) const
{
    StuffPickerShow r;
    const DBGridEh *grid = m_site.grid;
    // The cell's rectangle is in viewport coordinates and is mapped to the form, so Left_In and
    // Top_In are relative to the form.
    const QPoint centre =
        grid->viewport()->mapTo(m_site.form, grid->visualRect(grid->currentIndex()).center());
    r.Left_In = centre.x();
    r.Top_In = centre.y();
    r.TS4MultiSelected_4View = kYes;
    // Both ends of the date range are the invoice date.
    r.DateUse01_4View = m_site.date->text();
    r.DateUse02_4View = m_site.date->text();
    r.Ts4AVGFloat_4View = 1;
    r.RemainStuff_4View = m_site.settings->ShowStuffNoValue == kYes ? 2 : 1;
    r.VisableRow_4View = 1;
    r.StartLv_4View = 2;
    r.SubStuff_4View = 1;
    r.TS4ShowLastText4SearchIn = TS4ShowLastText4Search;
    r.keyText = keyText.trimmed();
    if (m_site.detailTwin) {
        r.IDStore_In = searchStoreList();
    } else {
        // Box value 3 gives level 100 under parent 3. A value that is not a number gives 0 for
        // both, and a negative one keeps level 100 with parent 0.
        bool ok = false;
        const int store = m_site.storeBox->currentData().toString().toInt(&ok);
        r.LvStuff_4View = ok ? 100 : 0;
        r.IdUpStuff_4View = ok ? quint32(qMax(0, store)) : 0;
    }
    return r;
}

QString InvoiceLineEntry::searchStoreList() const
{
    qint64 store = 0;
    MemoryTable &rows = *m_site.rows;
    // The field is checked before it is read; without a usable row the store stays 0 and the
    // default below applies.
    if (rows.Active() && !rows.IsEmpty() && rows.hasField(u"IDStore"_s))
        store = rows.value(u"IDStore"_s).toLongLong();
    if (store < 1)
        store = m_site.settings->DefaultStoreKeyNum;
    // The key is wrapped in commas, so store 5 becomes ",5,".
    return u","_s + QString::number(store) + u","_s;
}

bool InvoiceLineEntry::readGoods(quint32 id)
{
    GoodsRecords &goods = m_site.services->records->goods;
    if (m_site.detailTwin)
        goods.loadGoodsNew(id, 0, QString(), QString(), QString());
    else
        goods.loadGoods(id, 0, QString(), QString());
    // The loaders' outcome is judged by the id now in the record. Id 0 is never a success;
    // clearHubChoice uses it to read the records empty.
    return goods.Main1Stuff.IDStuff == id && id != 0;
}

void InvoiceLineEntry::playPickSound()
{
    // Without a sound folder the choice stays silent. A sound that fails to play is reported, and
    // the goods are still entered.
    const QString folder = m_site.services->ctx.app.OtherFolder;
    if (folder.isEmpty())
        return;
    QString error;
    if (!ShortSound::play(QDir(folder).filePath(pickSoundFile()), &error))
        report(std::runtime_error(error.toStdString()), m_site.detailTwin ? u"انتخاب دسترسی سریع"_s : QString());
}

StuffLineFlow::Choice InvoiceLineEntry::choiceFromHub(bool fromTouch, int tag) const
{
    const InvoiceFormServices &s = *m_site.services;
    StuffLineFlow::Choice c;
    c.fromTouch = fromTouch;
    c.touchTag = tag;
    // A flag that is not supplied counts as false.
    c.selectNewRow = s.ctx.selectFlag && *s.ctx.selectFlag;
    c.scaleLabel = s.scaleFlag && *s.scaleFlag;
    if (s.chosenIds) {
        c.ids.reserve(StuffLineFlow::kMaxChosen);
        // The chosen ids are read from 1 up to and including kMaxChosen, not from 0.
        for (int i = 1; i <= StuffLineFlow::kMaxChosen; ++i)
            c.ids << s.chosenIds->at(i);
    }
    // A touch button names its goods alone; the booth label belongs to the
    // picker's last reading.
    if (!fromTouch)
        c.booth = s.records->labels.DetailsBarCode_2WorkStuff;
    // This is a pointer to the hub's rows and not a copy, so the choice must be used while those
    // records are still in place.
    c.scaleRows = &s.records->labels.DataSP_Rilo_TozinSadr4SADR_Detail;
    return c;
}

GoodsLineFill::Context InvoiceLineEntry::fillContext() const
{
    const TSettingThisWorkStuff &settings = *m_site.settings;
    GoodsLineFill::Context c;
    c.kind = m_site.work->Id_InputDoc;
    c.detailTwin = m_site.detailTwin;
    c.autoPlussValued = settings.AutoPlussValued;
    c.autoFeeStuff = settings.AutoFeeStuff;
    c.whatLvFee4Stuff = settings.WhatLvFee4Stuff;
    c.accountLevel = m_site.sale->FeeAccLV_4Sale;
    c.accountDiscount = m_site.sale->CentFee_4Acc;
    // Without an environment the caption set stays 0 and no serial source is set, so GoodsLineFill
    // gives service rows no serial.
    if (HubEnvironment *env = m_site.services->env) {
        c.captionSet = env->itemCaptionSet();
        // The serial is looked up when the function is called, not while the context is built, so
        // rows that need none cause no lookup.
        c.nextServiceSerial = [env] { return HubLookups(*env).PRO_GetMinMax_SerialStuff(kSerialWork); };
    }
    return c;
}

StuffLineFlow::Hooks InvoiceLineEntry::flowHooks()
{
    StuffLineFlow::Hooks h;
    h.readGoods = [this](quint32 id) { return readGoods(id); };
    // Scale labels are read by the same loader as ordinary goods.
    h.readScaleGoods = h.readGoods;
    h.calculateRow = m_site.calculateRow;
    // The hooks hold this object's pointer, so they must not outlive it. In PRO_ShowStuff they go
    // to a flow that is local to the call.
    h.addNullRow = [this] { Bit_AddNullRowClick(); };
    h.reportTagFailure = [this](const std::exception &e) {
        report(e, m_site.detailTwin ? u"ذخیره دسترسی سریع"_s : u"PRO_ShowStuff"_s);
    };
    return h;
}

// Nothing of one search reaches the next: both flags drop and the goods
// records are read empty.
void InvoiceLineEntry::clearHubChoice()
{
    InvoiceFormServices &s = *m_site.services;
    if (s.ctx.selectFlag)
        *s.ctx.selectFlag = false;
    if (s.scaleFlag)
        *s.scaleFlag = false;
    if (s.records)
        readGoods(0);
}

void InvoiceLineEntry::land(LandingCell::Cell at, bool openEditor)
{
    DBGridEh *grid = m_site.grid;
    MemoryTable &rows = *m_site.rows;
    if (!rows.Active() || rows.IsEmpty() || !grid->model())
        return;
    // RecNo counts from 1 and model rows from 0, so record 1 is row 0. The column depends on the
    // twin, whose grids may order their cells differently.
    const QModelIndex cell = grid->model()->index(rows.RecNo() - 1, LandingCell::column(at, m_site.detailTwin));
    grid->setCurrentIndex(cell);
    grid->setFocus();
    // Calling through QAbstractItemView picks its one-argument edit slot.
    if (openEditor)
        static_cast<QAbstractItemView *>(grid)->edit(cell);
}

// ---------------------------------------------------------------- empty row, store

void InvoiceLineEntry::Bit_AddNullRowClick()
{
    MemoryTable &rows = *m_site.rows;
    if (!rows.Active())
        return;
    // Finishes a row still being edited before a new one is appended.
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    rows.Append();
    const auto set = [&rows](const QString &field, const QVariant &value) {
        // Fields the table does not have are skipped, which lets one routine serve differing
        // tables.
        if (rows.hasField(field))
            rows.setValue(field, value);
    };
    set(u"Id_Main"_s, 0);
    set(u"Id_Unit01"_s, 0);
    set(u"Fee"_s, 0);
    if (m_site.detailTwin) {
        set(u"Id_Stuff"_s, 0);
        set(u"ValueUnit01"_s, 0);
        set(u"IDStore"_s, m_site.settings->DefaultStoreKeyNum);
        set(u"StoreName"_s, m_site.storeBox->currentText());
    } else {
        set(u"IDStore"_s, DefaultStoreChange::storeKeyOf(m_site.storeBox->currentData()));
    }
    // Posting returns the table to browse state, so GoodsLineFill has to open the row again to
    // fill it.
    rows.Post();
}

void InvoiceLineEntry::RzCombo_DefaultStoreKeyNumClick()
{
    QComboBox *box = m_site.storeBox;
    MemoryTable &rows = *m_site.rows;
    // storeIndexNow holds the last accepted index, so choosing the same store again asks nothing
    // and deletes nothing.
    if (box->currentIndex() != *m_site.storeIndexNow && rows.Active()) {
        const auto ask = [this] {
            const auto &question = m_site.services->ctx.prompts.question;
            // Only mrOk counts as consent. With no prompt supplied the answer is no, and the rows
            // stay.
            return question && question(DefaultStoreChange::question(), u"هشدار"_s, u"خیر"_s, u"بله"_s, mtWarning, 2)
                                   == mrOk;
        };
        const auto outcome = DefaultStoreChange::apply(rows, ask, [this] { Bit_AddNullRowClick(); });
        if (outcome == DefaultStoreChange::Outcome::Refused) {
            const int back = *m_site.storeIndexNow;
            // If the remembered index is outside the box, as with -1, the last entry is chosen.
            box->setCurrentIndex(back >= 0 && back < box->count() ? back : box->count() - 1);
        }
    }
    *m_site.storeIndexNow = qint16(box->currentIndex());
    if (rows.Active())
        rows.Last();
    // The cursor goes to the last row without opening its editor.
    land(LandingCell::Cell::Index, false);
}

void InvoiceLineEntry::RzCombo_DefaultStoreKeyNumNewClick()
{
    // The detail twin keeps its rows. The new key serves later empty rows and the picker when the
    // current row has no store; a value that is not a number is kept as 1.
    m_site.settings->DefaultStoreKeyNum = DefaultStoreChange::storeKeyOf(m_site.storeBox->currentData());
}

void InvoiceLineEntry::report(const std::exception &e, const QString &where) const
{
    const auto &reportError = m_site.services->ctx.prompts.reportError;
    // The exception is passed by address, so a handler must not keep the pointer after it returns.
    if (reportError)
        reportError(&e, false, QString(), where);
}
