#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// Run-time state of the installation, the company, the logged-in user and the
// fiscal period. Start-up and login fill it; every form reads it directly.
// Folders end with the platform's separator ("/").
struct TAppDetail
{
    // Program folders and installation
    QString ExtractFileAddress;   // folder of the program file
    QString PrintFolder;          // report templates
    QString DataBaseFolder;       // data and log files of new company databases
    QString OtherFolder;          // small device settings files
    QString ScriptFolder;         // SQL text files of the pickers
    QString BackUp2Folder;        // default backup folder
    QString AppOptionFolder;      // form-size, grid-layout and picker settings files
    QString LogApp;               // daily error logs
    QString Folder4Export;        // spreadsheet and text exports
    QString CreateTB4DB;          // table scripts of a new company database
    QString UpDatePre;            // scripts run before a database upgrade
    QString UpDate4SP;            // procedure upgrade scripts
    QString UpDate4Tb;            // table upgrade scripts
    QString StylesFolder;         // visual styles
    QString SqlDataUpDate;        // release stamps, ordered when compared as text
    QString AppExeUpDate;
    QString DBDetailsUpDate;
    QString LocalCompName;        // this computer's name
    QString Tarikh_Main;          // today's solar date "yyyy/mm/dd"
    QString TarikhGregorian4Old;  // Gregorian date at start "YYYY/MM/dd"
    QString TarikhGregorian4Now;  // Gregorian date of the last clock tick
    quint16 ItemFromUser = 0;     // 5 at start, 21 once a login has completed
    QString Caption4MainForm;

    // Connection and company
    QString NameComany;
    QString DataBaseName;         // names the daily log file
    QString Employer2_MelliCode;
    QString Employer2_EconomyID;
    QString Employer2_TaxMemID;
    QString Employer2_TaxURLBase;
    qint32 Employer2_TaxURLMainOrSanBox = 0; // 1 production, 2 sandbox
    QString Employer2_TaxPrivateKey; // in memory only
    // Why this workstation could not open the stored private key (Persian);
    // empty when it opened or none is stored. The tax client shows it
    // instead of signing with an empty key.
    QString Employer2_TaxPrivateKeyProblem;
    int Employer2_Ts4NewCodeAcc = 0;  // 11: new account-code scheme
    int Employer2_Ts4UseTafsili = 0;  // 11: floating detail accounts

    // Logged-in user
    int UserID = 0;               // -1 after a failed read of the user row
    QString UserName;
    QString UserWName;
    quint16 UserIDWorkType = 0;
    QString UserWorkType;
    int TimeOutWork = 0;
    bool TS4_AutoCreateBackUp = false;
    bool TS4_CompressAutoCreateBackUp = false;
    QString AddressAutoCreateBackUp;

    // Fiscal period
    quint16 YearsID = 0;          // 0: none chosen
    quint16 YearsShowingID = 0;
    quint16 YearsID_LastActive = 0;
    QString Date4_StartThisYears;
    QString Date4_EndThisYears;
    QString Date4_StartMinDoc;
    quint16 Years4_ThisDate = 0;   // year and month of Tarikh_Main, set at login
    quint16 Month4_ThisDate = 0;
    // Today, or the period's last day once today is past it (the dates
    // compare as "yyyy/mm/dd" texts): the due day the cheque reminders ask for.
    QString todayWithinPeriod() const { return Tarikh_Main > Date4_EndThisYears ? Date4_EndThisYears : Tarikh_Main; }

    // Company-wide settings by position. Positions not loaded read as 0.
    static constexpr int kCaptionSetSetting = 23;   // caption set 0..6, 9: the label form
    QVector<int> ListBasicSetting4Use;
    bool hasBasicSetting(int index) const { return index >= 0 && index < ListBasicSetting4Use.size(); }
    int basicSetting(int index) const { return hasBasicSetting(index) ? ListBasicSetting4Use.at(index) : 0; }
    void setBasicSetting(int index, int value)
    {
        if (index < 0)
            return;
        if (index >= ListBasicSetting4Use.size())
            ListBasicSetting4Use.resize(index + 1);
        ListBasicSetting4Use[index] = value;
    }

    // Picker search settings
    int ID4SearchItem_AllAcc = 0;
    int ID4_AISearchAllAcc = 0;
    int ID4_TelAddresSearchAcc = 0;
    int ID4GroupSearch_AllAcc = 0;
    int ID4SearchItem_AllStuff = 0;
    int ID4_AISearchAllStuff = 0;
    int ID4GroupSearch_AllStuff = 0;
    int ID4SearchItem_MainDoc = 0;
    int ID4SearchItem_MainWorkStuff = 0;
    int ID4SearchItem_MainWorkCentral = 0;
    int ID4_AISearchMainWorkCentral = 0;
    int ID4SearchItem_AccCustom = 0;
    int ID4_AISearchAllAccCustom = 0;
    int ID4GroupSearch_AllAccCustom = 0;
    int ID4SearchItem_GridChek_Lv = 0;
    int ID4SearchItem_MainMaterial4Stuff = 0;
};
