/*
 * Shows the accounts under a chosen parent in a grid, where their particulars are edited and then
 * saved together. The chosen parent's id is kept in the hidden Ed_IdAccUp: chooseParent writes it
 * and load reads it to fill m_table, the table behind the grid. Party type changes go into m_table
 * first, and saveEdits hands that table to AccountParticularsSaver. load closes the table and
 * reads it again, so edits not saved by then are lost.
 */
#include "frame/accounts/TForm_ConfigDetailsAcc.h"

#include "database/procedures/accounts/AccountPartyTypes.h"
#include "frame/accounts/AccountParticularsSaver.h"
#include "frame/shared/TAppDetail.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "frame/accounts/AccountGridColumn.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TForm_ConfigDetailsAcc::TForm_ConfigDetailsAcc(AccountHub &hub, QWidget *parent) : QWidget(parent), m_hub(hub)
{
    setObjectName(QStringLiteral("Form_ConfigDetailsAcc"));
    setWindowTitle(QStringLiteral("ویرایش مشخصات حساب ها"));
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(900, 590);
}

void TForm_ConfigDetailsAcc::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("سرگروه حساب"), this));
    Ed_AccUp = new QLineEdit(this);
    Ed_AccUp->setObjectName(QStringLiteral("Ed_AccUp"));
    Ed_AccUp->setReadOnly(true);
    // The field is read-only and works as a button: eventFilter opens the account picker from it.
    Ed_AccUp->installEventFilter(this);
    Ed_IdAccUp = new QLineEdit(this);
    Ed_IdAccUp->setObjectName(QStringLiteral("Ed_IdAccUp"));
    Ed_IdAccUp->hide();
    choice->addWidget(Ed_AccUp, 1);
    Lab_Status = new QLabel(QStringLiteral("---"), this);
    Lab_Status->setObjectName(QStringLiteral("Lab_Status"));
    choice->addWidget(Lab_Status);
    layout->addLayout(choice);
    DBGrid_Main = new DBGridEh(this);
    DBGrid_Main->setObjectName(QStringLiteral("DBGrid_Main"));
    DBGrid_Main->setTable(&m_table);
    // The name AccStatusType_Str is also used by the double-click handler below and by
    // setPartyType; a change here has to be made there too.
    DBGrid_Main->setGridColumns({accountGridColumn("Tick", QString(), 24, true, true), accountGridColumn("Shakhes", QStringLiteral("شاخص"), 70, true),
                                 accountGridColumn("nameacc", QStringLiteral("نام"), 200, true), accountGridColumn("CodeAcc", QStringLiteral("کد"), 110, true),
                                 accountGridColumn("AccStatusType_Str", QStringLiteral("نوع "), 120, true),
                                 accountGridColumn("MelliCode", QStringLiteral("شناسه ملی"), 110, false),
                                 accountGridColumn("EconomyID", QStringLiteral("شماره اقتصادی"), 110, false),
                                 accountGridColumn("PostCode", QStringLiteral("کدپستی"), 100, false),
                                 accountGridColumn("CardBank01", QStringLiteral("کارت بانکی 01"), 120, false),
                                 accountGridColumn("CardBank02", QStringLiteral("کارت بانکی 02"), 120, false),
                                 accountGridColumn("CardBank03", QStringLiteral("کارت بانکی 03"), 120, false),
                                 accountGridColumn("CardBank04", QStringLiteral("کارت بانکی 04"), 120, false)});
    layout->addWidget(DBGrid_Main, 1);
    List_AccStatusType = new QListWidget(this);
    List_AccStatusType->setObjectName(QStringLiteral("List_AccStatusType"));
    List_AccStatusType->addItems(AccountPartyTypes::names());
    List_AccStatusType->hide();
    connect(List_AccStatusType, &QListWidget::itemActivated, this, [this] {
        // List rows count from 0 and party types from 1, so the third row, index 2, sets type 3.
        // The order of AccountPartyTypes::names() therefore has to follow the type numbers.
        setPartyType(List_AccStatusType->currentRow() + 1);
        List_AccStatusType->hide();
        DBGrid_Main->setFocus();
    });
    layout->addWidget(List_AccStatusType);
    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(QStringLiteral("ذخیره F5"), this);
    save->setObjectName(QStringLiteral("Bit_Save"));
    auto *close = new QPushButton(QStringLiteral("بستن Esc"), this);
    close->setObjectName(QStringLiteral("Bit_Close"));
    connect(save, &QPushButton::clicked, this, &TForm_ConfigDetailsAcc::saveEdits);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(save);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // The type is chosen from the list, which opens only on a double click in the type column.
    connect(DBGrid_Main, &QAbstractItemView::doubleClicked, this, [this] {
        if (DBGrid_Main->currentFieldName() == QLatin1String("AccStatusType_Str"))
            List_AccStatusType->show();
    });
}

void TForm_ConfigDetailsAcc::chooseParent(qint64 id, const QString &name)
{
    // Choosing the same parent again does not reload, so edits in the grid survive it. An id of 0
    // changes the two fields but leaves the rows as they are until the next load.
    const QString before = Ed_IdAccUp->text();
    Ed_IdAccUp->setText(QString::number(id));
    Ed_AccUp->setText(name);
    if (id != 0 && Ed_IdAccUp->text() != before)
        load();
}

