#pragma once

#include <QString>

class HubEnvironment;

// SQL texts kept as files "<name>.txt" in the program's script folder.
class SqlTextFiles
{
public:
    explicit SqlTextFiles(const HubEnvironment &env) : m_env(env) {}

    // Loads the file into Memo_Sql and answers its text. An empty (blank)
    // name picks the file by the code: 0 "ConfigRowDoc"; 2, 3, 1101, 1102,
    // 1151, 1152 "View AllDetail Of Chek"; 203 "StatusAllAcc". A name is used
    // as given, blanks included. A missing file raises std::runtime_error
    // for the caller's exception frame.
    QString PRO_MemoSql(const QString &FileName, int ID_InputDoc);

    static QString nameForCode(int ID_InputDoc);
    QString Memo_Sql() const { return m_memoSql; }

private:
    const HubEnvironment &m_env;
    QString m_memoSql;
};
