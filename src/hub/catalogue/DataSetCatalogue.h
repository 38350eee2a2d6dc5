#pragma once

class DataSet;
class HubEnvironment;
class QObject;
struct DataSetTemplate;

// Turns a data-set code into a configured data set of the caller's own: the
// template's procedure and declared parameters (typed, empty), on the company
// connection, with a 90-second command time-out. The caller sets the values
// and opens it. The catalogue keeps no state; a data set may be configured
// again for another code, which replaces its procedure and parameters.
class DataSetCatalogue
{
public:
    static constexpr int kCommandTimeoutSeconds = 90;

    explicit DataSetCatalogue(const HubEnvironment &env) : m_env(env) {}

    // With TsCreate_Object a new data set owned by FormObj is created and
    // stored in DataSP_4Work (what it held before stays with its owner);
    // otherwise the data set it holds is configured. False when the object
    // could not be created, the code is not in the table, or its procedure
    // is not registered yet; the last two are reported with their code.
    bool PRO_CreateConfig_DataSP(QObject *FormObj, int ID_InputDoc, DataSet *&DataSP_4Work,
                                 bool TsCreate_Object);

    bool configure(int code, DataSet &target) const;
    // A configured data set owned by `owner`; nullptr when it could not be
    // created or configured.
    DataSet *create(QObject *owner, int code) const;

private:
    bool reportMissing(int code, const DataSetTemplate *row) const;

    const HubEnvironment &m_env;
};
