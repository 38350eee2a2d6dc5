/*
 * Shows a modal right-to-left dialog for one row of an analysis tree and hands the loading and
 * saving to m_flow. The request arrives as text in four hidden edits. prepare() turns that text
 * into DetailsInsEditProjectCost, asks the flow to open the row and fills the visible edits from
 * the answer. save() sends the visible texts back through the flow, publishes the resulting id and
 * closes the dialog only when the outcome is Saved. The hidden edits must therefore be filled
 * before prepare(), and prepare() must run before save().
 */
#include "accounts/TForm_CreateEditMainWorkCentral4ProjectCost.h"

#include "accounts/EditorDialogKeys.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "hub/accounts/AccountHub.h"
#include "platform/dates/SolarCalendar.h"
#include <QRegularExpressionValidator>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
using namespace AnalysisTreeCodes;

namespace {

// Blank, non-numeric, negative or too large text gives 0, because toUInt() returns 0 when it
// fails; the caller can't tell that from a typed "0".
quint32 numberIn(const QLineEdit *edit)
{
    return edit->text().trimmed().toUInt();
}

} // namespace

// Only builds the controls; no row is loaded until prepare() runs.
TForm_CreateEditMainWorkCentral4ProjectCost::TForm_CreateEditMainWorkCentral4ProjectCost(AccountHub &hub,
                                                                                         DetailAccountRecords &records,
                                                                                         QWidget *parent)
    : QDialog(parent), m_flow(hub.analysisTrees(), records, hub.prompts())
{
    setObjectName(u"Form_CreateEditMainWorkCentral4ProjectCost"_s);
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    buildUi();
}

TForm_CreateEditMainWorkCentral4ProjectCost::~TForm_CreateEditMainWorkCentral4ProjectCost() = default;

// A maxLength of 0 keeps Qt's own limit. The edit belongs to the dialog but is in no layout yet,
// so the caller must add it to one or hide it.
QLineEdit *TForm_CreateEditMainWorkCentral4ProjectCost::addEdit(const char *name, int maxLength)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

void TForm_CreateEditMainWorkCentral4ProjectCost::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    Ed_Detail_Up = addEdit("Ed_Detail_Up", 0);
    Ed_Detail_Up->setReadOnly(true);
    Ed_CreateCode = addEdit("Ed_CreateCode", 8);
    Ed_CreateShakhes = addEdit("Ed_CreateShakhes", 9);
    Ed_CreateName = addEdit("Ed_CreateName", 50);
    Mask_ExpiryDate = addEdit("Mask_ExpiryDate", 0);
    // With this mask an untouched date reads back as "//", not as an empty string.
    Mask_ExpiryDate->setInputMask(u"9999/99/99;_"_s);
    // Keeps the year leftmost inside the right-to-left dialog.
    Mask_ExpiryDate->setLayoutDirection(Qt::LeftToRight);
    Mask_CreateDate = addEdit("Mask_CreateDate", 0);
    Mask_EditDate = addEdit("Mask_EditDate", 0);
    for (QLineEdit *e : {Mask_CreateDate, Mask_EditDate})
        e->setReadOnly(true);
    form->addRow(u"سرگروه :"_s, Ed_Detail_Up);
    form->addRow(u"* شماره :"_s, Ed_CreateCode);
    form->addRow(u"* شاخص :"_s, Ed_CreateShakhes);
    form->addRow(u"* نام :"_s, Ed_CreateName);
    m_expiryLabel = new QLabel(u"تاریخ پایان :"_s, this);
    form->addRow(m_expiryLabel, Mask_ExpiryDate);
    form->addRow(u"تاريخ ايجاد :"_s, Mask_CreateDate);
    form->addRow(u"آخرين تغيير :"_s, Mask_EditDate);
    layout->addLayout(form);
    // Codes and index numbers take digits only.
    for (QLineEdit *e : {Ed_CreateCode, Ed_CreateShakhes})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), e));
    auto *buttons = new QHBoxLayout;
    Bit_Save = new QPushButton(u"ذخیره F5"_s, this);
    Bit_Save->setObjectName(u"Bit_Save"_s);
    Bit_Exit = new QPushButton(u"بستن Esc"_s, this);
    Bit_Exit->setObjectName(u"Bit_Exit"_s);
    for (QPushButton *b : {Bit_Save, Bit_Exit}) {
        // Otherwise QDialog would let Enter in an edit click one of these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(Bit_Save, &QPushButton::clicked, this, &TForm_CreateEditMainWorkCentral4ProjectCost::save);
    connect(Bit_Exit, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttons);
    // These edits carry the request and the resulting id as text. They are in no layout, so they
    // must stay hidden or they would lie over the form.
    Ed_FormNUpMenu = addEdit("Ed_FormNUpMenu", 0);
    Ed_ImpID4_NewOrEdit = addEdit("Ed_ImpID4_NewOrEdit", 0);
    Ed_New4Row = addEdit("Ed_New4Row", 0);
    Ed_ExpID4_NewOrEdit = addEdit("Ed_ExpID4_NewOrEdit", 0);
    Ed_ExpID4_NewOrEdit->setText(u"0"_s);
    for (QLineEdit *e : {Ed_FormNUpMenu, Ed_ImpID4_NewOrEdit, Ed_New4Row, Ed_ExpID4_NewOrEdit})
        e->hide();
}

