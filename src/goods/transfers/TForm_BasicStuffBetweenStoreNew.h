#pragma once

#include "goods/transfers/TForm_StuffBetweenStoreNew.h"

#include <QCloseEvent>

// A numbered transfer window as the hub's opener makes it, one per
// document; closed, it disposes of itself.
class TForm_BasicStuffBetweenStoreNew : public TForm_StuffBetweenStoreNew
{
    Q_OBJECT
public:
    explicit TForm_BasicStuffBetweenStoreNew(TransferEntryServices services, QWidget *parent = nullptr)
        : TForm_StuffBetweenStoreNew(std::move(services), parent)
    {
        setWindowTitle(QStringLiteral("انبارها"));
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        TForm_StuffBetweenStoreNew::closeEvent(event);
        if (event->isAccepted())
            deleteLater();
    }
};
