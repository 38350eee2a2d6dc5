#pragma once

#include <QString>
#include <QtGlobal>

// The goods settings of the logged-in user; the defaults hold until the
// settings are read.
struct TSetting4_Stuff
{
    qint32 Id = 0;
    qint32 ID_TypeFee = 1;   // which fee production and made-goods rows use
    qint32 ID_AvgFee = 2;    // average-cost method
    qint32 ID_User = 0;
    QString PrintFileNameBarCode;
};
