/*
 * Reads and writes two per-user tables: SettingWorkDoc, a row for each user and kind, and
 * SettingItem, the visibility, captions and look of main-form items. registerSettingsProcedures
 * ties a procedure name to its parameter list and its handler; the handler takes its values from
 * the context, bounds or cuts them, and runs a statement with the values bound. Arrays of column
 * names drive the longer statements and most of their parameter lists, so a column's name, its
 * parameter and its placeholder have to keep matching.
 */
#include "SettingsProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Each name is a column of SettingWorkDoc and, through parameterOf, a parameter too. An entry
// added here reaches both the upsert and the parameter list.
const char *const kSwitches[] = {"AutoNewDoc",    "ShowPaperNum",   "ChangeDate",     "ShowCopyDoc",
                                 "ShowNumberType", "ShowRemainAcc", "ShowDesc",       "ShowNoBalance",
                                 "ShowSpecialDoc", "ShowSpecialDoc4AccType", "ShowTrans", "SaveFromGrid",
                                 "PrintAfterSave", "ShowPreview",   "ChoicePrinter",  "ShowPrint",
                                 "PrintCount",     "FishPrint"};
// workDocParameters spells these names out again in two groups, with the days between them, so a
// text column added here has to be added there as well.
const char *const kTexts[] = {"PrintFileNameA4", "PrintFileNameA5", "PrintFileNameA6", "PrintFileNameLegal",
                              "PrintReport01",   "PrintReport02",   "PrintReport03",   "PrintReport04"};
const char *const kDays[] = {"StartDay4Report", "EndDay4Report"};

// PrintCount gives @PrintCount_In: the parameter lists and the handlers both build names here,
// which keeps them alike.
QString parameterOf(const char *column)
{
    return u"@"_s + QString::fromLatin1(column) + u"_In"_s;
}

// Lists the parameters in the order ids, switches, paper file names, days, report files, user; the
// two text groups are written out because the days stand between them.
QStringList workDocParameters()
{
    QStringList names{u"@ID_In"_s, u"@ID_Input_In"_s};
    for (const char *c : kSwitches)
        names << parameterOf(c);
    for (const char *c : {"PrintFileNameA4", "PrintFileNameA5", "PrintFileNameA6", "PrintFileNameLegal"})
        names << parameterOf(c);
    for (const char *c : kDays)
        names << parameterOf(c);
    for (const char *c : {"PrintReport01", "PrintReport02", "PrintReport03", "PrintReport04"})
        names << parameterOf(c);
    return names << u"@IdUser_In"_s << u"@Work_ID"_s;
}

// Switches and counts are unsigned bytes; the day offsets are 16-bit.
int clamped(ProcedureContext &c, const char *column, int low, int high)
{
    // A value out of range is moved to the nearest bound, not refused: with bounds 0 and 255, 300
    // is stored as 255 and -5 as 0.
    return qBound(low, c.integer(parameterOf(column)), high);
}

// One row per user and kind: the last save of a pair wins, whatever @ID_In says.
DataSet createEditSettingWorkDoc(ProcedureContext &c)
{
    Database &db = c.db();
    QStringList columns{u"IdUser"_s, u"ID_Input"_s};
    // Keyed by column name, because the upsert below is built from column names alone. The two key
    // columns are also read back from this map for the final SELECT.
    QVariantMap values{{u"IdUser"_s, c.integer(u"@IdUser_In"_s)}, {u"ID_Input"_s, c.integer(u"@ID_Input_In"_s)}};
    for (const char *col : kSwitches) {
        columns << QString::fromLatin1(col);
        values.insert(QString::fromLatin1(col), clamped(c, col, 0, 255));
    }
    for (const char *col : kTexts) {
        columns << QString::fromLatin1(col);
        // Cut to 500 characters, so a longer file name is shortened without an error.
        values.insert(QString::fromLatin1(col), nonNullText(c.text(parameterOf(col)).left(500)));
    }
    for (const char *col : kDays) {
        columns << QString::fromLatin1(col);
        values.insert(QString::fromLatin1(col), clamped(c, col, -32768, 32767));
    }
    // The pair IdUser and ID_Input is the conflict key: a second save for user 5 and kind 2
    // overwrites the first row instead of adding another.
    db.exec(db.dialect().upsert(u"SettingWorkDoc"_s, columns, {u"IdUser"_s, u"ID_Input"_s}), values);
    // The id is looked up by the pair, since the upsert may have updated an older row instead of
    // making a new one.
    return DataSet::expr1(db.scalar(u"SELECT ID FROM SettingWorkDoc WHERE IdUser = :user AND ID_Input = :kind"_s,
                                    {{u"user"_s, values.value(u"IdUser"_s)}, {u"kind"_s, values.value(u"ID_Input"_s)}}));
}

