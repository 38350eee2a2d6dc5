#pragma once

#include "accounts/VoucherDeleteRule.h"
#include "accounts/VoucherSearchCriteria.h"
#include "accounts/VoucherToolServices.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

class DBGridEh;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Voucher search: finds voucher rows of the current period by voucher id,
// final number, date, description or amount, and starts the edit, delete
// or print of the voucher under the cursor. It changes nothing itself.
class TForm_Ed_Doc : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 1010200;
    static constexpr int kLayoutTopic = 100;   // the voucher-row grids' file

    explicit TForm_Ed_Doc(VoucherToolServices services, QWidget *parent = nullptr);

    // The opening state: the period's last voucher, searched at once.
    void prepare();
    // "نمايش F5"; answers whether the search ran.
    bool runSearch();
    void editCurrent();
    void deleteCurrent();
    void printCurrent(bool composite);
    // "چاپ گزارش": the grid printed or previewed, as the user answers.
    void printGrid();
    // "خروجی به اکسل": the grid as a sheet named after the search.
    void exportGrid();
    // The turnover report of the current row's account (255), cost centre
    // or project (4030100).
    void showTurnover(int code, const QString &idField);
    // PgUp (up) or PgDn in the id, final-number or date field.
    void browse(QLineEdit *field, bool up);
    void setSearchCode(int code);
    int searchCode() const { return m_criteria.code; }

    MemoryTable &rows() { return m_rows; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildSearchPanel();
    QWidget *buildButtons();
    void buildPopupMenu();
    void configureGrid();
    void load(const ProcParams &params);
    void showDetails();
    void showSelectionSums();
    void refuse(const QString &text, const QString &field);
    VoucherSearchCriteria criteriaFromFields();
    void fieldsFromCriteria();
    int fieldCode(const QObject *field) const;

    VoucherToolServices m_services;
    VoucherSearchCriteria m_criteria;
    MemoryTable m_rows;

    QLineEdit *m_id = nullptr;
    QLineEdit *m_finalNumber = nullptr;
    QLineEdit *m_date = nullptr;
    QLineEdit *m_description = nullptr;
    QLineEdit *m_amount = nullptr;
    QRadioButton *m_byId = nullptr;
    QRadioButton *m_byFinalNumber = nullptr;
    QRadioButton *m_byDate = nullptr;
    QRadioButton *m_byDescription = nullptr;
    QRadioButton *m_byAmount = nullptr;
    QRadioButton *m_debit = nullptr;
    QRadioButton *m_credit = nullptr;
    QRadioButton *m_both = nullptr;
    QLabel *m_browseHint = nullptr;
    QLabel *m_explanation = nullptr;
    QLabel *m_accountPath = nullptr;
    QLabel *m_creator = nullptr;
    QLabel *m_selection = nullptr;
    DBGridEh *m_grid = nullptr;
};
