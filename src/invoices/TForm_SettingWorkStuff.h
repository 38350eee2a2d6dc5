#pragma once

#include "hub/printing/TSettingWorkStuff.h"

#include <QHash>
#include <QWidget>
#include <functional>

class DataSet;
class HubEnvironment;
class PrinterList;
class ProcParams;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Invoice-window settings per user and kind: which header fields and grid
// columns the invoice form shows, how rows fill, whether the invoice posts
// its voucher and how it prints. Reads through the hub's settings reader,
// writes through AA_CreateEdit_SettingWorkStuff (data-set code 687851),
// which replaces the row of the user and kind shown.
class TForm_SettingWorkStuff : public QWidget
{
    Q_OBJECT

public:
    static QString className() { return QStringLiteral("TForm_SettingWorkStuff"); }

    using SettingsReader = std::function<TSettingWorkStuff(int kind, int user)>;
    using StoreFiller = std::function<void(QComboBox *)>;
    // Called after a save with the kind saved, to refresh the logged-in
    // user's default report range of that kind.
    using SavedHook = std::function<void(int kind)>;

    TForm_SettingWorkStuff(HubEnvironment &env, SettingsReader reader, const PrinterList &printers,
                           StoreFiller stores, SavedHook saved, QWidget *parent = nullptr);

    int NowKind = 6;
    int UserID_4WorkThis = 0;

    void Bit_ViewClick();
    void Bit_SaveClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A tick box with the list whose choice it follows.
    struct ListPair
    {
        QCheckBox *box = nullptr;
        QComboBox *list = nullptr;
    };
    // A tick box with the number edit whose value it follows.
    struct EditPair
    {
        QCheckBox *box = nullptr;
        QLineEdit *edit = nullptr;
    };

    void buildUi();
    QWidget *buildKindGroup();
    QWidget *buildRange();
    QWidget *buildMainPage();
    QWidget *buildRowsPage();
    QWidget *buildPrintPage();
    QCheckBox *addSwitch(QWidget *page, const QString &column, const QString &caption);
    QLineEdit *addNumberEdit(QWidget *page, const QString &name, int digits);
    EditPair addEditPair(QWidget *page, const QString &column, const QString &caption, const QString &editName,
                         int digits);
    ListPair addListPair(QWidget *page, const QString &boxName, const QString &caption, const QString &listName,
                         const QStringList &entries);
    QWidget *addFileRow(QWidget *page, const QString &column, const QString &caption);
    QWidget *addPrinterRow(QWidget *page, const QString &boxName, const QString &caption, const QString &column);
    void FormShow();
    void chooseKind(int kind);
    void userChanged();
    void loadLists(const TSettingWorkStuff &s);
    void loadPrinters(const TSettingWorkStuff &s);
    void rewriteNumberEdits();
    void fillParameters(ProcParams &p);
    void chooseTemplateFile(QLineEdit *edit);

    HubEnvironment &m_env;
    SettingsReader m_reader;
    const PrinterList &m_printers;
    StoreFiller m_fillStores;
    SavedHook m_saved;
    bool m_loaded = false;   // clear while the lists fill on show
    bool m_shown = false;
    QComboBox *m_users = nullptr;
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
    ListPair m_orderType;
    QComboBox *m_sms = nullptr;
    QComboBox *m_store = nullptr;
    QLineEdit *m_fee4Round = nullptr;
    QLineEdit *m_fee4Print = nullptr;
    QLineEdit *m_fee4Award = nullptr;
    QLabel *m_status = nullptr;
};
