#pragma once

#include "goods/production/MadeStuffFormServices.h"
#include "goods/production/MadeStuffHeader.h"

#include <QWidget>

#include <optional>

class FormSettings;

class DBGridEh;
class MemoryTable;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// What both production forms share: the header edits of a production, the
// buttons and their states (idle: New, Edit, Print and Exit; entering: Save
// and Cancel with the work panel), the keys F2, F4, F5, F11 and Esc, the
// opening as new or for editing one production, the cancel and close
// questions and the messages. A form opened for editing one production
// ("2") closes when that edit is cancelled.
class ProductionEntryForm : public QWidget
{
    Q_OBJECT
public:
    void newDocument();
    void editDocument();
    void cancel();
    void print();
    // F5: answers whether the production was saved.
    virtual bool save() = 0;

    bool entering() const { return m_entering; }

protected:
    ProductionEntryForm(MadeStuffFormServices services, int printKind, QWidget *parent);

    // The header edits every production has, made on the given parent.
    void buildHeaderEdits(QWidget *parent);
    // The header's first line: id, paper number and date.
    QHBoxLayout *headerTopLine(QWidget *box) const;
    // The form's layout: the work panel with the header the given builder
    // makes on it, the grid of the rows (its events go to this form), the
    // explanation and the delete hint; the buttons below. Answers the grid,
    // whose leaving runs rowsLeft().
    DBGridEh *buildWorkPanel(const std::function<QWidget *()> &header, MemoryTable &rows, const char *gridName,
                             const QString &deleteHint);
    QWidget *buildButtons();
    void setEntering(bool entering);
    // The show step: a new production unless Ed_TS4NewOrEdit reads 2 with an
    // id, which opens that production for editing.
    void prepare();
    // Reads the production shown (its rows, and its header when editing).
    virtual void reload() = 0;
    // After New: the first empty row.
    virtual void startRows() = 0;
    virtual bool hasRows() const = 0;
    // The user has left the rows' grid: a form whose rows carry costs works
    // them and the total out again.
    virtual void rowsLeft() {}
    // Fills the header edits from the stored header; answers its voucher.
    void fillHeader();
    MadeStuffHeader header() const;
    // After a save: the stored production shown, idle again.
    void saved(const MadeStuffHeader &h);
    void tell(const QString &text);
    bool ask(const QString &text);
    bool openedForEditing() const;
    // The size and grid layout the form keeps between openings; none by
    // default.
    virtual std::optional<FormSettings> keptSettings() const;
    virtual DBGridEh *keptGrid() const { return nullptr; }

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    MadeStuffFormServices m_s;
    const int m_printKind;
    // The kind the stored header is read under (67002, or 67022 for a
    // separation).
    int m_headerKind = 67002;
    bool m_entering = false;
    bool m_new = true;
    qint64 m_idMain = 0;
    qint64 m_voucherId = 0;

    QWidget *Panel_Work = nullptr;
    QLineEdit *Ed_IDMainWork = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLineEdit *Ed_Explan = nullptr;
    QLineEdit *Ed_TS4NewOrEdit = nullptr;
    QLineEdit *Ed_IDWork = nullptr;
    QPushButton *Bit_New = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_Cancel = nullptr;
    QPushButton *Bit_Save = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_Exit = nullptr;
    QPushButton *Bit_Config = nullptr;
    QPushButton *Bit_AddNullRow = nullptr;
};
