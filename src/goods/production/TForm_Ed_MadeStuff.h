#pragma once

#include "goods/production/MadeListRules.h"
#include "goods/production/MadeListServices.h"
#include "platform/data/MemoryTable.h"

#include <QWidget>

class DBGridEh;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The made-goods list ("ویرایش کالای ساخته شده"): one line per made row of
// the productions found by id, paper number, date or made good, stepped with
// PageUp and PageDown, with the sums of the ticked lines; a production opens
// for editing in its own form, is deleted with its voucher (its made and
// consumed goods walked again), printed, its material-issue paper printed
// or its lines exported.
class TForm_Ed_MadeStuff : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKardexCode = 6070;

    // What tells the lists of productions and of separations apart.
    struct ListProfile
    {
        int kind = 67002;
        QString title;
        QString stuffCaption;       // the goods radio
        QString exportPrefix;
        QString idField;            // the header id of a line
        QString explanationField;
        QString quantityField;      // summed over the ticked lines
        QString costField;          // summed too; empty: no cost
        bool storePaper = true;     // the material-issue paper print
        quint32 layoutCode = 0;     // its kept size and grid layout; 0 none
    };

    explicit TForm_Ed_MadeStuff(MadeListServices services, QWidget *parent = nullptr);

    // The show step: the newest production of the period in id mode.
    void prepare();
    void setMode(MadeListRules::Mode mode);
    MadeListRules::Mode mode() const { return m_mode; }
    // F5: false when the mode's value is missing (with its message).
    bool view();
    // PageUp (up) or PageDown from the focused id, paper or date box.
    void step(bool up);
    void editCurrent();
    void deleteCurrent();
    void printCurrent(bool design);
    void printStorePaper();
    // The spreadsheet export; answers the written path, empty when none.
    QString exportRows();
    void pickStuff();

    MemoryTable &rows() { return m_rows; }
    DBGridEh *grid() const { return DBGrid_Work; }

protected:
    TForm_Ed_MadeStuff(MadeListServices services, ListProfile profile, QWidget *parent);

    virtual void setColumns();
    // The lines of the documents found (0 or empty leaves a filter out).
    virtual DataSet linesOf(qint64 idMain, qint64 paper, qint64 stuff, const QString &date) const;
    // The goods a document moves, for the stock recomputation of its delete.
    virtual QString goodsOf(qint64 idMain) const;
    // The goods of the current line whose kardex Ctrl+F5 shows.
    virtual qint64 kardexGoods() const;
    virtual int editKindOfCurrent() const;
    qint64 currentWhole(const QString &field) const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void buildSearch(QLayout *layout);
    void buildButtons(QLayout *layout);
    void fillSelectionFooters();
    void showExplanation();

protected:
    MadeListServices m_s;
    const ListProfile m_profile;
    DBGridEh *DBGrid_Work = nullptr;

private:
    MemoryTable m_rows;
    MadeListRules::Mode m_mode = MadeListRules::Mode::None;
    bool m_canLoad = false;
    bool m_wentToEdit = false;

    QRadioButton *Radio_SWorkID = nullptr;
    QRadioButton *Radio_SPaperNum = nullptr;
    QRadioButton *Radio_SDate = nullptr;
    QRadioButton *Radio_SStuffID = nullptr;
    QLineEdit *Ed_WorkID = nullptr;
    QLineEdit *Ed_PaperNum = nullptr;
    QLineEdit *MaskDate = nullptr;
    QLineEdit *Ed_StufName = nullptr;
    QLineEdit *Ed_StuffID = nullptr;
    QLineEdit *Ed_StuffShakhes = nullptr;
    QLabel *m_browseHint = nullptr;
    QLabel *DBT_MnExplan = nullptr;
    QPushButton *Bit_View = nullptr;
    QPushButton *Bit_Edit = nullptr;
    QPushButton *Bit_Del = nullptr;
    QPushButton *Bit_Print = nullptr;
    QPushButton *Bit_DesignPrint = nullptr;
    QPushButton *Bit_F4 = nullptr;
    QPushButton *Bit_Exit = nullptr;
};
