#pragma once

#include <QString>

// Which layout file a grid's layout lives in. Forms name a topic (usually
// their own form code or document kind); several topics may share one file.
// An unknown topic answers an empty suffix: such grids keep no layout.
class GridLayoutTopics
{
public:
    // The file-name suffix that follows the database name, e.g. "_OutCheck.ini".
    static QString suffixForSave(int topic);
    // As for saving, plus the topics that only read another topic's file.
    static QString suffixForRestore(int topic);
};
