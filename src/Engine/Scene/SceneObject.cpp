/*
 * Keeps trees in which a parent owns its children and an object its components, and carries
 * changes through them. A move goes through Detach and AdoptChild, which settle ownership, then
 * stale matrices, then activity. Activity and destruction share a pattern: flags change across the
 * tree first, the components reached are gathered in a list, and callbacks run from that list.
 * Matrices are lazy: setters mark them stale downwards, and a read recomputes them by asking the
 * parent upwards. Destroyed objects stay in their tree, marked, until SceneManager frees them at
 * the end of the frame.
 */
#include "Engine/Scene/SceneObject.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"

namespace Tandwick {
namespace {

// Inverts each axis by itself: (2, 0, 4) gives (0.5, 0, 0.25). The zero keeps infinities, and the
// NaN they would breed, out of WorldToLocal and SetParentKeepingWorld.
Vec3 InverseOrZero(Vec3 scale) {
    const auto inverse = [](float factor) { return std::abs(factor) > 1e-12f ? 1.0f / factor : 0.0f; };
    return {inverse(scale.x), inverse(scale.y), inverse(scale.z)};
}

/// Equal to the bit, so that a zero keeps its sign.
bool SameBits(Vec3 a, Vec3 b) {
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

/// Makes room for a list's first three entries at once. Trees are built one component and one child at a time, and
/// the allocator's smallest block (32 bytes, 24 of them usable) holds three pointers as well as one, so this spares
/// the lists' growth from one to two to four at no cost in memory.
template <class List>
void RoomForFirst(List& list) {
    constexpr std::size_t kFirstRoom = 3;
    // Asks for the capacity, not the size, so a list that MakeRoom has already sized is left
    // alone.
    if (list.capacity() == 0) {
        list.reserve(kFirstRoom);
    }
}

/// The components that one change of activity or one destruction reaches. A level's tree holds hundreds, so the list
/// of one change is kept for the next; one that a callback starts meanwhile takes a list of its own.
class AffectedComponents {
public:
    // Taking the spare leaves an empty list behind, which is what a nested change then gets. There
    // is one spare for the whole program and no lock, so these changes must come from one thread.
    AffectedComponents() : m_list(std::exchange(s_spare, {})) {}
    AffectedComponents(const AffectedComponents&) = delete;
    AffectedComponents& operator=(const AffectedComponents&) = delete;
    ~AffectedComponents() {
        m_list.clear();
        s_spare = std::move(m_list);
    }

    std::vector<Component*>& List() { return m_list; }

private:
    static inline constinit std::vector<Component*> s_spare;
    std::vector<Component*> m_list;
};

// Takes the reference by value, so that the coroutine holds its own copy during the wait. If the
// object is destroyed meanwhile, the test after the wait fails and nothing happens.
Task<> DestroyAfter(Ref<SceneObject> object, float delay) {
    co_await Seconds(delay);
    if (object) {
        object->Destroy();
    }
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

// Defined here because the header only declares Component, and destroying the component list needs
// the whole class.
SceneObject::~SceneObject() = default;

// Visits a parent before its children. It iterates over the lists themselves, so `visit` must not
// add, remove or reorder children.
void SceneObject::ForEachInTree(const auto& visit) {
    visit(*this);
    for (const auto& child : m_children) {
        child->ForEachInTree(visit);
    }
}

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    return Place(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject& SceneObject::CreatePersistent(std::string name) {
    return SceneManager::Get().PersistentScene().Adopt(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& SceneObject::Place(std::unique_ptr<SceneObject> tree, Ref<SceneObject> parent) {
    return parent.IsEmpty() ? SceneManager::Get().ActiveScene().Adopt(std::move(tree))
                            : parent->AdoptChild(std::move(tree));
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    RoomForFirst(m_children);
    SceneObject& adopted = *m_children.emplace_back(std::move(child));
    adopted.m_parent = this;
    // The new parent may be stale already, and a later invalidation would stop there without
    // reaching a subtree that came in fresh. So the subtree is made stale as it joins.
    adopted.InvalidateWorld();
    // Nothing alive may hang under a destroyed object, since it would be freed along with it.
    // After this both activity flags are false, so the refresh below is skipped.
    if (IsDestroyed()) {
        adopted.Destroy();
    }
    // A sleeping tree under a sleeping parent stays asleep, and nothing in it hears of it: a copy's objects are
    // adopted so, one by one, before the copy wakes as a whole.
    if (adopted.m_activeInHierarchy || m_activeInHierarchy) {
        // Either flag is reason enough: an active tree may have come to a sleeping parent, or a
        // sleeping one to an active parent. Between two active parents the refresh finds no change
        // and runs no callbacks.
        adopted.RefreshActivity();
    }
    NotifyChildrenChanged();
    return adopted;
}

void SceneObject::MakeRoom(std::size_t componentCount, std::size_t childCount) {
    m_components.reserve(componentCount);
    m_children.reserve(childCount);
}

// Copies both the angles and the quaternion instead of deriving one from the other, so angles
// beyond a full turn survive the copy.
void SceneObject::CopyPlacementFrom(const SceneObject& other) {
    m_offset = other.m_offset;
    m_eulerAngles = other.m_eulerAngles;
    m_rotation = other.m_rotation;
    m_scale = other.m_scale;
    m_layer = other.m_layer;
    InvalidateWorld();
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + '/' + m_name : m_name;
}

// Under an inactive parent this changes the object's own switch and nothing else: the activity in
// the hierarchy comes out as before, so no component is reached.
void SceneObject::SetActive(bool active) {
    m_active = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // All flags change before any callback runs, so callbacks see a settled tree and are free to change it again.
    AffectedComponents affected;
    PropagateActivity(affected.List());
    for (Component* component : affected.List()) {
        component->SyncCreated();
    }
    for (Component* component : affected.List()) {
        component->SyncRunning();
    }
}

// A top object counts as active only if a scene holds it, which keeps templates asleep. The flag
// is stored before the children are visited, because they read it from their parent.
void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = m_active && !IsDestroyed() && (m_parent ? m_parent->m_activeInHierarchy : m_scene != nullptr);
    // Descendants depend on this object through this flag alone, so if it stays the same the walk
    // can end. A child that is switched off thus shields its whole subtree when its parent wakes.
    if (std::exchange(m_activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : m_components) {
        affected.push_back(component.get());
    }
    for (const auto& child : m_children) {
        child->PropagateActivity(affected);
    }
}

void SceneObject::Destroy() {
    if (IsDestroyed()) {
        return;
    }
    AffectedComponents affected;
    // Does not go through PropagateActivity, which would pass over sleeping objects: their
    // components must be marked destroyed too.
    ForEachInTree([&](SceneObject& object) {
        object.MarkDestroyed();
        object.m_activeInHierarchy = false;
        for (const auto& component : object.m_components) {
            component->MarkDestroyed();
            affected.List().push_back(component.get());
        }
    });
    // Children treat a destroyed parent as no parent when they build their space matrix, so the
    // kept ones no longer hold.
    InvalidateSpace();
    SceneManager::Get().FreeAtEndOfFrame(*this);
    for (Component* component : affected.List()) {
        component->SyncRunning();
    }
}

void SceneObject::Destroy(float delay) {
    // This Detach belongs to the task. The object's own method of that name takes it out of its
    // sibling list.
    DestroyAfter(*this, delay).Detach();
}

void SceneObject::DestroyChildren() {
    // Walks a copy, since callbacks may change the real list. The children stay counted in
    // ChildCount until they are freed.
    for (const Ref<SceneObject>& child : Children()) {
        child->Destroy();
    }
}

void SceneObject::Finish() {
    // By index, because OnDestroy may still add to these.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        m_components[i]->Finish();
    }
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        m_children[i]->Finish();
    }
}

Scene* SceneObject::GetScene() const {
    return m_parent ? m_parent->GetScene() : m_scene;
}

void SceneObject::MakePersistent() {
    MoveTo(nullptr, &SceneManager::Get().PersistentScene());
}

SceneObject& SceneObject::Root() {
    return m_parent ? m_parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent) {
    if (parent.IsEmpty()) {
        MoveTo(nullptr, GetScene());
        return;
    }
    // IsUnder is true for the object itself, so this also refuses an object as its own parent.
    // Without the check, putting A under A/B would make the two own each other, cut off from any
    // scene.
    if (parent->IsUnder(*this)) {
        throw std::logic_error(fmt::format("{} cannot be put under itself", Path()));
    }
    MoveTo(&*parent, nullptr);
}

// The world values must be read before the move and written after it, when the setters work
// against the new parent. Callbacks run by SetParent therefore still see the old local transform
// under the new parent.
void SceneObject::SetParentKeepingWorld(Ref<SceneObject> parent) {
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under a parent of scale 4 becomes 0.5. Where the parent's scale is zero,
    // the local scale becomes zero as well.
    SetLocalScale(m_parent ? scale * InverseOrZero(m_parent->WorldScale()) : scale);
}

// Takes either a parent or a scene, with null for the other. Since m_scene is null on a child,
// comparing both recognises the present place, and asking for it again leaves the sibling order
// alone.
void SceneObject::MoveTo(SceneObject* parent, Scene* scene) {
    if (IsDestroyed() || (parent == m_parent && scene == m_scene)) {
        return;
    }
    parent ? parent->AdoptChild(Detach()) : scene->Adopt(Detach());
    // Gathered after the adoption and as references, so callbacks may change the tree during the
    // loop.
    for (const Ref<Component>& component : GetAllInChildren<Component>(true)) {
        if (component->IsCreated()) {
            component->Call(&Component::OnParentChanged);
        }
    }
}

SceneObject::ObjectList* SceneObject::Siblings() const {
    if (m_parent) {
        return &m_parent->m_children;
    }
    return m_scene ? &m_scene->m_roots : nullptr;
}

// Returns the sole owner of the tree: whoever drops it frees the tree. The place is looked up
// before the pointer is moved out, because SiblingIndex finds the object by that pointer.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    ObjectList* siblings = Siblings();
    if (!siblings) {
        throw std::logic_error(fmt::format("{} is a template, not an instance of one", m_name));
    }
    const auto place = siblings->begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings->erase(place);
    // Both links are cleared before the old parent is told, so its callbacks see a tree without
    // this object.
    m_scene = nullptr;
    if (SceneObject* parent = std::exchange(m_parent, nullptr)) {
        parent->NotifyChildrenChanged();
    }
    return self;
}

void SceneObject::NotifyChildrenChanged() {
    // The test is repeated in each round because a callback may destroy this object, after which
    // the remaining components are not called.
    for (std::size_t i = 0; i < m_components.size() && !IsDestroyed(); ++i) {
        if (m_components[i]->IsCreated()) {
            m_components[i]->Call(&Component::OnChildrenChanged);
        }
    }
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : m_children) {
        if (!child->IsDestroyed()) {
            children.emplace_back(*child);
        }
    }
    return children;
}

// Searches the sibling list, so its cost grows with the number of siblings. A template's top
// object has no such list and gets 0.
int SceneObject::SiblingIndex() const {
    const ObjectList* siblings = Siblings();
    return siblings ? std::ranges::find(*siblings, this, &std::unique_ptr<SceneObject>::get) - siblings->begin() : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    ObjectList* siblings = Siblings();
    if (!siblings) {
        return;
    }
    const auto from = siblings->begin() + SiblingIndex();
    const auto to = siblings->begin() + std::clamp<int>(index, 0, siblings->size() - 1);
    // Shifts those in between by one place. Among A B C D, moving A to 2 gives B C A D, and moving
    // D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    if (m_parent && from != to) {
        m_parent->NotifyChildrenChanged();
    }
}

// Takes one name off the path per level. The first living child of that name decides: if it lacks
// the rest of the path, a later sibling of the same name is not tried.
Ref<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    const std::string_view name = path.substr(0, path.find('/'));
    for (const auto& child : m_children) {
        if (child->m_name == name && !child->IsDestroyed()) {
            // For "Card/Label" the child Card is asked for "Label", and Label for "". The minimum
            // matters at the last name, where skipping a slash that isn't there would start past
            // the end and make substr throw.
            return child->Find(path.substr(std::min(name.size() + 1, path.size())));
        }
    }
    return {};
}

// Goes depth first, so a match deep under the first child comes before the second child itself.
// Inactive objects are found too.
Ref<SceneObject> SceneObject::FindInChildren(std::string_view name) {
    if (m_name == name && !IsDestroyed()) {
        return this;
    }
    for (const auto& child : m_children) {
        if (const Ref<SceneObject> found = child->FindInChildren(name)) {
            return found;
        }
    }
    return {};
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Read in a statement of its own: as an argument beside std::move(component), it might be
    // evaluated after the pointer was emptied.
    const std::uint32_t classIndex = ComponentType::ClassIndexOf(typeid(*component));
    return Attach(std::move(component), classIndex);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, std::uint32_t classIndex) {
    RoomForFirst(m_components);
    Component& attached = *m_components.emplace_back(std::move(component));
    // The owner and class index are set before anything below can run a callback, since lookups
    // pass the class index to their casts.
    attached.m_object = this;
    attached.m_classIndex = classIndex;
    if (auto* rect = ComponentCasts::As<RectTransform>(attached, classIndex)) {
        m_rect = rect;
        rect->Invalidate();
    }
    if (IsDestroyed()) {
        attached.MarkDestroyed();
    }
    InvalidateSpace();
    if (!m_activeInHierarchy && !IsDestroyed() && !attached.IsDestroyed() && !attached.IsCreated()) {
        // What SyncCreated and SyncRunning come to on an object that sleeps, as a copy's objects do while it is made.
        attached.m_whileActive.End();
        return attached;
    }
    attached.SyncCreated();
    attached.SyncRunning();
    return attached;
}

void SceneObject::RemoveComponent(Component& component) {
    if (&component == m_rect) {
        std::exchange(m_rect, nullptr)->Invalidate();
    }
    const auto place = std::ranges::find(m_components, &component, &std::unique_ptr<Component>::get);
    // Holds the component until the function returns, so its destructor runs when the list no
    // longer contains it. The component must be one of this object's, as the search result is used
    // unchecked.
    const std::unique_ptr<Component> removed = std::move(*place);
    m_components.erase(place);
}

RectTransform& SceneObject::RequireRect() {
    return m_rect ? *m_rect : Add<RectTransform>();
}

Ref<Component> SceneObject::GetByTypeName(std::string_view name) const {
    const std::string_view typeName = name.substr(0, name.find('#'));
    // Counts down to the wanted match: "Label#2" starts at 2 and stops at the second living Label.
    // With no number, or one that cannot be parsed, it stays 1 and means the first.
    int remaining = 1;
    if (typeName.size() < name.size()) {
        std::from_chars(name.begin() + typeName.size() + 1, name.end(), remaining);
    }
    const ComponentType* type = ComponentType::Find(typeName);
    for (const auto& component : m_components) {
        if (type && ComponentType::Find(*component) == type && !component->IsDestroyed() && --remaining == 0) {
            return *component;
        }
    }
    return {};
}

SceneObject::Match SceneObject::FindComponent(ComponentCasts::Caster cast) const {
    for (const auto& component : m_components) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (void* found = cast(*component, component->m_classIndex)) {
            return {component.get(), found};
        }
    }
    return {};
}

