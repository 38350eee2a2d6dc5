#pragma once

#include "goods/transfers/TransferEntryServices.h"
#include "goods/transfers/TransferEntryWalk.h"
#include "goods/transfers/TransferHeader.h"
#include "goods/transfers/TransferLines.h"
#include "hub/documents/EntryFormControls.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

#include <memory>

class DBGridEh;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// A transfer between stores (kind 607706, "جایجایی بین انبار ها"): the
// user picks the source and destination stores and enters a line per goods
// moved; a save stores the header, two rows per line and the recomputed
// stock of both stores in one transaction. This is the store-per-goods
// variant: the source goods are chosen among the source store's goods and
// the destination goods among the destination store's.
class TForm_StuffBetweenStore : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKind = 607706;

    explicit TForm_StuffBetweenStore(TransferEntryServices services, QWidget *parent = nullptr);
    ~TForm_StuffBetweenStore() override;

    bool sharedGoods() const { return m_shared; }
    bool isNew() const { return m_state.Ts_NewDoc; }
    qint64 headerId() const { return m_header.idMain; }
    MemoryTable &lines() { return m_lines; }

    // PRO_ShowStuff: the goods choice for the current line, 1 the source
    // side, 2 the destination side; keyText, the key typed in the grid,
    // starts the picker's search.
    void PRO_ShowStuff(int OutOrInp, const QString &keyText = QString());
    // Recomputes the second-unit quantity; true when the line has source and
    // destination goods.
    bool PRO_Calculate_ValueRow();
    void PRO_DelErrorRow();
    void PRO_Go2_FinalWorkRow();
    void PRO_CleanAll();
    // F5; true when the transfer was stored.
    bool save();

protected:
    // The shared-goods variant: one goods item per line, kept in both stores.
    TForm_StuffBetweenStore(TransferEntryServices services, bool sharedGoods, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildHeader();
    void buildGrid();
    QWidget *buildButtons();
    QWidget *buildHidden();
    void buildMenu();
    EntryFormControls controls() const;
    bool ensureContext();
    void firstShow();
    void applySettings();
    void fillStores();
    void load();
    void bindGrid();
    void selectStores();
    void storeEntered(QComboBox *box);
    void storeChanged(QComboBox *box);
    qint64 storeOf(const QComboBox *box) const;
    bool inEntry() const;
    bool gridKey(QKeyEvent *key);
    bool enterKey();
    QList<qint32> groupChoice() const;
    TransferLines::Goods chosenGoods() const;
    void takeSeveral(const QList<qint32> &ids, qint64 source, qint64 target);
    void applyMove(const TransferEntryWalk::Move &move, const QString &keyText = QString());
    bool postLine();
    int column() const;
    void goTo(int column);
    double respectUnit();
    bool hasSecondUnit() const;
    double real(const QString &field) const;
    qint64 whole(const QString &field) const;
    void gridLeft(Qt::FocusReason reason);
    void deleteLine();
    void editGoods(bool create);
    void openKardex();
    void print();
    bool headerKey(QObject *watched, int key);
    QWidget *firstVisible(std::initializer_list<QWidget *> widgets) const;
    void tell(const QString &text);

    TransferEntryServices m_services;
    const bool m_shared;
    TransferEntryWalk m_walk;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    TSettingWorkStuff SettingThisWorkStuff;
    EntryDocumentState m_state;
    TransferHeader m_header;
    MemoryTable m_lines;   // MemTable_Report_Store_InpOutStuff
    qint64 IDStore_OnEnter = 0;
    bool TS4_SetValued2Combo = false;
    int FormNUpMenu = 1060600;
    bool m_shown = false;

    QWidget *Panel_Work = nullptr;
    QWidget *Panel_App = nullptr;
    QLineEdit *Ed_DecisiveNum = nullptr;
    QLineEdit *Ed_IDWokInput = nullptr;
    QLabel *Label_003 = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLabel *Label_004 = nullptr;
    QLineEdit *MaskDate = nullptr;
    QComboBox *RzCombo_StoreOut = nullptr;
    QComboBox *RzCombo_StorrInp = nullptr;
    QLabel *Label_009 = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    QLabel *Label_010 = nullptr;
    QLineEdit *Ed_Trans = nullptr;
    QLabel *Label_011 = nullptr;
    QLineEdit *Ed_CarNum = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    QMenu *PopupMenu_Grid = nullptr;
    QLabel *Label_305 = nullptr;
    QLabel *Label_AlphaFee = nullptr;
    QPushButton *Bit_New = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QWidget *RzPanel_Hidden = nullptr;
    QLineEdit *Ed_IdMain = nullptr;
    QLineEdit *Ed_TsEdit = nullptr;
    QLineEdit *Ed_IDACC = nullptr;
    QLineEdit *Ed_Ts4Print = nullptr;
    QLineEdit *Ed_IdStatus = nullptr;
    QLineEdit *Ed_FormNUpMenu = nullptr;
    QPushButton *Bit_Config = nullptr;
    QPushButton *Bit_AddNullRow = nullptr;
};
