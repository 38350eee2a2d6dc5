#pragma once

#include "invoices/pricing/PriceOperation.h"
#include "invoices/pricing/PriceGridSetup.h"
#include "platform/data/MemoryTable.h"
#include "platform/files/GridExporter.h"
#include "platform/widgets/GridColumn.h"

#include <QKeySequence>
#include <QWidget>
#include <functional>

class AccountHub;
class FormSettings;
class QAction;
class DBGridEh;
class HubPickers;
class HubRecords;
class QBoxLayout;
class QButtonGroup;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class StockServices;
class StoreOrGroupChoice;

// The price grid that the bulk pricing form and the two cost-based pricing
// forms share: the store or goods-group choice, the grid of the four sale
// prices (with the basis and percentages where the form has them), the
// selected-rows operations, typing rules, the save of all listed items in
// one transaction, the grid print and the spreadsheet export.
class PriceGridForm : public QWidget
{
    Q_OBJECT
public:
    // The number dialog: prompt (the menu item's caption), the label naming
    // the column, and whether an amount (else a percentage) is asked.
    using NumberQuestion = std::function<QString(const QString &prompt, const QString &label, bool amount)>;

    // pickers and stock may be null (tests that drive the form directly).
    PriceGridForm(const PriceGridSetup &setup, AccountHub &hub, HubRecords &records, HubPickers *pickers,
                  StockServices *stock, QWidget *parent = nullptr);

    void setNumberQuestion(NumberQuestion question) { m_numberQuestion = std::move(question); }
    void setExportChooser(GridExporter::FileChooser chooser) { m_exportChooser = std::move(chooser); }

    void useStore(int keyNum);
    void useGroup(quint32 groupId);
    // F3: the goods of the chosen store or group; empty when none is chosen.
    void loadRows();
    // F5: false when the save failed (reported; the grid keeps its edits).
    bool save();
    // A selected-rows operation on the cursor's column.
    void runOperation(PriceOperation::Kind kind, const QString &prompt);
    // F8: the current row leaves the grid only.
    void removeCurrentRow();
    // "+" in a price cell.
    void multiplyCurrentByThousand();
    // F11 of the grid print: the question, then printer or preview.
    void printGrid();
    // The grid print on a device; pages painted.
    int printGridTo(QPagedPaintDevice *device);
    QString exportRows();

    MemoryTable &rows() { return m_table; }
    DBGridEh *grid() const { return m_grid; }

protected:
    virtual int composition() const { return 1; }
    virtual bool saveAllowed() const { return true; }
    virtual void print() { printGrid(); }
    // The shown store or group text of prints: "انبار:  name" or "سرگروه:  name".
    QString headerText() const;
    QString choiceLine() const;     // the chosen option's caption, ": " and the name
    QString storeName() const { return m_storeName; }
    QString groupName() const { return m_groupName; }
    QString todayText() const;
    virtual QString exportLine1() const { return choiceLine(); }
    virtual QString exportLine2() const { return QStringLiteral("تاریخ : ") + todayText(); }

    // Show: choices cleared, store option, focus on the store box.
    virtual void prepare();
    // The form code the size is kept under; the grid layout goes to the
    // goods layout file (topic 12) on every price form.
    virtual quint32 settingsCode() const { return quint32(m_setup.formCode); }
    QBoxLayout *topRow() const { return m_topRow; }
    QBoxLayout *buttonRow() const { return m_buttons; }
    QPushButton *saveButton() const { return m_save; }
    QAction *removeRowAction() const { return m_removeRow; }
    AccountHub &hub() const { return m_hub; }
    QLineEdit *formCodeEdit() const { return m_formCode; }
    const PriceGridSetup &setup() const { return m_setup; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void buildGrid();
    void buildMenu();
    void buildButtons();
    QAction *addMenuItem(const QString &name, const QString &caption, const std::function<void()> &run,
                         const QKeySequence &keys = {});
    QList<GridColumn> columns() const;
    bool gridKey(const QKeyEvent *key);
    void showNumberBox(const QString &text);
    void searchColumn();
    void editGoods(bool create);
    void showKardex();
    qint64 currentGoods() const;
    QString columnLabel(int column) const;
    void tellBadRow();
    FormSettings settings() const;

    PriceGridSetup m_setup;
    AccountHub &m_hub;
    HubRecords &m_records;
    StockServices *m_stock;
    MemoryTable m_table;
    NumberQuestion m_numberQuestion;
    GridExporter::FileChooser m_exportChooser;

    QString m_storeName;
    QString m_groupName;
    QLineEdit *m_formCode = nullptr;
    QLineEdit *m_storeId = nullptr;
    QLineEdit *m_groupId = nullptr;
    QLineEdit *m_groupLevel = nullptr;
    QLineEdit *m_numberBox = nullptr;
    StoreOrGroupChoice *m_choice = nullptr;
    DBGridEh *m_grid = nullptr;
    QBoxLayout *m_topRow = nullptr;
    QBoxLayout *m_buttons = nullptr;
    QPushButton *m_save = nullptr;
    QAction *m_removeRow = nullptr;
};
