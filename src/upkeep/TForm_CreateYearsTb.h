#pragma once

#include "upkeep/FiscalPeriodList.h"
#include "upkeep/PeriodFormLinks.h"
#include "upkeep/StayOnTopDialog.h"

#include <QPointer>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TForm_Pro;

// Creating a fiscal period with its opening voucher and opening stock, or
// changing a period's dates (router code 999993). Done, it ends the program
// five seconds after saying so; the next start logs in again.
class TForm_CreateYearsTb : public StayOnTopDialog
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_CreateYearsTb"); }
    static constexpr int kPeriodsWork = 24;

    TForm_CreateYearsTb(TForm_Pro &pro, PeriodFormLinks links, QWidget *mainForm, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The operation chosen, with its number and dates.
    struct Target
    {
        int number = 0;
        QString start;
        QString end;
        bool newChoice = false;
    };

    void buildUi();
    QGroupBox *currentGroup();
    QGroupBox *operationGroup();
    QGroupBox *accountsGroup();
    QGroupBox *goodsGroup();
    QLineEdit *dateEdit(QWidget *parent, const QString &name);
    void loadPeriods();
    void applyChoice();
    void numberChanged();
    void doWork();
    std::optional<Target> checkedTarget();
    // The period's key to write (0 creates), or nothing when the user says
    // no or a document lies outside the new dates.
    std::optional<qint64> agreedKey(const Target &t);
    bool documentsInside(qint64 key, const Target &t);
    void run(const Target &t, qint64 key);
    void notify(const QString &text);

    TForm_Pro &m_pro;
    PeriodFormLinks m_links;
    QPointer<QWidget> m_mainForm;
    FiscalPeriodList m_periods;
    bool m_ready = false;
    QLabel *m_company = nullptr;
    QLineEdit *m_nowNumber = nullptr;
    QLineEdit *m_nowStart = nullptr;
    QLineEdit *m_nowEnd = nullptr;
    QRadioButton *m_editChoice = nullptr;
    QRadioButton *m_newChoice = nullptr;
    QLineEdit *m_editNumber = nullptr;
    QLineEdit *m_editStart = nullptr;
    QLineEdit *m_editEnd = nullptr;
    QSpinBox *m_newNumber = nullptr;
    QLineEdit *m_newStart = nullptr;
    QLineEdit *m_newEnd = nullptr;
    QGroupBox *m_accounts = nullptr;
    QRadioButton *m_withBalances = nullptr;
    QRadioButton *m_withoutBalances = nullptr;
    QLineEdit *m_rowDesc = nullptr;
    QGroupBox *m_goods = nullptr;
    QRadioButton *m_stockAndOrders = nullptr;
    QRadioButton *m_stockOnly = nullptr;
    QRadioButton *m_noStock = nullptr;
    QComboBox *m_periodCombo = nullptr;
    QLabel *m_notification = nullptr;
    QProgressBar *m_bar = nullptr;
    QWidget *m_work = nullptr;
    QWidget *m_buttons = nullptr;
};
