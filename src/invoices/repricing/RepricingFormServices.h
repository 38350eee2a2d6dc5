#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>

class AccountPrompts;
class HubEnvironment;
class RightsSource;

// What the price-change form reaches outside itself. The environment and the
// rights are required; a hook left empty does nothing (tests fill the
// filter boxes themselves).
struct RepricingFormServices
{
    struct Picked
    {
        qint64 id = 0;
        QString name;
    };

    HubEnvironment *env = nullptr;
    RightsSource *rights = nullptr;
    // The questions and notices, children of the form.
    AccountPrompts *prompts = nullptr;

    // The goods picker (PRO_Views_Stuff at 10, 50, one active item), and the
    // account lookup over a family of accounts; nothing when the user
    // closed it without a choice.
    std::function<std::optional<Picked>(const QString &keyText)> pickGoods;
    std::function<std::optional<Picked>(int family, const QString &keyText)> pickAccount;
    // PRO_Ed_4AllDoc with the row's kind, header id and row id.
    std::function<void(int kind, qint64 idMain, qint64 rowId)> editDocument;
    // PRO_PrintOneWorkStuff of a row's document: its header id and kind, the
    // user's print settings of the kind, one copy, no designer.
    std::function<void(qint64 idMain, int kind)> printDocument;
    // The account editor on an account (PRO_CreateEditAcc_From_WorkAcc).
    std::function<void(qint64 account)> editAccount;
    // The router: code, caption, object id, start and end dates.
    std::function<void(int code, const QString &caption, qint64 objectId, const QString &from, const QString &to)>
        route;
    // The user's report day offsets of goods documents (start, end).
    std::function<std::pair<qint16, qint16>()> reportDays;
};