// The user's main-form item rows that the item-settings form edits.
DataSet configSettingItem(ProcedureContext &c)
{
    return c.db().query(u"SELECT ID, UserID, ItemName, ShowHide, ItemCaption01, ItemCaption02, ItemCaption03, "
                          "ItemCaption04, ItemCaption05, ItemCaption06 FROM SettingItem WHERE UserID = :user "
                          "ORDER BY ItemName, ID"_s,
                        {{u"user"_s, c.integer(u"@UserID_In"_s)}});
}

// Shows (11) or hides (10) one item of a user; an item the user has no row
// for yet gets one, captioned with the given text in every caption set.
DataSet settingItemShowHide(ProcedureContext &c)
{
    Database &db = c.db();
    // The name is cut to 50 characters before both statements, so the UPDATE searches for the same
    // text the INSERT would store. Only 11 shows the item; any other number, 0 included, hides it.
    const QVariantMap key{{u"user"_s, c.integer(u"@UserID_In"_s)},
                          {u"item"_s, nonNullText(c.text(u"@ItemName_In"_s).left(50))},
                          {u"show"_s, c.integer(u"@ShowHide_In"_s) == 11 ? 11 : 10}};
    // A changed row means the item was already there; its captions are left as they are and the
    // given caption is not used.
    if (db.exec(u"UPDATE SettingItem SET ShowHide = :show WHERE UserID = :user AND ItemName = :item"_s, key) > 0)
        return DataSet::expr1(1);
    // The INSERT binds the same user, item and switch as the UPDATE, and c1 to c6 besides.
    QVariantMap row = key;
    const QString caption = nonNullText(c.text(u"@ItemCaption_In"_s).left(200));
    for (int set = 1; set <= 6; ++set)
        row.insert(u"c"_s + QString::number(set), caption);
    db.exec(u"INSERT INTO SettingItem (UserID, ItemName, ShowHide, ItemCaption01, ItemCaption02, ItemCaption03, "
              "ItemCaption04, ItemCaption05, ItemCaption06) "
              "VALUES (:user, :item, :show, :c1, :c2, :c3, :c4, :c5, :c6)"_s,
            row);
    return DataSet::expr1(1);
}

// A user's main-form item rows with their look; a non-zero id, a name or an
// item number narrows them to that row or item.
DataSet settingItems(ProcedureContext &c)
{
    // Each filter is switched off by its own neutral value, 0 or an empty name, and those in force
    // combine with AND. The name has to reach the query as non-null text: against NULL both of its
    // comparisons are unknown and no row would come back.
    return c.db().query(u"SELECT ID, ItemName, ItemID, InpUnit_Code, ItemCaption01, ItemCaption02, ItemCaption03, "
                          "ItemCaption04, ItemCaption05, ItemCaption06, ShowHide, FontName, FontSize, FontStyle, "
                          "FontColor, Color, StartColor, EndColor, WidthLen, HeightLen, LeftLocate, TopLocate, "
                          "ShortKey01, ShortKey02, UserID FROM SettingItem WHERE UserID = :user "
                          "AND (:id = 0 OR ID = :id) AND (:item = 0 OR ItemID = :item) "
                          "AND (:name = '' OR ItemName = :name) ORDER BY ItemName, ID"_s,
                        {{u"user"_s, c.integer(u"@UserID_In"_s)},
                         {u"id"_s, c.int64(u"@ID_In"_s)},
                         {u"item"_s, c.int64(u"@ItemID_In"_s)},
                         {u"name"_s, nonNullText(c.text(u"@ItemName_In"_s).trimmed())}});
}

// Each name serves three times: as a column, as the placeholder of the same name and, through
// parameterOf, as a parameter.
const char *const kLookTexts[] = {"FontName", "FontStyle", "FontColor", "Color", "StartColor", "EndColor"};
const char *const kLookNumbers[] = {"FontSize", "WidthLen", "HeightLen", "LeftLocate", "TopLocate"};

QStringList lookParameters()
{
    QStringList names{u"@UserID_In"_s, u"@ItemName_In"_s, u"@ItemCaption_In"_s};
    for (const char *c : kLookTexts)
        names << parameterOf(c);
    for (const char *c : kLookNumbers)
        names << parameterOf(c);
    return names;
}

