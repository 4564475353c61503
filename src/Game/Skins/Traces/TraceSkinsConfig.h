#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Asset.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Modules/Localization/TextId.h"

namespace Tandwick {

class FingerTraceBase;

/// One look of the trace that a swipe leaves.
struct TraceInfo {
    std::string id;
    TextId titleIdentifier;
    Asset<Sprite> icon;
    Template<FingerTraceBase> skinTemplate;

    RECORD(TraceInfo, (id, titleIdentifier, icon, skinTemplate))
};

/// The catalogue of trace skins. After the default, their order is that of the leagues that earn them.
struct TraceSkinsConfig {
    std::vector<TraceInfo> skins;

    /// Null for an unknown id.
    const TraceInfo* GetById(std::string_view id) const;
    bool HasId(std::string_view id) const { return GetById(id) != nullptr; }
    std::vector<std::string> GetIds() const;

    void Validate() const;

    RECORD(TraceSkinsConfig, (skins))
};

}  // namespace Tandwick
