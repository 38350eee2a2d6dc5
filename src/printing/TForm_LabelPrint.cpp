/*
 * Gathers the choices for one label and hands them to the printLabel service, which does the
 * printing or design. The widgets are built once; each show made by the program refills the
 * template name, doctors and date and clears the patient, while the shade stays as last chosen.
 * The print buttons and F11 meet in print(), which reads the widgets directly. Services may be
 * unset: the form then opens without doctors or date, or prints nothing.
 */
#include "printing/TForm_LabelPrint.h"

#include "hub/HubEnvironment.h"
#include "shared/TAppDetail.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TForm_LabelPrint::TForm_LabelPrint(LabelPrintServices services, QWidget *parent)
    : QWidget(parent), m_s(std::move(services))
{
    setObjectName(u"Form_LabelPrint"_s);
    setWindowTitle(u"چاپ برچسب"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
}

void TForm_LabelPrint::buildUi()
{
    auto *box = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    RzCombo_Doctore = new QComboBox(this);
    RzCombo_Doctore->setObjectName(u"RzCombo_Doctore"_s);
    RzCombo_Color = new QComboBox(this);
    RzCombo_Color->setObjectName(u"RzCombo_Color"_s);
    // Editable, so a shade outside the list can be typed; print() therefore takes the text and not
    // an index.
    RzCombo_Color->setEditable(true);
    RzCombo_Color->addItems({u"BL"_s, u"BL2"_s, u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"B1"_s, u"B2"_s, u"B3"_s,
                             u"B4"_s, u"C1"_s, u"C2"_s, u"C3"_s, u"C4"_s, u"D1"_s, u"D2"_s, u"D3"_s, u"D4"_s});
    Ed_Person = new QLineEdit(this);
    Ed_Person->setObjectName(u"Ed_Person"_s);
    MaskEdit1 = new QLineEdit(this);
    MaskEdit1->setObjectName(u"MaskEdit1"_s);
    // The year always begins with 14.
    MaskEdit1->setInputMask(u"1499/99/99;_"_s);
    Ed_PrintFileName = new QLineEdit(this);
    Ed_PrintFileName->setObjectName(u"Ed_PrintFileName"_s);
    Ed_PrintFileName->setReadOnly(true);
    form->addRow(u"پزشک"_s, RzCombo_Doctore);
    form->addRow(u"رنگ"_s, RzCombo_Color);
    form->addRow(u"بیمار"_s, Ed_Person);
    form->addRow(u"تاریخ"_s, MaskEdit1);
    form->addRow(u"فایل چاپ"_s, Ed_PrintFileName);
    box->addLayout(form);
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(panel);
    const auto button = [this, panel, row](const QString &name, const QString &text, std::function<void()> run) {
        auto *b = new QPushButton(text, panel);
        b->setObjectName(name);
        // Inside a dialog an auto-default button would be pressed by Enter, which here moves
        // between fields.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, std::move(run));
        row->addWidget(b);
    };
    button(u"Bit_Print"_s, u"چاپ F11"_s, [this] { print(false); });
    button(u"Bit_Design"_s, u"طراحی چاپ"_s, [this] { print(true); });
    row->addStretch(1);
    button(u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    box->addWidget(panel);
    // Only the two line edits are filtered; the combo boxes keep Up and Down for changing their
    // choice.
    for (QWidget *w : std::initializer_list<QWidget *>{Ed_Person, MaskEdit1})
        w->installEventFilter(this);
}

void TForm_LabelPrint::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window;
    // refilling then would wipe a patient already typed.
    if (event->spontaneous())
        return;
    Ed_PrintFileName->setText(kTemplate);
    fillDoctors();
    MaskEdit1->setText(m_s.env ? m_s.env->details().Tarikh_Main : QString());
    Ed_Person->clear();
    RzCombo_Doctore->setFocus();
}

void TForm_LabelPrint::fillDoctors()
{
    // Cleared ahead of the service check, so names from an earlier show neither pile up nor stay
    // behind.
    RzCombo_Doctore->clear();
    if (!m_s.doctors)
        return;
    for (const auto &[id, name] : m_s.doctors())
        RzCombo_Doctore->addItem(name, id);
}

// Only the template name and the service are required; the rest goes out as it stands. A blank
// date arrives as "14//", since text() drops the mask's blanks but keeps its fixed characters.
void TForm_LabelPrint::print(bool design)
{
    const QString file = Ed_PrintFileName->text().trimmed();
    if (file.isEmpty() || !m_s.printLabel)
        return;
    m_s.printLabel(file, RzCombo_Doctore->currentText(), RzCombo_Color->currentText(), Ed_Person->text(),
                   MaskEdit1->text(), design);
}

// Enter or Down moves on from the patient and the date, Up moves back.
bool TForm_LabelPrint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            // Returning true keeps the key from the line edit once the focus has moved.
            focusNextChild();
            return true;
        }
        if (key == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_LabelPrint::keyPressEvent(QKeyEvent *event)
{
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        if (event->key() == Qt::Key_F11) {
            print(false);
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
