/*
 * Edits the year's hourly amounts and leave hours in a panel laid over the list. The table in
 * rates() drives the amount columns, their panel fields, the loading and the saving, so m_amounts
 * must keep its order. Bit_EditClick copies the current row into the fields, remembers its ID in
 * m_editedRow and disables the grid. Bit_SaveItemClick sends the fields with that ID and the year,
 * and closePanel undoes the editing state. While the panel is visible, command keys go to it and
 * not to the list.
 */
#include "personnel/TForm_IOMinusPlusHours.h"

#include "hub/HubEnvironment.h"
#include "personnel/OverlayPanel.h"
#include "personnel/PersonnelNumbers.h"
#include "platform/data/ProcParams.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace Qt::Literals::StringLiterals;

namespace {

// One hourly amount: its column in the list, its parameter in the save call, its caption in the
// panel and its title in the grid. The parameter is stored because it does not follow from the
// field: some names end in _In and others do not.
struct Rate
{
    const char *field;
    const char *param;
    QString label;
    QString title;
};

const QList<Rate> &rates()
{
    static const QList<Rate> list{
        {"NormalHours", "@NormalHours_In", u"ساعت کار"_s, u"مبلغ هر ساعت کار"_s},
        {"PlusHours", "@PlusHours_In", u"اضافه کار"_s, u"هر ساعت اضافه کار"_s},
        {"MinusHours", "@MinusHours", u"کسر کار"_s, u"هر ساعت کسر کار"_s},
        {"MissionHours", "@MissionHours", u"ماموریت"_s, u"هر ساعت ماموریت "_s},
        {"PlusHoursHoliDay", "@PlusHoursHoliDay", u"روز تعطیل"_s, u"هرساعت اضافه روز تعطیل"_s}};
    return list;
}

QList<GridColumn> rateColumns()
{
    QList<GridColumn> columns;
    for (const Rate &r : rates()) {
        GridColumn c = GridColumn::of(r.field, r.title, 120, true);
        c.DisplayFormat = u"###,"_s;
        columns << c;
    }
    columns << GridColumn::of("LeaveWorkHours", u"مجموع ساعت مرخصی سال"_s, 120, true);
    return columns;
}

QLineEdit *digitsField(QWidget *parent, const QString &name, int digits, const QString &pattern)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Leaves room for the group commas: 9 digits allow 9 + 9 / 3 = 12 characters, enough for
    // 999,999,999 with its 11.
    edit->setMaxLength(digits + digits / 3);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    return edit;
}

} // namespace

