/*
 * Lets a test click buttons, send keys and read results from public fields, with the real engine
 * behind the widgets. Construction builds the widgets, hands pointers to them to the engine
 * through c, and then wires the buttons by object name. state.IDDoc_4Work ties the handlers
 * together: it names the shown document, and 0 means an empty form. reload() reads rows and header
 * for that id, while save() checks the rows, fills a request, sends it to FinalSave and takes the
 * saved id back through a callback.
 */
#pragma once

#include "hub/documents/CashReceiptRows.h"

#include "hub/documents/EntryFormEngine.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/RowCheck.h"
#include "shared/TAppDetail.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

// A cash receipt entry form reduced to what the engine needs: the buttons,
// the date, paper number, id and explanation edits, the rows grid over a
// memory table, and handlers that hand every state change and the save to
// the engine, as the program's entry forms do.
class FixtureEntryForm : public QWidget
{
public:
    // Members are initialised before the body runs, so rows already exists when buildUi() takes
    // the address of rows.table. The context is kept by reference and has to outlive the form.
    FixtureEntryForm(Database &db, DocumentEngineContext &ctx) : m_ctx(ctx), rows(db, ctx), engine(ctx)
    {
        state.ID_Input = CashReceiptRows::kKind;
        // Must come before the connects: button() finds a widget by its object name and returns
        // null until buildUi() has created it.
        buildUi();
        connect(button("Bit_New"), &QPushButton::clicked, this, [this] { engine.PRO_BitNew_SaveDoc(c, state); });
        // The id is read at the click, not when the connection is made, so the edit applies to
        // whatever document is shown by then.
        connect(button("Bit_Edit"), &QPushButton::clicked, this,
                [this] { engine.PRO_BitEdit_SaveDoc(c, state, state.IDDoc_4Work, false); });
        // The form is refilled only if the engine answers true; otherwise the edits keep what the
        // user typed.
        connect(button("Bit_Cancel"), &QPushButton::clicked, this, [this] {
            if (engine.PRO_BitCancel_SaveDoc(c, state.ID_Input, false))
                reload();
        });
        connect(button("Bit_Config"), &QPushButton::clicked, this, [this] { reload(); });
        connect(button("Bit_Save"), &QPushButton::clicked, this, [this] { save(); });
        connect(button("Bit_Print"), &QPushButton::clicked, this, [this] { ++prints; });
    }

    void showForm()
    {
        show();
        engine.PRO_OnShow_InForm_SaveDoc(c, state, true, false, 0, false);
    }

    void key(int code)
    {
        int k = code;
        engine.PRO_KeyDown_InForm_SaveDoc(c, state, k, 0);
    }

    // Searches the whole widget tree, nested panels included. An unknown name gives null, which
    // the handlers here use without a check, so names must match those set in buildUi().
    QPushButton *button(const char *name) const { return findChild<QPushButton *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return findChild<QLineEdit *>(QLatin1String(name)); }

    // Removes the shown document with its lines and voucher rows.
    void deleteShown()
    {
        m_ctx.caller.call(QStringLiteral("AD_Del1ChekLv01"), {{QStringLiteral("@ID_RowChekLv01"), 0},
                                                              {QStringLiteral("@ID_MainChek"), state.IDDoc_4Work},
                                                              {QStringLiteral("@Force2Del"), 0},
                                                              {QStringLiteral("@Del_WhatPart"), 0}});
        // Cleared before reload() so that it takes the empty branch: no header is fetched, and the
        // id, paper number and explanation edits go blank.
        state.IDDoc_4Work = 0;
        reload();
    }

