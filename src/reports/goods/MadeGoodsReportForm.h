#pragma once

#include "reports/goods/GoodsReportForm.h"
#include "reports/goods/MadeGoodsReportServices.h"

class QHBoxLayout;
class QMenu;
class QPushButton;

// The made-goods reports: the made goods of the productions of a date range
// with their totals and the sums of the ticked rows, a row's goods kardex,
// the column search, the grid print and the export. The range opens on the
// user's report days and the grid stays empty until F5. A report whose
// rows name their document also edits it and prints its receipt and its
// material-issue paper.
class MadeGoodsReportForm : public GoodsReportForm
{
    Q_OBJECT
public:
    ~MadeGoodsReportForm() override;

    // Commands, as the buttons, keys and menus run them.
    void Bit_F5Click();
    // F11 with its question; false when nothing printed.
    bool printReport();
    QString exportRows();
    void openRowKardex();
    void editDocument();
    void printReceipt();
    void printStorePaper();

protected:
    struct Setup
    {
        int formNUpMenu = 0;
        QString procedure;
        bool documents = false;   // the rows name their production
        bool errorBox = true;     // a failing report call shows the error box, else is only logged
    };

    MadeGoodsReportForm(MadeGoodsReportServices services, const Setup &setup, QWidget *parent);

    // The report's own parts: its columns, the store its rows are of (0
    // every store), the line of the print title under the range, the
    // export's detail line after the range.
    virtual QList<GridColumn> columns() const = 0;
    virtual qint64 storeKey() const { return 0; }
    virtual QString choiceLine() const = 0;
    virtual QString exportDetail() const { return {}; }
    // Where a report puts its choice, beside the dates.
    QHBoxLayout *choiceRow() const { return m_choiceRow; }
    // Builds the window; a report calls it once its own members are set.
    void buildUi();
    const MadeGoodsReportServices &made() const { return m_made; }
    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;

    void prepare() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildPanel();
    void buildMenu();
    ProcParams params() const;
    bool withDocuments() const;

    MadeGoodsReportServices m_made;
    Setup m_setup;
    QHBoxLayout *m_choiceRow = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    QMenu *PopupMenu_Stuff = nullptr;
    QPushButton *Bit_F5 = nullptr;
    QPushButton *Bit_F11 = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_F2 = nullptr;
    QPushButton *Bit_F4 = nullptr;
    QPushButton *Bit_Exit = nullptr;
};
