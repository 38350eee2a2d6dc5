/*
 * Runs a search screen for voucher rows and hands the chosen row to services for edit, delete,
 * print or report. A search flows from the five fields through criteriaFromFields() and the check
 * of the criteria into load(), which fills the table behind the grid; the detail strip then
 * follows the table's current row. The search code in m_criteria is shared state: radios, focus
 * changes and PgUp/PgDn set it through setSearchCode(), and the next runSearch() reads it. Showing
 * the form resets the fields and searches the last voucher; closing it saves the layout and
 * empties the table.
 */
#include "accounts/TForm_Ed_Doc.h"

#include "platform/widgets/GridColumnSearch.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Form codes for openForm(). showTurnover() compares with this one to choose which arguments go
// along.
constexpr int kAccountTurnover = 255;
// Shared by the cost centre and project reports; their menu items differ in the id field they
// read.
constexpr int kCostObjectTurnover = 4030100;

// The object name has a job here: refuse() finds the box to focus by it, so a renamed box would no
// longer get the focus after a failed check.
QLineEdit *edit(QWidget *parent, const QString &name, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

// Qt radio buttons exclude one another among siblings, so the parent decides which choices form a
// set.
QRadioButton *radio(QWidget *parent, const QString &name, const QString &caption)
{
    auto *r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    return r;
}

// The locale is fixed so that the grouping does not follow the user's system: 1250000 becomes
// "1,250,000".
QString withSeparators(qint64 value)
{
    return QLocale(QLocale::English).toString(value);
}

} // namespace

// Builds the widgets but runs no query; the first rows come when showEvent() calls prepare().
TForm_Ed_Doc::TForm_Ed_Doc(VoucherToolServices services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services))
{
    setObjectName(u"Form_Ed_Doc"_s);
    setWindowTitle(u"ويرايش يا پاک کردن سند"_s);
    setMinimumSize(985, 450);
    buildUi();
}

// m_grid has to exist before configureGrid() and buildPopupMenu(), because both work on it.
void TForm_Ed_Doc::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildSearchPanel());
    auto *strip = new QWidget(this);
    strip->setObjectName(u"Panel_Details"_s);
    auto *stripLayout = new QHBoxLayout(strip);
    m_explanation = new QLabel(strip);
    m_explanation->setObjectName(u"Lab_Explanation"_s);
    m_accountPath = new QLabel(strip);
    m_accountPath->setObjectName(u"Lab_AccRoot"_s);
    m_creator = new QLabel(strip);
    m_creator->setObjectName(u"Lab_CreateUser"_s);
    for (QLabel *l : {m_explanation, m_accountPath, m_creator})
        stripLayout->addWidget(l, 1);
    layout->addWidget(strip);
    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setTable(&m_rows);
    configureGrid();
    buildPopupMenu();
    layout->addWidget(m_grid, 1);
    m_selection = new QLabel(this);
    m_selection->setObjectName(u"Lab_SelectionSums"_s);
    layout->addWidget(m_selection);
    layout->addWidget(buildButtons());
    // The strip follows the table's current row, while the sums below follow the grid's selection;
    // the two can differ when several rows are picked.
    connect(&m_rows, &MemoryTable::currentChanged, this, [this] { showDetails(); });
    // Connected after setTable(), since a Qt view gets a new selection model when its model is set
    // and a connection to the earlier one would go silent.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { showSelectionSums(); });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { printCurrent(false); });
}

