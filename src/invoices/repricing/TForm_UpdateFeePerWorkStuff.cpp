/*
 * Lists the goods rows of pre-invoices and orders for a date range, kind, goods item, account and
 * marketer, and gives the ticked rows one new price. PRO_Load() turns the filter widgets into a
 * filter, fills m_rows and lets bindColumns() set up the grid; PRO_UpdateFee() sends the ticked
 * rows to OpenDocumentRepricing and loads again. m_loadedKind ties the two together: it holds the
 * kind of the rows on screen and is 0 while no load has succeeded, which blocks repricing.
 * Database, rights, prompts, pickers and navigation come in through m_s, and actions test for them
 * and do nothing when they are absent.
 */
#include "invoices/repricing/TForm_UpdateFeePerWorkStuff.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/lookups/HubLookups.h"
#include "hub/settings/FormSettings.h"
#include "hub/users/RightsSource.h"
#include "invoices/repricing/OpenDocumentRepricing.h"
#include "invoices/repricing/WorkStuffPriceList.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/files/GridExportError.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/ColumnSearchBox.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridPrinter.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// PRO_Load() asks for kReportRight and PRO_UpdateFee() for kEditRight, each on the document kind
// concerned. kAllRights equals the two added together, 2 + 4, and goes with the manager check in
// bindColumns().
constexpr quint16 kEditRight = 2;
constexpr quint16 kReportRight = 4;
constexpr quint16 kAllRights = 6;
// Passed unchanged to m_s.route by openRow(), so both numbers must match what the receiver of that
// callback knows.
constexpr int kKardexRoute = 6070;
constexpr int kAccountReportRoute = 255;
// Compared with the company's Employer2_Ts4UseTafsili in PRO_UpdateFee(); only the outcome, true
// or false, reaches OpenDocumentRepricing.
constexpr int kDetailAccountMode = 11;

QLineEdit *lineEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// The mask shows blanks as underscores and keeps the slashes in text(), so an untouched field
// reads as "____/__/__" without its blanks, not as an empty string. The mask demands digits but
// does not check that they form a real date; eventFilter() has that checked when the user moves
// on.
QLineEdit *dateEdit(const char *name, QWidget *parent)
{
    auto *edit = lineEdit(name, parent);
    edit->setInputMask(u"9999/99/99;_"_s);
    edit->setLayoutDirection(Qt::LeftToRight);
    edit->setFixedWidth(95);
    return edit;
}

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // In a dialog, Qt lets Enter press an auto-default button; here Enter is needed to move
    // between the filter fields.
    b->setAutoDefault(false);
    return b;
}

// Every column is read-only, so a price cannot be typed into the grid; it changes only through
// PRO_UpdateFee() with its rights check and question.
GridColumn column(const QString &field, const QString &title, int width, const QString &format = QString(),
                  GridColumn::Footer footer = GridColumn::Footer::None)
{
    GridColumn c;
    c.FieldName = field;
    c.Title = title;
    c.Width = width;
    c.DisplayFormat = format;
    c.FooterKind = footer;
    c.ReadOnly = true;
    return c;
}

// Decides whether a key pressed in a read-only name field opens the picker. Ctrl and Alt
// combinations are turned down first, so Ctrl+F5 still reaches keyPressEvent(). Backspace, Delete
// and F3 are listed by key because they carry no letter or digit: "a" or "7" passes by its text,
// Tab does not.
bool isTypingKey(const QKeyEvent *e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int key = e->key();
    return key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_F3 ||
           (!e->text().isEmpty() && e->text().at(0).isLetterOrNumber());
}

} // namespace

