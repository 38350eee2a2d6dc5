#pragma once

#include <QString>

#include <functional>
#include <optional>

class AccountPrompts;
class HubEnvironment;

// What the booth, touch-group and car forms take from the hub: the company,
// the message boxes, the goods picker for a row's goods group and the date
// test of the car-for-sale form.
struct CounterFormServices
{
    struct Picked
    {
        qint64 id = 0;
        QString name;
    };

    HubEnvironment *env = nullptr;
    AccountPrompts *prompts = nullptr;
    // The goods picker at 10, 50 from the top of the tree, single choice;
    // keyText is the key that opened it, where its search starts.
    std::function<std::optional<Picked>(const QString &keyText)> pickGoodsGroup;
    // A typed date is a solar date inside the fiscal period (its errors
    // shown); unset accepts every date.
    std::function<bool(const QString &date)> dateCheck;
};