QWidget *TForm_Ed_Doc::buildSearchPanel()
{
    auto *panel = new QGroupBox(this);
    panel->setObjectName(u"Panel_Search"_s);
    auto *grid = new QGridLayout(panel);
    m_byId = radio(panel, u"Radio_ID"_s, u"شناسه"_s);
    m_byFinalNumber = radio(panel, u"Radio_ConstNum"_s, u"شماره قطعی"_s);
    m_byDate = radio(panel, u"Radio_Date"_s, u"تاریخ"_s);
    m_byDescription = radio(panel, u"Radio_Desc"_s, u"شرح"_s);
    m_byAmount = radio(panel, u"Radio_Amount"_s, u"مبلغ"_s);
    m_id = edit(panel, u"Ed_ID"_s, 7);
    m_finalNumber = edit(panel, u"Ed_ConstNum"_s, 9);
    m_date = edit(panel, u"Mask_Date"_s, 10);
    // The mask keeps its slashes when nothing is typed, so an unfilled date reads "//" and not an
    // empty text. That is why browse() compares the length with 10.
    m_date->setInputMask(u"9999/99/99"_s);
    m_description = edit(panel, u"Ed_Desc"_s, 100);
    m_amount = edit(panel, u"Ed_Amount"_s, 12);
    // Commas are let through so that an amount such as "1,250,000" can be typed with its
    // separators; the id and final-number boxes share the same validator.
    const auto *digits = new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), panel);
    for (QLineEdit *e : {m_id, m_finalNumber, m_amount})
        e->setValidator(digits);
    // The three arrays run in parallel: one index joins a radio, its field and its code, and also
    // gives the row in the layout. A new criterion needs an entry at the same place in each.
    QRadioButton *searchRadios[] = {m_byId, m_byFinalNumber, m_byDate, m_byDescription, m_byAmount};
    QLineEdit *fields[] = {m_id, m_finalNumber, m_date, m_description, m_amount};
    const int codes[] = {VoucherSearchCriteria::ById, VoucherSearchCriteria::ByFinalNumber,
                         VoucherSearchCriteria::ByDate, VoucherSearchCriteria::ByDescription,
                         VoucherSearchCriteria::ByAmount};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(searchRadios[i], i, 0);
        grid->addWidget(fields[i], i, 1);
        // Field and radio are both watched, so eventFilter() can handle Enter on either and turn
        // focus in a field into a search code.
        fields[i]->installEventFilter(this);
        searchRadios[i]->installEventFilter(this);
        // clicked comes from the user and not from setChecked(), so setSearchCode() can check the
        // radio without being called again. The code is copied into the lambda because the array
        // ends with this function.
        connect(searchRadios[i], &QRadioButton::clicked, this, [this, code = codes[i]] { setSearchCode(code); });
    }
    m_debit = radio(panel, u"Radio_Bed"_s, u"بدهکار"_s);
    m_credit = radio(panel, u"Radio_Bes"_s, u"بستانکار"_s);
    m_both = radio(panel, u"Radio_BedBes"_s, u"هر دو"_s);
    // Adding the three side radios to this widget's layout makes it their parent, which gives them
    // an exclusive set of their own. Left directly on the panel, choosing a side would uncheck the
    // search radio.
    auto *sides = new QWidget(panel);
    auto *sideLayout = new QHBoxLayout(sides);
    for (QRadioButton *r : {m_debit, m_credit, m_both})
        sideLayout->addWidget(r);
    // Row 4 is the amount's row, the last of the five pairs.
    grid->addWidget(sides, 4, 2);
    m_browseHint = new QLabel(u"مرور سند ها = Page Up , Page Down"_s, panel);
    m_browseHint->setObjectName(u"Lab_BrowseHint"_s);
    m_browseHint->hide();
    grid->addWidget(m_browseHint, 0, 2);
    return panel;
}

QWidget *TForm_Ed_Doc::buildButtons()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    auto button = [&](const QString &name, const QString &caption, auto slot) {
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
        return b;
    };
    button(u"Bit_Show"_s, u"نمايش F5"_s, [this] { runSearch(); });
    button(u"Bit_Edit"_s, u"ويرايش F2"_s, [this] { editCurrent(); });
    button(u"Bit_Del"_s, u"پاک F8"_s, [this] { deleteCurrent(); });
    button(u"Bit_Print"_s, u"چاپ سندسادهF11"_s, [this] { printCurrent(false); });
    button(u"Bit_PrintMulti"_s, u"چاپ سند مرکب"_s, [this] { printCurrent(true); });
    button(u"Bit_PrintGrid"_s, u"چاپ گزارش"_s, [this] { printGrid(); });
    button(u"Bit_Exit"_s, u"بستن Esc"_s, [this] { close(); });
    return panel;
}