TForm_UpdateFeePerWorkStuff::TForm_UpdateFeePerWorkStuff(RepricingFormServices services, QWidget *parent)
    : QWidget(parent), m_s(std::move(services))
{
    setObjectName(u"Form_UpdateFeePerWorkStuff"_s);
    setWindowTitle(u"بروز رسانی قیمت پیش فاکتور"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The table is created before buildUi(), which hands it to the grid. Being a child of the
    // form, it is deleted with it.
    m_rows = new MemoryTable(this);
    buildUi();
    resize(1100, 600);
}

TForm_UpdateFeePerWorkStuff::~TForm_UpdateFeePerWorkStuff() = default;

void TForm_UpdateFeePerWorkStuff::buildUi()
{
    auto *box = new QVBoxLayout(this);
    box->addWidget(buildFilters());
    DBGridEh_Main = new DBGridEh(this);
    DBGridEh_Main->setObjectName(u"DBGridEh_Main"_s);
    DBGridEh_Main->setTable(m_rows);
    // Lets eventFilter() see Up on the first row before the grid uses the key itself.
    DBGridEh_Main->installEventFilter(this);
    box->addWidget(DBGridEh_Main, 1);
    buildMenu();
    connect(DBGridEh_Main, &QAbstractItemView::doubleClicked, this, [this] { printCurrentDocument(); });

    auto *foot = new QHBoxLayout;
    Bit_UpdateFee = button("Bit_UpdateFee", u"بروزرسانی قیمت"_s, this);
    Bit_Exit = button("Bit_Exit", u"بستن Esc"_s, this);
    foot->addWidget(Bit_UpdateFee);
    foot->addStretch(1);
    foot->addWidget(Bit_Exit);
    box->addLayout(foot);
    connect(Bit_UpdateFee, &QPushButton::clicked, this, &TForm_UpdateFeePerWorkStuff::PRO_UpdateFee);
    connect(Bit_Exit, &QPushButton::clicked, this, &QWidget::close);
}

// Builds the two filter rows. Only the kind buttons and the show button start a load; changing a
// date or one of the three choices takes effect at the next load.
QWidget *TForm_UpdateFeePerWorkStuff::buildFilters()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Top"_s);
    auto *rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);

    auto *first = new QHBoxLayout;
    MaskDate01 = dateEdit("MaskDate01", panel);
    MaskDate02 = dateEdit("MaskDate02", panel);
    MaskDate01->installEventFilter(this);
    MaskDate02->installEventFilter(this);
    first->addWidget(new QLabel(u"از تاريخ"_s, panel));
    first->addWidget(MaskDate01);
    first->addWidget(new QLabel(u"تا"_s, panel));
    first->addWidget(MaskDate02);
    auto *kinds = new QGroupBox(panel);
    kinds->setObjectName(u"RzGroup_Kind"_s);
    auto *kindRow = new QHBoxLayout(kinds);
    auto *kindGroup = new QButtonGroup(this);
    const auto kindOption = [&](QRadioButton *&rb, const char *name, const QString &caption) {
        rb = new QRadioButton(caption, kinds);
        rb->setObjectName(QString::fromLatin1(name));
        kindGroup->addButton(rb);
        kindRow->addWidget(rb);
        // Uses clicked, which Qt sends for a user's click or click() but not for setChecked(), so
        // showEvent() can preselect a kind without starting a load.
        connect(rb, &QRadioButton::clicked, this, [this] {
            if (!m_preparing)
                PRO_Load();
        });
    };
    kindOption(Rb_PreSale, "Rb_PreSale", u"پیش ف. فروش"_s);
    kindOption(Rb_PreBuy, "Rb_PreBuy", u"پیش ف. خرید"_s);
    kindOption(Rb_OrderSale, "Rb_OrderSale", u"سفارش فروش"_s);
    kindOption(Rb_OrderBuy, "Rb_OrderBuy", u"سفارش خرید"_s);
    // Hidden, so kind 73 cannot be clicked here, though chosenKind() and listTitle() have a case
    // for it.
    Rb_OrderBuy->setVisible(false);
    first->addWidget(kinds);
    first->addStretch(1);
    Bit_Show = button("Bit_Show", u"نمايش F5"_s, panel);
    first->addWidget(Bit_Show);
    connect(Bit_Show, &QPushButton::clicked, this, &TForm_UpdateFeePerWorkStuff::PRO_Load);
    rows->addLayout(first);

    auto *second = new QHBoxLayout;
    // These texts are what readChoice() shows when the "one" button is on but nothing has been
    // picked. They belong to the choices themselves, so the same function serves all three.
    m_goods.missing = u"کالا را مشخص نمایید"_s;
    m_account.missing = u"حساب را مشخص نمایید"_s;
    m_marketer.missing = u"بازاریاب را مشخص نمایید"_s;
    second->addWidget(buildChoice(m_goods, u"کالا"_s, u"کالاي خاص"_s, "Rb_StuffAll", "Rb_StuffOne",
                                  "Ed_NameStuff", "Ed_IdStuff"));
    m_goods.name->setMaxLength(40);
    second->addWidget(buildChoice(m_account, u"طرف حساب"_s, u"حساب خاص"_s, "Rb_AccAll", "Rb_AccOne", "Ed_Name",
                                  "Ed_IdAcc"));
    second->addWidget(buildChoice(m_marketer, u"بازاریاب"_s, u"حساب خاص"_s, "Rb_SallerAll", "Rb_SallerOne",
                                  "Ed_Saller", "Ed_SallerID"));
    second->addWidget(new QLabel(u"بهای کالا :"_s, panel));
    Ed_FeeNew = lineEdit("Ed_FeeNew", panel);
    Ed_FeeNew->setMaxLength(12);
    Ed_FeeNew->setText(u"0"_s);
    Ed_FeeNew->setLayoutDirection(Qt::LeftToRight);
    // Admits digits and grouping commas, since the field holds the formatted price while it is not
    // being edited. A minus sign or decimal point cannot be typed.
    Ed_FeeNew->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), Ed_FeeNew));
    Ed_FeeNew->installEventFilter(this);
    second->addWidget(Ed_FeeNew);
    rows->addLayout(second);
    return panel;
}

