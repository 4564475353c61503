/*
 * Decides whether a requested bubble appears now, waits or is dropped. A request first hides what
 * the settings tell it to hide, but a hidden bubble stays in m_activeTooltips until it is gone, so
 * the newcomer may still be blocked by it. Waiting entries are tried again on each update, and one
 * at most is shown per update. Boards find each other through ObjectTracker, with which each
 * registers on creation.
 */
#include "Game/Scenes/Shared/Tooltips/TooltipBoard.h"

#include <algorithm>

#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(TooltipBoard);

void TooltipBoard::OnCreate() {
    ObjectTracker::Track(*this);
}

void TooltipBoard::OnUpdate() {
    if (m_queue.empty()) {
        return;
    }
    CleanUp();
    if (m_autoHidePreviousTooltips) {
        HideShownTooltips();
    }
    // The first entry that fits wins, not simply the oldest: with multiple bubbles allowed, one
    // whose position is taken is passed over for a later one with a free position.
    const auto next = std::ranges::find_if(m_queue, [&](const TooltipEntry& entry) { return CanShowNow(entry); });
    if (next != m_queue.end()) {
        // Moved out before the erase, which would leave a reference into the queue dangling.
        const TooltipEntry entry = std::move(*next);
        m_queue.erase(next);
        CreateAndShow(entry);
    }
}

bool TooltipBoard::HideTooltipsOfAllBoards() {
    bool hadAny = false;
    for (TooltipBoard& board : ObjectTracker::Get<TooltipBoard>()) {
        hadAny = hadAny || board.hasActiveTooltips();
        board.HideAllTooltips();
    }
    return hadAny;
}

void TooltipBoard::HideAllTooltips() {
    m_queue.clear();
    CleanUp();
    HideShownTooltips();
}

bool TooltipBoard::hasActiveTooltips() {
    CleanUp();
    return !m_activeTooltips.empty();
}

void TooltipBoard::Request(TooltipEntry entry) {
    CleanUp();
    if (m_autoHidePreviousTooltips) {
        HideShownTooltips();
    }
    if (m_autoHideFromOtherBoards) {
        HideOtherBoards();
    }
    if (!entry.position) {
        entry.position = Container();
    }

    if (CanShowNow(entry)) {
        CreateAndShow(entry);
    } else if (m_allowMultipleTooltips || m_allowTooltipsQueue) {
        Enqueue(std::move(entry));
    } else {
        Log::Info("Can't show tooltip '{}' - too many tooltips.", entry.messageType);
    }
}

void TooltipBoard::Enqueue(TooltipEntry entry) {
    // Without a real queue only the newest request for a position waits. It replaces the earlier
    // one there.
    if (!m_allowTooltipsQueue) {
        std::erase_if(m_queue, [&](const TooltipEntry& waiting) { return waiting.position == entry.position; });
    }
    m_queue.push_back(std::move(entry));
}

void TooltipBoard::CreateAndShow(const TooltipEntry& entry) {
    Tooltip& tooltip =
        (entry.tooltipTemplate ? entry.tooltipTemplate : m_defaultTooltipTemplate).Instantiate(Container());
    tooltip.displayDuration = entry.duration < 0 ? m_defaultDuration : entry.duration;
    entry.message->Attach(tooltip);
    if (entry.position.Get() != &Container()) {
        tooltip.Object().SetPosition(entry.position->Position());
    }
    m_activeTooltips.push_back({entry.position, tooltip});
}

bool TooltipBoard::CanShowNow(const TooltipEntry& entry) const {
    // With multiple bubbles off, a single active one blocks every position. With them on, it
    // blocks just its own.
    return std::ranges::none_of(m_activeTooltips, [&](const ActiveTooltip& active) {
        return !m_allowMultipleTooltips || active.position == entry.position;
    });
}

void TooltipBoard::HideShownTooltips() {
    for (const ActiveTooltip& active : m_activeTooltips) {
        active.tooltip->Hide();
    }
}

void TooltipBoard::HideOtherBoards() {
    for (TooltipBoard& board : ObjectTracker::Get<TooltipBoard>()) {
        if (&board != this) {
            board.HideAllTooltips();
        }
    }
}

void TooltipBoard::CleanUp() {
    std::erase_if(m_activeTooltips, [](const ActiveTooltip& active) { return !active.position || !active.tooltip; });
    std::erase_if(m_queue, [](const TooltipEntry& entry) { return !entry.position; });
}

}  // namespace Tandwick