void TForm_Ed_Doc::configureGrid()
{
    // Columns are read-only because changes to a voucher go through editCurrent() and
    // deleteCurrent(), not through the cells. Format and footer may be left out for plain text
    // columns.
    auto column = [](const QString &field, const QString &title, int width, const QString &format = QString(),
                     GridColumn::Footer footer = GridColumn::Footer::None) {
        GridColumn c;
        c.FieldName = field;
        c.Title = title;
        c.Width = width;
        c.DisplayFormat = format;
        c.FooterKind = footer;
        c.ReadOnly = true;
        return c;
    };
    // Columns that share the part of the title before the bar stand side by side, as the debit and
    // credit amounts do; keep them together when the order changes.
    m_grid->setGridColumns({column(u"DecisiveNum"_s, u"سند|ش.قطعی"_s, 60),
                            column(u"Id_MnDoc"_s, u"سند|شناسه"_s, 60, QString(), GridColumn::Footer::Count),
                            column(u"DocDate"_s, u"سند|تاريخ"_s, 80),
                            column(u"NameAcc"_s, u"حساب|نام"_s, 150),
                            column(u"NameTafsili"_s, u"حساب|تفصیل"_s, 120),
                            column(u"RowDesc"_s, u"شرح"_s, 220),
                            column(u"RialBed"_s, u"مبلغ|بدهکار"_s, 110, u"###,"_s, GridColumn::Footer::Sum),
                            column(u"RialBes"_s, u"مبلغ|بستانکار"_s, 110, u"###,"_s, GridColumn::Footer::Sum),
                            column(u"CodeCostCentral"_s, u"مرکز هزینه|شماره"_s, 60),
                            column(u"NameCostCentral"_s, u"مرکز هزینه|نام"_s, 100),
                            column(u"CodeProjectCentral"_s, u"پروژه|شماره"_s, 60),
                            column(u"NameProjectCentral"_s, u"پروژه|نام"_s, 100),
                            column(u"SolarCreate"_s, u"تاریخ عملیات|ثبت"_s, 80),
                            column(u"SolarEdit"_s, u"تاریخ عملیات|ویرایش"_s, 80)});
    m_grid->setFooterVisible(true);
}

// Fills the fields from the last voucher of the period, sets the side to debit and the search to
// id, then searches. When the lookup fails, the id stays "0" and the list stays empty.
void TForm_Ed_Doc::prepare()
{
    m_criteria = VoucherSearchCriteria();
    // These defaults hold when the lookup throws: the date falls back to the working date in the
    // application details.
    QString maxId = u"0"_s, maxFinal = u"0"_s, lastDate = m_services.details->Tarikh_Main;
    try {
        const DataSet last = m_services.connection->call(u"AV_LastOfMainDoc"_s,
                                                         {{u"@YearsID_In"_s, int(m_services.details->YearsID)}});
        maxId = QString::number(last.value(u"MaxId"_s).toLongLong());
        maxFinal = QString::number(last.value(u"MaxDecisiveNum"_s).toLongLong());
        // A period without vouchers may give no last date; the working date is then kept.
        if (!last.value(u"LastDate"_s).toString().isEmpty())
            lastDate = last.value(u"LastDate"_s).toString();
    } catch (const DbError &e) {
        m_services.logError(e.message(), u"TForm_Ed_Doc.prepare"_s);
    }
    m_id->setText(maxId);
    m_finalNumber->setText(maxFinal);
    m_date->setText(lastDate);
    m_description->clear();
    m_amount->clear();
    m_debit->setChecked(true);
    setSearchCode(VoucherSearchCriteria::ById);
    m_id->setFocus();
    m_rows.Close();
    // An id of "0" means that no last voucher was found, so there is nothing to search for.
    if (maxId != u"0"_s)
        runSearch();
}