// Fills one all-or-one filter: two radio buttons, a read-only name and a hidden id. The name is
// for the user and the id is what the query gets, so the two must change together; pick() writes
// both and the "all" button clears both.
QWidget *TForm_UpdateFeePerWorkStuff::buildChoice(Choice &choice, const QString &title, const QString &oneCaption,
                                                   const char *allName, const char *oneName, const char *nameEdit,
                                                   const char *idEdit)
{
    // Qt makes radio buttons exclusive among siblings of one parent, so a group box per choice
    // keeps the three pairs independent of each other.
    auto *group = new QGroupBox(title, this);
    auto *row = new QHBoxLayout(group);
    choice.all = new QRadioButton(u"همه"_s, group);
    choice.all->setObjectName(QString::fromLatin1(allName));
    choice.one = new QRadioButton(oneCaption, group);
    choice.one->setObjectName(QString::fromLatin1(oneName));
    choice.name = lineEdit(nameEdit, group);
    choice.name->setReadOnly(true);
    choice.name->installEventFilter(this);
    choice.id = lineEdit(idEdit, group);
    choice.id->setVisible(false);
    choice.one->installEventFilter(this);
    choice.all->setChecked(true);
    row->addWidget(choice.all);
    row->addWidget(choice.one);
    row->addWidget(choice.name, 1);
    row->addWidget(choice.id);
    // The lambda keeps a pointer to the caller's Choice, not a copy, so the Choice must live as
    // long as its buttons. The three passed in are members of the form.
    Choice *c = &choice;
    connect(choice.all, &QRadioButton::clicked, this, [c] {
        c->name->clear();
        c->id->clear();
    });
    return group;
}

void TForm_UpdateFeePerWorkStuff::buildMenu()
{
    auto *menu = new QMenu(DBGridEh_Main);
    menu->setObjectName(u"PopupMenu_Grid"_s);
    // The connection has no context object although the slots capture the form. This holds because
    // the menu is a child of the grid and the grid a child of the form, so the actions go when the
    // form does.
    const auto item = [menu](const char *name, const QString &caption, auto slot) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        QObject::connect(a, &QAction::triggered, slot);
    };
    item("N_EditWork", u"ویرایش فاکتور F2"_s, [this] { editCurrentDocument(); });
    item("N_PrintWork", u"چاپ فاکتور F10"_s, [this] { printCurrentDocument(); });
    item("N_Search", u"جستجوی درون ستونی F4"_s, [this] { searchColumn(); });
    item("N_KardexStuff", u"کاردکس کالا Ctrl+F5"_s, [this] { openRow(kKardexRoute, u"کاردکس کالا"_s, "Id_Stuff"); });
    item("N_ReportAcc", u"گزارش این حساب Ctrl+F6"_s,
         [this] { openRow(kAccountReportRoute, u"گزارش حساب"_s, "Id_Acc"); });
    item("N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { editRowAccount(); });
    item("N_PrintList", u"چاپ گزارش F11"_s, [this] { printList(); });
    item("N_Export", u"خروجی به اکسل"_s, [this] { exportList(); });
    // Ticks are what PRO_UpdateFee() works on; the current row alone does not count as chosen.
    item("N_SelectAll", u"انتخاب همه ردیف ها"_s, [this] { DBGridEh_Main->dataModel()->tickAll(); });
    item("N_ClearAll", u"لغو انتخاب همه"_s, [this] { DBGridEh_Main->dataModel()->clearTicks(); });
    DBGridEh_Main->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt gives this position in viewport coordinates, so it is the viewport that
    // maps it to the screen; mapping through the grid would shift the menu by its header.
    connect(DBGridEh_Main, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &at) { menu->popup(DBGridEh_Main->viewport()->mapToGlobal(at)); });
}

