#pragma once

#include "platform/data/MemoryTable.h"
#include "treasury/cheques/RasCalculation.h"

#include <QObject>
#include <QString>

#include <functional>

class DBGridEh;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class SolarDateProcedures;

// One side of the due-date form: its memory table of amounts and dates, its
// grid, its base date, extra days, profit and extra amount, and the results
// the recomputation writes back. The invoices side and the cheques side are
// two of these, told apart by their control names.
class RasSide : public QObject
{
    Q_OBJECT
public:
    // The control names of a side.
    struct Names
    {
        const char *box, *grid, *baseDate, *rais01, *plusDay, *rais02, *profitCent, *profitNum, *finalFee,
            *difference, *print, *clean, *delRow, *pick1, *pick2;
        QString title, pick1Caption, pick2Caption;
        // The empty side clears its extra days to "0" (invoices) or to nothing (cheques).
        bool plusDayZero;
        QString sheetName;
    };
    static Names invoices();
    static Names cheques();

    // A row picked from an invoice or a cheque.
    struct Pick
    {
        qint64 sourceId = 0;   // invoice header id or cheque row id
        QString WorkDate;
        qint64 Fee = 0;
        QString ChekNumber;
    };

    RasSide(const Names &names, SolarDateProcedures &dates, QWidget *parent);

    QGroupBox *box() const { return m_box; }
    DBGridEh *grid() const { return m_grid; }
    MemoryTable &rows() { return m_table; }
    QMenu *menu() const { return m_menu; }
    QPushButton *pickButton(int which) const { return which == 1 ? m_pick1 : m_pick2; }
    QPushButton *printButton() const { return m_print; }
    const Names &names() const { return m_names; }

    QString baseDate() const;
    void setBaseDate(const QString &date);
    QString finalDate() const;
    qint64 finalFee() const;

    // Empties the side: its results cleared, its table holding one empty row.
    void reopen();
    void clearResults();
    // PRO_CalculateGrid over the rows; a sum past 64 bits is told and leaves
    // the rows as they were.
    void recalculate();
    // F8: the current row goes when at least two are left.
    void deleteCurrentRow();
    // The next-row step: on the last row an empty one is appended, then
    // the cursor moves down (or up) and the side is recomputed.
    void goToRow(bool down);
    // Writes a pick into the current row unless its source is in the grid
    // already; an empty row follows it. Answers whether it was taken.
    bool addPick(const Pick &pick);
    // A handed-over amount: written into the current row, an empty row after it.
    void addAmount(qint64 sourceId, const QString &workDate, qint64 fee);
    // "+" on an amount: × 1000 up to 999,999,999.
    void multiplyCurrentFee();

signals:
    // A figure past 64 bits (the message for the user).
    void refused(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi(QWidget *parent);
    QWidget *buildResults();
    void appendEmptyRow();
    bool hasSource(qint64 sourceId) const;
    void writeCurrent(qint64 sourceId, const QString &workDate, qint64 fee, const QString &number);
    void show(const RasCalculation::Result &r);
    QList<RasCalculation::Row> gridRows() const;

    Names m_names;
    SolarDateProcedures &m_dates;
    MemoryTable m_table;
    QGroupBox *m_box = nullptr;
    DBGridEh *m_grid = nullptr;
    QMenu *m_menu = nullptr;
    QLineEdit *m_baseDate = nullptr;
    QLineEdit *m_rais01 = nullptr;
    QLineEdit *m_plusDay = nullptr;
    QLineEdit *m_rais02 = nullptr;
    QLineEdit *m_profitCent = nullptr;
    QLineEdit *m_profitNum = nullptr;
    QLineEdit *m_finalFee = nullptr;
    QLineEdit *m_difference = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_clean = nullptr;
    QPushButton *m_delRow = nullptr;
    QPushButton *m_pick1 = nullptr;
    QPushButton *m_pick2 = nullptr;
};
