#pragma once

class QWidget;

// The main form's quick goods panel as the hub's goods menu sees it: the
// goods box, the three goods edits and the nine value labels. The menu
// tests the class of each before it touches it.
struct StuffPanelControls
{
    QWidget *Panel_StuffDetails = nullptr;
    QWidget *CheckStuff = nullptr;
    QWidget *Ed_StuffID = nullptr;
    QWidget *Ed_StuffName = nullptr;
    QWidget *Ed_StuffShakhes = nullptr;
    QWidget *Label_NowStoreUnit01 = nullptr;
    QWidget *Label_NowStoreUnit02 = nullptr;
    QWidget *Label_FeeLv01 = nullptr;
    QWidget *Label_FeeLv02 = nullptr;
    QWidget *Label_FeeLv03 = nullptr;
    QWidget *Label_FeeLv04 = nullptr;
    QWidget *Label_LastFeeSale = nullptr;
    QWidget *Label_LastFeeBuy = nullptr;
    QWidget *Label_AvgFee = nullptr;
};
