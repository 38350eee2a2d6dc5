#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// A form the goods trees open through the router: its code, caption and
// object, the dates and work type it takes, the named values written into
// it and the button it presses.
struct GoodsTreeRoute
{
    GoodsTreeRoute() = default;
    explicit GoodsTreeRoute(int code_, QString caption_ = QString(), int objectId_ = 0)
        : code(code_), caption(std::move(caption_)), objectId(objectId_) {}

    int code = 0;
    QString caption;
    int objectId = 0;
    QString startDate;
    QString endDate;
    int workType = 0;
    QList<QPair<QString, QString>> values;
    QString button;
};

using GoodsTreeRouter = std::function<void(const GoodsTreeRoute &)>;
