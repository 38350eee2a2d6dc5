#pragma once

#include "invoices/repricing/RepricingFormServices.h"

#include <QWidget>

class DBGridEh;
class MemoryTable;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QRadioButton;

// The price change in open pre-invoices and orders: lists the goods rows of
// one kind over a date range, narrowed to a goods item, a counterparty and a
// marketer, and sets one new unit price into the rows the user ticks. Each
// changed document is worked out again as its save would, all in one
// transaction (OpenDocumentRepricing). Listing needs the kind's report right;
// the change needs its edit right and is refused silently without it.
class TForm_UpdateFeePerWorkStuff : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 1007;
    // The grid's layout and the size are kept under the goods-report topic.
    static constexpr int kLayoutTopic = 6070;

    explicit TForm_UpdateFeePerWorkStuff(RepricingFormServices services, QWidget *parent = nullptr);
    ~TForm_UpdateFeePerWorkStuff() override;

    // The kind of the last load (62, 63, 72, 73), 0 when nothing is listed.
    int loadedKind() const { return m_loadedKind; }

    void PRO_Load();
    void PRO_UpdateFee();
    // The list as a spreadsheet (sheet "PerRowWorkStuff"); the file written,
    // empty when nothing was.
    QString exportList();
    // The list's print title: caption and kind, the dates, the goods, the
    // counterparty, the marketer and today's date, one a line.
    QString listTitle() const;
    // Prints the list to a device; the pages printed.
    int printListTo(QPagedPaintDevice *device);
    // F11: asks, shows the printer set-up and prints the list.
    void printList();
    // Where the export is written; unset, the save dialog asks.
    void setExportChooser(std::function<QString(const QString &, const QString &, const QString &)> chooser)
    {
        m_exportChooser = std::move(chooser);
    }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Choice
    {
        QRadioButton *all = nullptr;
        QRadioButton *one = nullptr;
        QLineEdit *name = nullptr;
        QLineEdit *id = nullptr;
        QString missing;   // the message when "one" is chosen without a pick
    };

    void buildUi();
    QWidget *buildFilters();
    QWidget *buildChoice(Choice &choice, const QString &title, const QString &oneCaption, const char *allName,
                         const char *oneName, const char *nameEdit, const char *idEdit);
    void bindColumns();
    int chosenKind() const;
    bool readChoice(const Choice &choice, qint64 &id);
    void pick(Choice &choice, const QString &keyText);
    void openRow(int route, const QString &caption, const char *idField);
    void editCurrentDocument();
    void printCurrentDocument();
    void editRowAccount();
    void tell(const QString &text);
    void buildMenu();
    void searchColumn();
    QString kindCaption() const;
    void setDefaultDates();

    RepricingFormServices m_s;
    MemoryTable *m_rows = nullptr;
    DBGridEh *DBGridEh_Main = nullptr;
    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    Choice m_goods;
    Choice m_account;
    Choice m_marketer;
    QRadioButton *Rb_PreSale = nullptr;
    QRadioButton *Rb_PreBuy = nullptr;
    QRadioButton *Rb_OrderSale = nullptr;
    QRadioButton *Rb_OrderBuy = nullptr;
    QLineEdit *Ed_FeeNew = nullptr;
    QPushButton *Bit_Show = nullptr;
    QPushButton *Bit_UpdateFee = nullptr;
    QPushButton *Bit_Exit = nullptr;
    std::function<QString(const QString &, const QString &, const QString &)> m_exportChooser;
    int m_loadedKind = 0;
    bool m_preparing = true;
    bool m_shownOnce = false;
};