void TForm_CreateEditMainWorkCentral4ProjectCost::prepare()
{
    // Just "11", ignoring outer spaces, means a new row; "1" or a blank edit does not.
    DetailsInsEditProjectCost.New4Row = Ed_New4Row->text().trimmed() == u"11"_s;
    const int form = int(numberIn(Ed_FormNUpMenu));
    // The group is settled first because the title, the expiry date's visibility and the flow's
    // open() depend on it.
    DetailsInsEditProjectCost.IdGroup4_In = quint32(groupOfForm(form));
    const bool project = DetailsInsEditProjectCost.IdGroup4_In == quint32(kProjects);
    setWindowTitle(WorkCentralEditorFlow::captionOf(int(DetailsInsEditProjectCost.IdGroup4_In)));
    Mask_ExpiryDate->setVisible(project);
    m_expiryLabel->setVisible(project);
    DetailsInsEditProjectCost.ImpID4_NewOrEdit = numberIn(Ed_ImpID4_NewOrEdit);
    DetailsInsEditProjectCost.ExpID4_NewOrEdit = numberIn(Ed_ExpID4_NewOrEdit);
    // Both dates are for display: save() does not pass them to the flow.
    const QString today = SolarCalendar::format(SolarCalendar::today());
    Mask_CreateDate->setText(today);
    Mask_EditDate->setText(today);
    const WorkCentralEditorFlow::Boxes boxes =
        m_flow.open(DetailsInsEditProjectCost.New4Row, DetailsInsEditProjectCost.ImpID4_NewOrEdit,
                    int(DetailsInsEditProjectCost.IdGroup4_In), DetailsInsEditProjectCost.ExpID4_NewOrEdit);
    Ed_Detail_Up->setText(boxes.parentName);
    Ed_CreateCode->setText(boxes.code);
    Ed_CreateShakhes->setText(boxes.index);
    Ed_CreateName->setText(boxes.name);
    Mask_ExpiryDate->setText(boxes.expiry);
    // Taken from the flow's answer, so later typing doesn't change them; an empty code or index
    // gives 0.
    MaxCodeNew = boxes.code.toInt();
    MaxShakhesNew = boxes.index.toInt();
    Ed_CreateName->setFocus();
}

// Updates the record and the hidden edit together, since the next prepare() reloads the record's
// id from that edit.
void TForm_CreateEditMainWorkCentral4ProjectCost::writeExported()
{
    DetailsInsEditProjectCost.ExpID4_NewOrEdit = m_flow.exportedId();
    Ed_ExpID4_NewOrEdit->setText(QString::number(DetailsInsEditProjectCost.ExpID4_NewOrEdit));
}

// The flow may change the boxes, so code, index and name are shown again whatever the outcome. The
// id is written before accept(), so it is in place when the dialog closes. Outcomes other than
// Saved leave the dialog open, and NameMissing also moves the focus to the name.
void TForm_CreateEditMainWorkCentral4ProjectCost::save()
{
    WorkCentralEditorFlow::Boxes boxes{Ed_Detail_Up->text(), Ed_CreateCode->text(), Ed_CreateShakhes->text(),
                                       Ed_CreateName->text(), Mask_ExpiryDate->text()};
    const WorkCentralEditorFlow::Outcome outcome = m_flow.save(boxes);
    Ed_CreateCode->setText(boxes.code);
    Ed_CreateShakhes->setText(boxes.index);
    Ed_CreateName->setText(boxes.name);
    writeExported();
    if (outcome == WorkCentralEditorFlow::Outcome::NameMissing)
        Ed_CreateName->setFocus();
    else if (outcome == WorkCentralEditorFlow::Outcome::Saved)
        accept();
}

// Keys the helper doesn't handle go on to QDialog, which keeps its standard behaviour for them.
void TForm_CreateEditMainWorkCentral4ProjectCost::keyPressEvent(QKeyEvent *event)
{
    if (!EditorDialogKeys::handle(*this, *event, [this] { save(); }))
        QDialog::keyPressEvent(event);
}