// Sets the code and checks its radio together, so the two stay in step. It starts no search, and a
// code outside the first four cases checks the amount radio.
void TForm_Ed_Doc::setSearchCode(int code)
{
    m_criteria.code = code;
    QRadioButton *target = code == VoucherSearchCriteria::ById              ? m_byId
                           : code == VoucherSearchCriteria::ByFinalNumber   ? m_byFinalNumber
                           : code == VoucherSearchCriteria::ByDate          ? m_byDate
                           : code == VoucherSearchCriteria::ByDescription   ? m_byDescription
                                                                            : m_byAmount;
    target->setChecked(true);
}

// The code is taken from m_criteria and not from the radios, so a caller that wants another search
// must call setSearchCode() first. The side is debit unless one of the other two radios is
// checked.
VoucherSearchCriteria TForm_Ed_Doc::criteriaFromFields()
{
    VoucherSearchCriteria c;
    c.code = m_criteria.code;
    c.id = m_id->text();
    c.finalNumber = m_finalNumber->text();
    c.date = m_date->text();
    c.description = m_description->text();
    c.amount = m_amount->text();
    c.side = m_credit->isChecked() ? VoucherSearchCriteria::Side::Credit
             : m_both->isChecked() ? VoucherSearchCriteria::Side::Both
                                   : VoucherSearchCriteria::Side::Debit;
    return c;
}

// Writes the texts back after the check, so the boxes show the values the search used. The date
// box is left alone here; runSearch() resets it when a date search is refused.
void TForm_Ed_Doc::fieldsFromCriteria()
{
    m_id->setText(m_criteria.id);
    m_finalNumber->setText(m_criteria.finalNumber);
    m_description->setText(m_criteria.description);
    m_amount->setText(m_criteria.amount);
}

// True means that the criteria were accepted and load() was called. A database error inside load()
// is logged there and does not change the answer.
bool TForm_Ed_Doc::runSearch()
{
    m_criteria = criteriaFromFields();
    const auto dateCheck = [this](const QString &date) {
        // Without a date service every date passes this test.
        return m_services.checkDate ? m_services.checkDate(date, true) : true;
    };
    const VoucherSearchCriteria::Outcome outcome = m_criteria.check(m_services.details->YearsID, dateCheck);
    fieldsFromCriteria();
    // The old rows and sums go before the outcome is looked at, so a refused search leaves an
    // empty list and not rows that belong to earlier criteria.
    m_rows.Close();
    m_selection->clear();
    if (!outcome.ok) {
        if (m_criteria.code == VoucherSearchCriteria::ByDate)
            m_date->setText(m_services.details->Tarikh_Main);
        refuse(outcome.message, outcome.focusField);
        return false;
    }
    load(outcome.params);
    return true;
}

// Runs the row query with ready-made parameters; runSearch() passes the checked criteria and
// deleteCurrent() a single voucher id. The last two calls run after a failure too, so the strip is
// brought in line with the table.
void TForm_Ed_Doc::load(const ProcParams &params)
{
    try {
        m_rows.load(m_services.connection->call(u"AV_ViewRowMainDoc"_s, params));
    } catch (const DbError &e) {
        m_services.logError(e.message(), u"AV_ViewRowMainDoc"_s);
    }
    m_rows.First();
    showDetails();
}

// Takes the message and the object name of the box to correct. An empty message is not shown, but
// the focus still moves.
void TForm_Ed_Doc::refuse(const QString &text, const QString &field)
{
    if (!text.isEmpty())
        m_services.prompts->tell(text, u"خطا"_s, u"بازگشت"_s, mtError);
    if (QWidget *w = findChild<QWidget *>(field)) {
        // The id box is set back to "0", the value from which browse() starts at the last voucher.
        if (field == u"Ed_ID"_s)
            m_id->setText(u"0"_s);
        w->setFocus();
    }
}

