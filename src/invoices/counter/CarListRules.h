#pragma once

#include <QString>
#include <QStringList>

class CompanyConnection;
class MemoryTable;

// The rules of the car type and brand lists without a screen: the two uses
// of a car and their list order, the delete question, and the saves (blank
// names left out, every type stamped with the chosen use, then every cached
// change in one transaction through the list's writer).
class CarListRules
{
public:
    static constexpr int kLight = 10;   // "سواری"
    static constexpr int kHeavy = 20;   // "سنگین"

    // The use lists show light, then heavy; an item's use is index × 10 + 10.
    static QStringList useTexts();
    static int useOfIndex(int index);
    static int indexOfUse(int use);   // -1 for a use the lists lack
    static QString useText(int use);

    static QString deleteQuestion(const QString &name);

    // Throws the writer's error with the list as the user left it.
    static void saveTypes(MemoryTable &rows, CompanyConnection &company, int use);
    static void saveBrands(MemoryTable &rows, CompanyConnection &company);
};
