#pragma once

#include <QString>

// The additional data a PC-POS library purchase carries unless the user
// writes other: two print lines for the terminal's receipt, as XML.
struct PcPosPrintData
{
    static QString defaultAdditionalData()
    {
        return QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-16\"?><List><print><item>123</item><value>a</value>"
            "<alignment>0</alignment><receipttype>0</receipttype></print><print><item>456</item><value>c</value>"
            "<alignment>1</alignment><receipttype>1</receipttype></print></List>");
    }
};