    EntryFormControls c;
    EntryDocumentState state;
    qint64 voucherId = 0;
    int prints = 0;
    bool lastSave = false;

private:
    void buildUi()
    {
        auto *panelDoc = new QWidget(this);
        auto *panelApp = new QWidget(this);
        auto *mask = new QLineEdit(panelDoc);
        // Takes digits only and supplies the slashes itself, so text() returns them as part of the
        // date, as in 1403/05/10.
        mask->setInputMask(QStringLiteral("9999/99/99"));
        auto *grid = new DBGridEh(panelDoc);
        grid->setTable(&rows.table);
        auto *review = new QLabel(QStringLiteral("مرور"), this);
        auto *docLayout = new QVBoxLayout(panelDoc);
        docLayout->addWidget(mask);
        for (const char *name : {"Ed_PaperNum", "Ed_IdMain", "Ed_IDWokInput", "Ed_Explan"}) {
            auto *e = new QLineEdit(panelDoc);
            e->setObjectName(QLatin1String(name));
            docLayout->addWidget(e);
        }
        docLayout->addWidget(grid);
        auto *appLayout = new QHBoxLayout(panelApp);
        for (const char *name : {"Bit_New", "Bit_Edit", "Bit_Save", "Bit_Cancel", "Bit_Print", "Bit_Exit", "Bit_Config"}) {
            auto *b = new QPushButton(QLatin1String(name), panelApp);
            b->setObjectName(QLatin1String(name));
            appLayout->addWidget(b);
        }
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(review);
        layout->addWidget(panelDoc);
        layout->addWidget(panelApp);
        // Object names are set before c is filled, because c gets several of its pointers through
        // edit() and button(), which look up by name.
        mask->setObjectName(QStringLiteral("MaskDate"));
        grid->setObjectName(QStringLiteral("DBGrid_Doc"));
        panelDoc->setObjectName(QStringLiteral("Panel_Doc"));
        review->setObjectName(QStringLiteral("Label_ReView"));

        // c only borrows these pointers: the widgets belong to their Qt parents and the table to
        // rows.
        c.FormObj = this;
        c.Panel_ForDoc = panelDoc;
        c.Panel_ForApp = panelApp;
        c.MaskDate = mask;
        c.Edt_PaperNum = edit("Ed_PaperNum");
        c.Ed_Explan = edit("Ed_Explan");
        c.DBGrid_4Doc = grid;
        c.Bit_New = button("Bit_New");
        c.Bit_Edit = button("Bit_Edit");
        c.Bit_Save = button("Bit_Save");
        c.Bit_Cancel = button("Bit_Cancel");
        c.Bit_Print = button("Bit_Print");
        c.Bit_Exit = button("Bit_Exit");
        c.Bit_Config = button("Bit_Config");
        c.Label_ReView = review;
        c.FocusObj = mask;
        c.MemTable_Doc = &rows.table;
    }

    // The reload button: the shown document, or an empty one.
    void reload()
    {
        rows.load(state.IDDoc_4Work);
        // With id 0 the header keeps its default values, and those defaults are what blank the
        // edits and reset voucherId below.
        TMainAndRow_ChekLv01 header;
        if (state.IDDoc_4Work > 0)
            DocumentServices(m_ctx).PRO_Get_1MainRowChek(0, state.IDDoc_4Work, header);
        voucherId = header.ID_Doc;
        edit("Ed_IdMain")->setText(state.IDDoc_4Work > 0 ? QString::number(header.Id_Main) : QString());
        edit("Ed_PaperNum")->setText(header.PaperNum);
        edit("Ed_Explan")->setText(header.Mn_Explanation);
        // A header without a date leaves the date edit as it was, so an emptied form keeps the
        // last date shown.
        if (!header.DocDate.isEmpty())
            static_cast<QLineEdit *>(c.MaskDate)->setText(header.DocDate);
    }

    void save()
    {
        // Reset first, so a save stopped by the row check cannot leave the result of an earlier
        // one behind.
        lastSave = false;
        if (!RowCheck(m_ctx).PRO_RowUpdate_SaveDoc(&rows.table, state.IDDoc_4Work, {}, state.ID_Input, true, true))
            return;
        // A new document is requested with id 0, an edited one with its own id and the voucherId
        // that the last reload() read.
        FinalSaveRequest &r = rows.request(state.Ts_NewDoc ? 0 : state.IDDoc_4Work, voucherId,
                                           static_cast<QLineEdit *>(c.MaskDate)->text());
        r.Ts_NewDoc = state.Ts_NewDoc;
        r.Edt_PaperNum = edit("Ed_PaperNum")->text();
        r.Edt_Explan = edit("Ed_Explan")->text();
        // The id is copied into state before the engine is told, so after a new document,
        // requested as 0, the engine already works with the saved id. The callback holds r by
        // reference and reads the id when it runs, not when it is set.
        r.PRO_StatusObject_AfterSaveDoc = [this, &r] {
            state.IDDoc_4Work = r.IdMain_4Work;
            engine.PRO_StatusObject_AfterSaveDoc(c, state, 0, 0, 0);
        };
        lastSave = FinalSave(m_ctx).PRO_SaveFinalLV_OtherSaveDoc(r);
        // The id edit changes only after a successful save that also supplied a text for it.
        if (lastSave && r.shown.Edt_IdMain)
            edit("Ed_IdMain")->setText(*r.shown.Edt_IdMain);
    }

    DocumentEngineContext &m_ctx;

public:
    CashReceiptRows rows;
    EntryFormEngine engine;
};
