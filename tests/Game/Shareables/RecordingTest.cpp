/*
 * Feeds made-up candy positions to the path recorder and a made-up recording to the replay
 * timeline. The recorder maps real time to a replay time in which long rests are shortened, and
 * splits the movement into paths. Both are plain calculations, so no scene is needed and the
 * fixture keeps the clock itself.
 */
#include <gtest/gtest.h>

#include "Game/Shareables/CandyPathRecorder.h"
#include "Game/Shareables/Replay/ReplayTimeline.h"

namespace Tandwick {
namespace {

class CandyPathRecorderTest : public testing::Test {
protected:
    /// A tenth of a second passes, and the candies are at these heights.
    void Frame(const std::vector<float>& heights) {
        // Samples are stamped with the replay time before idle time is skipped for this frame.
        // There are two cursors, so at most two heights may be given; a candy that has left gets
        // no sample.
        m_time += 0.1f;
        for (std::size_t i = 0; i < heights.size(); ++i) {
            m_recorder.Sample(m_paths, m_cursors[i], {.position = {0.0f, heights[i]}, .time = Now()});
        }
        m_recorder.SkipIdleTime(m_time);
    }

    float Now() const { return m_recorder.ReplayTime(m_time); }

    CandyPathRecorder m_recorder;
    std::vector<CandyPath> m_paths;
    std::array<CandyPathRecorder::Cursor, 2> m_cursors;
    float m_time = 0.0f;
};

// Steps of 0.001 count as rest, even 29 of them in a row. Of the three seconds 0.5 remain, and the
// frame that moves adds 0.1, hence 0.6.
TEST_F(CandyPathRecorderTest, ARestIsCutDownToHalfASecond) {
    for (int frame = 0; frame < 30; ++frame) {
        Frame({0.001f * static_cast<float>(frame)});
    }
    Frame({0.5f});
    ASSERT_EQ(m_paths.at(0).size(), 2u);
    EXPECT_NEAR(m_paths[0][1].time - m_paths[0][0].time, 0.6f, 0.001f);
}

TEST_F(CandyPathRecorderTest, TimeDoesNotFallBackWhenTheMovingCandyLeaves) {
    for (int frame = 0; frame < 30; ++frame) {
        Frame({0.0f, 0.5f * static_cast<float>(frame)});
    }
    // One candy has rested for three seconds, but the other kept moving, so none of that was cut.
    // The rest is counted from here: of the next full second half remains.
    const float whenItLeft = Now();
    for (int frame = 0; frame < 10; ++frame) {
        Frame({0.0f});
        EXPECT_GT(Now(), whenItLeft);
    }
    EXPECT_NEAR(Now(), whenItLeft + 0.5f, 0.001f);
}

TEST_F(CandyPathRecorderTest, AJumpBreaksThePathButAMagicPathNeedsALongerOne) {
    Frame({0.0f});
    Frame({2.0f});
    EXPECT_EQ(m_paths.size(), 2u);
    m_recorder.hasMagicPaths = true;
    // With magic paths a jump of 2 no longer breaks the path, while the 3.5 that follows does.
    Frame({4.0f});
    EXPECT_EQ(m_paths.size(), 2u);
    Frame({7.5f});
    EXPECT_EQ(m_paths.size(), 3u);
}

TEST_F(CandyPathRecorderTest, AFullPathGoesOnInAnotherWithoutAGap) {
    for (int frame = 0; frame < 1002; ++frame) {
        Frame({0.5f * static_cast<float>(frame)});
    }
    // The steps of 0.5 are too short to break a path, so only its length does. The second path
    // repeats the last point of the first, which closes the gap between them.
    ASSERT_EQ(m_paths.size(), 2u);
    EXPECT_EQ(m_paths[0].size(), 1001u);
    EXPECT_EQ(m_paths[1].front().position, m_paths[0].back().position);
}

TEST(ReplayTimelineTest, CrossesFollowTheFlightInTheOrderOfTheStars) {
    const ShareableInfo info{
        .candyPaths = {{}, {{.time = 3.0f}}},
        .starsInfo = {{}, {.collectedThisTry = true, .time = 4.0f}, {.collectedBeforeAndDisabled = true}, {}}};
    // The last path point is at 3 and the bounce at 4. Star 1 keeps its own time of 4 and star 2,
    // collected earlier, is marked from 0. The two uncollected stars follow the bounce at 5 and
    // 5.25, a step of 0.25 apart, and the last of them sets the finish. The empty first path must
    // do no harm.
    const ReplayTimeline timeline = ReplayTimeline::Of(info, 1.0f, 0.25f);
    EXPECT_EQ(timeline.glumphBounceTime, 4.0f);
    EXPECT_EQ(timeline.markTimes, (std::vector{5.0f, 4.0f, 0.0f, 5.25f}));
    EXPECT_EQ(timeline.finishTime, 5.25f);
}

}  // namespace
}  // namespace Tandwick
