/*
 * Builds the terminal providers from one shared Setup and lends them out by reference, so their
 * state lasts as long as this object.
 */
#include "devices/terminals/CardTerminalProviders.h"

#include <functional>

CardTerminalProviders::CardTerminalProviders() : CardTerminalProviders(Setup()) {}

// Members are initialised in declaration order, so m_setup must stay declared first: the others
// read it, and the parameter has already been moved from. The lambda for m_tolmoMelli captures
// this, which ties it to this object's address.
CardTerminalProviders::CardTerminalProviders(Setup setup)
    : m_setup(std::move(setup)), m_parsian(m_setup.parsianReadTimeOutMs),
      m_pardakhtNovin(m_setup.pardakhtNovin, m_setup.log), m_mellat(m_setup.log, m_setup.mellatResponseSeconds),
      m_samanKish(m_setup.components, m_setup.log), m_asanPardakht(m_setup.components, m_setup.log),
      m_tolmoMelli([this](QWidget *owner) { return makePosTolmo(owner, TPosTolmo::TConnectionType::ctSerialPort); },
                   m_setup.log)
{
}

std::unique_ptr<TPosTolmoQuillex> CardTerminalProviders::makePosTolmo(QWidget *owner,
                                                                      TPosTolmo::TConnectionType connection) const
{
    std::unique_ptr<IQuillex> control = m_setup.components.createQuillex();
    if (!control)
        return nullptr;
    return std::make_unique<TPosTolmoQuillex>(owner, connection, std::move(control), m_setup.errorBox);
}

PcPosTerminalTests CardTerminalProviders::tests()
{
    PcPosTerminalTests t;
    // The bound calls hold plain pointers to the members, so the returned tests must not outlive
    // this object.
    t.PRO_Ts4PcPosParsian = std::bind_front(&ParsianTerminal::PRO_Ts4PcPosParsian, &m_parsian);
    t.PRO_Ts4PcPosPardakhtNovin = std::bind_front(&PardakhtNovinTerminal::PRO_Ts4PcPosPardakhtNovin, &m_pardakhtNovin);
    t.PRO_Ts4PcPosSamanKish = std::bind_front(&SamanKishTerminal::PRO_Ts4PcPosSamanKish, &m_samanKish);
    return t;
}
