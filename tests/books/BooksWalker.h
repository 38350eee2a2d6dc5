#pragma once

#include "BooksCompany.h"

#include <QString>
#include <QStringList>

class Database;

// Plays a company's year from a seed: each step asks one area for a
// document (new, edited, deleted) or opens a saved one and saves it
// unchanged, then checks every invariant. The walk stops at the first step
// whose books are wrong and says which seed, mode, step and invariant.
class BooksWalker
{
public:
    struct Result
    {
        QStringList findings;   // empty when every step held
        int steps = 0;          // the steps played
        QString log;
        QString books;          // the books at the end, for comparing engines
    };

    // keepGoing: walk on past a wrong step, to see every fault of a seed
    // (later findings may follow from an earlier one).
    static Result walk(Database &db, BooksCompany::Mode mode, quint64 seed, int steps, bool keepGoing = false);
};