TForm_IOMinusPlusHours::TForm_IOMinusPlusHours(PersonnelServices services, QWidget *parent)
    : PersonnelListFrame(std::move(services), {kCode, 8010000, 8010000}, u"محاسبه پرداختی ساعت کاری "_s, parent)
{
    setObjectName(u"Form_IOMinusPlusHours"_s);
    buildFrame(rateColumns());
    addButton(u"Bit_Edit"_s, u"ويرايش F2"_s, [this] { Bit_EditClick(); });
    addButton(u"Bit_View"_s, u"نمايش F5"_s, [this] { Bit_ViewClick(); });
    // The list family's other commands have no action in this form.
    for (const auto &[name, caption] : {std::pair{u"Bit_New"_s, u"جديد F6"_s}, std::pair{u"Bit_Del"_s, u"پاک F8"_s},
                                        std::pair{u"Bit_Print"_s, u"چاپ گزارش F11"_s}})
        addButton(name, caption, {}, false);
    m_buttons->addStretch(1);
    addButton(u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    buildPanel();
}

void TForm_IOMinusPlusHours::buildPanel()
{
    m_panel = new OverlayPanel(this);
    auto *form = new QFormLayout(m_panel);
    for (const Rate &r : rates()) {
        m_amounts << digitsField(m_panel, u"Ed_"_s + QString::fromLatin1(r.field), 9, u"[0-9,]*"_s);
        form->addRow(r.label, m_amounts.last());
    }
    m_leave = digitsField(m_panel, u"Ed_LeaveWorkHours"_s, 4, u"[0-9,]*(\\.[0-9]{0,2})?"_s);
    // Replaces the 4 + 4 / 3 = 5 characters set by digitsField, which would cut decimals short;
    // 1234.56 needs exactly 7.
    m_leave->setMaxLength(7);
    form->addRow(u"جمع مرخصی"_s, m_leave);
    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(u"ذخیره F5"_s, m_panel);
    save->setObjectName(u"Bit_SaveItem"_s);
    connect(save, &QPushButton::clicked, this, [this] { Bit_SaveItemClick(); });
    auto *shut = new QPushButton(u"بستن Esc"_s, m_panel);
    shut->setObjectName(u"Bit_CloseItem"_s);
    connect(shut, &QPushButton::clicked, this, &TForm_IOMinusPlusHours::closePanel);
    buttons->addWidget(save);
    buttons->addWidget(shut);
    form->addRow(buttons);
    // The leave field joins a copy of the list, because m_amounts has to stay index for index with
    // rates().
    QList<QLineEdit *> all = m_amounts;
    all << m_leave;
    for (QLineEdit *edit : all)
        edit->installEventFilter(this);
    connect(m_panel, &OverlayPanel::left, this, &TForm_IOMinusPlusHours::closePanel);
}

int TForm_IOMinusPlusHours::year() const
{
    return m_services.env ? int(m_services.env->details().Years4_ThisDate) : 0;
}

void TForm_IOMinusPlusHours::setParameters(ProcParams &params)
{
    // Asking for the list's parameters ends a pending edit, so m_editedRow does not outlive the
    // rows it was taken from.
    closePanel();
    params.set(u"@YearsID_In"_s, year());
}

void TForm_IOMinusPlusHours::closePanel()
{
    m_editedRow = 0;
    m_panel->hide();
    // The grid has to be enabled before it takes the focus, since a disabled widget cannot receive
    // it.
    grid()->setEnabled(true);
    grid()->setFocus();
}

void TForm_IOMinusPlusHours::Bit_EditClick()
{
    if (!rows().Active())
        return;
    m_editedRow = currentWhole(u"ID"_s);
    for (int i = 0; i < rates().size(); ++i)
        m_amounts.at(i)->setText(PersonnelNumbers::grouped(currentWhole(QString::fromLatin1(rates().at(i).field))));
    // An open list without rows still opens the panel; the empty QVariant reads as 0.0 for the
    // leave hours.
    const QVariant leave = hasRows() ? rows().value(u"LeaveWorkHours"_s) : QVariant();
    m_leave->setText(PersonnelNumbers::hoursText(PersonnelNumbers::hundredthsOf(leave.toDouble())));
    grid()->setEnabled(false);
    m_panel->bringUp();
    m_amounts.first()->setFocus();
}

bool TForm_IOMinusPlusHours::Bit_SaveItemClick()
{
    if (!m_services.env)
        return false;
    ProcParams params{{u"@ID_In"_s, m_editedRow}, {u"@YearsID_In"_s, year()}};
    for (int i = 0; i < rates().size(); ++i)
        params.set(QString::fromLatin1(rates().at(i).param), PersonnelNumbers::wholeOrZero(m_amounts.at(i)->text()));
    // The absence hours on a holiday are not kept by this form.
    params.set(u"@AbsenceHoursHoliDay"_s, 0);
    // The field is read as whole hundredths and divided here, so 1250 hundredths go out as 12.5
    // hours.
    params.set(u"@LeaveWorkHours"_s, double(PersonnelNumbers::hundredthsOrZero(m_leave->text())) / 100.0);
    try {
        m_services.env->connection().call(u"AA_CreateEdit_IOMinusPlusHours"_s, params);
    } catch (const std::exception &e) {
        // On failure the panel stays open with the typed values and m_editedRow, so the save can
        // be tried again.
        m_services.env->reportError(&e, true, u"Saving the hourly rates failed"_s, objectName());
        return false;
    }
    Bit_ViewClick();
    closePanel();
    return true;
}

bool TForm_IOMinusPlusHours::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // The leave field, which may hold decimals, is left out of this number handling on entering
    // and leaving.
    if (edit && edit != m_leave && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        TForm_Pro::PRO_NumberText_InEnterExit_Edit(edit, event->type() == QEvent::FocusIn, true);
    if (edit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (TForm_Pro::PRO_KeyDown_EnterSimulate(m_panel, watched, key->key(), key->modifiers()))
            return true;
    }
    return PersonnelListFrame::eventFilter(watched, event);
}

bool TForm_IOMinusPlusHours::commandKey(int key)
{
    // With the panel open its answer to the key is final, so F2 cannot reload the row over typed
    // values.
    if (m_panel->isVisible())
        return OverlayPanel::panelKey(key, [this] { closePanel(); }, [this] { Bit_SaveItemClick(); });
    if (key == Qt::Key_F2) {
        Bit_EditClick();
        return true;
    }
    return false;
}
