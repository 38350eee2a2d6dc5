#pragma once

#include "personnel/PersonnelServices.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/GridColumn.h"

#include <QWidget>
#include <functional>

class DBGridEh;
class QHBoxLayout;
class QPushButton;

// The list frame the personnel lists share: a button panel over one grid on
// one data set of the catalogue. Show reloads the list with the form's
// parameters; the grid's layout and the form's size are kept under the
// form's keys; printing asks between the printer and a preview; the export,
// the column search (F3) and the close are the same for every list. A form
// gives its columns, its parameters and the commands of its own.
class PersonnelListFrame : public QWidget
{
    Q_OBJECT
public:
    struct Keys
    {
        int dataSetCode = 0;
        quint32 sizeKey = 0;
        int layoutTopic = 0;   // 8010000, 8020000, or 8050000 (kept in no file)
    };

    ~PersonnelListFrame() override;

    // Show (F5): the list again with the form's parameters.
    void Bit_ViewClick();
    // "چاپ گزارش F11", "خروجی به اکسل" and the column search.
    void Bit_PrintClick();
    void N_ExportClick();
    void N_SearchColClick();

    MemoryTable &rows() { return m_rows; }
    DBGridEh *grid() const { return m_grid; }
    bool hasRows() const;
    qint64 currentWhole(const QString &field) const;

protected:
    PersonnelListFrame(PersonnelServices services, Keys keys, const QString &caption, QWidget *parent);

    // Builds the panel and the grid; the form adds its buttons after.
    void buildFrame(const QList<GridColumn> &columns);
    QPushButton *addButton(const QString &name, const QString &caption, std::function<void()> run,
                           bool shown = true);
    void addMenuItem(const QString &name, const QString &caption, std::function<void()> run);
    // Runs after the reload, before the columns are bound.
    virtual void setParameters(ProcParams &params) = 0;
    // False leaves the list as it is (an employee list before a choice).
    virtual bool mayShow() const { return true; }
    virtual QString reportTitle() const { return QString(); }
    virtual QString sheetName() const { return QString(); }
    // A failed list shows its box only where the form says so.
    virtual bool listErrorShown() const { return true; }
    // Keys of the form's own commands, without modifiers; true when taken.
    virtual bool commandKey(int key) { Q_UNUSED(key); return false; }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    PersonnelServices m_services;
    QHBoxLayout *m_buttons = nullptr;

private:
    void restoreSettings();
    void saveSettings();

    Keys m_keys;
    QList<GridColumn> m_columns;
    DataSet m_dataSet;
    MemoryTable m_rows;
    DBGridEh *m_grid = nullptr;
    QWidget *m_spare = nullptr;
};
