#pragma once

#include <QString>
#include <QStringList>

// What makes one document tab host differ from the others: the kind its
// tabs start with, the child entry form (and its detail-account twin), the
// child's name prefix, the child edits that rename the tab, and whether it
// holds goods documents or vouchers.
struct TabHostProfile
{
    enum class Family { Goods, OrderBuy, Voucher };

    Family family = Family::Goods;
    int kind = 0;
    QString childClass;
    QString detailChildClass;
    QString childPrefix;
    // Child edits that rename the tab when left; those in renameOnChange
    // also while typed.
    QStringList renameOnExit;
    QStringList renameOnChange;

    // The profile of a host class (TForm_MasterSaleStuff ... TForm_MasterDoc);
    // an empty childClass for any other name.
    static TabHostProfile of(const QString &hostClass);
    static const QStringList &hostClasses();
    // The caption of a new tab of a goods host by the kind it was given.
    static QString goodsTabCaption(int kind);
    QString tabCaption() const;
};
