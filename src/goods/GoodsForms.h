#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class AccountHub;
class HubPickers;
class HubRecords;
class PrinterList;
class RightsSource;
class Router;
class StockServices;
class TForm_1GridStuff;
class TForm_1GridStuffNew;

// The goods forms as the program wires them at start: the hub learns how to
// show the goods pickers of the one-store and the multi-store tree, each
// made once on first use and kept for the run; the router learns the
// opening stock form, the goods details grid, the laboratory item list, the
// units, the bulk edit and the store-document settings by class name.
class GoodsForms : public QObject
{
    Q_OBJECT
public:
    // scaleFlag: the hub's SelectTozinWorkFrom_ViewForms. pickers and stock
    // may be null (tests that drive the forms directly).
    GoodsForms(AccountHub &accounts, HubRecords &records, RightsSource &rights, bool &scaleFlag,
               HubPickers *pickers, StockServices *stock, QWidget *mainForm = nullptr, QObject *parent = nullptr);
    ~GoodsForms() override;

    void registerForms(Router &router);
    // The decimal places of the user's invoice settings, which the opening
    // stock's value columns follow.
    void setDecimalDigits(std::function<int()> decimalDigits) { m_decimalDigits = std::move(decimalDigits); }
    // After the store-document settings are saved, with the kind saved: the
    // hub refreshes the logged-in user's row of it.
    void setWorkSettingsSaved(std::function<void(int kind)> saved) { m_settingsSaved = std::move(saved); }
    // "طراحی چاپ" of the store-document settings: the designer on a template
    // of a kind, through the kind's print.
    using TemplateDesigner = std::function<void(int kind, const QString &column, const QString &templateName)>;
    void setTemplateDesigner(TemplateDesigner designer) { m_templateDesigner = std::move(designer); }
    TForm_1GridStuffNew *goodsPicker();
    TForm_1GridStuff *oneStorePicker();

private:
    void installPicker(HubPickers &pickers);

    AccountHub &m_accounts;
    HubRecords &m_records;
    RightsSource &m_rights;
    bool &m_scaleFlag;
    HubPickers *m_pickers;
    StockServices *m_stock;
    QWidget *m_mainForm;
    std::function<int()> m_decimalDigits;
    std::function<void(int)> m_settingsSaved;
    TemplateDesigner m_templateDesigner;
    std::unique_ptr<PrinterList> m_printers;
    QPointer<TForm_1GridStuffNew> m_picker;
    QPointer<TForm_1GridStuff> m_oneStorePicker;
};
