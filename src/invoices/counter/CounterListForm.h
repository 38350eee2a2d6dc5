#pragma once

#include "invoices/counter/CounterFormServices.h"
#include "invoices/counter/CounterListRules.h"

#include "platform/widgets/GridColumn.h"

#include <QWidget>

#include <memory>

class CompanyConnection;
class DBGridEh;
class ProcParams;
class DataSet;
class MemoryTable;
class QKeyEvent;

// What the booth, touch-group and car list editors share: the list of their
// procedure in the editing chain (loaded at every showing, so unsaved
// edits are dropped), the buttons, the form keys, the print and the save
// question. Each editor adds its own keys and save rules; an editor of
// another list than booths and touch groups gives its own load parameters
// and writer.
class CounterListForm : public QWidget
{
    Q_OBJECT
public:
    struct Spec
    {
        QString objectName;
        QString caption;
        int dataSetCode = 0;
        CounterListRules::List list = CounterListRules::List::Booths;
        QList<GridColumn> columns;
        bool gridEditable = true;
        bool hasNew = true;
        QString deleteCaption = QStringLiteral("پاک کردن F8");
        // The booth editor takes the form keys only when the form itself has
        // the focus; the others take them from any control.
        bool keyPreview = true;
    };

    CounterListForm(CounterFormServices services, Spec spec, QWidget *parent = nullptr);
    ~CounterListForm() override;

    // A grid column of the editors' lists.
    static GridColumn column(const QString &field, const QString &title, int width, bool readOnly = false);

    MemoryTable &rows() const { return *m_rows; }
    DBGridEh &grid() const { return *m_grid; }

    void Bit_ConfigClick();           // load (also on a change of what the list shows)
    virtual void Bit_NewClick() {}    // F4
    virtual void Bit_DelClick() = 0;  // F8
    virtual void Bit_SaveClick() = 0; // F5
    void Bit_PrintClick();            // F11

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A key pressed in the grid; true when the editor took it.
    virtual bool gridKey(QKeyEvent *event);

    // The parameters of the list's procedure at a load.
    virtual void setListParameters(ProcParams &parameters) const;
    // Writes every cached change in one transaction; throws to refuse.
    virtual void saveRows(CompanyConnection &company);
    // Lines of the print title between the caption and the report date.
    virtual QString printSubtitle() const { return QString(); }

    bool listOpen() const;
    bool ask(const QString &text, const QString &caption, int type, bool yesFocused);
    void tell(const QString &text);
    // Asks "ویرایش های انجام شده ذخیره شود" and on yes writes every cached
    // change in one transaction and reloads.
    void askAndSave();
    // A saved row linked to a goods group is refused with its message; true
    // when the row may go.
    bool mayDeleteCurrent();
    bool postCurrent();   // false when the row holds a value it cannot take
    // The plain editors' commands: a new row after the one in edit is
    // posted (false when it cannot be); a saved row removed after the
    // question with its name; the save question when rows or changes exist.
    bool postBeforeNew();
    void deleteSavedRow(const QString &nameField, QString (*question)(const QString &name));
    void saveWhenRowsOrChanges();
    CounterListRules::List list() const { return m_spec.list; }
    CounterFormServices &services() { return m_s; }

private:
    void buildUi();
    bool formKey(QKeyEvent *event);

    CounterFormServices m_s;
    Spec m_spec;
    std::unique_ptr<DataSet> m_dataSet;
    MemoryTable *m_rows = nullptr;
    DBGridEh *m_grid = nullptr;
};
