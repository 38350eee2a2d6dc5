#pragma once

#include <QString>
#include <QVariantList>
#include <QtGlobal>

class DataSet;
class QObject;

// The hub's record of the last SettingItem row an applier read
// (ObjectApp_ItemDetails). The appliers clear ItemID and IDRowItem before
// each component and fill the record only from a row that matches alone;
// the other fields keep the values of the last row read.
struct TObjectApp_ItemDetails
{
    int IDRowItem = 0;
    QString ItemName;
    int ItemID = 0;
    int InpUnit_Code = 0;
    QString ItemCaption01;
    QString ItemCaption02;
    QString ItemCaption03;
    QString ItemCaption04;
    QString ItemCaption05;
    QString ItemCaption06;
    quint16 ShowHide = 0;
    QString FontName;
    int FontSize = 0;
    QString FontStyle;
    QString FontColor;
    QString Color;
    QString StartColor;
    QString EndColor;
    int WidthLen = 0;
    int HeightLen = 0;
    int LeftLocate = 0;
    int TopLocate = 0;
    QString ShortKey01;
    QString ShortKey02;
    int UserID = 0;
    QObject *ItemSender = nullptr;
    quint16 ItemIDClass = 0;

    // One SettingItem row as the procedures answer it; a column the row set
    // lacks reads as empty or 0.
    static TObjectApp_ItemDetails fromRow(const DataSet &ds, const QVariantList &row);

    // The caption of caption set 1..6; a null text for any other set.
    QString caption(int captionSet) const;
    bool shown() const { return ShowHide == 11; }
};
