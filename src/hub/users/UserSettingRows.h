#pragma once

class HubEnvironment;

// The setting rows of a user, made when the user is written: goods costs,
// main-form items, invoice windows and voucher windows. Each setting
// procedure prepares the rows of a user the first time it is opened for
// them, so a new user starts from the settings the database gives; a user's
// own rows are kept. A failure is logged and the next area is prepared.
class UserSettingRows
{
public:
    static void prepare(const HubEnvironment &env, int userId);
};