// Looks at itself first, whatever its own switch says, then at the children in order. It tests
// m_active, not the activity in the hierarchy, so that lookups work inside templates too.
SceneObject::Match SceneObject::FindComponentInTree(ComponentCasts::Caster cast, bool includeInactive) const {
    Match found = FindComponent(cast);
    for (auto child = m_children.begin(); !found.component && child != m_children.end(); ++child) {
        if (includeInactive || (*child)->m_active) {
            found = (*child)->FindComponentInTree(cast, includeInactive);
        }
    }
    return found;
}

std::vector<SceneObject::Match> SceneObject::Collect(ComponentCasts::Caster cast, Reach reach) const {
    std::vector<Match> found;
    // A lambda cannot name itself, so it receives itself as `self` to recurse.
    const auto collect = [&](const auto& self, const SceneObject& object) -> void {
        for (const auto& component : object.m_components) {
            void* match = component->IsDestroyed() ? nullptr : cast(*component, component->m_classIndex);
            if (match) {
                found.push_back({component.get(), match});
            }
        }
        for (const auto& child : object.m_children) {
            if (reach == Reach::WholeTree || (reach == Reach::ActiveTree && child->m_active)) {
                self(self, *child);
            }
        }
    };
    collect(collect, *this);
    return found;
}

Vec2 SceneObject::RectAnchorPoint() const {
    return m_rect->AnchorPoint();
}

