#pragma once

#include "accounts/AccountFormRoute.h"
#include "hub/settings/FormSettings.h"
#include "accounts/AccountGridExport.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>
#include <functional>

class AccountHub;
class DBGridEh;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;

// Bulk edit of floating detail-account particulars: index, name, code,
// party type, tax identity, postal code and bank cards of the active final
// detail accounts, all of them or those below one parent, edited in a grid
// and saved together.
class TForm_ConfigTafsili : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormNUpMenu = 2010500;
    static constexpr int kReportCode = 4021100;

    // Answers the id and name of a parent the user picks (id 0 when none),
    // the picker's search starting with keyText.
    using ParentPicker = std::function<std::pair<qint64, QString>(const QString &keyText)>;

    explicit TForm_ConfigTafsili(AccountHub &hub, QWidget *parent = nullptr);

    MemoryTable &rows() { return m_table; }
    void setRoute(AccountFormRoute route) { m_route = std::move(route); }
    void setParentPicker(ParentPicker picker) { m_parentPicker = std::move(picker); }
    AccountGridExport &gridExport() { return m_export; }

    void load();
    void chooseParent(qint64 id, const QString &name);
    void saveEdits();
    // Party type 1..6 of the current row.
    void setPartyType(int type);
    // The party-type list over the type cell, on the row's current type.
    void showPartyTypes();
    void printRows();
    QString printTitle() const;
    void editAccount();
    void createAccount();
    void reportAccount();
    QString exportGrid();

    QCheckBox *RzCheck_Acc = nullptr;
    QLineEdit *Ed_AccName = nullptr;
    QLineEdit *Ed_AccID = nullptr;
    QLabel *Label1 = nullptr;
    DBGridEh *DBGrid_Main = nullptr;
    QComboBox *RzCombo_AccStatusType = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void buildMenu();
    void pickParent(const QString &keyText);
    bool parentBoxKey(const QKeyEvent *event);
    bool gridKey(const QKeyEvent *event);
    bool postCurrent();
    void closePartyTypes();
    void afterEditor(quint32 answer);
    qint64 parentId() const;

    AccountHub &m_hub;
    DataSet m_source;
    MemoryTable m_table;
    QMenu *m_menu = nullptr;
    AccountGridExport m_export;
    AccountFormRoute m_route;
    FormSettings m_settings;
    ParentPicker m_parentPicker;
};
