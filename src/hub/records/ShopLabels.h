#pragma once

#include "hub/records/TDetailsBarCode_2WorkStuff.h"
#include "platform/data/DataSet.h"

#include <QString>
#include <optional>

class HubEnvironment;

// The two shop labels the goods pickers read from their search edit: the
// 13-character booth label, decoded here and looked up in the booths, and
// the 14-character scale label, which the database splits into goods lines
// that stay open for the invoice form to walk.
class ShopLabels
{
public:
    ShopLabels(HubEnvironment &env, bool &scaleFlag) : m_env(env), m_scaleFlag(scaleFlag) {}

    TDetailsBarCode_2WorkStuff DetailsBarCode_2WorkStuff;
    // The lines of the last scale label looked up.
    DataSet DataSP_Rilo_TozinSadr4SADR_Detail;

    // The label's own figures, without a lookup; nothing when a character of
    // positions 2 to 12 is not a digit or the label is too short.
    static std::optional<TDetailsBarCode_2WorkStuff> decodeBoothLabel(const QString &BarCodeIn);

    // Decodes and looks the booth and goods item up; true when the label is
    // accepted (booth and goods both found). A label that does not decode
    // queries nothing and leaves the record empty.
    bool PRO_GetGetails_BarCodeWorkStuff(const QString &BarCodeIn);
    // Raises the scale flag when the label has at least one goods line.
    void PRO_GetGetails_BarCodeTozinWorkStuff(const QString &BarCodeIn);

private:
    HubEnvironment &m_env;
    bool &m_scaleFlag;
};