void SceneObject::InvalidateWorld() {
    // Three separate statements, because joining the exchanges with || would skip the later ones.
    // A fresh matrix has fresh ancestors, as making it asks the parent for its own; so when all
    // three are stale already, the descendants are too, and moving an object twice between reads
    // walks its tree once.
    const bool wasWorldFresh = !std::exchange(m_worldIsStale, true);
    const bool wasInverseFresh = !std::exchange(m_inverseIsStale, true);
    const bool wasSpaceFresh = !std::exchange(m_spaceIsStale, true);
    if (wasWorldFresh || wasInverseFresh || wasSpaceFresh) {
        for (const auto& child : m_children) {
            child->InvalidateWorld();
        }
    }
}

void SceneObject::InvalidateSpace() {
    // Called as its components change: those of its descendants are as they were.
    m_startsSpaceIsStale = true;
    // May stop at a stale object although a descendant that starts a space is still fresh: that
    // one's matrix is the unit matrix and does not depend on anything above it.
    if (!std::exchange(m_spaceIsStale, true)) {
        for (const auto& child : m_children) {
            child->InvalidateSpace();
        }
    }
}

void SceneObject::SetOffset(Vec3 offset) {
    // Bodies at rest are put where they are in every frame: the kept matrices below them stay true.
    if (!SameBits(m_offset, offset)) {
        m_offset = offset;
        InvalidateWorld();
    }
}

