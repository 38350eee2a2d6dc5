#pragma once

#include "hub/pickers/PickerShowRecords.h"
#include "platform/data/MemoryTable.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <utility>

class AccountHub;
class DBGridEh;
class DocumentHeaderRecords;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The invoice picker (caption "فاکتورها"): lists the invoice and
// store-document headers of the fiscal period that match the opener's
// filters, searches them in memory by one remembered key, and hands back one
// header (the hub's invoice record, flag raised) or the ticked headers (the
// hub's id and name buffers, flag down). Esc hands back nothing.
class TForm_1Grid_4MainWorkStuff : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDataSetCode = 6279;
    static constexpr int kPickerCode = 6272;

    // The user's default start and end of the invoice report range, in days
    // back from the latest document date (start -1: off; end 0: off).
    using ReportDays = std::function<std::pair<qint16, qint16>()>;

    TForm_1Grid_4MainWorkStuff(AccountHub &hub, DocumentHeaderRecords &records, ReportDays reportDays,
                               QWidget *parent = nullptr);

    // Prepares the list and the key, then shows the picker modally.
    void showFor(const WorkStuffPickerShow &request);
    // What showing does before the modal loop.
    void prepare(const WorkStuffPickerShow &request);

    int searchKey() const;
    void search();
    // The current header through the hub's entry, which closes the picker;
    // false on an empty list.
    bool chooseOne();
    // The ticked headers into the hub's buffers from position 1, at most as
    // many as the buffers hold, then closes.
    void chooseGroup();

    MemoryTable &rows() { return m_rows; }
    // The filters of the last load, dates as completed by the report range.
    const WorkStuffPickerShow &filters() const { return m_filters; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void done(int result) override;

private:
    void buildUi();
    void setColumns();
    void completeDates();
    void load();
    void keyChosen(int key);
    void storeKey();

    AccountHub &m_hub;
    DocumentHeaderRecords &m_records;
    ReportDays m_reportDays;
    MemoryTable m_rows;
    WorkStuffPickerShow m_filters;

    DBGridEh *DBGridEh_View = nullptr;
    QLineEdit *Ed_Search = nullptr;
    QRadioButton *Radio_None = nullptr;
    QList<std::pair<int, QRadioButton *>> m_keys;
    QPushButton *Bit_Select = nullptr;
    QPushButton *Bit_GroupSelect = nullptr;
    QPushButton *Bit_Exit = nullptr;
};