void TForm_Ed_Doc::showDetails()
{
    // The strip is blanked when the table is closed or empty or has no current record, so no field
    // is read without a row behind it.
    const bool has = m_rows.Active() && !m_rows.IsEmpty() && m_rows.RecNo() > 0;
    m_explanation->setText(has ? m_rows.value(u"Explanation"_s).toString() : QString());
    m_accountPath->setText(has ? m_rows.value(u"AccRoot"_s).toString() : QString());
    m_creator->setText(has ? m_rows.value(u"Nm_CreateUser"_s).toString() : QString());
}

// Shows the count, debit total and credit total of the picked rows. With a debit row and a credit
// row of 1500000 each, the label reads "2   1,500,000   1,500,000". A single row gets no sums, as
// its amounts are already in the grid.
void TForm_Ed_Doc::showSelectionSums()
{
    m_selection->clear();
    const QList<int> picked = m_grid->selectedRecNos();
    if (picked.size() < 2 || !m_rows.Active())
        return;
    // Values are read through the table's cursor, so the loop has to move it; the old position is
    // put back afterwards, or edit and print would act on another row.
    const int current = m_rows.RecNo();
    qint64 bed = 0, bes = 0;
    for (const int recNo : picked) {
        m_rows.setRecNo(recNo);
        bed += m_rows.value(u"RialBed"_s).toLongLong();
        bes += m_rows.value(u"RialBes"_s).toLongLong();
    }
    m_rows.setRecNo(current);
    m_selection->setText(QString::number(picked.size()) + u"   "_s + withSeparators(bed) + u"   "_s
                         + withSeparators(bes));
}