void SceneObject::SetLocalRotation(Quat rotation) {
    // WorldToLocal and SetRotation use the conjugate as the inverse, which holds only for unit
    // length.
    m_rotation = glm::normalize(rotation);
    m_eulerAngles = ToEuler(m_rotation);
    InvalidateWorld();
}

void SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    m_eulerAngles = degrees;
    m_rotation = FromEuler(degrees);
    InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (!SameBits(m_scale, scale)) {
        m_scale = scale;
        InvalidateWorld();
    }
}

void SceneObject::SetPosition(Vec3 position) {
    // Where the parent is scaled to nothing on an axis, the inverse maps to zero, so that part of
    // the position is lost.
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quat SceneObject::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

void SceneObject::SetRotation(Quat rotation) {
    // Takes the parent's turn off from the left: under a parent turned 30 degrees about z, asking
    // for 90 stores 60.
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

Mat4 SceneObject::LocalToParent() const {
    // Most objects are not turned, and the unit quaternion makes the unit matrix, zeros of the same sign included.
    const bool isUnturned = std::bit_cast<std::uint32_t>(m_rotation.w) == std::bit_cast<std::uint32_t>(1.0f) &&
                            (std::bit_cast<std::uint32_t>(m_rotation.x) | std::bit_cast<std::uint32_t>(m_rotation.y) |
                             std::bit_cast<std::uint32_t>(m_rotation.z)) == 0;
    const glm::mat3 axes = isUnturned ? glm::mat3(1.0f) : glm::mat3_cast(m_rotation);
    // Scales, then turns, then moves. With scale 2, a quarter turn about z and position (5, 0, 0),
    // the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and then (5, 2, 0).
    return {Vec4(axes[0] * m_scale.x, 0.0f), Vec4(axes[1] * m_scale.y, 0.0f), Vec4(axes[2] * m_scale.z, 0.0f),
            Vec4(LocalPosition(), 1.0f)};
}

const Mat4& SceneObject::MakeWorld() const {
    m_worldIsStale = false;
    m_localToWorld = m_parent ? m_parent->LocalToWorld() * LocalToParent() : LocalToParent();
    return m_localToWorld;
}

Mat4 SceneObject::WorldToLocal() const {
    // Kept as the world matrix is: elements ask it of what has not moved many times a step.
    if (std::exchange(m_inverseIsStale, false)) {
        const Vec3 shrink = InverseOrZero(m_scale);
        const glm::mat3 unturn = glm::mat3_cast(glm::conjugate(m_rotation));
        // Undoes LocalToParent in reverse: move back, turn back, shrink. The point (5, 2, 0) of
        // its example returns through (0, 2, 0) and (2, 0, 0) to (1, 0, 0). A general matrix
        // inverse would fail on a zero scale.
        const glm::mat3 axes(unturn[0] * shrink, unturn[1] * shrink, unturn[2] * shrink);
        Mat4 parentToLocal(axes);
        parentToLocal[3] = Vec4(axes * -LocalPosition(), 1.0f);
        m_worldToLocal = m_parent ? parentToLocal * m_parent->WorldToLocal() : parentToLocal;
    }
    return m_worldToLocal;
}

const Mat4& SceneObject::MakeSpace(SpaceRule startsSpace) const {
    m_spaceIsStale = false;
    // A destroyed parent counts as none, as a reference to it does: the rest of its frame sees the object at the top.
    const bool isTop = !m_parent || m_parent->IsDestroyed() || StartsSpace(startsSpace);
    // With Level starting a space, Level/Group/Box gives Box the matrix of Group times that of
    // Box. Level's own placement stays out, because its space matrix is the unit one.
    m_localToSpace = isTop ? Mat4(1.0f) : m_parent->LocalToSpace(startsSpace) * LocalToParent();
    return m_localToSpace;
}

bool SceneObject::StartsSpace(SpaceRule startsSpace) const {
    if (std::exchange(m_startsSpaceIsStale, false)) {
        m_startsSpace = startsSpace(*this);
    }
    return m_startsSpace;
}

}  // namespace Tandwick
