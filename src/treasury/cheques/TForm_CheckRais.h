#pragma once

#include "treasury/cheques/RasSide.h"

#include <QWidget>

#include <functional>

class AccountHub;
class HubPickers;
class HubRecords;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The due-date averaging calculator ("تاریخ راس"): invoices on the right
// and cheques on the left, each side with its rows, base date, extra days,
// profit and extra amount, recomputed by RasCalculation. Rows are typed,
// picked, or handed over by a list's "راس" command. Nothing is stored.
class TForm_CheckRais : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFormCode = 200300;
    static constexpr int kFormNUpMenu = 1030900;
    // The grid layouts' keys: invoices, cheques.
    static constexpr int kInvoiceLayout = 1030901;
    static constexpr int kChequeLayout = 1030902;

    // pickers and records may be null (tests that drive the form directly):
    // the list handover and the hub's cheque picker are then not used.
    TForm_CheckRais(AccountHub &hub, HubRecords *records, HubPickers *pickers, QWidget *parent = nullptr);
    ~TForm_CheckRais() override;

    // The four pickers of the sides.
    enum class Picker { Sale, Buy, ReceivedCheque, PaidCheque };
    // Where the picker looks: the chosen account (0: any) and the date range
    // of its filter box (empty when the box is unticked).
    struct PickFilter
    {
        quint32 account = 0;
        QString from, to;
    };
    // Answers the rows the user picked (empty when cancelled). Unset, the
    // invoices side uses the hub's goods-document picker and the cheques
    // side the hub's cheque picker.
    using PickRows = std::function<QList<RasSide::Pick>(Picker which, const PickFilter &filter)>;
    void setPickRows(PickRows pick) { m_pickRows = std::move(pick); }

    // PRO_PrintCheckRais: the side's rows, base date, final date, final
    // amount, account name and the designer flag.
    using Print = std::function<void(const MemoryTable &rows, const QString &baseDate, const QString &finalDate,
                                     qint64 finalFee, const QString &accountName, bool design)>;
    void setPrint(Print print) { m_print = std::move(print); }
    // The spreadsheet export asks for its path here in tests.
    void setExportChooser(std::function<QString(const QString &suggested)> chooser)
    {
        m_exportChooser = std::move(chooser);
    }

    RasSide &invoiceSide() { return *m_inp; }
    RasSide &chequeSide() { return *m_out; }

    // Empties both sides, today as both base dates and the filter ranges
    // around today.
    void newCalculation();
    // The rows a list handed over: Id_Acc 1 to the invoices side, any other
    // to the cheques side.
    void takeHandedRows(MemoryTable &handed);
    void pick(Picker which);
    void printSide(RasSide &side, bool design);
    // The side's grid as a sheet with the account and base date as its title
    // lines; answers the file written.
    QString exportSide(RasSide &side);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    QWidget *buildAccount();
    QWidget *buildFilters();
    void buildMenu(RasSide &side, Picker first, Picker second);
    void pickAccount(const QString &keyText);
    void clearAccount();
    RasSide &sideOf(Picker which);
    QList<RasSide::Pick> pickCheques(Picker which, const PickFilter &filter);
    QList<RasSide::Pick> pickInvoices(Picker which, const PickFilter &filter);
    // The ids the picker left: its single choice, else its ticked rows.
    QList<qint64> pickedIds(qint64 single) const;
    QString today() const;
    void refuse(const QString &message);

    AccountHub &m_hub;
    HubRecords *m_records;
    HubPickers *m_pickers;
    PickRows m_pickRows;
    Print m_print;
    std::function<QString(const QString &)> m_exportChooser;
    RasSide *m_inp = nullptr;
    RasSide *m_out = nullptr;

    QLineEdit *Ed_Shakh = nullptr;
    QLineEdit *Ed_Name = nullptr;
    QLineEdit *Ed_IDACC = nullptr;
    QCheckBox *CheckBox_Acc = nullptr;
    QCheckBox *RzCheck_FactorDate = nullptr;
    QLineEdit *MaskEditFactore01 = nullptr;
    QLineEdit *MaskEditFactore02 = nullptr;
    QCheckBox *RzCheck_CheckDate = nullptr;
    QLineEdit *MaskEditCheck01 = nullptr;
    QLineEdit *MaskEditCheck02 = nullptr;
    QPushButton *Bit_DesignPrint = nullptr;
    QPushButton *Bit_Exit = nullptr;
};
