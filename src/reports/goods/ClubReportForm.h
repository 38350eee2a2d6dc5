#pragma once

#include "platform/widgets/GridColumn.h"
#include "reports/common/ReportForm.h"
#include "reports/goods/ClubReportServices.h"

class DBGridEh;
class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;

// What both customer club reports share: the sale invoices of a date
// range read by the mobile number in their description, the amount range
// over a number's total, the column search, the grid print and export.
// A report adds its own boxes, columns and query.
class ClubReportForm : public ReportForm
{
    Q_OBJECT
public:
    static constexpr int kSaleInvoice = 6;
    static constexpr int kLayoutTopic = 4120000;

    // A read-only column of the report's grid; amounts in "###,".
    static GridColumn column(const QString &field, const QString &title, int width,
                             GridColumn::Footer footer = GridColumn::Footer::None, bool amount = false);

protected:
    ClubReportForm(ClubReportServices services, int formCode, const QString &sheet, QWidget *parent);

    // Builds the panel, with the report's own boxes (added by ownBoxes
    // through addFilter) between the dates and the amount range, then the
    // grid of its columns.
    void build(const QList<GridColumn> &columns, const char *rangeCaption, const std::function<void()> &ownBoxes);
    void addFilter(QWidget *box);
    QWidget *buttonPanel() const { return Panel_Button; }
    QHBoxLayout *buttonRow() const { return m_buttons; }
    QPushButton *addButton(const char *name, const QString &caption, std::function<void()> run);
    // A box of digits on the panel, shown with separators when it is left.
    QLineEdit *amountBox(const char *name);
    QMenu *popup() const { return m_popup; }
    DBGridEh *grid() const { return DBGridEh_View; }
    const ClubReportServices &club() const { return m_club; }

    // The report's query, run at the ready state by F5.
    virtual void runReport() = 0;
    // The parameters every query of the club takes.
    ProcParams rangeParams() const;
    // The amount range over the rows (step after every query and on
    // "بازه گزارش").
    void applyAmountRange();
    void resetRange();

    void prepare() override;
    void finish() override;

    QCheckBox *RzCheck_Fee = nullptr;

private:
    void followConventions(QLineEdit *box, bool amount);
    void showReport();
    void searchColumn();
    void printGrid();
    void exportGrid();
    QString today() const;

    ClubReportServices m_club;
    QString m_sheet;
    QWidget *Panel_Button = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QHBoxLayout *m_filters = nullptr;
    QLineEdit *MaskEdit01 = nullptr;
    QLineEdit *MaskEdit02 = nullptr;
    QLineEdit *Ed_Fee01 = nullptr;
    QLineEdit *Ed_Fee02 = nullptr;
    DBGridEh *DBGridEh_View = nullptr;
    QMenu *m_popup = nullptr;
};