// Searches the column of the current cell. Without a current cell the column is -1, and the tick
// column has no text worth searching, so both end here.
void TForm_UpdateFeePerWorkStuff::searchColumn()
{
    if (!m_rows->Active())
        return;
    const DataGridModel &model = *DBGridEh_Main->dataModel();
    const int column = DBGridEh_Main->currentIndex().column();
    if (column < 0 || model.column(column).Checkbox)
        return;
    ColumnSearchBox::search(DBGridEh_Main->dataModel(), m_rows->RecordCount(), model.column(column).FieldName,
                            model.column(column).Title, this);
}

QString TForm_UpdateFeePerWorkStuff::kindCaption() const
{
    for (const QRadioButton *rb : {Rb_PreSale, Rb_PreBuy, Rb_OrderSale, Rb_OrderBuy})
        if (rb->isChecked())
            return rb->text();
    return QString();
}

// Returns what the exporter returns, or an empty string when there is nothing to export or the
// export failed. A GridExportError is reported here and not passed on; other exceptions leave the
// method.
QString TForm_UpdateFeePerWorkStuff::exportList()
{
    if (!m_s.env || !m_rows->Active() || m_rows->IsEmpty())
        return {};
    const GridExportContext context{m_s.env->sqlDetails().IDUnit_Co, m_s.env->details().NameComany,
                                    m_s.env->details().Tarikh_Main, m_s.env->details().Folder4Export};
    GridExporter exporter(context, this);
    // A chooser set in m_exportChooser takes the place of the exporter's own way of asking for a
    // file.
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    try {
        return exporter.exportFormattedXlsx(*DBGridEh_Main->dataModel(), DBGridEh_Main->dataModel()->columns(),
                                            u"PerRowWorkStuff"_s, kindCaption(),
                                            u"تاریخ : "_s + MaskDate01->text() + u" تا "_s + MaskDate02->text(),
                                            true);
    } catch (const GridExportError &e) {
        m_s.env->reportError(&e, true, u"Exporting the pre-invoice rows failed"_s, objectName());
    }
    return {};
}

// Builds the heading of the printout, one line per list entry, with the empty second entry giving
// a blank line. The kind comes from m_loadedKind, so it names the rows in the grid; the dates and
// the three choices are read from the widgets as they stand now.
QString TForm_UpdateFeePerWorkStuff::listTitle() const
{
    QString kind;
    switch (m_loadedKind) {
    case 72: kind = u" - پیش فاکتور خرید"_s; break;
    case 63: kind = u" - سفارش فروش "_s; break;
    case 73: kind = u" - سفارش خرید "_s; break;
    // Serves 62 and also 0, the value while nothing is loaded.
    default: kind = u" - پیش فاکتور فروش"_s; break;
    }
    const auto named = [](const Choice &c, const QString &all, const QString &one) {
        return c.all->isChecked() ? all : one + c.name->text();
    };
    const QString today = m_s.env ? m_s.env->details().Tarikh_Main : QString();
    return QStringList{windowTitle() + u" از فاکتور  :  "_s + kind,
                       QString(),
                       u" از تاریخ "_s + MaskDate01->text() + u" تا "_s + MaskDate02->text(),
                       named(m_goods, u"همه کالا ها"_s, u"از کالا به نام   :  "_s),
                       named(m_account, u"با همه طرف حساب ها"_s, u"با طرف حساب به نام  :  "_s),
                       named(m_marketer, u"با همه بازاریاب ها"_s, u"با بازاریاب به نام  :  "_s),
                       u"تاریخ گزارش: "_s + today}
        .join(u'\r');
}

// Prints to the given device without asking anything and returns the printer's result; printList()
// takes 0 as failure. The page header and footer are emptied, so the title alone carries the
// description of the list.
int TForm_UpdateFeePerWorkStuff::printListTo(QPagedPaintDevice *device)
{
    GridPrinter printer(DBGridEh_Main);
    printer.setTitle(listTitle());
    printer.setPageHeader(QString());
    printer.setPageFooter(QString());
    return printer.print(device);
}

void TForm_UpdateFeePerWorkStuff::printList()
{
    if (!m_rows->Active() || m_rows->IsEmpty() || !m_s.prompts)
        return;
    // The question comes before the QPrinter is made, so a refusal never touches the printer
    // system.
    if (!m_s.prompts->ask(u"گزارش چاپ شود"_s, u"چاپ"_s, u"بله"_s, u"خیر"_s, mtConfirmation, true))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (printListTo(&printer) == 0)
        m_s.prompts->tell(u"خطا در فراخوانی چاپگر\rدرست بودن چاپگر را بررسی نمایید"_s, u"خطا"_s, u"بازگشت"_s,
                          mtError);
}

