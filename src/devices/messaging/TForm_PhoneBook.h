#pragma once

#include "devices/messaging/PhoneBookServices.h"

#include <QHash>
#include <QWidget>

class DBGridEh;
class GridExporter;
class HubEnvironment;
class MemoryTable;
class QLabel;
class QMenu;

// "دفترچه تلفن": every contact of the phone book with the detail of the
// current one; new and edited contacts go through the one contact card, a
// contact is removed after a confirmation, and the list prints and exports,
// also as the sheet an SMS panel imports contacts from.
class TForm_PhoneBook : public QWidget
{
    Q_OBJECT
public:
    static QString className() { return QStringLiteral("TForm_PhoneBook"); }
    static constexpr int kFormCode = 65504;
    static constexpr int kSizeCode = 5020100;
    static constexpr int kLayoutTopic = 65504;

    TForm_PhoneBook(HubEnvironment &env, PhoneBookServices services, QWidget *parent = nullptr);

    MemoryTable &rows() const { return *MemTable_Main; }
    // Tests answer the save dialogs and the confirmation.
    void setExporterHook(std::function<void(GridExporter &)> hook) { m_exporterHook = std::move(hook); }
    void setConfirm(std::function<bool(const QString &)> confirm) { m_confirm = std::move(confirm); }

    void PRO_ViewList();
    void Bit_NewClick();
    void Bit_EditClick();
    void Bit_DelClick();
    void Bit_SearchClick();
    void Bit_PrintClick();
    void Bit_DesignClick();
    void N_ExportExcelClick();
    void N_ExportSmsPanelClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    void buildDetail();
    void showDetail();
    int currentId() const;
    bool confirmed(const QString &text) const;
    void exportGrid(DBGridEh *grid, const QString &name, bool plain);

    HubEnvironment &m_env;
    PhoneBookServices m_services;
    DBGridEh *DBGrid_Main = nullptr;
    MemoryTable *MemTable_Main = nullptr;
    DBGridEh *DBGrid_SmsPanel = nullptr;
    MemoryTable *MemTable_SmsPanel = nullptr;
    QWidget *Panel_Detail = nullptr;
    QHash<QString, QLabel *> m_detail;
    QMenu *PopupMenu_Main = nullptr;
    std::function<void(GridExporter &)> m_exporterHook;
    std::function<bool(const QString &)> m_confirm;
    bool m_shown = false;
};
