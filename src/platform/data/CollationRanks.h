#pragma once

#include <QCollator>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <vector>

// The rank of each of many texts in a collation's order: texts the collation
// holds equal share a rank, and a text ranks below every text the collation
// puts after it. For sorting long columns by ranks compared as numbers.
//
// A column of codes numbered under one prefix ("P1" … "P200000", a
// customer's running number) has as many distinct texts as rows, and a
// collation key for each costs far more than a sort: with numeric mode on,
// texts that share the prefix and end in a plain number (ASCII digits, no
// leading zero, no other digit anywhere) stand in the number's order, so a
// family that holds at least half the column is ranked by its numbers and
// only the other texts go through the collation, each placed among the
// family by a binary search. Without numeric mode, without such a family,
// with too many other texts, or in a column whose texts repeat often (a
// sample tells), every distinct text takes its collation key: few distinct
// texts cost little that way.
class CollationRanks
{
public:
    // The views are read only during the call.
    static std::vector<qint64> of(const std::vector<QStringView> &texts, const QCollator &collator);
};
