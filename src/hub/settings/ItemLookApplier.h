#pragma once

#include "hub/settings/TObjectApp_ItemDetails.h"

#include <QList>
#include <QVariantList>

class DataSet;
class QWidget;

// Puts a stored look on a main-form group bar or group (and on their copies
// in the appearance form): font name, size, colour and style, background
// colour (groups), gradient colours, and the size of a group bar (the
// height only for the report bar). Empty texts and zero numbers leave that
// part as it is.
namespace ItemLookApplier {

constexpr quint16 kGroupBar = 11;
constexpr quint16 kGroup = 12;

void apply(QWidget *item, const TObjectApp_ItemDetails &look, quint16 itemClass);

// One row of AV_SettingItem as the record.
TObjectApp_ItemDetails lookOf(const DataSet &rows, const QVariantList &row);

// Every group bar and group of the form whose name has exactly one row
// among the user's rows takes that row's look.
void applyToForm(QWidget *form, const QList<TObjectApp_ItemDetails> &rows);

} // namespace ItemLookApplier
