/*
 * Runs four setting procedures for one user id, passing over names the registry does not hold and
 * moving on to the next when one throws.
 */
#include "hub/users/UserSettingRows.h"

#include "hub/HubEnvironment.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/data/ProcedureRegistry.h"

#include <QList>
#include <QPair>
#include <exception>

using namespace Qt::Literals::StringLiterals;

void UserSettingRows::prepare(const HubEnvironment &env, int userId)
{
    // The id arguments other than the user's are 0 and the item name is a null string. The user
    // parameter is spelled differently among the procedures, so the lists cannot share one entry.
    const QList<QPair<QString, ProcParams>> opens{
        {u"AV_Setting4_Stuff"_s, {{u"@ID_In"_s, 0}, {u"@IDTypeFee_In"_s, 0}, {u"@IDUser_In"_s, userId}}},
        {u"AV_SettingItem"_s,
         {{u"@ID_In"_s, 0}, {u"@ItemName_In"_s, QString()}, {u"@ItemID_In"_s, 0}, {u"@UserID_In"_s, userId}}},
        {u"AV_SettingWorkStuff"_s, {{u"@IDInput_In"_s, 0}, {u"@IdUser_In"_s, userId}}},
        {u"AV_SettingWorkDoc"_s, {{u"@IDInput_In"_s, 0}, {u"@IdUser_In"_s, userId}}},
    };
    for (const auto &[name, params] : opens) {
        // The setting areas of later parts of the program bring their own
        // procedures; until they exist there is nothing to prepare.
        if (!env.registry().contains(name))
            continue;
        try {
            env.connection().call(name, params);
        } catch (const std::exception &ex) {
            env.reportError(&ex, false, u"Preparing the settings of user %1"_s.arg(userId), name);
        }
    }
}
