/*
 * Checks the pools in which tracked components are kept by type, the walks over them, and the
 * queries that combine several types. Most tests turn a walk into a string of object names, so one
 * comparison shows both membership and order. A running walk holds its pools, and changes made
 * meanwhile take effect when the outermost walk ends. Sorting, exclusions and a relaunch are
 * checked against the same pools.
 */
#include "Modules/ObjectTracker/ComplexRequest.h"
#include "Modules/ObjectTracker/TrackedObject.h"
#include "Modules/Utility/HierarchicalSorting.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

// Every Kind is a type of its own and so has its own pool. Numbers from 3 up serve as types that
// never had a component.
template <int Kind>
struct Tracked final : Component {
    void OnCreate() override { ObjectTracker::Track(*this); }
};

using Pin = Tracked<0>;
using Knot = Tracked<1>;
using Bead = Tracked<2>;

class ObjectTrackerTest : public EngineTest {
protected:
    // Adds the components in the order given, which is also the order in which they are tracked.
    // With no types it makes a plain object.
    template <class... Components>
    static SceneObject& Make(std::string name, Ref<SceneObject> parent = {}) {
        SceneObject& object = SceneObject::Create(std::move(name), parent);
        (object.Add<Components>(), ...);
        return object;
    }

    /// The names of the pins in walking order. `atFirst` is called inside the walk.
    static std::string Walk(const std::function<void()>& atFirst = [] {}) {
        std::string names;
        for (Pin& pin : ObjectTracker::Get<Pin>()) {
            // The names are still empty only at the first pin, so atFirst runs once, after the
            // walk has begun and before that pin is noted. Objects therefore need a name that is
            // not empty.
            if (names.empty()) {
                atFirst();
            }
            names += pin.Object().Name();
        }
        return names;
    }
};

TEST_F(ObjectTrackerTest, MembershipFollowsTheObjectAndWalksSkipWhatIsSwitchedOff) {
    EXPECT_FALSE(ObjectTracker::GetAny<Pin>());
    SceneObject& a = Make<Pin>("a");
    SceneObject& b = Make<Pin>("b");
    SceneObject& c = Make<Pin>("c");

    a.SetActive(false);
    EXPECT_EQ(Walk(), "bc");
    a.SetActive(true);
    // Switching an object off takes it out of the pool, so it comes back at the end.
    EXPECT_EQ(Walk(), "bca");

    b.Get<Pin>()->SetEnabled(false);
    EXPECT_EQ(ObjectTracker::GetAny<Pin>(), c.Get<Pin>());
    // A disabled component is passed over by walks and GetAny but stays in the pool, and Count
    // includes it.
    EXPECT_EQ(ObjectTracker::Count<Pin>(), 3);

    c.Destroy();
    // Untracking is lasting: switching the object off and on does not bring a back. With c
    // destroyed, the disabled b is the one left.
    ObjectTracker::Untrack(*a.Get<Pin>());
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_EQ(ObjectTracker::Count<Pin>(), 1);
}

TEST_F(ObjectTrackerTest, AnObjectKeepsOneMembershipForAllItsTrackedComponents) {
    struct Untracked final : Component {};
    SceneObject& object = Make<Pin, Untracked, Knot, Untracked, Bead>("object");
    // The tracked components share a single TrackedObject, which must take all three out of their
    // pools and put them back.
    EXPECT_EQ(object.GetAll<TrackedObject>().size(), 1);

    object.SetActive(false);
    EXPECT_EQ(ObjectTracker::Count<Pin>() + ObjectTracker::Count<Knot>() + ObjectTracker::Count<Bead>(), 0);
    object.SetActive(true);
    EXPECT_EQ(ObjectTracker::GetAny<Pin>(), object.Get<Pin>());
    EXPECT_EQ(ObjectTracker::GetAny<Knot>(), object.Get<Knot>());
    EXPECT_EQ(ObjectTracker::GetAny<Bead>(), object.Get<Bead>());
}

