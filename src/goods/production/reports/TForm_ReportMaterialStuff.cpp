/*
 * Sets up a report on bills of material: a product choice beside the dates, the columns for a bill
 * and its components, and the actions that edit, print or export. A picked product is kept in
 * three edits: a hidden id that narrows the read, a visible name for the title, and a hidden code
 * for the export's detail. Picking a product reads the lines at once, whereas going back to all
 * products only clears the edits and leaves the grid to the next view. Editing and printing act on
 * the bill of the current line.
 */
#include "goods/production/reports/TForm_ReportMaterialStuff.h"

#include "goods/production/ProductionWidgets.h"
#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "shared/TDetails4Sql.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;
using namespace ProductionWidgets;

// IDStuff4_Row is the component's field, so the kardex opens for the component on the line and not
// for the product the bill makes. As services is moved from here, later code has to use m_s.
TForm_ReportMaterialStuff::TForm_ReportMaterialStuff(ProductionReportServices services, QWidget *parent)
    : ProductionReportForm(std::move(services), kFormCode, u"IDStuff4_Row"_s, parent)
{
    setObjectName(u"Form_ReportMaterialStuff"_s);
    setWindowTitle(u"گزارش انالیز ساخت کالا"_s);
    Bit_Print->setText(u"چاپ آنالیز F10"_s);
    buildChoice();
    buildColumns();
    addHint("Label_GridColumns", u"ستون های جدول = فلش جدول"_s);
    addGridAction(u"چاپ آنالیز F10"_s, [this] { printCurrent(); });
    addGridAction(u"ویرایش F2"_s, [this] { editCurrent(); });
    addGridAction(u"کاردکس کالا Ctrl+F5"_s, [this] { openKardex(); });
    addGridAction(u"جستجوی درون ستونی F4"_s, [this] { Bit_F4->click(); });
    addGridAction(u"خروجی به اکسل"_s, [this] { exportRows(); });
    addGridAction(u"چاپ گزارش F11"_s, [this] { printReport(); });
    // Hides the print action added just above; it must remain the last one added when this runs.
    grid()->actions().last()->setVisible(false);
}

void TForm_ReportMaterialStuff::buildChoice()
{
    auto *group = new QGroupBox(u"  از يک کالا    "_s, this);
    auto *row = new QHBoxLayout(group);
    Radio_AllStuff = new QRadioButton(u"همه"_s, group);
    Radio_AllStuff->setObjectName(u"Radio_AllStuff"_s);
    Radio_SelStuff = new QRadioButton(u"کالاي خاص"_s, group);
    Radio_SelStuff->setObjectName(u"Radio_SelStuff"_s);
    Ed_NameStuff = edit(group, "Ed_NameStuff", 40, true);
    Ed_StuffID = hiddenEdit(group, "Ed_StuffID");
    Ed_StuffShakhes = hiddenEdit(group, "Ed_StuffShakhes");
    // The casts give the braced list a single element type; with radios and an edit mixed, the
    // loop's type could not be deduced.
    for (QWidget *w : {static_cast<QWidget *>(Radio_AllStuff), static_cast<QWidget *>(Radio_SelStuff),
                       static_cast<QWidget *>(Ed_NameStuff)})
        row->addWidget(w);
    // Lets eventFilter see clicks and keys before the box does, which is how they open the picker.
    Ed_NameStuff->installEventFilter(this);
    connect(Radio_AllStuff, &QRadioButton::clicked, this, &TForm_ReportMaterialStuff::chooseAll);
    choiceRow()->addWidget(group, 1);
}

void TForm_ReportMaterialStuff::buildColumns()
{
    using F = GridColumn::Footer;
    QList<GridColumn> c;
    addColumn(c, u"IDMain"_s, u"آنالیز تعریف شده|شناسه"_s, 60, true, F::Count);
    addColumn(c, u"DocDate"_s, u"آنالیز تعریف شده|تاریخ"_s, 80, true);
    addColumn(c, u"StoreName4_Main"_s, u"آنالیز تعریف شده|انبار"_s, 90, true);
    addColumn(c, u"Shakhes4_Main"_s, u"آنالیز تعریف شده|شاخص کالا"_s, 70, true);
    addColumn(c, u"NameStuff4_Main"_s, u"آنالیز تعریف شده|نام کالا"_s, 140, true);
    addColumn(c, u"CostTime"_s, u"آنالیز تعریف شده|زمان سنجی انجام"_s, 70, true);
    addColumn(c, u"StoreName4_Row"_s, u"کالا(ها)ی بکار رفته|انبار"_s, 90, true);
    addColumn(c, u"Shakhes4_Row"_s, u"کالا(ها)ی بکار رفته|شاخص"_s, 70, true);
    addColumn(c, u"StuffDesc4_Row"_s, u"کالا(ها)ی بکار رفته|نام"_s, 140, true);
    addColumn(c, u"ValueUnit01"_s, u"واحد جزء|مقدار"_s, 70, true, F::Sum);
    addColumn(c, u"NameUnit01_Row"_s, u"واحد جزء|نام"_s, 60, true);
    // An average price is not summed, neither in the footer nor for ticked lines; the total cost
    // in the next column is the one that adds up.
    addColumn(c, u"Fee4_Row"_s, u"بهای میانگین"_s, 90, true, F::None, u"#,##0.00"_s);
    addColumn(c, u"SumFee4Row"_s, u"بهای کل"_s, 110, true, F::Sum, u"###,"_s);
    addColumn(c, u"SolarCreate"_s, u"تاریخ عملیات|ثبت"_s, 120, true);
    addColumn(c, u"SolarEdit"_s, u"تاریخ عملیات|ویرایش"_s, 120, true);
    // The same three fields that have a footer above, so both footer rows fill the same columns;
    // keep the two in step when adding a sum.
    setColumns(c, {{u"IDMain"_s, Tally::Count}, {u"ValueUnit01"_s, Tally::Real}, {u"SumFee4Row"_s, Tally::Whole}});
}