// The look of one main-form item of a user (font, colours, size and place);
// an item the user has no row for yet gets one, shown, captioned with the
// given text in every caption set.
DataSet settingItemLook(ProcedureContext &c)
{
    Database &db = c.db();
    QVariantMap values{{u"user"_s, c.integer(u"@UserID_In"_s)},
                       {u"item"_s, nonNullText(c.text(u"@ItemName_In"_s).left(50))}};
    // Holds pieces such as "FontSize = :FontSize". The UPDATE joins them as they are; the INSERT
    // further down takes the column names out of them again.
    QStringList sets;
    for (const char *col : kLookTexts) {
        const QString name = QString::fromLatin1(col);
        sets << name + u" = :"_s + name;
        // Font name and style keep up to 50 characters, the four colour columns up to 20.
        values.insert(name, nonNullText(c.text(parameterOf(col)).left(name == u"FontName"_s || name == u"FontStyle"_s ? 50 : 20)));
    }
    for (const char *col : kLookNumbers) {
        const QString name = QString::fromLatin1(col);
        sets << name + u" = :"_s + name;
        values.insert(name, c.integer(parameterOf(col)));
    }
    // An existing row changes its look only: ShowHide and the captions are not in the list. The
    // INSERT below runs when no row matched.
    if (db.exec(u"UPDATE SettingItem SET "_s + sets.join(u", "_s) + u" WHERE UserID = :user AND ItemName = :item"_s,
                values) > 0)
        return DataSet::expr1(1);
    const QString caption = nonNullText(c.text(u"@ItemCaption_In"_s).left(200));
    QStringList columns{u"UserID"_s, u"ItemName"_s, u"ShowHide"_s};
    QStringList placeholders{u":user"_s, u":item"_s, u"11"_s};
    for (int set = 1; set <= 6; ++set) {
        columns << u"ItemCaption0%1"_s.arg(set);
        // All six caption columns name the same placeholder, so the one value bound below fills
        // them all.
        placeholders << u":caption"_s;
    }
    values.insert(u"caption"_s, caption);
    for (const QString &set : sets) {
        // The part before " = " is the column: "Color = :Color" gives Color, whose value is
        // already in the map under that name.
        const QString name = set.section(u" = "_s, 0, 0);
        columns << name;
        placeholders << u":"_s + name;
    }
    db.exec(u"INSERT INTO SettingItem (%1) VALUES (%2)"_s.arg(columns.join(u", "_s), placeholders.join(u", "_s)),
            values);
    return DataSet::expr1(1);
}

// The caption names run from @ItemCaption01_In to @ItemCaption06_In and have to match those
// configSettingItemWrite builds from its column names.
QStringList configRowParameters()
{
    QStringList names{u"@ID_In"_s, u"@ShowHide_In"_s};
    for (int set = 1; set <= 6; ++set)
        names << u"@ItemCaption0%1_In"_s.arg(set);
    return names;
}

// One edited row of AC_ConfigSettingItem back to its table: the shown
// switch (11 or 10) and the six caption sets.
DataSet configSettingItemWrite(ProcedureContext &c)
{
    // Only 10 hides here and any other number shows, the reverse of settingItemShowHide, where
    // anything but 11 hides.
    QVariantMap values{{u"id"_s, c.integer(u"@ID_In"_s)}, {u"show"_s, c.integer(u"@ShowHide_In"_s) == 10 ? 10 : 11}};
    QStringList sets;
    for (int set = 1; set <= 6; ++set) {
        const QString column = u"ItemCaption0%1"_s.arg(set);
        sets << column + u" = :c"_s + QString::number(set);
        values.insert(u"c"_s + QString::number(set), nonNullText(c.text(u"@"_s + column + u"_In"_s).left(200)));
    }
    // Answers the number of rows changed: 0 when no row has this id, since nothing is inserted
    // here.
    return DataSet::expr1(c.db().exec(u"UPDATE SettingItem SET ShowHide = :show, "_s + sets.join(u", "_s)
                                          + u" WHERE ID = :id"_s,
                                      values));
}

} // namespace

void registerSettingsProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AA_CreateEdit_SettingWorkDoc"_s, workDocParameters(), createEditSettingWorkDoc);
    registry.add(u"AC_ConfigSettingItem"_s, {u"@UserID_In"_s}, configSettingItem);
    registry.add(u"AU_SettingItem_ShowHide"_s, {u"@UserID_In"_s, u"@ItemName_In"_s, u"@ShowHide_In"_s,
                                                  u"@ItemCaption_In"_s},
                 settingItemShowHide);
    registry.add(u"AV_SettingItem"_s, {u"@ID_In"_s, u"@ItemName_In"_s, u"@ItemID_In"_s, u"@UserID_In"_s},
                 settingItems);
    registry.add(u"AU_SettingItemLook"_s, lookParameters(), settingItemLook);
    registry.add(u"AU_ConfigSettingItem"_s, configRowParameters(), configSettingItemWrite);
}
