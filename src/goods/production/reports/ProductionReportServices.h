#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <utility>

class AccountPrompts;
class HubEnvironment;
class QWidget;

// What the production reports reach outside themselves. The environment
// and the prompts are required; the rest are hub hooks, and one left empty
// does nothing.
struct ProductionReportServices
{
    HubEnvironment *env = nullptr;
    AccountPrompts *prompts = nullptr;
    // The user's report day offsets of the goods documents (StartDay4Report,
    // EndDay4Report).
    std::function<std::pair<qint16, qint16>()> reportDays;
    // The user's price type (Setting4_Stuff.ID_TypeFee).
    std::function<int()> feeType;
    // The router: code, caption, object id (the goods kardex, 6070).
    std::function<void(int code, const QString &caption, quint32 id)> route;
    // PRO_Ed_4AllDoc(kind, id).
    std::function<void(int kind, quint32 idMain)> editDocument;
    // The document print of a line: a bill (67001) or a production's receipt
    // (67002), without the designer.
    std::function<void(int kind, quint32 idMain)> printDocument;
    // PRO_PrintRowSubRowMadeStuff4_PaperStore for a production.
    std::function<void(quint32 idMain)> printStorePaper;

    // A product or store chosen in a picker: its id (a goods id or a store's
    // key number), code and name.
    struct Chosen
    {
        qint64 id = 0;
        qint64 code = 0;
        QString name;
    };
    // The bill picker (67001, no average cost); typed text goes to its search.
    std::function<bool(QWidget *form, const QString &keyText, Chosen &chosen)> pickBill;
    // The store picker under the edit; typed text goes to its search.
    std::function<bool(QWidget *form, const QString &keyText, Chosen &chosen)> pickStore;
};
