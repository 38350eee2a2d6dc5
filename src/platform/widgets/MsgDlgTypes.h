#pragma once

#include <QtGlobal>

// The vocabulary of the message dialog, kept with the numbers that callers
// across the program compare against.

// Kind of message: chooses the title, the icon and the sound.
enum TMsgDlgType : int {
    mtWarning = 0,
    mtError = 1,
    mtInformation = 2,
    mtConfirmation = 3,
    mtCustom = 4,
};

// How a dialog was closed, as the message boxes answer it.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

// The code the dialog routine answers for the pressed button. Its order is
// not the dialog's own button order (OK and No swap places).
enum TMsgDlgBtnCode : int {
    mbYes = 0,
    mbNo = 1,
    mbOK = 2,
    mbCancel = 3,
    mbAbort = 4,
    mbRetry = 5,
    mbIgnore = 6,
    mbAll = 7,
    mbNoToAll = 8,
    mbYesToAll = 9,
};

// Bits of the button set, one a button in the dialog's own order.
namespace MsgDlgButtons {
constexpr int Count = 11;
constexpr quint16 Yes = 1u << 0;
constexpr quint16 Ok = 1u << 1;
constexpr quint16 No = 1u << 2;
constexpr quint16 Cancel = 1u << 3;
constexpr quint16 Abort = 1u << 4;
constexpr quint16 Retry = 1u << 5;
constexpr quint16 Ignore = 1u << 6;
constexpr quint16 All = 1u << 7;
constexpr quint16 NoToAll = 1u << 8;
constexpr quint16 YesToAll = 1u << 9;
constexpr quint16 Print = 1u << 10;
constexpr int PrintIndex = 10;
} // namespace MsgDlgButtons
