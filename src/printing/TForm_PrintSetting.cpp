/*
 * Edits two texts kept in the database, one box for each kind number. Each show made by the
 * program reads both through storedText, and Bit_SaveClick writes both through save; each of these
 * methods catches its own standard exceptions, so one failing text does not stop the other.
 * Without an environment the boxes open blank and saving only trims them. textBox caps the length
 * before a text can reach the database.
 */
#include "printing/TForm_PrintSetting.h"

#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both procedures receive these numbers as @ID_Input_In, so a box must be read and saved with the
// same one.
constexpr int kSaleKind = 6;
constexpr int kPreSaleKind = 62;

} // namespace

TForm_PrintSetting::TForm_PrintSetting(HubEnvironment *env, QWidget *parent) : QWidget(parent), m_env(env)
{
    setObjectName(u"Form_PrintSetting"_s);
    setWindowTitle(u"گزینه ها چاپ"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
}

QPlainTextEdit *TForm_PrintSetting::textBox(const QString &name)
{
    auto *box = new QPlainTextEdit(this);
    box->setObjectName(name);
    box->setMinimumSize(450, 90);
    // The stored text holds 500 characters; the box takes no more.
    connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        if (text.size() > kMaxLength) {
            // A paste that makes 620 characters is cut to the first 500. Setting the text fires
            // textChanged again, but that pass finds no more than 500 and stops.
            box->setPlainText(text.left(kMaxLength));
            // setPlainText puts the cursor at the start, where further typing would land.
            box->moveCursor(QTextCursor::End);
        }
    });
    return box;
}

void TForm_PrintSetting::buildUi()
{
    auto *box = new QVBoxLayout(this);
    auto *texts = new QWidget(this);
    texts->setObjectName(u"Panel_Text"_s);
    auto *form = new QFormLayout(texts);
    Memo_SaleDesc = textBox(u"Memo_SaleDesc"_s);
    Memo_PreSaleDesc = textBox(u"Memo_PreSaleDesc"_s);
    form->addRow(new QLabel(u"پایان برگه فاکتور فروش :"_s, texts), Memo_SaleDesc);
    form->addRow(new QLabel(u"برگه پ. فاکتور فروش :"_s, texts), Memo_PreSaleDesc);
    box->addWidget(texts, 1);
    auto *buttons = new QWidget(this);
    buttons->setObjectName(u"Panel_Button"_s);
    auto *row = new QHBoxLayout(buttons);
    auto *save = new QPushButton(u"ذخيره F5"_s, buttons);
    save->setObjectName(u"Bit_Save"_s);
    connect(save, &QPushButton::clicked, this, [this] { Bit_SaveClick(); });
    auto *exit = new QPushButton(u"بستن Esc"_s, buttons);
    exit->setObjectName(u"Bit_Exit"_s);
    connect(exit, &QPushButton::clicked, this, [this] { close(); });
    row->addWidget(save);
    row->addStretch(1);
    row->addWidget(exit);
    box->addWidget(buttons);
    adjustSize();
}

void TForm_PrintSetting::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A restored window must not reload, as that would overwrite unsaved edits.
    if (event->spontaneous())
        return;
    Memo_SaleDesc->setPlainText(storedText(kSaleKind));
    Memo_PreSaleDesc->setPlainText(storedText(kPreSaleKind));
    Memo_SaleDesc->setFocus();
}

QString TForm_PrintSetting::storedText(int kind) const
{
    if (!m_env)
        return {};
    try {
        const DataSet rows = m_env->connection().call(
            u"AV_PrintDesc"_s, {{u"@id_In"_s, 0}, {u"@ID_Input_In"_s, kind}, {u"@UserID_In"_s, 0}});
        // No row is a normal case and shows as an empty box; only an exception is reported.
        return rows.IsEmpty() ? QString() : rows.value(u"Desc4Print"_s).toString();
    } catch (const std::exception &e) {
        // The box ends up blank after this, and save skips blank boxes, so a failed read does not
        // lead to erasing the stored text.
        m_env->reportError(&e, true, u"Reading the print texts failed"_s, objectName());
    }
    return {};
}

void TForm_PrintSetting::Bit_SaveClick()
{
    save(Memo_SaleDesc, kSaleKind);
    save(Memo_PreSaleDesc, kPreSaleKind);
}

void TForm_PrintSetting::save(QPlainTextEdit *box, int kind)
{
    const QString text = box->toPlainText().trimmed();
    // Written back before the empty check, so the box shows exactly the text that is sent, and one
    // holding only spaces turns empty.
    box->setPlainText(text);
    if (text.isEmpty() || !m_env)
        return;
    try {
        m_env->connection().call(u"AA_CreateEdit_PrintDesc"_s, {{u"@id_In"_s, 0},
                                                                {u"@ID_Input_In"_s, kind},
                                                                {u"@Desc4Print_In"_s, text},
                                                                {u"@UserID_In"_s, 0},
                                                                {u"@CanPrint_In"_s, 1},
                                                                {u"@IdWork_In"_s, 1}});
    } catch (const std::exception &e) {
        m_env->reportError(&e, true, u"Saving the print texts failed"_s, objectName());
    }
}

// The form binds no keys but Esc, which closes any window of the program.
void TForm_PrintSetting::keyPressEvent(QKeyEvent *event)
{
    // Modifiers must be absent altogether, so Shift+Esc goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
