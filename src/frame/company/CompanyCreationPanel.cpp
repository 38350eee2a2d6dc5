/*
 * Builds the panel where a new company is described and turns its fields into a
 * CompanyCreationRequest. The constructor creates the controls, reset() and offerServers() fill in
 * start values, and request() reads the fields as they stand, without checking them. Values and
 * progress of a run come back through showRequest(), setBusy() and setBar(). The hidden provider
 * combo takes part too: copyProviders() fills it and request() reads its index.
 */
#include "CompanyCreationPanel.h"

#include "frame/company/CompanyFormStyle.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace CompanyFormStyle;

namespace {

// The mask demands digits, shows open places as "_" and keeps the slashes fixed, so a full entry
// has the ten characters of yyyy/mm/dd. The left-to-right direction keeps the year first within a
// right-to-left form.
QLineEdit *dateEdit(const QString &name, QWidget *parent)
{
    QLineEdit *e = namedEdit(name, 10, parent);
    e->setInputMask(QStringLiteral("9999/99/99;_"));
    e->setLayoutDirection(Qt::LeftToRight);
    return e;
}

QProgressBar *progress(const QString &name, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

} // namespace

// The widgets get this panel as parent, so Qt deletes them with it. Qt's default Tab order is the
// order of creation, and eventFilter() follows the same chain, so moving a creation line also
// changes where Enter goes.
CompanyCreationPanel::CompanyCreationPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_CreateCompany"));
    setFrameShape(QFrame::StyledPanel);
    paintMoneyGreen(this);

    Ed_CrCompanyName = namedEdit(QStringLiteral("Ed_CrCompanyName"), 100, this);
    Ed_CrCompanyID = namedEdit(QStringLiteral("Ed_CrCompanyID"), 4, this);
    makeIdEdit(Ed_CrCompanyID);
    RzCombo_CrCompanySrv = new QComboBox(this);
    RzCombo_CrCompanySrv->setObjectName(QStringLiteral("RzCombo_CrCompanySrv"));
    // Being editable gives the combo a line edit, which showServerForm() uses and the filter loop
    // at the end of this constructor finds.
    RzCombo_CrCompanySrv->setEditable(true);
    Ed_CrSqlUserName = namedEdit(QStringLiteral("Ed_CrSqlUserName"), 20, this);
    Ed_CrSqlUserPass = namedEdit(QStringLiteral("Ed_CrSqlUserPass"), 20, this);
    makePasswordEdit(Ed_CrSqlUserPass, 20);
    MaskEd_YearsStardDateNow = dateEdit(QStringLiteral("MaskEd_YearsStardDateNow"), this);
    MaskEd_YearsFinishDateNow = dateEdit(QStringLiteral("MaskEd_YearsFinishDateNow"), this);
    RzComboTafsili = new QComboBox(this);
    RzComboTafsili->setObjectName(QStringLiteral("RzComboTafsili"));
    // The item order is a contract: the index goes out as tafsiliIndex, where 0 is fixed and 1 is
    // floating.
    RzComboTafsili->addItems({QStringLiteral("تفصیلی ثابت"), QStringLiteral("تفصیلی شناور")});
    RzCombo_CrDBType = new QComboBox(this);
    RzCombo_CrDBType->setObjectName(QStringLiteral("RzCombo_CrDBType"));
    RzCombo_CrDBType->hide();
    BitBtn_TSDB = namedButton(QStringLiteral("BitBtn_TSDB"), QStringLiteral("بررسی DB"), this);
    Label_TSDB = namedLabel(QStringLiteral("Label_TSDB"), QStringLiteral("-"), this);
    Label_CreateRersult = namedLabel(QStringLiteral("Label_CreateRersult"), QStringLiteral("-"), this);
    Label_LocalPcName = namedLabel(QStringLiteral("Label_LocalPcName"), QString(), this);
    Label_FirstUserPass = namedLabel(QStringLiteral("Label_FirstUserPass"), QString(), this);
    // The order fixes the index used by setBar(): 0 to 2 for the first row, 3 to 5 for the second.
    // CompanyCreator counts its bars the same way, the table scripts first.
    const QStringList barNames = {QStringLiteral("RzProgressBar11"), QStringLiteral("RzProgressBar12"),
                                  QStringLiteral("RzProgressBar13"), QStringLiteral("RzProgressBar21"),
                                  QStringLiteral("RzProgressBar22"), QStringLiteral("RzProgressBar23")};
    for (int i = 0; i < 6; ++i)
        bars[i] = progress(barNames.at(i), this);
    BitBtn_CrCoRun = namedButton(QStringLiteral("BitBtn_CrCoRun"), QStringLiteral("ساخت"), this);
    BitBtn_CrCoClose = namedButton(QStringLiteral("BitBtn_CrCoClose"), QStringLiteral("بستن"), this);

