#pragma once

#include "treasury/cheques/ChequeOperationSave.h"
#include "treasury/cheques/lists/ChequeListOperationPanel.h"
#include "treasury/cheques/lists/ChequePanelServices.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/GridColumn.h"

#include <QList>
#include <QSize>

#include <functional>
#include <memory>

class DBGridEh;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the operation panels of the received and the paid cheque lists
// share: the chosen cheques with their sum, count and amount in words (F8
// drops one), the operation date, paper number and explanation with their
// keys, Esc and F5, the list of operations stored by the last save and the
// question that prints their sheets, and leaving the panel, which hands the
// focus back to the list. Each side adds its operations, its account part,
// its checks and its passes.
class ChequeGroupOperationPanel : public ChequeListOperationPanel
{
    Q_OBJECT
public:
    ~ChequeGroupOperationPanel() override;

    bool openFor(const DataSet &selected) override;
    // F5: the date test, the side's checks and its documents; true when
    // documents were written (some may have failed).
    bool save();
    // Esc: the focus goes back to the list and the panel leaves.
    void leave();

    bool detail() const { return m_detail; }
    int operation() const { return m_operation; }
    virtual void chooseOperation(int operation) = 0;
    MemoryTable &chosen() { return m_table; }
    // The operations the last save stored, in order; 0 where one failed.
    const QList<qint64> &printList() const { return m_printList; }

protected:
    struct Setup
    {
        QString rightsColumn;    // StrChechInp, StrCheckOut
        int chequeKind = 0;      // 3 received, 2 paid
        QSize size;
        QSize detailSize;
        QString gridName;
        QList<GridColumn> columns;
    };
    ChequeGroupOperationPanel(const ChequePanelServices &services, bool detail, Setup setup, QWidget *parent);

    // Lays the panel out: the operations, the side's account part (may be
    // null), date, paper and explanation, the grid and the buttons.
    void buildUi(QWidget *operations, QWidget *account);
    // Whether a selected list row becomes a chosen cheque.
    virtual bool takes(const DataSet &, int) const { return true; }
    // After the cheques were copied: the side's presets and its first
    // operation.
    virtual void opened() = 0;
    // The side's checks and passes; the date was accepted.
    virtual bool runPasses() = 0;
    // Where Enter in the explanation goes, and Up in the date.
    virtual QWidget *afterExplanation() const;
    virtual QWidget *beforeDate() const;

    // The grid's amount column, summed in the footer.
    static GridColumn amountColumn();
    // An operation button in `box`; its click chooses the operation.
    QRadioButton *addOperation(QWidget *box, const char *name, const char *caption, int operation);
    // The operation of the checked button.
    int checkedOperation() const;
    bool ensureContext();
    DocumentEngineContext *context() const { return m_ctx.get(); }
    qint64 roleAccount(int role);
    void tell(const QString &text, const QString &caption = QStringLiteral("خطا"));
    // The chosen cheques the operation accepts; the others stay, hidden.
    void showOnly(const std::function<bool(int status)> &accepts);
    QList<ChequeLine> visibleLines() const;
    // One operation document through the plain save; its id (0 when it
    // failed) goes into the print list.
    qint64 runPass(const ChequeOperationHeader &header, const QList<ChequeLine> &lines);
    ChequeOperationHeader commonHeader(int operation) const;
    void askAndPrint();
    // The end of a save: back to the list on the last cheque copied.
    void finishSave();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    ChequePanelServices m_services;
    const bool m_detail;
    const Setup m_setup;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    MemoryTable m_table;
    DataSet m_copied;
    int m_operation = 0;
    qint64 m_lastRowId = 0;
    QList<qint64> m_printList;
    bool m_leaving = false;

    QList<QRadioButton *> m_radios;
    DBGridEh *m_grid = nullptr;
    QLabel *Label_AlphaFee = nullptr;
    QLineEdit *MaskEdit_WorkDate = nullptr;
    QLineEdit *Ed_WorkPaper = nullptr;
    QLineEdit *Ed_WorkExplan = nullptr;
    QLineEdit *Ed_WorkIDMain = nullptr;
    QLineEdit *Ed_WorkIDWokInput = nullptr;
    QPushButton *Bit_WorkSave = nullptr;
    QPushButton *Bit_WorkPrint = nullptr;
    QPushButton *Bit_WorkClose = nullptr;

private:
    void refreshCount();
    void dropCurrent();
    void focusMoved(QWidget *now);
};
