#pragma once

#include <map>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Signal.h"

namespace Tandwick {

/// The sample shop's play money, kept in the preferences.
class PlayerWallet final : public System {
public:
    enum class ECurrency { NOT_SET, COIN, GEM, REAL_MONEY };

    static PlayerWallet& Get() { return Runtime::Get<PlayerWallet>(); }

    PlayerWallet();

    /// With the new amount.
    Signal<ECurrency, int> OnCurrencyUpdated;

    int GetCurrency(ECurrency currency) const;
    void Add(ECurrency currency, int value) { Modify(currency, value); }
    void Remove(ECurrency currency, int value) { Modify(currency, -value); }
    /// An overdraft is logged as an error, and stands.
    void Modify(ECurrency currency, int delta);

private:
    void Save() const;

    std::map<ECurrency, int> m_wallet;
};

}  // namespace Tandwick