    auto *period = new QHBoxLayout;
    period->addWidget(MaskEd_YearsStardDateNow);
    period->addWidget(new QLabel(QStringLiteral("تا"), this));
    period->addWidget(MaskEd_YearsFinishDateNow);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("نام شرکت"), Ed_CrCompanyName);
    form->addRow(QStringLiteral("شناسه"), Ed_CrCompanyID);
    form->addRow(QStringLiteral("سرور پایگاه داده"), RzCombo_CrCompanySrv);
    form->addRow(QStringLiteral("کاربر پایگاه داده"), Ed_CrSqlUserName);
    form->addRow(QStringLiteral("رمز"), Ed_CrSqlUserPass);
    form->addRow(QStringLiteral("دوره مالی"), period);
    form->addRow(QStringLiteral("ساختار تفصیلی"), RzComboTafsili);
    form->addRow(QStringLiteral("نام کامپیوتر :"), Label_LocalPcName);

    auto *test = new QHBoxLayout;
    test->addWidget(BitBtn_TSDB);
    test->addWidget(Label_TSDB, 1);

    auto *progressGrid = new QGridLayout;
    // Three bars to a row: index 4 lands in row 1, column 1, which is RzProgressBar22.
    for (int i = 0; i < 6; ++i)
        progressGrid->addWidget(bars[i], i / 3, i % 3);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn_CrCoRun);
    buttons->addWidget(BitBtn_CrCoClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("* ساخت شرکت باید با  سیستم اصلی (سرور) انجام شود *"), this));
    layout->addLayout(form);
    layout->addLayout(test);
    layout->addWidget(new QLabel(QStringLiteral("پس از ساخت شرکت، کاربر نخست نرم افزار «مدیر» است"), this));
    layout->addWidget(Label_FirstUserPass);
    layout->addLayout(progressGrid);
    layout->addWidget(Label_CreateRersult);
    layout->addLayout(buttons);

    // In a dialog an auto-default button can be pressed by Enter from another widget. This loop
    // and the next find only children that already exist, so both stay after the creation of the
    // controls.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    for (QLineEdit *field : findChildren<QLineEdit *>())   // the server combo's edit too
        field->installEventFilter(this);
}

// Handles plain Enter for the line edits watched here. Returning true consumes the key, so neither
// the field nor a parent sees it; other events take the normal path.
bool CompanyCreationPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The Enter key of the number pad carries KeypadModifier, so that flag is masked out
        // before the test. Enter with Ctrl, Shift or Alt is not taken over.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            focusNextPrevChild(true);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CompanyCreationPanel::setFirstUserPassword(const QString &password)
{
    Label_FirstUserPass->setText(QStringLiteral("رمز نخست کاربر مدیر: ") + password);
}

// Leaves the server list, the provider choice and the first-user label alone; those have their own
// setters.
void CompanyCreationPanel::reset(const QString &login, const QString &password, const QString &solarYear)
{
    Ed_CrCompanyName->setText(QStringLiteral("نام شرکت"));
    Ed_CrCompanyID->setText(QStringLiteral("0001"));
    Ed_CrSqlUserName->setText(login);
    Ed_CrSqlUserPass->setText(password);
    // With solarYear "1402" the period becomes 1402/01/01 to 1402/12/29.
    MaskEd_YearsStardDateNow->setText(solarYear + QStringLiteral("/01/01"));
    MaskEd_YearsFinishDateNow->setText(solarYear + QStringLiteral("/12/29"));
    RzComboTafsili->setCurrentIndex(0);
    Label_TSDB->setText(QStringLiteral("-"));
    Label_CreateRersult->setText(QStringLiteral("-"));
    for (QProgressBar *bar : bars)
        bar->setValue(0);
}

