#pragma once

#include <map>
#include <optional>
#include <string>

#include "Modules/Storage/IStorageData.h"

namespace Tandwick {

/// How many rewards of one kind each player of this device had when they last looked at them.
class SeenCounts : public IStorageData {
public:
    void DebugReset();

protected:
    /// Whether a player is logged in under a trusted clock.
    static bool CanCount();

    /// Zero when nobody is logged in.
    int SeenCount() const;
    /// Counts only grow. False when nobody is logged in.
    bool MarkSeen(int count);
    /// Writes this record, which is all that a visit changes.
    virtual void CommitRecord() = 0;

    /// By player id.
    std::map<std::string, int> m_dictionary;
};

/// The stored record of the collection items that the players have seen.
class NewItemUnlockedBadgeLogic final : public SeenCounts {
public:
    /// Over every month that has begun, by the stars of each month alone.
    static int UnlockedItemsAmount();

    std::optional<int> TryGetItemsSeenAmount() const;
    bool ShouldShowNewItemUnlockedBadge() const;
    void OnCollectionsScreenShown();

private:
    void CommitRecord() override;

    RECORD(NewItemUnlockedBadgeLogic, ((m_dictionary, "items_viewed")))
};

/// The stored record of the star skins that the players have seen.
class NewStarUnlockedBadgeData final : public SeenCounts {
public:
    int GetStarSkinsSeenCount() const { return SeenCount(); }
    bool ShouldShowNewSkinUnlockedBadge() const;
    void OnStarSkinsScreenShown();

private:
    void CommitRecord() override;

    RECORD(NewStarUnlockedBadgeData, ((m_dictionary, "items_viewed")))
};

}  // namespace Tandwick
