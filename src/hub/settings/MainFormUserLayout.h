#pragma once

class HubEnvironment;
class QString;
class QWidget;

// The logged-in user's main-form items, read once from AV_SettingItem
// (data-set code 999902) and put on a form: which menu items, bars, groups
// and panels show and their captions, then the fonts, colours and bar sizes
// the appearance form stored. The main form takes them after a login and
// whenever the user's own items are saved.
namespace MainFormUserLayout {

// A failure to read the rows is logged under `location`; the form keeps
// what it shows. Answers whether the rows were read.
bool apply(HubEnvironment &env, QWidget *form, const QString &location);

} // namespace MainFormUserLayout
