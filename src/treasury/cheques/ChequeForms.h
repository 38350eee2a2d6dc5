#pragma once

#include "treasury/cheques/TFrm_InpChek.h"

#include <QObject>

#include <functional>

class AccountHub;
class HubPickers;
class HubRecords;
class MemoryTable;
class Router;
class TForm_1GridChek_Lv01;

// The cheque forms as the program wires them at start: the router learns
// the received- and paid-cheque operations forms by class name (form codes
// 1013 and 1012, single forms), the received-cheque window its opener numbers (form code
// 3) and the cheque books (form code 1031000, a single form), and the hub's
// cheque picker slot gets the picker, made once on first use.
class ChequeForms : public QObject
{
    Q_OBJECT
public:
    // pickers may be null (tests that drive the forms directly).
    ChequeForms(AccountHub &accounts, HubRecords &records, HubPickers *pickers, QObject *parent = nullptr);
    ~ChequeForms() override;

    void registerForms(Router &router);
    // The user's document settings and the voucher print the received-cheque
    // windows use; unset, they read no settings and print nothing.
    void setEntryServices(TFrm_InpChek::SettingsReader settings, std::function<void(qint64 voucherId)> voucherPrint)
    {
        m_settings = std::move(settings);
        m_voucherPrint = std::move(voucherPrint);
    }
    // The hub's prints the windows reach; each unset one prints nothing.
    struct Prints
    {
        // The receipt sheet of a cheque document (PRO_PrintOneChekLv01).
        std::function<void(qint64 header, const TSettingWorkDoc &settings)> receipt;
        // The cheque leaves: every cheque of a paid document, or one cheque
        // of a cheque book (PRO_PrintChekSayadLv01).
        std::function<void(qint64 header)> documentLeaves;
        std::function<void(qint64 chequeRow)> chequeLeaf;
        // The sheet of a stored cheque operation (PRO_PrintOneChekLv02).
        std::function<void(int operationId)> operationSheet;
    };
    void setPrints(Prints prints) { m_prints = std::move(prints); }
    // The list print of the cheque book (the hub's cheque-book list);
    // unset, the book's list prints nothing.
    using CheckBookListPrint = std::function<void(const MemoryTable &leaves, const QString &caption, bool design)>;
    void setCheckBookListPrint(CheckBookListPrint print) { m_checkBookListPrint = std::move(print); }
    // Fills the hub's cheque picker slot (done by registerForms when the
    // pickers are given).
    void registerPicker(HubPickers &pickers);

private:
    AccountHub &m_accounts;
    HubRecords &m_records;
    HubPickers *m_pickers;
    TForm_1GridChek_Lv01 *m_picker = nullptr;
    TFrm_InpChek::SettingsReader m_settings;
    std::function<void(qint64)> m_voucherPrint;
    Prints m_prints;
    CheckBookListPrint m_checkBookListPrint;
};