// The service receives the unit code, the unit's id, the voucher id and the row id of the current
// row, which lets it open the voucher at that row. Without a row the user is told to pick one.
void TForm_Ed_Doc::editCurrent()
{
    if (!m_rows.Active() || m_rows.IsEmpty()) {
        m_services.prompts->tell(u"سند را مشخص نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return;
    }
    if (m_services.editDocument)
        m_services.editDocument(m_rows.value(u"InpUnit_Code"_s).toInt(), m_rows.value(u"Id_InpUnit"_s).toInt(),
                                m_rows.value(u"Id_MnDoc"_s).toInt(), m_rows.value(u"RowID"_s).toInt());
}

// Judges the voucher on its own rows before handing it to deleteVoucher(). A Refuse verdict ends
// with a message, a Warn verdict needs the user's consent, and another verdict goes straight on.
void TForm_Ed_Doc::deleteCurrent()
{
    if (!m_rows.Active() || m_rows.IsEmpty()) {
        m_services.prompts->tell(u"سند را مشخص نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return;
    }
    // Read before load(), which replaces the rows and moves the cursor.
    const int voucher = m_rows.value(u"Id_MnDoc"_s).toInt();
    // The search may have matched just one row of the voucher, by description for instance, while
    // the rule needs the unit codes of its other rows too. The voucher id is therefore the one
    // criterion set; the rest are zero or empty.
    load({{u"@IdMain"_s, voucher}, {u"@Decisive_Num"_s, 0}, {u"@DocDate01"_s, QString()}, {u"@RowDesc"_s, QString()},
          {u"@FeeBed"_s, 0}, {u"@FeeBes"_s, 0}, {u"@YearsID_In"_s, int(m_services.details->YearsID)}});
    QList<VoucherDeleteRule::Row> rows;
    for (m_rows.First(); !m_rows.Eof(); m_rows.Next())
        rows.append({m_rows.value(u"InpUnit_Code"_s).toInt(), m_rows.value(u"StrInpUnit_Code"_s).toString()});
    m_rows.First();
    const VoucherDeleteRule::Decision decision = VoucherDeleteRule::judge(rows);
    if (decision.verdict == VoucherDeleteRule::Verdict::Refuse) {
        m_services.prompts->tell(VoucherDeleteRule::message(decision, voucher), u"خطا در پاک شدن سند"_s,
                                 u"بازگشت"_s, mtError);
        return;
    }
    // The warning first names the reason, then a second question decides; answering no leaves the
    // voucher as it is, with its rows in the list.
    if (decision.verdict == VoucherDeleteRule::Verdict::Warn) {
        m_services.prompts->tell(VoucherDeleteRule::message(decision, voucher), u"هشدار در پاک شدن سند"_s,
                                 u"تایید"_s, mtError);
        if (!m_services.prompts->ask(u"آیا همه ردیف سند های این عملیات پاک شود"_s, u"پاک"_s, u"پاک"_s, u"خیر"_s,
                                     mtWarning, false))
            return;
    }
    if (!m_services.deleteVoucher) {
        m_services.logError(u"The document delete service is not available"_s, u"TForm_Ed_Doc.deleteCurrent"_s);
        return;
    }
    m_services.deleteVoucher(voucher);
    if (voucher != 0) {
        // The deleted voucher's id becomes the search, so the list shows what the database now
        // holds for it. The code must be set as well, because the earlier search may have been by
        // date, description or amount.
        m_id->setText(QString::number(voucher));
        setSearchCode(VoucherSearchCriteria::ById);
        runSearch();
    }
}

// The composite flag is passed on unchanged: the double click, F11 and the plain button send
// false, the composite button sends true.
void TForm_Ed_Doc::printCurrent(bool composite)
{
    if (!m_rows.Active() || m_rows.IsEmpty() || !m_services.printVoucher)
        return;
    m_services.printVoucher(m_rows.value(u"DecisiveNum"_s).toInt(), m_rows.value(u"Id_MnDoc"_s).toInt(), composite);
}

// Maps a field or its radio to one search code, so both behave alike in eventFilter(). Zero means
// that the object is neither.
int TForm_Ed_Doc::fieldCode(const QObject *field) const
{
    if (field == m_id || field == m_byId)
        return VoucherSearchCriteria::ById;
    if (field == m_finalNumber || field == m_byFinalNumber)
        return VoucherSearchCriteria::ByFinalNumber;
    if (field == m_date || field == m_byDate)
        return VoucherSearchCriteria::ByDate;
    if (field == m_description || field == m_byDescription)
        return VoucherSearchCriteria::ByDescription;
    if (field == m_amount || field == m_byAmount)
        return VoucherSearchCriteria::ByAmount;
    return 0;
}

// Steps to the neighbouring value of the field and searches for it. Description and amount have no
// such order here and are left at once.
void TForm_Ed_Doc::browse(QLineEdit *field, bool up)
{
    const int code = fieldCode(field);
    if (code != VoucherSearchCriteria::ById && code != VoucherSearchCriteria::ByFinalNumber
        && code != VoucherSearchCriteria::ByDate)
        return;
    QString value = field->text().trimmed();
    try {
        // Without a usable start the period's last value is taken first. An id box of "0" with a
        // last id of 57 asks for the neighbour of 57; if there is none, 57 itself is shown and
        // searched.
        if ((code != VoucherSearchCriteria::ByDate && (value.isEmpty() || value == u"0"_s))
            || (code == VoucherSearchCriteria::ByDate && value.size() < 10)) {
            const DataSet last = m_services.connection->call(u"AV_LastOfMainDoc"_s,
                                                             {{u"@YearsID_In"_s, int(m_services.details->YearsID)}});
            value = code == VoucherSearchCriteria::ById          ? last.value(u"MaxId"_s).toString()
                    : code == VoucherSearchCriteria::ByFinalNumber ? last.value(u"MaxDecisiveNum"_s).toString()
                                                                   : last.value(u"LastDate"_s).toString();
        }
        // The direction is 1 for PgUp and 2 for PgDn.
        const DataSet next = m_services.connection->call(u"AV_NeighbourOfMainDoc"_s,
                                                         {{u"@Field_In"_s, code},
                                                          {u"@Direction_In"_s, up ? 1 : 2},
                                                          {u"@Value_In"_s, value},
                                                          {u"@YearsID_In"_s, int(m_services.details->YearsID)}});
        const QString found = next.value(u"Value"_s).toString();
        // An empty answer means that there is no neighbour, so the start value is kept.
        if (!found.isEmpty())
            value = found;
    } catch (const DbError &e) {
        m_services.logError(e.message(), u"TForm_Ed_Doc.browse"_s);
        return;
    }
    // At the end of the range the value has not changed, and the same search is not run again.
    if (value == field->text().trimmed())
        return;
    // The field and the code are set before runSearch(), which reads both.
    field->setText(value);
    setSearchCode(code);
    runSearch();
}

// Handles focus, paging and Enter for the watched fields and radios. Returning true stops the key
// here; other events go on to the base class.
bool TForm_Ed_Doc::eventFilter(QObject *watched, QEvent *event)
{
    const int code = fieldCode(watched);
    // Entering a field selects its criterion, so the user can type without clicking the radio.
    // Focus on a radio alone does not change the code.
    if (code != 0 && event->type() == QEvent::FocusIn && qobject_cast<QLineEdit *>(watched)) {
        setSearchCode(code);
        // The paging hint is shown for the three fields that browse() accepts: id, final number
        // and date.
        m_browseHint->setVisible(code != VoucherSearchCriteria::ByDescription && code != VoucherSearchCriteria::ByAmount);
    } else if (code != 0 && event->type() == QEvent::FocusOut) {
        m_browseHint->hide();
    } else if (code != 0 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        auto *field = qobject_cast<QLineEdit *>(watched);
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)
            && field) {
            browse(field, key->key() == Qt::Key_PageUp);
            return true;
        }
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (field) {
                runSearch();
            } else {
                // Enter on a radio moves to the field with the same code; the focus event that
                // follows then sets the search code.
                QLineEdit *fields[] = {m_id, m_finalNumber, m_date, m_description, m_amount};
                for (QLineEdit *f : fields)
                    if (fieldCode(f) == code)
                        f->setFocus();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_Ed_Doc::keyPressEvent(QKeyEvent *event)
{
    // Tested before the modifier check below, which would pass this combination to the base class.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_F5) {
        showTurnover(kAccountTurnover, u"Id_Acc"_s);
        return;
    }
    // The keypad flag is allowed because it marks where a key sits and is not a held key.
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_F5: runSearch(); return;
    case Qt::Key_F2: editCurrent(); return;
    case Qt::Key_F8: deleteCurrent(); return;
    case Qt::Key_F11: printCurrent(false); return;
    case Qt::Key_F3:
    case Qt::Key_F4: GridColumnSearch::run(m_grid, this); return;
    case Qt::Key_Escape: close(); return;
    default: QWidget::keyPressEvent(event);
    }
}

void TForm_Ed_Doc::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window
    // returns. Skipping them keeps the user's search and rows.
    if (event->spontaneous())
        return;
    prepare();
    // Loaded and saved under the same form code and topic; both calls must use the same pair for a
    // layout to be found again.
    if (m_services.loadSettings)
        m_services.loadSettings(this, m_grid, kFormNUpMenu, kLayoutTopic);
}

