#pragma once

#include <QString>

class CompanyConnection;
class MemoryTable;

// The rules of the booth and touch-group lists without a screen: which rows
// a save leaves out, when the list is complete enough to save, the switch
// of a touch group between main and additions, the texts of the delete
// question and refusal, and the save itself (every cached change in one
// transaction through the list's writer).
class CounterListRules
{
public:
    enum class List { Booths, TouchGroups };

    static constexpr int kMainGroup = 11;
    static constexpr int kAdditionsGroup = 12;

    static QString codeField(List list);
    static QString nameField(List list);

    // Removes every row whose trimmed name is empty and which links no goods
    // group; the current row stays current when it is kept, else the first.
    static void dropBlankRows(MemoryTable &rows, List list);
    // Every row has a code other than 0 and a name; a booth a line of work
    // too. The current row stays current.
    static bool complete(MemoryTable &rows, List list);
    // Main (11, "اصلی") becomes additions (12, "اضافات") and back.
    static void toggleKind(MemoryTable &rows);
    static QString kindText(int kind);
    // Fills a new touch group: code 0, a main group.
    static void startTouchGroup(MemoryTable &rows);

    static QString deleteQuestion(const QString &name);
    static QString linkedRefusal(const QString &stuffName);

    // Hands every cached change to the list's writer in one transaction;
    // throws the writer's error with the list as the user left it.
    static void save(MemoryTable &rows, CompanyConnection &company, List list);
};
