#pragma once

#include <QString>
#include <QtGlobal>

// TForm_1View.PhoneDetAcc: a phone-book entry as the lookups fill it.
struct TPhoneDetailsAcc
{
    qint32 Id = 0;
    qint32 PhoneBookID = 0;
    QString IdGroup;
    QString MelliCode;
    QString EconomyID;
    qint32 Id_Acc = 0;
    // The account's name, index number, balance state and remaining
    // balance: filled by the number lookup only.
    QString NameAcc;
    qint32 ShakhesAcc = 0;
    qint16 StatusAcc = 0;
    QString StatusStrAcc;
    qint64 RemainFee_Acc = 0;
    QString RemainStr_Acc;
    QString FName;
    QString LName;
    QString WorkName;
    QString BirthDate = QStringLiteral("1300/01/01");
    QString PostCode;
    qint32 CountryID = 0;
    qint32 CityID = 0;
    QString Tel01, Tel02, Fax01, Fax02, Mobile01, Mobile02;
    QString Address01, Address02;
    QString Web01, Web02, Email01, Email02;
    QString Descr;
    QString Num4BankAcc01, Num4BankAcc02;
    qint16 VisableRow = 0;
    QString VisableRowStr;
    // The number's row on the blocked list, 0 when it is not blocked; filled
    // by the number lookup only.
    qint32 Ts4PhoneNumBlock = 0;
};

// The arguments of PRO_SaveUpDateInPhoneBook, by name.
struct TPhoneBookWrite
{
    qint32 Id_In = 0;
    QString IdGroup_In;
    QString MelliCode_In;
    QString EconomyID_In;
    qint32 Id_Acc_In = 0;
    QString FName_In, LName_In, BirthDate_In, WorkName_In, PostCode_In;
    qint32 CountryID_In = 0;
    qint32 CityID_In = 0;
    QString Tel01_In, Tel02_In, Fax01_In, Fax02_In, Mobile01_In, Mobile02_In;
    QString Address01_In, Address02_In;
    QString web01_In, web02_In, email01_In, email02_In;
    QString Descr_In;
    QString Num4BankAcc01_In, Num4BankAcc02_In;
    QString DelimiterChar = QStringLiteral(",");
    qint16 VisableRow = 1;
    qint16 Work_ID = 1;   // 1 create, 2 update, 3 remove
};