DataSet TForm_ReportMaterialStuff::readLines(const QString &from, const QString &to)
{
    // Only the hidden id narrows the read; the radio is not asked. Without a feeType hook the
    // price type falls back to 1.
    return m_s.env->connection().call(u"AV_MainRow_Material4Stuff"_s,
                                      {{u"@IDMain_In"_s, 0},
                                       {u"@IDStuff4Main_In"_s, wholeIn(Ed_StuffID)},
                                       {u"@IDStuff4Row_In"_s, 0},
                                       {u"@DocDate01"_s, from},
                                       {u"@DocDate02"_s, to},
                                       {u"@ID4_TypeFee"_s, m_s.feeType ? m_s.feeType() : 1},
                                       {u"@IDInput_In"_s, kKind},
                                       {u"@YearsID_In"_s, int(m_s.env->details().YearsID)}});
}

QString TForm_ReportMaterialStuff::choiceLine() const
{
    return Radio_AllStuff->isChecked() ? u"همه کالا ها"_s : u"از کالا به نام   :  "_s + Ed_NameStuff->text();
}

// Tests the visible name but appends the code, not the id: a product with id 7 and code 305 gives
// " -Shakhes305".
QString TForm_ReportMaterialStuff::exportDetail() const
{
    QString detail = u"از تاریخ: "_s + MaskDate01->text() + u"_"_s + MaskDate02->text();
    if (!Ed_NameStuff->text().isEmpty())
        detail += u" -Shakhes"_s + Ed_StuffShakhes->text();
    return detail;
}

// Also serves as resetChoice. All three edits must go together, as each is read elsewhere: the id
// by readLines, the name by choiceLine, and the name and code by exportDetail. A leftover id would
// keep the read on one product under a title that says all.
void TForm_ReportMaterialStuff::chooseAll()
{
    Radio_AllStuff->setChecked(true);
    Ed_NameStuff->clear();
    Ed_StuffID->clear();
    Ed_StuffShakhes->clear();
}

// Without a hook, or when the picker answers false, the earlier product stays in the edits and
// nothing is read; only the radio has moved.
void TForm_ReportMaterialStuff::pickProduct(const QString &keyText)
{
    Radio_SelStuff->setChecked(true);
    ProductionReportServices::Chosen chosen;
    if (!m_s.pickBill || !m_s.pickBill(this, keyText, chosen))
        return;
    Ed_StuffID->setText(QString::number(chosen.id));
    Ed_NameStuff->setText(chosen.name);
    Ed_StuffShakhes->setText(QString::number(chosen.code));
    // Must follow the three setText calls, because the read takes the id from its edit; called
    // earlier it would fetch the previous product's lines.
    view();
}

void TForm_ReportMaterialStuff::editCurrent()
{
    const qint64 id = currentWhole(u"IDMain"_s);
    // An id below 1 names no bill and is dropped before the cast, which would wrap a negative
    // number into a large valid-looking one. An empty hook makes the call do nothing.
    if (id >= 1 && m_s.editDocument)
        m_s.editDocument(kKind, quint32(id));
}

// Reached from the grid's F10 action; a bill is repeated on each of its component lines, so
// whichever of them is current prints the same bill.
void TForm_ReportMaterialStuff::printCurrent()
{
    const qint64 id = currentWhole(u"IDMain"_s);
    if (id >= 1 && m_s.printDocument)
        m_s.printDocument(kKind, quint32(id));
}

// Enter, a click or a typed key in the product box opens the bill picker;
// the typed key goes to the picker's search.
bool TForm_ReportMaterialStuff::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ed_NameStuff) {
        if (event->type() == QEvent::FocusIn) {
            // The event is passed on after this, so the focus change itself goes ahead.
            Radio_SelStuff->setChecked(true);
        } else if (event->type() == QEvent::MouseButtonPress) {
            pickProduct(u"0"_s);
            return true;
        } else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const int code = key->key();
            const bool enter = code == Qt::Key_Return || code == Qt::Key_Enter;
            // Enter's own text is a carriage return that trims to nothing, hence the separate
            // test. Unlike a typed letter, it opens the picker with an empty search, even when a
            // product is already chosen. Tab and the arrows trim to nothing as well and go on to
            // the base.
            if (enter || !key->text().trimmed().isEmpty()) {
                pickProduct(enter ? QString() : key->text());
                return true;
            }
        }
    }
    // Events of other watched objects, and those not consumed above, still need the base's own
    // handling.
    return ProductionReportForm::eventFilter(watched, event);
}
