#pragma once

#include "platform/data/MemoryTable.h"
#include "platform/files/XlsxWorkbookHandle.h"
#include "shared/ServicePrompts.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class DBGridEh;
class Database;
class HubEnvironment;
class QCheckBox;
class QComboBox;
class Database;
class QLineEdit;
class QProgressBar;

// The frame of the forms that turn marked rows of a spreadsheet into records
// of the company: choosing the workbook and its sheet, reading the sheet
// (its first row names the columns) into the grid, a column combo with its
// tick box for every importable field, marking rows, and the transfer loop
// with its progress and final count. A form built on it names its fields,
// its texts and what one row makes.
class SheetImportForm : public QWidget
{
    Q_OBJECT
public:
    using FileChooser = std::function<QString(QWidget *parent, const QString &filter)>;

    struct Services
    {
        HubEnvironment *env = nullptr;
        ServicePrompts prompts;          // those of env's procedure object unless a test sets its own
        FileChooser chooseFile;          // the open dialog unless set
    };

    // One importable field: its column combo and its tick box.
    struct Field
    {
        QString combo;
        QString box;
        QString caption;
    };

    struct Texts
    {
        QString caption;
        QString transferButton;          // "انتقال … به نرم افزار"
        QString columnsQuestion;         // first question
        QString addQuestion;             // second question
        QString countWord;               // "  … به درستی اضافه شد"
    };

    static constexpr int kColumnLimit = 40;
    static const QString kNoColumn;      // "ندارد"

    bool SpeedButton_4FileExcelClick();
    bool Bit_ExcelReadClick();
    // The records made; -1 when the transfer did not run.
    int Bit_Inp4ExcelStoreStuffClick();
    int CounterTrueStuffAdd = 0;

protected:
    SheetImportForm(Services services, quint32 formNUpMenu, QList<Field> fields, Texts texts,
                    QWidget *parent = nullptr);

    // The form's own checks of the chosen columns before the loop.
    virtual bool checkColumns() { return true; }
    // Makes what the current sheet row holds; adds to CounterTrueStuffAdd.
    virtual void importRow() = 0;
    // Around the rows of one transfer: a form that makes its records of
    // several rows at once does so when the last row was read.
    virtual void beginTransfer() {}
    virtual void finishTransfer() {}
    // After the rows of one batch, in its transaction: what the form works
    // out once for the records the batch made.
    virtual void finishBatch() {}
    // After the combos were filled from a freshly read sheet.
    virtual void afterRead() {}
    // Whether a field is read only while its box is ticked, not merely chosen.
    virtual bool boxesGate() const { return true; }

    // 1-based sheet column of the field's combo; 0 when none is taken.
    int columnOf(const QString &combo) const;
    // The sheet row of the current row, the header row being 1.
    int currentSheetRow() const { return m_rows.RecNo() + 1; }
    // The current row's cell of the field's column; invalid when none.
    QVariant cell(const QString &combo) const;
    // The field's combo set to the sheet column titled so, when there is one.
    void chooseColumnTitled(const QString &combo, const QString &title);
    QComboBox *comboOf(const QString &combo) const;
    QCheckBox *boxOf(const QString &box) const;
    // Extra controls of the form, above the columns.
    QWidget *formArea() const { return m_formArea; }
    HubEnvironment &env() const { return *m_s.env; }
    ServicePrompts &prompts() { return m_s.prompts; }
    void tellError(const QString &text, const QString &button);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildFieldArea();
    void pairBox(QComboBox *combo, QCheckBox *box);
    bool readChosenSheet();
    void fillColumnCombos(const QStringList &names);
    bool confirmed();
    void runTransfer(const QList<int> &marked);
    void transferBatch(const QList<int> &marked, qsizetype from, qsizetype to);
    void transferRow(Database *batch);
    void releaseWorkbook();

    Services m_s;
    quint32 m_formNUpMenu;
    QList<Field> m_fields;
    Texts m_texts;
    XlsxWorkbookHandle m_workbook;
    MemoryTable m_rows;
    bool m_read = false;
    QWidget *m_formArea = nullptr;
    QLineEdit *Ed_ExcelFiles4Inp = nullptr;
    QComboBox *RzCombo_SheetName = nullptr;
    DBGridEh *DBGrid_Main = nullptr;
    QProgressBar *RzProgressBarWork = nullptr;
    QWidget *Panel1 = nullptr;
};
