#pragma once

#include "goods/transfers/TForm_StuffBetweenStore.h"

// The shared-goods variant of the transfer, used in detail-account mode:
// one goods item per line, picked among the goods the source store holds,
// and each row carries its store.
class TForm_StuffBetweenStoreNew : public TForm_StuffBetweenStore
{
    Q_OBJECT
public:
    explicit TForm_StuffBetweenStoreNew(TransferEntryServices services, QWidget *parent = nullptr)
        : TForm_StuffBetweenStore(std::move(services), true, parent)
    {
    }
};
