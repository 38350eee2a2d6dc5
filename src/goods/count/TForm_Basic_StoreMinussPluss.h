#pragma once

#include "goods/count/TForm_Store_MinussPluss.h"

#include <QCloseEvent>

// A numbered adjustment window as the hub's opener makes it, one per
// document; closed, it disposes of itself.
class TForm_Basic_StoreMinussPluss : public TForm_Store_MinussPluss
{
    Q_OBJECT
public:
    explicit TForm_Basic_StoreMinussPluss(StockCountServices services, QWidget *parent = nullptr)
        : TForm_Store_MinussPluss(std::move(services), parent)
    {
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        TForm_Store_MinussPluss::closeEvent(event);
        if (event->isAccepted())
            deleteLater();
    }
};
