#pragma once

#include <QList>
#include <QString>

class HubEnvironment;

// What the touch panel shows, read through the data-set catalogue: the
// touch groups (2222016, the whole list) and the active goods items under a
// goods group (98), with or without stock. Both throw the read's error.
class TouchPanelSource
{
public:
    struct Group
    {
        QString name;
        int kind = 0;            // Ts4SubGroup: 11 main, 12 additions
        qint64 goodsGroup = 0;   // IDStuffGroup, 0 none
    };
    struct Goods
    {
        qint64 id = 0;
        QString name;
    };

    explicit TouchPanelSource(HubEnvironment *env) : m_env(env) {}
    virtual ~TouchPanelSource() = default;

    virtual QList<Group> groups();
    virtual QList<Goods> goods(qint64 goodsGroup);

private:
    HubEnvironment *m_env;
};
