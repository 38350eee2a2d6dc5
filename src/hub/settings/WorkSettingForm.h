#pragma once

#include "hub/printing/TSettingWorkStuff.h"
#include "hub/settings/WorkSettingLayout.h"

#include <QHash>
#include <QWidget>
#include <functional>

class DataSet;
class HubEnvironment;
class PrinterList;
class ProcParams;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class UserChoiceCombo;

// The body both settings forms of SettingWorkStuff share: a user and a kind
// chosen above three tabs of switches, numbers, lists, templates and
// printers; each showing, change of kind and change of user reloads the row
// of that user and kind, and a save replaces it through
// AA_CreateEdit_SettingWorkStuff (data-set code 687851, operation 885544).
// What one form has beyond the other comes in through the hooks below.
class WorkSettingForm : public QWidget
{
    Q_OBJECT

public:
    using SettingsReader = std::function<TSettingWorkStuff(int kind, int user)>;
    using StoreFiller = std::function<void(QComboBox *)>;
    // Called after a save with the kind saved, to refresh the logged-in
    // user's default report range of that kind.
    using SavedHook = std::function<void(int kind)>;
    // Opens the report designer on a template of a kind; column names the
    // settings column the template edit shows (PrintFileNameA4, ...).
    using TemplateDesigner = std::function<void(int kind, const QString &column, const QString &templateName)>;

    int NowKind = 0;
    int UserID_4WorkThis = 0;

    void setTemplateDesigner(TemplateDesigner designer) { m_designer = std::move(designer); }

    void Bit_ViewClick();
    void Bit_SaveClick();

protected:
    WorkSettingForm(const WorkSettingLayout &layout, HubEnvironment &env, SettingsReader reader,
                    const PrinterList &printers, StoreFiller stores, SavedHook saved, QWidget *parent);
    // Builds the controls; the subclass calls it once from its constructor,
    // so that the hooks below are its own.
    void buildUi();

    // A tick box with the list whose choice it follows.
    struct ListPair
    {
        QCheckBox *box = nullptr;
        QComboBox *list = nullptr;
    };
    ListPair addListPair(QWidget *page, const QString &boxName, const QString &caption, const QString &listName,
                         const QStringList &entries);
    QLineEdit *addNumberEdit(QWidget *page, const QString &name, int digits);
    QCheckBox *switchBox(const QString &column) const { return m_switches.value(column); }
    // A tick box of the form's own stored 11/10 under its column.
    void registerSwitch(const QString &column, QCheckBox *box);
    ListPair printerRow(const QString &column) const { return m_printerRows.value(column); }
    HubEnvironment &environment() const { return m_env; }

    // Controls above the tabs, below the kind group (none by default).
    virtual QWidget *buildTopExtras() { return nullptr; }
    virtual void addMainExtras(QWidget *, QGridLayout *, int &) {}
    virtual void addPrintExtras(QWidget *, QBoxLayout *) {}
    // On every load, after the row's shared controls are filled.
    virtual void loadExtras(const TSettingWorkStuff &) {}
    // The parameters of the form's own controls, after the shared ones.
    virtual void fillExtras(ProcParams &) {}
    // Runs before the row is written.
    virtual void saveExtras() {}

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct EditPair
    {
        QCheckBox *box = nullptr;
        QLineEdit *edit = nullptr;
    };

    QWidget *buildKindGroup();
    QWidget *buildRange();
    QWidget *buildMainPage();
    QWidget *buildRowsPage();
    QWidget *buildPrintPage();
    void addSwitches(QWidget *page, QGridLayout *grid, const QList<WorkSettingLayout::Switch> &switches, int columns);
    EditPair addEditPair(QWidget *page, const WorkSettingLayout::Pair &pair);
    QWidget *addFileRow(QWidget *page, const QString &column, const QString &caption);
    QWidget *addPrinterRow(QWidget *page, const WorkSettingLayout::Printer &printer);
    void FormShow();
    void chooseKind(int kind);
    void userChanged();
    void loadLists(const TSettingWorkStuff &s);
    void loadPrinters(const TSettingWorkStuff &s);
    void rewriteNumberEdits();
    void fillParameters(ProcParams &p);
    void chooseTemplateFile(QLineEdit *edit);

    const WorkSettingLayout m_layout;
    HubEnvironment &m_env;
    SettingsReader m_reader;
    const PrinterList &m_printers;
    StoreFiller m_fillStores;
    SavedHook m_saved;
    TemplateDesigner m_designer;
    bool m_loaded = false;   // clear while the lists fill on show
    bool m_shown = false;
    UserChoiceCombo *m_users = nullptr;
    QHash<int, QRadioButton *> m_radios;
    QHash<QString, QCheckBox *> m_switches;   // stored 11/10, by column
    QHash<QString, QLineEdit *> m_files;      // template file names, by column
    QHash<QString, ListPair> m_printerRows;    // printer lists, by column
    EditPair m_range;
    QLineEdit *m_endDay = nullptr;
    EditPair m_copyCount;
    EditPair m_autoNumber;
    EditPair m_dueDays;
    EditPair m_decimals;
    ListPair m_priceSource;
    ListPair m_printCount;
    QComboBox *m_store = nullptr;
    QLineEdit *m_fee4Round = nullptr;
    QLineEdit *m_fee4Print = nullptr;
    QLabel *m_status = nullptr;
};
