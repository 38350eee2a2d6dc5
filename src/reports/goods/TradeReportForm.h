#pragma once

#include "reports/goods/InvoiceWorkForm.h"
#include "reports/goods/TradeKinds.h"
#include "reports/goods/TradeReportServices.h"
#include "reports/goods/TradeRowFilter.h"

#include <QList>
#include <QString>
#include <array>

class QLineEdit;
class QRadioButton;
class TradePartyFilter;
struct GridColumn;

// What the trade aggregates of one invoice kind share over the invoice work
// lists: a date range, the kind radios (one ticked, admitted on F5 when the
// user holds its report right), the goods, counterparty and marketer
// filters with their pickers, a filter of the loaded rows on one figure,
// one grid over the report's procedure with its sums and the sums of the
// ticked rows, the grid print, the export, and the kardex and account
// drill-downs of the current row. Each report names its variant and its
// parameters, titles and rules.
class TradeReportForm : public InvoiceWorkForm
{
    Q_OBJECT
public:
    struct RowFilterDesign
    {
        QString title;                        // empty: the report has none
        std::array<const char *, 3> radios{}; // all, above zero, zero
        QString field;
        bool keptAfterShow = true;            // F5 filters the new rows again
    };

    struct Variant
    {
        const char *objectName = "";
        QString caption;
        int formNUpMenu = 0;
        int layoutTopic = 0;
        QString procedure;
        QString accountTitle;
        QString accountChosen;          // the account radio's caption: "حساب خاص" or "گروه خاص"
        int accountSubLevel = 2;        // the account picker's sub-account level
        bool accountPickerOfKind = true; // the account picker offers the admitted kind's accounts
        QString marketerTitle = QStringLiteral("  همکار / بازاریاب    ");
        bool checksDates = false;       // Enter or Down in a date checks it
        bool checksEveryFilter = true;  // else the goods filter alone is checked; an empty id reads as all
        bool pickRefreshes = false;     // a new pick (or "همه") in any filter runs the report
        // The kind whose latest document date the default range counts
        // back from; the end stays on the latest document of any kind
        // while the user's end offset is not above 0.
        int dateKind = 0;
        RowFilterDesign rowFilter;
    };

    ~TradeReportForm() override;

    void Bit_F5Click();
    void Bit_F11Click();
    // The export of the grid; the file written, empty when none was.
    QString exportSheet();
    void kardex();
    void accountReport();
    void editAccount();
    void columnSearch();

    DBGridEh *grid() const { return DBGrid_Work; }
    int admittedKind() const { return WorkStuff_ID; }
    TradePartyFilter *goodsFilter() const { return m_goods; }
    TradePartyFilter *accountFilter() const { return m_account; }
    TradePartyFilter *marketerFilter() const { return m_marketer; }

protected:
    TradeReportForm(TradeReportServices services, Variant variant, QWidget *parent);

    // Lays the form out; the report's constructor calls it with its grid.
    void build(const QList<GridColumn> &columns);

    // The procedure's parameters for the admitted kind and the ids chosen.
    virtual ProcParams parameters(qint64 goods, qint64 account, qint64 marketer) const = 0;
    virtual QString printTitle() const = 0;
    struct ExportTexts
    {
        QString sheet, heading, details;
    };
    virtual ExportTexts exportTexts() const = 0;
    // After every F5, opened or not.
    virtual void shown() {}
    // After the row filter was chosen again.
    virtual void rowsFiltered() {}
    // A kind radio was clicked: by default it names the kind the pickers
    // narrow by.
    virtual void kindClicked(const TradeKinds::Kind &kind);
    // The filters and the kind of every showing: all goods, accounts and
    // marketers, purchase ticked.
    virtual void resetFilters();

    void prepare() override;
    void finish() override;

    const TradeReportServices &trade() const { return m_trade; }
    const Variant &variant() const { return m_variant; }
    const TradeKinds::Kind *tickedKind() const;
    void tickKind(int kind);
    void applyRowFilter();
    QString from() const;
    QString to() const;
    // "از تاریخ : " from "  تا  " to.
    QString rangeText() const;
    // The printed title: its head, the range and today's date, each after
    // an empty line.
    QString titleWith(const QString &head) const;
    // The user's default counterparty of the kind's side becomes the
    // account filter, or "همه" without one; answers whether the account
    // id changed.
    bool takeSideAccount(int kind);
    // The ticking items of the grid's menu.
    void addSelectionMenu();
    // "فاکتور : " or the like and the ticked kind's caption.
    QString kindCaption() const;
    QString kindPrintText() const;
    QString kindExportWord() const;
    QString today() const;
    void addGridMenu(const char *name, const QString &text, std::function<void()> run);
    void addGridKey(int key, Qt::KeyboardModifiers modifiers, std::function<void()> run);
    bool eventFilter(QObject *watched, QEvent *event) override;

    int WorkStuff_ID = 0;

private:
    QWidget *buildFilters();
    QWidget *buildKinds(QWidget *parent);
    QWidget *buildRowFilter(QWidget *parent);
    QWidget *buildButtons();
    void wirePickers();
    bool filtersHold(qint64 &goods, qint64 &account, qint64 &marketer) const;
    TradeRowFilter::Keep rowKeep() const;

    TradeReportServices m_trade;
    Variant m_variant;
    QLineEdit *MaskDate01 = nullptr;
    QLineEdit *MaskDate02 = nullptr;
    QList<QRadioButton *> m_kindRadios;
    std::array<QRadioButton *, 3> m_rowRadios{};
    TradePartyFilter *m_goods = nullptr;
    TradePartyFilter *m_account = nullptr;
    TradePartyFilter *m_marketer = nullptr;
    DBGridEh *DBGrid_Work = nullptr;
    struct GridKey
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<void()> run;
    };
    QList<GridKey> m_gridKeys;
};
