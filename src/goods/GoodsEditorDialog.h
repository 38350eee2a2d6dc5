#pragma once

#include "goods/GoodsEditorWork.h"
#include "goods/GoodsNodeEntry.h"
#include "goods/RoleAccountLine.h"
#include "goods/TInsEditStuff.h"

#include <QDialog>

#include <array>
#include <functional>

class AccountHub;
class GoodsRecords;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTreeWidget;
class StockServices;
class StoreRecords;

// The goods editor of both goods trees ("مشخصات کالا"): makes or edits one
// node, a group head at level 1 or a goods or service item with its
// particulars, prices and posting accounts deeper down. The multi-store
// tree gives a group a list of stores and shows the accounts read-only; the
// one-store tree gives a group one store, whose code range numbers it, and
// keeps an item's opening stock and price. Shown modally through the hub
// with DetailsWork; the id it saved is left in DetailsWork.Exp_ID_4NewOrEdit.
class GoodsEditorDialog : public QDialog
{
    Q_OBJECT
public:
    // decimalDigits: the decimal places of the user's invoice settings; 0
    // shows the opening price with thousands separators.
    void setDecimalDigits(std::function<int()> decimalDigits) { m_decimalDigits = std::move(decimalDigits); }

    TInsEditStuff DetailsWork;

    // Clears the form and fills it for DetailsWork.
    void prepare();
    // "ذخيره F5": closes the form when the node was saved.
    void save();
    int level() const { return m_level; }
    // What the edits of the node's page hold.
    GoodsNodeEntry entry() const;

    // Closing leaves the hub's current account empty.
    void done(int result) override;

protected:
    GoodsEditorDialog(GoodsEditorWork::Layout layout, AccountHub &accounts, GoodsRecords &goods, StoreRecords &stores,
                      StockServices &stock, QWidget *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    QWidget *buildGroupPage();
    QWidget *buildGoodsPage();
    QWidget *buildAccountsPage();
    QLineEdit *numberEdit(QWidget *parent, const QString &name, int maxLength, bool decimals);
    void clear();
    void showGroupHead();
    void showGoods();
    void fillStoreTree();
    void tickStores(const QString &list);
    QString storeListFromTree() const;
    void fillUnits(QComboBox *combo);
    void selectUnit(QComboBox *combo, quint32 id);
    void unitLeft(QComboBox *combo);
    void setRoleAccount(int role, qint32 account);
    void fillRolesFromRecord();
    void setDetailsShown(bool shown);
    void activeSwitchClicked(bool on);
    void barcodeKey(QKeyEvent *event);
    void priceFocus(QLineEdit *edit, bool entering);
    bool nameCheckUnderParent(const QString &name, quint32 parent, const QString &word);
    void wholeTableWarning(const QString &name, const QString &word);
    bool confirmEdit(const GoodsNodeEntry &e);
    void tellFailure(GoodsEditorWork::Failure failure);
    QString parentLine() const;
    bool groupHead() const { return m_level <= 1; }
    bool oneStore() const { return m_work.layout() == GoodsEditorWork::Layout::OneStore; }
    void readNode(quint32 id);
    void traceShow(int point) const;
    bool refusedSilently(const GoodsNodeEntry &e) const;
    void buildOneStoreStock(QGridLayout *grid, QWidget *page);
    void showOneStoreGroup();
    void showOneStoreParticulars();
    quint16 chosenStoreKey() const;
    void storeChanged();
    void openingPriceFocus(bool entering);
    bool openingPriceGrouped() const;
    void setRolesFrom(const StoreAccountRoles::AccountSet &set);
    void pickRoleAccount(int role, const QString &firstKey);

    AccountHub &m_accounts;
    GoodsRecords &m_goods;
    StoreRecords &m_stores;
    StockServices &m_stock;
    GoodsEditorWork m_work;
    int m_level = 1;
    QString m_storedName;
    quint32 m_storedParent = 0;
    QString m_parentLine;
    quint32 m_storedCode = 0;
    // The store a one-store group was opened with.
    quint16 m_oldStoreKey = 0;
    std::function<int()> m_decimalDigits;

    QTabWidget *m_pages = nullptr;
    QWidget *m_groupPage = nullptr;
    QWidget *m_goodsPage = nullptr;
    QWidget *m_accountsPage = nullptr;
    QLabel *m_status = nullptr;
    QLineEdit *m_storeList = nullptr;

    QLineEdit *m_groupCode = nullptr;
    QLineEdit *m_groupShakhes = nullptr;
    QLineEdit *m_groupName = nullptr;
    QCheckBox *m_groupActive = nullptr;
    QLabel *m_storeLabel = nullptr;
    QTreeWidget *m_storeTree = nullptr;
    QComboBox *m_storeCombo = nullptr;
    QLineEdit *m_openingStock01 = nullptr;
    QLineEdit *m_openingPrice = nullptr;
    QGroupBox *m_largeStockBox = nullptr;
    QLineEdit *m_openingStock02 = nullptr;
    QLabel *m_nowStore02 = nullptr;

    QGroupBox *m_mainBox = nullptr;
    QLineEdit *m_parent = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_shakhes = nullptr;
    QLineEdit *m_name = nullptr;
    QCheckBox *m_active = nullptr;
    QCheckBox *m_autoBarcode = nullptr;
    QLineEdit *m_barcode = nullptr;
    QList<QWidget *> m_barcodeLabels;
    QGroupBox *m_unitsBox = nullptr;
    QComboBox *m_unit01 = nullptr;
    QComboBox *m_unit02 = nullptr;
    QLineEdit *m_respectUnit = nullptr;
    QGroupBox *m_pricesBox = nullptr;
    std::array<QLineEdit *, 4> m_prices{};
    QGroupBox *m_stockBox = nullptr;
    QLabel *m_nowStore = nullptr;
    QLabel *m_avgFee = nullptr;
    QLineEdit *m_maxStock = nullptr;
    QLineEdit *m_minStock = nullptr;
    QGroupBox *m_percentsBox = nullptr;
    std::array<QLineEdit *, 5> m_percents{};
    QLabel *m_scaleLabel = nullptr;
    QLineEdit *m_scale = nullptr;
    QLabel *m_finalFeeLabel = nullptr;
    QComboBox *m_finalFee = nullptr;
    std::array<QLineEdit *, 3> m_descs{};
    QLineEdit *m_ntsw = nullptr;
    QLabel *m_taxIdLabel = nullptr;
    QLineEdit *m_taxId = nullptr;
    QLineEdit *m_iranCode = nullptr;

    std::array<RoleAccountLine, StoreAccountRoles::kCount> m_roles;
    QCheckBox *m_allSubRows = nullptr;
};