void TForm_Ed_Doc::closeEvent(QCloseEvent *event)
{
    // The layout is saved while the grid still has its rows and selection.
    if (m_services.saveSettings)
        m_services.saveSettings(this, m_grid, kFormNUpMenu, kLayoutTopic);
    m_grid->clearSelectedRows();
    m_rows.Close();
    QWidget::closeEvent(event);
}

// ---- Grid report, export and turnovers ---------------------------------------------

void TForm_Ed_Doc::buildPopupMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(u"PopupMenu_Work"_s);
    auto item = [&](const QString &name, const QString &caption, auto slot) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
    };
    item(u"N_EdDoc"_s, u"ویرایش سند F2"_s, [this] { editCurrent(); });
    item(u"N_DelDoc"_s, u"پاک کردن سند F8"_s, [this] { deleteCurrent(); });
    item(u"N_PrintDoc"_s, u"چاپ کردن سند F11"_s, [this] { printCurrent(false); });
    item(u"N_Export2Excel"_s, u"خروجی به اکسل"_s, [this] { exportGrid(); });
    item(u"N_ReportAcc"_s, u"گزارش این حساب Ctrl+F5"_s, [this] { showTurnover(kAccountTurnover, u"Id_Acc"_s); });
    item(u"N_ReportCostCentral"_s, u"گزارش گردش مرکز هزینه"_s,
         [this] { showTurnover(kCostObjectTurnover, u"IdCostCentral"_s); });
    item(u"N_ReportProjectCentral"_s, u"گزارش گردش پروژه"_s,
         [this] { showTurnover(kCostObjectTurnover, u"IdProjectCentral"_s); });
    item(u"N_SearchInCol"_s, u"جستجوی درون ستونی F4"_s, [this] { GridColumnSearch::run(m_grid, this); });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view Qt gives this position in viewport coordinates, so it is mapped through
    // the viewport and not the grid. The menu belongs to the form, which keeps the captured
    // pointer valid.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint &at) { menu->popup(m_grid->viewport()->mapToGlobal(at)); });
}