// Prepares the form the first time it is shown; later shows keep the user's filters and rows.
// While m_preparing is set, PRO_Load() returns at once, so no query runs on half-set filters; the
// single load follows after the flag is cleared.
void TForm_UpdateFeePerWorkStuff::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    m_preparing = true;
    setDefaultDates();
    Rb_PreSale->setChecked(true);
    // click() and not setChecked(), because only clicked runs the handler from buildChoice() that
    // empties the name and id.
    m_goods.all->click();
    m_account.all->click();
    m_marketer.all->click();
    MaskDate01->setFocus();
    m_preparing = false;
    PRO_Load();
    // Comes after the load, since bindColumns() sets the grid's columns there and the saved layout
    // needs columns to apply to.
    if (m_s.env)
        FormSettings(*m_s.env, kFormCode, kLayoutTopic).restore(this, DBGridEh_Main);
}

// Saves the layout before the selection and footer are changed. The footer stays hidden until the
// next successful load, when bindColumns() shows it again.
void TForm_UpdateFeePerWorkStuff::closeEvent(QCloseEvent *event)
{
    if (m_s.env)
        FormSettings(*m_s.env, kFormCode, kLayoutTopic).save(this, DBGridEh_Main);
    DBGridEh_Main->clearSelection();
    DBGridEh_Main->setFooterVisible(false);
    QWidget::closeEvent(event);
}

// Sets the range from the two day counts of m_s.reportDays, measured back from the date the lookup
// returns. A negative start means the start of the year. With 7 and 2, the range runs from that
// date moved by -7 to that date moved by -2; without the callback, -1 and 0 give the start of the
// year up to the date itself.
void TForm_UpdateFeePerWorkStuff::setDefaultDates()
{
    if (!m_s.env)
        return;
    const auto [startDays, endDays] = m_s.reportDays ? m_s.reportDays() : std::pair<qint16, qint16>{-1, 0};
    HubLookups lookups(*m_s.env);
    const QString latest = lookups.PRO_GetMinMax_DocDate(0, 2, 0);
    MaskDate01->setText(startDays < 0 ? m_s.env->details().Date4_StartThisYears
                                      : m_s.env->pro().PRO_Date_IncDec(latest, -startDays));
    MaskDate02->setText(endDays <= 0 ? latest : m_s.env->pro().PRO_Date_IncDec(latest, -endDays));
}

// Gives 62 for the pre-sale button and also when no button is checked, so a caller always gets a
// usable kind.
int TForm_UpdateFeePerWorkStuff::chosenKind() const
{
    if (Rb_PreBuy->isChecked())
        return 72;
    if (Rb_OrderSale->isChecked())
        return 63;
    if (Rb_OrderBuy->isChecked())
        return 73;
    return 62;
}

