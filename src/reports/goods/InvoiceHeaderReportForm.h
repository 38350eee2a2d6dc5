#pragma once

#include "reports/common/ReportForm.h"
#include "reports/goods/InvoiceFilterGroup.h"
#include "reports/goods/InvoiceHeaderReportRules.h"
#include "reports/goods/InvoiceHeaderReportServices.h"

#include <QList>
#include <QStringList>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;

// The invoice reports with one row per invoice of one kind: kind buttons
// with their report rights, counterparty and marketer filters, the totals
// of all and of the selected rows, the grid's print and export, and from a
// row its invoice's print and editor and its counterparty's account and
// turnover. Every opening is a new window; the forms differ in what
// Variant and the hooks name.
class InvoiceHeaderReportForm : public ReportForm
{
    Q_OBJECT
public:
    ~InvoiceHeaderReportForm() override;

    int factorType() const { return FactorType; }
    DBGridEh *grid() const { return DBGrid_Work; }

    // Commands, as the buttons, keys and menus run them.
    void Bit_F5Click();
    void Bit_F2Click();
    void Bit_F10Click();
    void Bit_F11Click();
    void searchColumn();
    void N_EditAccClick();
    void N_ReportAccClick();
    QString N_ExportEhGrid2ExcelClick();
    QString printTitle() const;

    struct Variant
    {
        const char *objectName = "";
        QString caption;
        int formNUpMenu = 0;
        int layoutTopic = 0;
        QString procedure;
        QList<InvoiceHeaderReportRules::Kind> kinds;
        QList<GridColumn> columns;
        QStringList summedFields;        // the selection totals, besides the count
        QString sheet;                   // the export's sheet name
        bool multiplePicks = false;      // group picks of counterparties and marketers
        bool errorBox = true;            // a failing query shows its box; else only logged
        bool ctrlF2EditsAccount = true;  // Ctrl+F2 in the grid edits the counterparty
    };

protected:
    InvoiceHeaderReportForm(InvoiceHeaderReportServices services, const Variant &variant, QWidget *parent);

    void prepare() override;
    void finish() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The procedure's parameters for the kind text ("6,") and the chosen
    // counterparty and marketer (id lists, or single ids as text).
    virtual ProcParams params(const QString &kinds, const QString &accounts, const QString &marketers) const = 0;
    // Before the query, once the kind is known.
    virtual void beforeQuery() {}
    // The due range's print line; empty: none.
    virtual std::pair<QString, QString> dueRange() const { return {}; }
    // The date range of the user's report days the form opens on.
    virtual void setDefaultDates(const InvoiceListSettings &days);
    // A key in the grid the form takes itself.
    virtual bool gridKey(const QKeyEvent *) { return false; }
    // Whether leaving a date edit with a changed text runs the report.
    virtual bool leavingRuns() const { return true; }
    // Where Enter or Up in the second date moves once it holds; null: the
    // keys do nothing there.
    virtual QWidget *afterSecondDate() const;
    // The shared date test with its messages.
    bool dateHolds(const QString &date) const;

    const InvoiceHeaderReportServices &hooks() const { return m_s; }
    const InvoiceHeaderReportRules::Kind *checkedKind() const;
    QHBoxLayout *filterRow() const { return m_filterRow; }
    qint64 rowWhole(const QString &field) const;
    void showColumn(const QString &field, bool shown);

    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    QList<QRadioButton *> m_kindRadios;
    InvoiceFilterGroup m_accounts, m_marketers;
    QLineEdit *Ed_IdAcc = nullptr;
    QLineEdit *Ed_SallerID = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    int FactorType = 0;

private:
    void buildUi();
    QWidget *buildHidden();
    QWidget *buildKinds(QWidget *parent);
    void buildMenu();
    bool chosen(const InvoiceFilterGroup &group, const QString &missing);
    void fillSelectionTotals();
    void pick(bool marketer, int key, const QString &keyText);
    bool dateKey(QLineEdit *edit, int key);

    InvoiceHeaderReportServices m_s;
    Variant m_variant;
    QString DateInMask;
    QWidget *Panel_Work = nullptr;
    QWidget *Panel1 = nullptr;
    QHBoxLayout *m_filterRow = nullptr;
    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Free = nullptr;
    QLabel *Label_ViewAccFee = nullptr;
    QMenu *PopupMenu_Stuff = nullptr;
};