// The heading has three lines: the title, the voucher date of the current row and the report date.
// The answer true means print, so its opposite is passed as the preview flag.
void TForm_Ed_Doc::printGrid()
{
    if (!m_rows.Active() || m_rows.IsEmpty() || !m_services.printGrid)
        return;
    const QString title = u"گزارش سند ها"_s + u"\n"_s + u"تاریخ سند : "_s + m_rows.value(u"DocDate"_s).toString()
                          + u"\n"_s + u"تاریخ گزارش : "_s + m_services.details->Tarikh_Main;
    const bool print = m_services.prompts->ask(u"گزارش چاپ شود یا یک پیش نمایش، نشان داده شود"_s, u"ادامه"_s,
                                               u"چاپ"_s, u"پیش نمایش"_s, mtConfirmation, true);
    if (!m_services.printGrid(m_grid, title, !print))
        m_services.prompts->tell(u"خطا در فراخوانی چاپگر"_s, u"خطا"_s, u"بازگشت"_s, mtError);
}

void TForm_Ed_Doc::exportGrid()
{
    if (!m_services.exportGrid)
        return;
    // Groups the name part, the caption and the source field for one search code; the id entry
    // serves as the default.
    struct Naming
    {
        QString key;
        QString caption;
        QLineEdit *field;
    };
    Naming naming{u"ID"_s, u"شناسه: "_s, m_id};
    switch (m_criteria.code) {
    case VoucherSearchCriteria::ByFinalNumber: naming = {u"DocID"_s, u"شماره: "_s, m_finalNumber}; break;
    case VoucherSearchCriteria::ByDate: naming = {u"Date"_s, u"تاریخ: "_s, m_date}; break;
    case VoucherSearchCriteria::ByDescription: naming = {u"RowDesc"_s, u"شرح: "_s, m_description}; break;
    case VoucherSearchCriteria::ByAmount: naming = {u"Fee"_s, u"مبلغ: "_s, m_amount}; break;
    default: break;
    }
    // The text is read from the field at this moment. A final-number search with 215 in the box
    // gives the name "Doc_DocID215".
    const QString text = naming.field->text();
    m_services.exportGrid(this, m_grid, u"Doc_"_s + naming.key + text, naming.caption + text);
}

void TForm_Ed_Doc::showTurnover(int code, const QString &idField)
{
    // The field is checked because the id column's name comes from the caller and the loaded rows
    // need not contain it.
    if (!m_rows.Active() || m_rows.IsEmpty() || !m_services.openForm || !m_rows.hasField(idField))
        return;
    const int id = m_rows.value(idField).toInt();
    // The account report gets a caption. The other reports get their own form code as text for the
    // named field "Ed_FormNUpMenu".
    if (code == kAccountTurnover)
        m_services.openForm(code, id, u"گزارش حساب"_s, QString(), QString());
    else
        m_services.openForm(code, id, QString(), u"Ed_FormNUpMenu"_s, QString::number(code));
}
