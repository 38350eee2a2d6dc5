#pragma once

#include "goods/production/TForm_Ed_MadeStuff.h"

// The separations' list ("ویرایش کالاهای قطعه شده"): one line per part of the
// separations found by id, paper number, date or separated goods, stepped
// with PageUp and PageDown, with the quantity of the ticked parts; a
// separation opens for editing, is deleted (its separated goods and every
// part walked again), printed or its lines exported. It is the made-goods
// list over kind 67022 and the lines of AV_RowSubRow_MadeStuff.
class TForm_Ed_SeparationStuff : public TForm_Ed_MadeStuff
{
    Q_OBJECT
public:
    explicit TForm_Ed_SeparationStuff(MadeListServices services, QWidget *parent = nullptr);

protected:
    void setColumns() override;
    DataSet linesOf(qint64 idMain, qint64 paper, qint64 stuff, const QString &date) const override;
    QString goodsOf(qint64 idMain) const override;
    qint64 kardexGoods() const override;
    int editKindOfCurrent() const override;
};