CompanyCreationRequest CompanyCreationPanel::request() const
{
    CompanyCreationRequest r;
    r.name = Ed_CrCompanyName->text();
    r.id = Ed_CrCompanyID->text();
    r.server = RzCombo_CrCompanySrv->currentText();
    r.user = Ed_CrSqlUserName->text();
    r.password = Ed_CrSqlUserPass->text();
    r.startDate = MaskEd_YearsStardDateNow->text();
    r.finishDate = MaskEd_YearsFinishDateNow->text();
    // A combo without a selection answers -1, which becomes 0, the fixed structure. The provider
    // index below is passed on unclamped, and cloud keeps its default of false.
    r.tafsiliIndex = qMax(0, RzComboTafsili->currentIndex());
    r.providerIndex = RzCombo_CrDBType->currentIndex();
    return r;
}

// Dates and detail structure are not written back, because checkRequest() changes only the name,
// id, server, user and password.
void CompanyCreationPanel::showRequest(const CompanyCreationRequest &r)
{
    Ed_CrCompanyName->setText(r.name);
    Ed_CrCompanyID->setText(r.id);
    RzCombo_CrCompanySrv->setEditText(r.server);
    Ed_CrSqlUserName->setText(r.user);
    Ed_CrSqlUserPass->setText(r.password);
}

// The edits become read-only, so their text can still be read and selected. A combo has no such
// state and is disabled instead. The buttons are not touched here.
void CompanyCreationPanel::setBusy(bool busy)
{
    for (QLineEdit *e : {Ed_CrCompanyName, Ed_CrCompanyID, Ed_CrSqlUserName, Ed_CrSqlUserPass,
                         MaskEd_YearsStardDateNow, MaskEd_YearsFinishDateNow})
        e->setReadOnly(busy);
    RzCombo_CrCompanySrv->setEnabled(!busy);
    RzComboTafsili->setEnabled(!busy);
}

void CompanyCreationPanel::setBar(int bar, int percent)
{
    // An index outside 0 to 5 is ignored. The percentage is clamped because QProgressBar ignores a
    // value outside its range: 104 would leave the bar where it was instead of filling it.
    if (bar >= 0 && bar < int(bars.size()))
        bars[bar]->setValue(qBound(0, percent, 100));
}

void CompanyCreationPanel::offerServers(const QStringList &servers, const QString &localComputer)
{
    RzCombo_CrCompanySrv->clear();
    for (int i = 0; i < servers.size(); ++i)
        RzCombo_CrCompanySrv->addItem(servers.at(i), i);
    int chosen = -1;
    // There is no break, so the last match wins: with matches at 0 and 2 the choice is 2.
    // Lower-casing makes the comparison ignore case.
    for (int i = 0; i < servers.size(); ++i)
        if (servers.at(i).toLower().contains(QStringLiteral("varda")))
            chosen = i;
    const QString local = localComputer.toLower() + QStringLiteral("\\sqlvarda");
    for (int i = 0; chosen < 0 && i < servers.size(); ++i)
        if (servers.at(i).toLower().contains(local))
            chosen = i;
    // With no match chosen is still -1, and the first server is taken.
    RzCombo_CrCompanySrv->setCurrentIndex(qMax(0, chosen));
}

void CompanyCreationPanel::copyProviders(const QComboBox *from)
{
    // Emptied first so that a second call does not double the list. Items keep their positions,
    // because request() hands on the index and not the text.
    RzCombo_CrDBType->clear();
    for (int i = 0; i < from->count(); ++i)
        RzCombo_CrDBType->addItem(from->itemText(i), from->itemData(i));
    // Set after the items, since adding to an empty combo selects its first item by itself.
    RzCombo_CrDBType->setCurrentIndex(from->currentIndex());
}

// Placeholders show only in empty edits, so the PostgreSQL case also clears server, login and
// password. For another provider only the placeholders go and typed values stay.
void CompanyCreationPanel::showServerForm(bool postgres)
{
    RzCombo_CrCompanySrv->lineEdit()->setPlaceholderText(postgres ? serverPlaceholder() : QString());
    Ed_CrSqlUserName->setPlaceholderText(postgres ? loginPlaceholder() : QString());
    Ed_CrSqlUserPass->setPlaceholderText(postgres ? passwordPlaceholder() : QString());
    if (!postgres)
        return;
    RzCombo_CrCompanySrv->clear();
    // Typed text need not belong to a list item, so it is emptied separately from the items.
    RzCombo_CrCompanySrv->setEditText(QString());
    Ed_CrSqlUserName->clear();
    Ed_CrSqlUserPass->clear();
}
