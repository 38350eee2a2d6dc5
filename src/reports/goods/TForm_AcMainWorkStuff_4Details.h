#pragma once

#include "reports/goods/InvoiceWorkForm.h"

class QLabel;
class QLineEdit;

// "جزئیات فاکتور ها" (code 61, one window for the run): the sale invoices of
// a date range, yesterday and today at first, whose delivery details (due
// date, car number, receiver, driver, distributor, description) are
// completed in the grid. The edits stay in the list until F6 saves them all
// in one transaction; a refused invoice writes none of them and the edits
// stay for another try. F5 reads the list again and drops unsaved edits.
class TForm_AcMainWorkStuff_4Details : public InvoiceWorkForm
{
    Q_OBJECT
public:
    static constexpr int kLayoutTopic = 601701;
    static constexpr int kFormCode = 61;
    static constexpr int kAccountReport = 255;
    static constexpr int kDriverRole = 618;
    static constexpr int kDistributionRole = 619;
    static QString className() { return QStringLiteral("TForm_AcMainWorkStuff_4Details"); }

    explicit TForm_AcMainWorkStuff_4Details(InvoiceWorkServices services, QWidget *parent = nullptr);

    void Bit_F5Click();
    // Answers whether the edits were written.
    bool Bit_SaveClick();
    void printList();
    void printThisInvoice();
    void editAccount();
    void accountReport();
    QString exportList();
    void columnSearch();
    // The driver (618) or distributor (619) picker for the current row.
    void pickPerson(int role);
    DBGridEh *grid() const { return DBGrid_Work; }

protected:
    void prepare() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildLegend();
    QWidget *buildButtons();
    void addMenus();
    void addKeys();
    void showLegend();
    int personRoleOf(const QModelIndex &index) const;
    bool gridEvent(QEvent *event);
    void writeChange(class ProcedureCaller &company, const MemoryTable::Change &change) const;

    bool m_shown = false;
    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    QList<std::pair<QString, QLabel *>> m_legend;
    DBGridEh *DBGrid_Work = nullptr;
};
