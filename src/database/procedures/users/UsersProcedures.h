#pragma once

#include <QtGlobal>

class ProcedureRegistry;

// The users table's procedures: AV_TableK (log-in lookup 1080, login-name
// test 2030, read 3060) and AA_CreateEdit_TableK (create or edit a user).
// Passwords are hashed and compared here, never anywhere else.
namespace UsersProcedures {

// Every user write carries this number in @UserLv_In; a write without it is
// refused, so no other caller writes users by accident.
constexpr int kUserLvKey = 402615;

// The log-in lookup answers the user's id times this factor; any answer
// below it means no match.
constexpr qint64 kLoginFactor = 666666;

// The company creation writes its first user under this id; it is stored as user 1.
constexpr int kFirstUserRequestId = 2000000000;

// A write of the period access (AA_CreateEdit_YearsUser) carries this number
// in @ID4Inp and operation 987 in @IDWork; any other write is refused.
constexpr int kPeriodAccessKey = 4026157;
constexpr int kPeriodAccessWrite = 987;

} // namespace UsersProcedures

void registerUsersProcedures(ProcedureRegistry &registry);
