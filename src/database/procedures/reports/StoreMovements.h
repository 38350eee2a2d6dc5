#pragma once

#include "database/procedures/goods/KardexValueWalk.h"

#include <QStringList>
#include <array>

// The movements of a goods item in a range split by the kind of operation,
// as the store summaries by operation show them: seven incoming and seven
// outgoing kinds, each a quantity (Count…) and a value (SumFee…).
//
// Incoming: purchases (7), sales returns (15), goods made by a production
// (67002, and 67006 stored as 67002: its made row), parts of a separation
// (67022: its components), increases of store adjustments (601701), transfers
// received (607706) and store receipts (601702, 601720 to 601729). Outgoing:
// sales (6), purchase returns (16), materials a production consumed (its
// components), goods given up to a separation (its made row), decreases of
// store adjustments, transfers sent and store issues (602701, 602720 to
// 602729).
//
// Netted, a purchase return stands on the incoming side and a sales return
// on the outgoing side, each as a negative figure, so that on both sides
// the total is the sum of its seven columns and the two totals are net of
// the returns; opening and closing are the same either way.
class StoreMovements
{
public:
    enum Column {
        Buy, ReSale, Made, Seprate, InpMinPlusStore, InpOutStoreInp, InpStore,
        Sale, ReBuy, Make4, Seprate4, OutMinPlusStore, InpOutStoreOut, OutStore,
        kColumns
    };
    static constexpr int kIncoming = 7;

    struct Flow
    {
        qint64 quantity = 0;   // ten-thousandths of unit 1
        qint64 value = 0;      // rials
    };

    // The column of an origin of the kardex walk; -1 for none.
    static int columnOf(int kind, int source, bool receipt);
    // The Count… and SumFee… names, column by column.
    static const QStringList &names();

    StoreMovements(const KardexValueWalk::Figures &walked, bool netted);

    const Flow &at(Column c) const { return m_flows.at(c); }
    // The totals of each side, net of the returns when netted.
    Flow incoming() const { return m_in; }
    Flow outgoing() const { return m_out; }

private:
    std::array<Flow, kColumns> m_flows{};
    Flow m_in, m_out;
};