void TForm_UpdateFeePerWorkStuff::tell(const QString &text)
{
    if (m_s.prompts)
        m_s.prompts->tell(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

// Sets id to 0 for "all", which is how the filter says no restriction, or to the picked id. With
// "one" chosen, an empty or non-numeric id converts to 0, so the user is told what is missing, the
// focus goes to the name field and the result is false. An id of "42" gives 42 and true.
bool TForm_UpdateFeePerWorkStuff::readChoice(const Choice &choice, qint64 &id)
{
    id = 0;
    if (choice.all->isChecked())
        return true;
    id = choice.id->text().trimmed().toLongLong();
    if (id > 0)
        return true;
    tell(choice.missing);
    choice.name->setFocus();
    return false;
}

void TForm_UpdateFeePerWorkStuff::PRO_Load()
{
    if (m_preparing)
        return;
    // Cleared together with the rows before any check, so each early return below leaves an empty
    // grid that PRO_UpdateFee() refuses to work on.
    m_loadedKind = 0;
    m_rows->Close();
    WorkStuffPriceList::Filter filter;
    // A single & evaluates all three calls where && would stop at the first failure, so each
    // missing choice gets its own message in one go.
    const bool given = readChoice(m_goods, filter.goods) & readChoice(m_account, filter.account) &
                       readChoice(m_marketer, filter.marketer);
    if (!given || !m_s.env || !m_s.rights)
        return;
    const int kind = chosenKind();
    const int user = m_s.env->details().UserID;
    // The right is asked for the chosen kind, so a user may be able to list one kind and not
    // another.
    if (!OpenDocumentRepricing::holds(*m_s.rights, user, kind, kReportRight))
        return;
    filter.kind = kind;
    filter.from = MaskDate01->text();
    filter.to = MaskDate02->text();
    filter.yearsId = m_s.env->details().YearsID;
    try {
        m_rows->load(WorkStuffPriceList::read(m_s.env->connection(), filter));
        WorkStuffPriceList::computeRows(*m_rows);
        // Set only once the rows are read and computed. If either step throws, the kind stays 0
        // and the handler closes the table, so half-computed rows are not shown.
        m_loadedKind = kind;
    } catch (const std::exception &e) {
        m_rows->Close();
        m_s.env->reportError(&e, true, u"Loading the pre-invoice rows failed"_s, objectName());
        return;
    }
    bindColumns();
}

// Runs after each successful load and builds the column list anew. The field names must match
// those of the loaded table, because the grid finds its values by them.
void TForm_UpdateFeePerWorkStuff::bindColumns()
{
    using F = GridColumn::Footer;
    GridColumn tick = column(u"id"_s, QString(), 24);
    // Turns the first column into the tick box column; searchColumn() skips it by the same flag.
    tick.Checkbox = true;
    QList<GridColumn> columns{
        tick,
        column(u"WorkName"_s, u"فاکتور|نوع"_s, 90),
        column(u"DecisiveNum"_s, u"فاکتور|شماره"_s, 60),
        column(u"Id_WokInput"_s, u"فاکتور|شناسه"_s, 60, QString(), F::Count),
        column(u"PaperNum"_s, u"فاکتور|حواله"_s, 60),
        column(u"DocDate"_s, u"فاکتور|تاريخ"_s, 80),
        column(u"NameAcc"_s, u"طرف حساب"_s, 150),
        column(u"StuffDesc"_s, u"کالا یا خدمات|شرح"_s, 180),
        column(u"Serial"_s, u"کالا یا خدمات|سریال"_s, 80),
        column(u"ValueUnit02"_s, u"واحد کل|مقدار"_s, 60, QString(), F::Sum),
        column(u"NameUnit02"_s, u"واحد کل|واحد"_s, 50),
        column(u"ValueUnit01"_s, u"واحد جز|مقدار"_s, 60, QString(), F::Sum),
        column(u"Fee"_s, u"واحد جز|بهاي کالا"_s, 90, u"###,"_s),
        column(u"NameUnit01"_s, u"واحد جز|واحد"_s, 50),
        column(u"FinalFeeRow"_s, u"واحد جز|جمع"_s, 100, u"###,"_s, F::Sum),
        column(u"CarNumber"_s, u"پ.خودرو"_s, 70),
        column(u"transferee"_s, u"تحويل گيرنده"_s, 90),
        column(u"Mn_Explanation"_s, u"توضيح"_s, 120),
        column(u"NameSaller"_s, u"بازاریاب"_s, 100),
        column(u"NameDriverCar"_s, u"راننده"_s, 90),
        column(u"NameDistribution"_s, u"پخش کننده"_s, 90),
        column(u"ProfitLosses_AVG_Cent"_s, u"سود و زیان|میانگین خرید|درصد"_s, 60),
        column(u"ProfitLosses_AVG_Fee"_s, u"سود و زیان|میانگین خرید|بها"_s, 90, u"###,"_s, F::Sum),
        column(u"ProfitLosses_LastBuy_Cent"_s, u"سود و زیان|آخرین خرید|درصد"_s, 60),
        column(u"ProfitLosses_LastBuy_Fee"_s, u"سود و زیان|آخرین خرید|بها"_s, 90, u"###,"_s, F::Sum),
    };
    // Without rights or environment this is false, so the profit and loss columns stay hidden in
    // doubt. They are matched by their common prefix: a new column named "ProfitLosses_..." is
    // covered without further change.
    const bool manager = m_s.rights && m_s.env &&
                         m_s.rights->PRO_GetStatusOneCol_OfTableK(m_s.env->details().UserID, u"StrUserManeger"_s,
                                                                  kAllRights) == 1;
    for (GridColumn &c : columns)
        if (c.FieldName.startsWith(u"ProfitLosses_"_s))
            c.Visible = manager;
    DBGridEh_Main->setGridColumns(columns);
    DBGridEh_Main->setFooterVisible(true);
    DBGridEh_Main->dataModel()->setFooterTextOf(u"StuffDesc"_s, u"جمع"_s);
    DBGridEh_Main->dataModel()->setTickedFooterTextOf(u"StuffDesc"_s, u"جمع انتخاب ها"_s);
}

// Puts one price on all ticked rows. The steps run from cheap to binding: price, ticks and loaded
// kind, edit right, question, and only then a connection and the change. A stop at any of them
// leaves the documents untouched.
void TForm_UpdateFeePerWorkStuff::PRO_UpdateFee()
{
    const qint64 price = WorkStuffPriceList::priceOf(Ed_FeeNew->text());
    // Writes the parsed price back, so the question below quotes the number that will be stored
    // and not the raw typing.
    Ed_FeeNew->setText(WorkStuffPriceList::shown(price));
    // An empty field also counts as 0 here, so rows cannot be priced at zero through this form.
    if (price == 0) {
        Ed_FeeNew->setFocus();
        return;
    }
    const QList<int> ticked = DBGridEh_Main->selectedRecNos();
    if (ticked.isEmpty() || !m_s.env || !m_s.rights || m_loadedKind == 0)
        return;
    // Changing saved documents is an edit of the loaded kind.
    if (!OpenDocumentRepricing::holds(*m_s.rights, m_s.env->details().UserID, m_loadedKind, kEditRight))
        return;
    if (!m_s.prompts ||
        !m_s.prompts->ask(WorkStuffPriceList::question(int(ticked.size()), Ed_FeeNew->text()),
                          u"ویرایش بهای کالا"_s, u"ویرایش"_s, u"خیر"_s, mtConfirmation, false))
        return;
    // Declared before the repricing object, which receives it by reference and so must be
    // destroyed first. The connection ends with this method.
    const std::unique_ptr<CompanyConnection> company = companyConnection(*m_s.env);
    if (!company)
        return;
    bool done = false;
    try {
        OpenDocumentRepricing repricing(*company, m_s.env->details().YearsID,
                                        m_s.env->details().Employer2_Ts4UseTafsili == kDetailAccountMode);
        // Both lists come from the same ticked rows: the first holds the ids of the rows, the
        // second those of the documents they belong to.
        done = repricing.apply(price, WorkStuffPriceList::idsOf(*m_rows, ticked, u"id"_s),
                               WorkStuffPriceList::idsOf(*m_rows, ticked, u"IdMain"_s));
    } catch (const std::exception &e) {
        m_s.env->reportError(&e, true, u"Changing the price of pre-invoice rows failed"_s, objectName());
        return;
    }
    // The reload brings in the new prices and the figures worked out from them. When apply()
    // returns false the grid and its ticks stay as they were.
    if (done)
        PRO_Load();
}

// Asks the matching picker, starting from the key the user typed, and stores the result in the
// choice. A cancelled or absent picker returns nothing and leaves the earlier name and id in
// place.
void TForm_UpdateFeePerWorkStuff::pick(Choice &choice, const QString &keyText)
{
    std::optional<RepricingFormServices::Picked> picked;
    if (&choice == &m_goods) {
        if (m_s.pickGoods)
            picked = m_s.pickGoods(keyText);
    } else if (m_s.pickAccount) {
        const int family = &choice == &m_marketer ? WorkStuffPriceList::marketerFamily(m_loadedKind) : m_loadedKind;
        picked = m_s.pickAccount(family, keyText);
    }
    if (!picked)
        return;
    // setChecked() sends no clicked signal, and the "one" button has no clearing handler, so the
    // name and id written next remain.
    choice.one->setChecked(true);
    choice.name->setText(picked->name);
    choice.id->setText(QString::number(picked->id));
}

// Opens another report for the id found in the given field of the current row, over the date range
// of this form. Rows whose id is 0 or less, such as one without an account, are passed over.
void TForm_UpdateFeePerWorkStuff::openRow(int route, const QString &caption, const char *idField)
{
    if (!m_s.route || !m_rows->Active() || m_rows->IsEmpty())
        return;
    const qint64 id = MemoryTable::wholeNumberOf(m_rows->value(QString::fromLatin1(idField)));
    if (id > 0)
        m_s.route(route, caption, id, MaskDate01->text(), MaskDate02->text());
}

void TForm_UpdateFeePerWorkStuff::editCurrentDocument()
{
    if (!m_s.editDocument || !m_rows->Active() || m_rows->IsEmpty())
        return;
    // Sends the kind first, then the document, then the row. printDocument below takes the
    // document first and the kind second, so the two calls must not be copied from one another.
    m_s.editDocument(int(MemoryTable::wholeNumberOf(m_rows->value(u"ID_Input"_s))),
                     MemoryTable::wholeNumberOf(m_rows->value(u"IdMain"_s)),
                     MemoryTable::wholeNumberOf(m_rows->value(u"id"_s)));
}

void TForm_UpdateFeePerWorkStuff::printCurrentDocument()
{
    if (!m_s.printDocument || !m_rows->Active() || m_rows->IsEmpty())
        return;
    m_s.printDocument(MemoryTable::wholeNumberOf(m_rows->value(u"IdMain"_s)),
                      int(MemoryTable::wholeNumberOf(m_rows->value(u"ID_Input"_s))));
}

void TForm_UpdateFeePerWorkStuff::editRowAccount()
{
    if (!m_s.editAccount || !m_rows->Active() || m_rows->IsEmpty())
        return;
    if (const qint64 account = MemoryTable::wholeNumberOf(m_rows->value(u"Id_Acc"_s)); account > 0)
        m_s.editAccount(account);
}

// Receives the keys that the focused widget has left unhandled, as Qt passes them up to the
// parent. Plain F6 does nothing but is still used up here. Escape goes through close(), so
// closeEvent() saves the layout.
void TForm_UpdateFeePerWorkStuff::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_F5:
        if (ctrl)
            openRow(kKardexRoute, u"کاردکس کالا"_s, "Id_Stuff");
        else
            PRO_Load();
        return;
    case Qt::Key_F6:
        if (ctrl)
            openRow(kAccountReportRoute, u"گزارش حساب"_s, "Id_Acc");
        return;
    case Qt::Key_F2:
        editCurrentDocument();
        return;
    case Qt::Key_F4:
        searchColumn();
        return;
    case Qt::Key_F10:
        printCurrentDocument();
        return;
    case Qt::Key_F11:
        printList();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Watches the price field, the dates, the choice fields and the grid. Returning true keeps the
// event from the widget; false lets the widget handle it as well, which focus events need for the
// cursor and selection to work.
bool TForm_UpdateFeePerWorkStuff::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ed_FeeNew) {
        if (event->type() == QEvent::FocusIn) {
            // While focused, the field holds plain digits that are easy to edit; on leaving, it is
            // put back into the display form of shown().
            Ed_FeeNew->setText(QString::number(WorkStuffPriceList::priceOf(Ed_FeeNew->text())));
            Ed_FeeNew->selectAll();
        } else if (event->type() == QEvent::FocusOut) {
            Ed_FeeNew->setText(WorkStuffPriceList::shown(WorkStuffPriceList::priceOf(Ed_FeeNew->text())));
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Plus) {
            if (Ed_FeeNew->text().size() <= 10)
                Ed_FeeNew->setText(Ed_FeeNew->text() + u"000"_s);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool onward = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
        if (onward && (watched == MaskDate01 || watched == MaskDate02)) {
            auto *date = static_cast<QLineEdit *>(watched);
            // The focus moves on only when the date passes the check; otherwise it stays in the
            // field. Without an environment there is no check and the focus moves. Either way the
            // key is used up.
            if (!m_s.env || m_s.env->pro().PRO_Ts_Tarikh(QString(), date->text(), false, false, true, true, true)) {
                if (watched == MaskDate01)
                    MaskDate02->setFocus();
                else
                    Rb_PreSale->setFocus();
            }
            return true;
        }
        for (Choice *choice : {&m_goods, &m_account, &m_marketer}) {
            if (watched == choice->one && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                choice->name->setFocus();
                return true;
            }
        }
    }
    for (Choice *choice : {&m_goods, &m_account, &m_marketer}) {
        if (watched != choice->name)
            continue;
        // Entering the name field already selects "one", by mouse or keyboard. Leaving it without
        // a pick therefore makes readChoice() ask for the missing entry at the next load.
        if (event->type() == QEvent::FocusIn)
            choice->one->setChecked(true);
        else if (event->type() == QEvent::KeyPress && isTypingKey(static_cast<QKeyEvent *>(event))) {
            pick(*choice, static_cast<QKeyEvent *>(event)->text());
            return true;
        } else if (event->type() == QEvent::MouseButtonPress && choice == &m_goods) {
            pick(*choice, QString());
        }
        return false;
    }
    if (watched == DBGridEh_Main && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Up on the first row has nowhere to go in the grid, so it leads back to the start of the
        // filters. On lower rows the grid moves as usual.
        if (key->key() == Qt::Key_Up && m_rows->Active() && m_rows->RecNo() <= 1) {
            MaskDate01->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
