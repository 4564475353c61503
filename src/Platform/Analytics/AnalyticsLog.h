/*
 * Keeps the state, the user id and the collecting flag in memory, and leaves storage and its size
 * limit to a JsonLinesFile. Collection starts switched off, so events are dropped until
 * StartDataCollection is called.
 */
#pragma once

#include "Platform/Analytics/IAnalyticsService.h"
#include "Platform/JsonLinesFile.h"

namespace Tandwick {

/// The embedded analytics service. Events go to "analytics.jsonl" in the data folder, and nowhere else.
class AnalyticsLog final : public IAnalyticsService {
public:
    Task<> Initialize(std::string environment) override;
    AnalyticsServiceState state() const override { return m_state; }

    // Applies to events recorded from now on; lines already written keep the earlier id.
    void SetExternalUserId(std::string id) override { m_userId = std::move(id); }
    const std::string& externalUserId() const override { return m_userId; }

    void StartDataCollection() override { m_collecting = true; }
    void StopDataCollection() override { m_collecting = false; }
    void RecordEvent(const AnalyticsEvent& event) override;

private:
    JsonLinesFile m_file{"analytics.jsonl"};
    AnalyticsServiceState m_state = AnalyticsServiceState::Uninitialized;
    // Written with each event, and empty until Initialize is called.
    std::string m_environment;
    std::string m_userId;
    bool m_collecting = false;
};

}  // namespace Tandwick
