#include "frame/settings/TForm_Code4DB.h"

#include "frame/settings/SqlConsoleText.h"
#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "shared/TForm_Pro.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TForm_Code4DB::TForm_Code4DB(HubEnvironment &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    setObjectName(u"Form_Code4DB"_s);
    setWindowTitle(u"کد نویسی برای پایگاه داده"_s);
    buildUi();
}

TForm_Code4DB::~TForm_Code4DB() = default;

void TForm_Code4DB::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *commands = new QHBoxLayout;
    m_confirm1 = new QCheckBox(u"از اطلاعات پشتیبان بگیرید"_s, this);
    m_confirm1->setObjectName(u"RzCheck_DB01"_s);
    m_confirm2 = new QCheckBox(u"دستورات قابل بازگشت نیستند و مسئولیت تائیرات آنها با شما است"_s, this);
    m_confirm2->setObjectName(u"RzCheck_DB02"_s);
    m_confirm2->setStyleSheet(u"color: red"_s);
    auto *run = new QPushButton(u"اجرای دستور"_s, this);
    run->setObjectName(u"Bit_Run"_s);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    m_status = new QLabel(u"--"_s, this);
    m_status->setObjectName(u"Label_Rs"_s);
    commands->addWidget(m_confirm1);
    commands->addWidget(m_confirm2);
    commands->addWidget(run);
    commands->addWidget(m_status, 1);
    commands->addWidget(close);
    layout->addLayout(commands);

    auto *work = new QHBoxLayout;
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(u"Memo4_Code4DB"_s);
    m_memo->setLayoutDirection(Qt::LeftToRight);
    m_rows = new QStandardItemModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(u"DBGridEh4_Code4DB"_s);
    m_grid->setModel(m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setSortingEnabled(true);
    work->addWidget(m_memo, 1);
    work->addWidget(m_grid, 1);
    layout->addLayout(work, 1);

    connect(run, &QPushButton::clicked, this, &TForm_Code4DB::Bit_RunClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(985, 600);
}

void TForm_Code4DB::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_status->setText(u"--"_s);
    m_confirm1->setChecked(false);
    m_confirm2->setChecked(false);
    m_memo->clear();
    m_rows->clear();
}

void TForm_Code4DB::closeEvent(QCloseEvent *event)
{
    m_memo->clear();
    m_rows->clear();
    Connection4_Free.reset();
    QWidget::closeEvent(event);
}

void TForm_Code4DB::Bit_RunClick()
{
    const QString text = m_memo->toPlainText().trimmed();
    const QString refused = SqlConsoleText::refusal(text, m_confirm1->isChecked(), m_confirm2->isChecked());
    if (!refused.isEmpty()) {
        m_status->setText(refused);
        return;
    }
    m_status->setText(u"--"_s);
    m_rows->clear();
    const QString own = m_env.pro().Detail4Sql.Initial_Catalog;
    if (const QString other = SqlConsoleText::otherCompanyNamed(m_memo->toPlainText(), own); !other.isEmpty()) {
        m_status->setText(u"دستور برای شرکت دیگری نوشته شده است"_s);
        appendErrorBlock(u"دستور اجرا نشد:"_s, SqlConsoleText::otherCompanyRefusal(other, own));
        m_memo->setFocus();
        return;
    }
    const bool connected = connectOwn();
    m_memo->setFocus();
    if (!connected)
        return;
    const QString statement = SqlConsoleText::withoutCatalogue(m_memo->toPlainText(), own);
    m_memo->setPlainText(statement);
    runText(statement);
    m_memo->setFocus();
}

// A connection of the console's own to the open company, so that what the
// typed SQL leaves behind (an open transaction, changed settings) never
// reaches the program's shared connection.
bool TForm_Code4DB::connectOwn()
{
    Connection4_Free.reset();
    try {
        Database *company = companyDatabase(m_env.connection());
        if (!company)
            throw DbError(u"No company database is open"_s, DbError::Kind::ConnectionLost);
        Connection4_Free = std::make_unique<Database>(company->settings());
        Connection4_Free->open();
        return true;
    } catch (const std::exception &error) {
        Connection4_Free.reset();
        m_status->setText(u"خطا در اتصال به پایگاه داده"_s);
        m_env.reportError(&error, false, u"Can Not Connect The SQL Console"_s, className() + u".Bit_RunClick"_s);
        appendErrorBlock(u"خطای اتصال به پایگاه داده:"_s, QString::fromUtf8(error.what()));
        return false;
    }
}

void TForm_Code4DB::runText(const QString &text)
{
    try {
        showRows(Connection4_Free->query(text));
    } catch (const std::exception &error) {
        m_status->setText(u"خطا در اجرای دستورات"_s);
        m_env.reportError(&error, false, u"Can Not Run The SQL Console's Text"_s, className() + u".Bit_RunClick"_s);
        appendErrorBlock(u"خطای در اجرای دستورات:"_s, QString::fromUtf8(error.what()));
    }
}

void TForm_Code4DB::appendErrorBlock(const QString &heading, const QString &error)
{
    for (const QString &line : {u"/*"_s, heading, error, u"*/"_s})
        m_memo->appendPlainText(line);
}

// A statement that answers no result set (an UPDATE, a CREATE) shows nothing.
void TForm_Code4DB::showRows(const DataSet &rows)
{
    m_rows->clear();
    m_rows->setHorizontalHeaderLabels(rows.fieldNames());
    for (const QVariantList &row : rows.allRows()) {
        QList<QStandardItem *> items;
        for (const QVariant &value : row) {
            auto *item = new QStandardItem;
            item->setData(value, Qt::DisplayRole);
            items << item;
        }
        m_rows->appendRow(items);
    }
}

void TForm_Code4DB::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