void TForm_ConfigDetailsAcc::pickParent()
{
    AccountHub::PickRequest request;
    request.subAcc = 2;
    request.visible = 1;
    m_hub.PRO_Views_Acc(request);
    // The picker leaves its outcome in the hub: the flag tells whether a row was selected, and the
    // record holds that account. Without a selection the former parent stays.
    if (m_hub.SelectNewRow_From_ViewForms)
        chooseParent(m_hub.record().Main1Acc.IdAcc, m_hub.record().Main1Acc.Nm4Acc);
}

void TForm_ConfigDetailsAcc::load()
{
    Lab_Status->setText(QStringLiteral("---"));
    // Closing comes before the test and the call, so neither a missing parent nor a failed call
    // leaves another parent's rows in the grid.
    m_table.Close();
    // An empty field converts to 0, which means that no parent has been chosen yet.
    const qint64 parent = Ed_IdAccUp->text().toLongLong();
    if (parent == 0)
        return;
    try {
        // Only the parent and the working year vary between calls; the other parameters are fixed
        // for this form.
        m_source = m_hub.environment().connection().call(
            QStringLiteral("AC_ConfigDetailAcc"),
            {{QStringLiteral("@Id_GroupAcc"), 0}, {QStringLiteral("@Id_AccUp"), parent}, {QStringLiteral("@SubAcc_In"), 1},
             {QStringLiteral("@VisableRow_In"), 1}, {QStringLiteral("@IDYears_In"), m_hub.environment().details().YearsID}});
        m_table.load(m_source);
    } catch (const std::exception &e) {
        // The failure is reported here and not thrown on, so callers such as saveEdits continue
        // normally.
        m_hub.environment().reportError(&e, true, QStringLiteral("Loading the accounts failed"),
                                        QStringLiteral("TForm_ConfigDetailsAcc"));
    }
}

void TForm_ConfigDetailsAcc::setPartyType(int type)
{
    if (!m_table.Active() || m_table.IsEmpty())
        return;
    // Ticked rows take precedence over the current one: with rows 2 and 5 ticked and the cursor on
    // row 3, rows 2 and 5 change and row 3 does not. The numbers are collected first because the
    // loop moves the current row.
    QList<int> targets = DBGrid_Main->dataModel()->tickedRecNos();
    if (targets.isEmpty())
        targets << m_table.RecNo();
    for (int recNo : targets) {
        m_table.setRecNo(recNo);
        // The number and its name are separate fields and are written together, so the name in the
        // grid cannot disagree with the type stored beside it.
        m_table.setValue(QStringLiteral("AccStatusType"), type);
        m_table.setValue(QStringLiteral("AccStatusType_Str"), AccountPartyTypes::nameOf(type));
        // Each row is posted before the loop moves to the next one.
        m_table.Post();
    }
}

void TForm_ConfigDetailsAcc::saveEdits()
{
    // Declining the question does not keep the edits: control goes on to load() below, which reads
    // the rows afresh. With an empty or closed table the question is skipped and only the reload
    // takes place.
    if (m_table.Active() && !m_table.IsEmpty()
        && m_hub.prompts().ask(QStringLiteral("ویرایش ها ذخیره شود"), QStringLiteral("ذخیره"), QStringLiteral("بله"),
                               QStringLiteral("خیر"), mtWarning, true)) {
        QString error;
        switch (AccountParticularsSaver(m_hub.environment(), m_hub.services()).save(m_table, &error)) {
        case AccountParticularsSaver::Result::Saved:
            Lab_Status->setText(QStringLiteral("ویرایش ها ذخیره شد"));
            break;
        case AccountParticularsSaver::Result::NoRight:
            return;   // the edits stay for a user who may save them
        case AccountParticularsSaver::Result::Failed:
            // The reload below follows a failed save as well, so the grid goes back to the stored
            // values while the error stays in the status.
            Lab_Status->setText(QStringLiteral("خطا: ") + error);
            break;
        }
    }
    // load() resets the status to "---", so the outcome of the save is carried over it.
    const QString status = Lab_Status->text();
    load();
    Lab_Status->setText(status);
}

bool TForm_ConfigDetailsAcc::eventFilter(QObject *watched, QEvent *event)
{
    // Tab is let through so that the focus can leave the field. Other keys pressed here, F5 and
    // Esc included, open the picker and go no further, so they do not reach keyPressEvent.
    if (watched == Ed_AccUp && (event->type() == QEvent::MouseButtonRelease
                                || (event->type() == QEvent::KeyPress
                                    && static_cast<QKeyEvent *>(event)->key() != Qt::Key_Tab))) {
        pickParent();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_ConfigDetailsAcc::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5) {
        saveEdits();
        return;
    }
    // While the party type list is open, Esc does not close the window; the key goes to the base
    // class instead.
    if (event->key() == Qt::Key_Escape && !List_AccStatusType->isVisible()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
