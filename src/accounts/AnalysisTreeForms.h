#pragma once

#include <QStringList>
#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>
#include <utility>

class AccountHub;
class DetailAccountRecords;
class HubPickers;
class Router;
class TForm_1GridMainWorkCentral;
class TForm_1GridTafsili;
class TForm_CreateEditMainWorkCentral4ProjectCost;
class TForm_CreateEditTafsili;

// The forms of the floating detail accounts and of the projects and cost
// centres as the program wires them at start: the router learns the trees by
// class name, and the hub learns how to show the two editors, each made once
// on first use and kept for the run.
class AnalysisTreeForms : public QObject
{
    Q_OBJECT
public:
    // pickers: the hub's picker slots the two pickers register in (none in
    // tests that drive the forms directly).
    AnalysisTreeForms(AccountHub &hub, DetailAccountRecords &records, HubPickers *pickers = nullptr,
                      QObject *parent = nullptr);

    void registerForms(Router &router);
    TForm_CreateEditMainWorkCentral4ProjectCost *centreEditor();
    TForm_CreateEditTafsili *detailEditor();
    TForm_1GridTafsili *detailPicker();
    TForm_1GridMainWorkCentral *centrePicker();
    // The detail-account editor's tax check (see TForm_CreateEditTafsili).
    void setTaxCheck(std::function<QStringList(const QString &)> check) { m_taxCheck = std::move(check); }

private:
    void installHubOpeners();
    void installPickers(HubPickers &pickers);
    // subAcc 1: final accounts; 2: accounts with sub-accounts.
    std::pair<qint64, QString> pickDetailAccount(int subAcc, const QString &keyText);

    AccountHub &m_hub;
    DetailAccountRecords &m_records;
    QPointer<TForm_CreateEditMainWorkCentral4ProjectCost> m_centreEditor;
    QPointer<TForm_CreateEditTafsili> m_detailEditor;
    QPointer<TForm_1GridTafsili> m_detailPicker;
    QPointer<TForm_1GridMainWorkCentral> m_centrePicker;
    HubPickers *m_pickers = nullptr;
    std::function<QStringList(const QString &)> m_taxCheck;
};
