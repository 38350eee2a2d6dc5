#pragma once

#include <QString>

#include <functional>

class AccountPrompts;
class HubEnvironment;

// What the scale form takes from the hub besides the company: the goods
// editor (create or edit an item) and the router for the goods kardex.
struct ScaleFormServices
{
    HubEnvironment *env = nullptr;
    AccountPrompts *prompts = nullptr;
    std::function<void(bool create, qint64 goodsId)> editGoods;
    std::function<void(int code, const QString &caption, qint64 objectId)> route;
};
