#pragma once

#include "goods/transfers/TForm_StuffBetweenStore.h"

#include <QCloseEvent>

// A numbered transfer window as the hub's opener makes it, one per
// document; closed, it disposes of itself.
class TForm_BasicStuffBetweenStore : public TForm_StuffBetweenStore
{
    Q_OBJECT
public:
    explicit TForm_BasicStuffBetweenStore(TransferEntryServices services, QWidget *parent = nullptr)
        : TForm_StuffBetweenStore(std::move(services), parent)
    {
        setWindowTitle(QStringLiteral("انبارها"));
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        TForm_StuffBetweenStore::closeEvent(event);
        if (event->isAccepted())
            deleteLater();
    }
};
