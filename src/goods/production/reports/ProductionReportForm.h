#pragma once

#include "goods/production/reports/ProductionReportServices.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/GridColumn.h"

#include <QList>
#include <QWidget>

class DBGridEh;
class QBoxLayout;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;

// The frame the production reports share: a date range that opens on the
// user's report days, a choice the report adds beside it, the grid with its
// sums and the sums of the ticked lines, the grid print under the report's
// title, the export, the column search and a line's goods kardex. The
// report reads its lines and names its choice; the rest lives here.
class ProductionReportForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKardexCode = 6070;

    // The show step: default range, the report's default choice, an empty
    // grid (the first F5 reads).
    void prepare();
    // F5: false when nothing was read.
    bool view();
    // F11 with its questions.
    void printReport();
    // The grid under the report's title onto a device; the pages painted.
    int printReportTo(QPagedPaintDevice *device) const;
    QString reportTitle() const;
    // The spreadsheet export; answers the written path, empty when none.
    QString exportRows();
    void openKardex();

    MemoryTable &rows() { return m_rows; }
    DBGridEh *grid() const { return DBGrid_Work; }

protected:
    // How a ticked line's column adds up in the second footer row.
    enum class Tally { Count, Real, Whole };
    struct TickedSum
    {
        QString field;
        Tally tally;
    };

    ProductionReportForm(ProductionReportServices services, int formCode, const QString &kardexField,
                         QWidget *parent);

    // The report's own lines for the range.
    virtual DataSet readLines(const QString &from, const QString &to) = 0;
    // The title's line under the range (all, or the chosen one).
    virtual QString choiceLine() const = 0;
    // The export's sheet and its detail line.
    virtual QString sheetName() const = 0;
    virtual QString exportDetail() const = 0;
    virtual void resetChoice() = 0;
    virtual void editCurrent() {}
    virtual void printCurrent() {}

    void setColumns(QList<GridColumn> columns, QList<TickedSum> ticked);
    void addGridAction(const QString &caption, const std::function<void()> &action);
    qint64 currentWhole(const QString &field) const;
    // The row beside the dates where the report puts its choice.
    QBoxLayout *choiceRow() const { return m_choiceRow; }
    // A hint beside the buttons, after the tools hint.
    void addHint(const char *name, const QString &text);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    ProductionReportServices m_s;
    MemoryTable m_rows;
    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    QPushButton *Bit_F5 = nullptr;
    QPushButton *Bit_F2 = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_F11 = nullptr;
    QPushButton *Bit_F4 = nullptr;
    QPushButton *Bit_Exit = nullptr;

private:
    void buildUi();
    void setDefaultDates();
    void fillTickedSums();
    void clearTickedSums();
    bool dateAccepted(QLineEdit *date);

    int m_formCode;
    QString m_kardexField;
    QList<TickedSum> m_ticked;
    bool m_canLoad = false;
    QBoxLayout *m_choiceRow = nullptr;
    QBoxLayout *m_hintRow = nullptr;
};
