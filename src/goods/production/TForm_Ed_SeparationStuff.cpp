#include "goods/production/TForm_Ed_SeparationStuff.h"

#include "goods/production/ProductionWidgets.h"
#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridColumn.h"

using namespace Qt::Literals::StringLiterals;
using namespace ProductionWidgets;

namespace {

constexpr int kSeparation = 67022;
// The columns of the separated goods come first; a kardex from one of them
// is the separated goods', from the later ones the part's.
constexpr int kSeparatedColumns = 6;

} // namespace

TForm_Ed_SeparationStuff::TForm_Ed_SeparationStuff(MadeListServices services, QWidget *parent)
    : TForm_Ed_MadeStuff(std::move(services),
                         {kSeparation, u"ویرایش کالاهای قطعه شده"_s, u"کالای قطعه شده"_s, u"SeparationStuff_"_s,
                          u"Id_Main"_s, u"MM_Explanation"_s, u"Sub_ValueUnit01"_s, QString(), false},
                         parent)
{
    setObjectName(u"Form_Ed_SeparationStuff"_s);
    setColumns();
}

void TForm_Ed_SeparationStuff::setColumns()
{
    using F = GridColumn::Footer;
    QList<GridColumn> c;
    addColumn(c, u"Id_Main"_s, u"شناسه"_s, 70, true, F::Count);
    addColumn(c, u"MM_DocDate"_s, u"کالای قطعه شده|تاریخ"_s, 80, true);
    addColumn(c, u"Up_ShakhesStuff"_s, u"کالای قطعه شده|شاخص"_s, 70, true);
    addColumn(c, u"Up_StuffDesc"_s, u"کالای قطعه شده|نام"_s, 150, true);
    addColumn(c, u"Up_ValueUnit01"_s, u"کالای قطعه شده|مقدار"_s, 70, true);
    addColumn(c, u"Up_NameUnit01"_s, u"کالای قطعه شده|واحد"_s, 60, true);
    addColumn(c, u"Sub_ShakhesStuff"_s, u"کالای بدست آمده|شاخص"_s, 70, true);
    addColumn(c, u"Sub_NameStuff"_s, u"کالای بدست آمده|نام"_s, 150, true);
    addColumn(c, u"Sub_ValueUnit01"_s, u"کالای بدست آمده|مقدار"_s, 70, true, F::Sum);
    addColumn(c, u"Sub_NameUnit01"_s, u"کالای بدست آمده|واحد"_s, 60, true);
    DBGrid_Work->setGridColumns(tickedColumns(std::move(c)));
    DBGrid_Work->setFooterVisible(true);
}

// The procedure leaves the paper number and the date to optional filters of
// its own; the list passes each only in its search mode.
DataSet TForm_Ed_SeparationStuff::linesOf(qint64 idMain, qint64 paper, qint64 stuff, const QString &date) const
{
    return m_s.env->connection().call(u"AV_RowSubRow_MadeStuff"_s, {{u"@IDRow_In"_s, 0},
                                                                    {u"@IDMain_In"_s, idMain},
                                                                    {u"@IdStuffRow_In"_s, stuff},
                                                                    {u"@IDInput_In"_s, kSeparation},
                                                                    {u"@PaperNum_In"_s, paper},
                                                                    {u"@DocDate_In"_s, date}});
}

// The separated goods and every part, by their goods ids.
QString TForm_Ed_SeparationStuff::goodsOf(qint64 idMain) const
{
    const DataSet lines = linesOf(idMain, 0, 0, QString());
    return MadeListRules::goodsText(lines, lines, u"Up_IdStuff"_s, u"Sub_IdStuff"_s);
}

qint64 TForm_Ed_SeparationStuff::kardexGoods() const
{
    if (currentWhole(u"Up_IdStuff"_s) < 1)
        return 0;
    const int column = DBGrid_Work->currentIndex().column();
    // The tick column stands before the first listed one.
    return column <= kSeparatedColumns ? currentWhole(u"Up_IdStuff"_s) : currentWhole(u"Sub_IdStuff"_s);
}

int TForm_Ed_SeparationStuff::editKindOfCurrent() const
{
    return kSeparation;
}