TEST_F(ObjectTrackerTest, ChangesWaitForTheOutermostWalk) {
    SceneObject& a = Make<Pin>("a");
    SceneObject& b = Make<Pin>("b");
    SceneObject& c = Make<Pin>("c");
    Make<Pin>("d");

    const std::string visited = Walk([&] {
        // The end of this inner walk must not apply changes, since the outer one is still running.
        Walk([] { Make<Pin, Knot>("e"); });
        b.SetActive(false);
        c.Destroy();
        a.SetActive(false);
        a.SetActive(true);
        // Nobody walks the knots, so e joins that pool at once even though its pin has to wait.
        EXPECT_TRUE(ObjectTracker::Exists<Knot>());
    });

    // b is still visited because its removal waits, while the destroyed c is skipped at once.
    // Afterwards b and c are gone, e has joined, and a, which left and came back, stands last.
    EXPECT_EQ(visited, "abd");
    EXPECT_EQ(Walk(), "dea");
}

TEST_F(ObjectTrackerTest, AWalkThatThrowsOrIsCutShortUnlocksThePool) {
    Make<Pin>("a");
    EXPECT_THROW(Walk([] { throw std::runtime_error("snag"); }), std::runtime_error);
    // any_of stops at the first match and leaves the walk unfinished. If that or the exception
    // kept the pool locked, b would not be in the list below.
    EXPECT_TRUE(std::ranges::any_of(ObjectTracker::Get<Pin>(), &Pin::IsEnabled));

    Make<Pin>("b");

    EXPECT_EQ(ObjectTracker::Get<Pin>().ToList().size(), 2u);
}

TEST_F(ObjectTrackerTest, ANewRuntimeStartsWithoutPools) {
    Make<Pin>("a");
    ASSERT_EQ(Walk(), "a");

    Relaunch();

    EXPECT_EQ(ObjectTracker::FindPoolOf<Pin>(), nullptr);
    EXPECT_EQ(Walk(), "");
    Make<Pin>("b");
    EXPECT_EQ(Walk(), "b");
    EXPECT_THAT(ObjectTracker::GetKnownTypes(), testing::Contains(&typeid(Pin)));
}

TEST_F(ObjectTrackerTest, SortsByHierarchy) {
    SceneObject& last = Make<Pin>("e");
    // A plain object at first. Its pin is added after those of its children, so the pool starts
    // with a child before its parent.
    SceneObject& parent = Make("b");
    Make<Pin>("d", parent);
    Make<Pin>("c", parent).SetAsFirstSibling();
    parent.Add<Pin>();
    last.SetAsLastSibling();
    // Created last, yet sorted first, so persistent objects come before those of the scene.
    Make<Pin>("a").MakePersistent();

    ObjectTracker::SortExistingObjectsByHierarchy();
    EXPECT_EQ(Walk(), "abcde");

    std::vector<Ref<SceneObject>> objects{nullptr, parent, last, parent.Child(0)};
    HierarchicalSorting::SortByHierarchyInPlace(objects, true);
    // The reversed order is e, c, b and then null, so in the normal order null comes first.
    // Child(0) is c, which was moved ahead of d.
    EXPECT_EQ(objects, (std::vector<Ref<SceneObject>>{last, parent.Child(0), parent, nullptr}));
}

TEST_F(ObjectTrackerTest, SortsAPoolThatIsOutOfOrderByOneEntry) {
    // Tracked as they are created: a child before its parent, and all else in order.
    Make<Pin>("a");
    SceneObject& parent = Make("c");
    SceneObject& child = Make<Pin>("d", parent);
    // The pool now reads a, d, c, and e follows in place, so moving one entry is enough to sort
    // it.
    parent.Add<Pin>();
    Make<Pin>("e");
    ObjectTracker::SortExistingObjectsByHierarchy();
    EXPECT_EQ(Walk(), "acde");

    // One destroyed while a walk holds the pool stays in it, and comes first.
    const Ref<Component> doomed = child.Get<Pin>();
    Walk([&] {
        child.Destroy();
        ObjectTracker::SortExistingObjectsByHierarchy();
        EXPECT_EQ(ObjectTracker::PoolOf<Pin>().objects().front(), doomed);
    });
    EXPECT_EQ(Walk(), "ace");
}

