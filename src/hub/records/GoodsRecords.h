#pragma once

#include "hub/records/TDetails1Stuff.h"
#include "hub/records/TMain1Stuff.h"
#include "hub/records/TSetting4_Stuff.h"

#include <QString>

class DataSet;
class HubEnvironment;
class ProcParams;

// The hub's current goods item (Main1Stuff, Details1Stuff) from either goods
// tree, its last kardex row, and the goods settings of the logged-in user.
// A fetch that reads a row raises the selection flag; one that reads none
// leaves the records reset and the flag as it was.
class GoodsRecords
{
public:
    GoodsRecords(HubEnvironment &env, bool &selectFlag) : m_env(env), m_selectFlag(selectFlag) {}

    TMain1Stuff Main1Stuff;
    TDetails1Stuff Details1Stuff;
    TSetting4_Stuff Setting4_Stuff;

    // The ordinary tree, or the multi-store tree in detail-account mode.
    void PRO_Get_1Stuff_Of_MainStuff(quint32 IdStuff_In, quint32 ShakhesStuff_In, quint8 SubStuff_In,
                                     quint8 LvStuff_In, quint32 IdUpStuff_In, quint8 ShowStore_In,
                                     qint16 VisableRow_In, qint16 RemainStuff_In, int Ts4AVGFloat,
                                     const QString &DateUse01, const QString &DateUse02, int IDStore_In);
    // The multi-store tree; IDStore_In a store list such as ",5,".
    void PRO_Get_1Stuff_Of_MainStuffNew(quint32 IdStuff_In, quint32 ShakhesStuff_In, quint8 SubStuff_In,
                                        quint8 LvStuff_In, quint32 IdUpStuff_In, quint8 ShowStore_In,
                                        qint16 VisableRow_In, qint16 RemainStuff_In, int Ts4AVGFloat,
                                        const QString &DateUse01, const QString &DateUse02,
                                        const QString &IDStore_In);
    // The usual read of one item, as the goods pickers' chosen rows use it.
    void loadGoods(quint32 IdStuff_In, int Ts4AVGFloat, const QString &DateUse01, const QString &DateUse02)
    {
        PRO_Get_1Stuff_Of_MainStuff(IdStuff_In, 0, 0, 0, 0, 2, 0, 2, Ts4AVGFloat, DateUse01, DateUse02, 0);
    }
    void loadGoodsNew(quint32 IdStuff_In, int Ts4AVGFloat, const QString &DateUse01, const QString &DateUse02,
                      const QString &IDStore_In)
    {
        PRO_Get_1Stuff_Of_MainStuffNew(IdStuff_In, 0, 0, 0, 0, 2, 0, 2, Ts4AVGFloat, DateUse01, DateUse02,
                                       IDStore_In);
    }

    // The stock and average fee of the item's last kardex row in the range.
    void PRO_Get_1Stuff2DetailsAndAVGFee(quint32 IdStuff_In, const QString &DateUse01, const QString &DateUse02);

    void PRO_Setting4_Stuff();
    void PRO_CreateEdit_Setting4_Stuff(int IDTypeFee_In, const QString &PrintFileNameBarCode_In, int IDAvgFee_In,
                                       int IdUser_In);

    // The store key a multi-store list names: ",5," is 5; an empty list 0.
    static qint32 storeKeyOfList(const QString &list);

private:
    void reset();
    // Opens the procedure; false after a failure (reported, with a box when
    // asked) or an empty answer.
    bool open(const QString &procedure, const ProcParams &params, bool box, DataSet &row);
    void fill(const DataSet &row);

    HubEnvironment &m_env;
    bool &m_selectFlag;
};
