/*
 * Keeps currency amounts in a map that is loaded from the preferences on construction and written
 * back after each change. The stored form is JSON with two parallel lists, where equal indexes
 * pair a currency with its amount. Add and Remove both go through Modify, which updates, saves and
 * then signals.
 */
#include "Game/Debug/ScrollListSamples/PlayerWallet.h"

#include <array>

#include "Engine/Core/Log.h"
#include "Engine/Data/Codec.h"
#include "Engine/Storage/Preferences.h"

namespace Tandwick {

namespace {

constexpr std::string_view kPreferenceKey = "playerWallet";
// Save writes just these currencies, and a new wallet starts with them, so a new kind must be
// added here to persist.
constexpr std::array kAllCurrencyTypes{PlayerWallet::ECurrency::COIN, PlayerWallet::ECurrency::GEM};
// Indexed by the value of ECurrency, so the order must match the enumerators.
constexpr std::array kCurrencyNames{"NOT_SET", "COIN", "GEM", "REAL_MONEY"};
constexpr int kStartingAmount = 1000;

struct SerializableWallet {
    std::vector<int> currencyTypes;
    std::vector<int> currencyValues;

    RECORD(SerializableWallet, (currencyTypes, currencyValues))
};

SerializableWallet ReadStored() {
    try {
        return FromJson<SerializableWallet>(Preferences::GetString(kPreferenceKey, "{}"));
    } catch (const DataError& error) {
        Log::Warning("The sample wallet starts afresh: {}", error.what());
        return {};
    }
}

}  // namespace

PlayerWallet::PlayerWallet() {
    const SerializableWallet stored = ReadStored();
    // Nothing stored, unreadable data or lists of unequal length all lead here, and each listed
    // currency gets 1000.
    if (stored.currencyValues.empty() || stored.currencyTypes.size() != stored.currencyValues.size()) {
        for (const ECurrency currency : kAllCurrencyTypes) {
            m_wallet[currency] = kStartingAmount;
        }
        Save();
        return;
    }
    for (size_t index = 0; index < stored.currencyTypes.size(); ++index) {
        // Currencies are stored as enumerator numbers, 1 for COIN and 2 for GEM, so reordering the
        // enum would change the meaning of saved wallets. If a number occurs twice, the later
        // amount wins.
        m_wallet[static_cast<ECurrency>(stored.currencyTypes[index])] = stored.currencyValues[index];
    }
}

int PlayerWallet::GetCurrency(ECurrency currency) const {
    const auto found = m_wallet.find(currency);
    return found == m_wallet.end() ? 0 : found->second;
}

void PlayerWallet::Modify(ECurrency currency, int delta) {
    const int before = GetCurrency(currency);
    const int after = before + delta;
    if (after < 0) {
        Log::Error("Not enough {}: had {}, spent {}.", kCurrencyNames[static_cast<size_t>(currency)], before, -delta);
    }
    // Spending 1200 out of 1000 leaves -200 here. The map is updated before the signal, so a
    // listener that calls GetCurrency reads the new amount.
    m_wallet[currency] = after;
    Save();
    OnCurrencyUpdated.Emit(currency, after);
}

void PlayerWallet::Save() const {
    SerializableWallet stored;
    for (const ECurrency currency : kAllCurrencyTypes) {
        stored.currencyTypes.push_back(static_cast<int>(currency));
        stored.currencyValues.push_back(GetCurrency(currency));
    }
    Preferences::SetString(kPreferenceKey, ToJson(stored));
}

}  // namespace Tandwick