TEST_F(ObjectTrackerTest, QueriesMatchObjectsBySeveralTypes) {
    Make<Pin>("pin");
    SceneObject& both = Make<Pin, Knot>("both");
    Make<Pin, Knot, Bead>("all");
    both.Get<Pin>()->SetEnabled(false);
    auto pinnedKnots = ObjectTracker::With<Pin, Knot>();

    // The disabled pin of "both" still counts as a match.
    EXPECT_EQ(pinnedKnots.Count(), 2);
    EXPECT_THAT(pinnedKnots.Not<Bead>().ToList(), testing::ElementsAre(std::tuple(both.Get<Pin>(), both.Get<Knot>())));
    // Types in one Not exclude an object that has any of them, which leaves "pin" alone. In the
    // next check the second Not replaces the first, so "both" matches again.
    EXPECT_EQ((ObjectTracker::With<Pin>().Not<Knot, Bead>().Count()), 1);
    EXPECT_EQ(ObjectTracker::With<Pin>().Not<Knot>().Not<Bead>().Count(), 2);
    EXPECT_FALSE(ObjectTracker::With<Bead>().Not<Pin>().Exists());
    EXPECT_FALSE(ObjectTracker::With<Tracked<3>>().GetAny());

    for (const auto& [pin, knot] : pinnedKnots.Not<Bead>()) {
        knot->Object().Add<Bead>();
        // The walk also holds the pool of the excluded type. The new bead therefore joins after
        // the loop and cannot upset the query that is running.
        EXPECT_EQ(ObjectTracker::Count<Bead>(), 1);
    }
    EXPECT_EQ(ObjectTracker::Count<Bead>(), 2);
}

// Turns a refused With into false instead of a compile error, so the limit of four types can
// itself be checked.
template <class... Types>
concept Queryable = requires {
    ObjectTracker::With<Types...>();
};

static_assert(Queryable<Pin, Knot, Bead, Tracked<3>>);
static_assert(!Queryable<Pin, Knot, Bead, Tracked<3>, Tracked<4>>);

TEST_F(ObjectTrackerTest, ExclusionsChangeTheRequestAndSkipTypesThatNeverHadAComponent) {
    using Untracked = Tracked<5>;
    Make<Pin>("pin");
    SceneObject& knotted = Make<Pin, Knot>("knotted");
    Make<Pin, Bead>("beaded");

    auto pins = ObjectTracker::With<Pin>();
    pins.Not<Knot>();
    EXPECT_EQ(pins.Count(), 2);
    pins.Not<Untracked>();
    EXPECT_EQ(pins.Count(), 2) << "a type without components excludes nothing and keeps the exclusion before it";
    // Leaves "pin" and "knotted"; if exclusions added up, only "pin" would remain.
    EXPECT_EQ(pins.Not<Bead>().Count(), 2) << "a second exclusion replaces the first";
    EXPECT_EQ((ObjectTracker::With<Pin>().Not<Untracked, Bead>().Not<Knot>().Count()), 2)
        << "the bead, first among the exclusions, is replaced";
    EXPECT_EQ((ObjectTracker::With<Pin>().Not<Untracked, Untracked>().Count()), 3);

    Ref<Pin> pin;
    EXPECT_TRUE((ObjectTracker::With<Pin>().Not<Knot, Bead>().TryGetAny(pin)));
    EXPECT_EQ(pin->Object().Name(), "pin");
    std::tuple<Ref<Pin>, Ref<Bead>> beaded;
    EXPECT_TRUE((ObjectTracker::With<Pin, Bead>().TryGetAny(beaded)));
    EXPECT_EQ(std::get<1>(beaded)->Object().Name(), "beaded");
    // Filled beforehand to show that a failed TryGetAny clears what the caller passed in.
    std::tuple<Ref<Knot>, Ref<Bead>> none{knotted.Get<Knot>(), nullptr};
    EXPECT_FALSE((ObjectTracker::With<Knot, Bead>().TryGetAny(none)));
    EXPECT_FALSE(std::get<0>(none) || std::get<1>(none));
    Ref<Untracked> untracked;
    EXPECT_FALSE(ObjectTracker::With<Untracked>().TryGetAny(untracked));
}

}  // namespace
}  // namespace Tandwick
