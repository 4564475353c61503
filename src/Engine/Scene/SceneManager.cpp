#include "Engine/Scene/SceneManager.h"

#include <optional>

#include "Engine/Scene/Template.h"

namespace Tandwick {
namespace {

/// Sorts entries by their order, keeping equals as they were. Components use few orders, so the entries of each are
/// gathered in a pass of their own, which is quicker than a merge sort and needs no buffer but the result.
template <class Entry>
void SortByOrder(std::vector<Entry>& entries) {
    constexpr int kMostPasses = 16;
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    std::optional<int> order = std::ranges::min(entries, {}, &Entry::order).order;
    for (int pass = 0; order && pass < kMostPasses; ++pass) {
        std::optional<int> next;
        for (const Entry& entry : entries) {
            if (entry.order == *order) {
                sorted.push_back(entry);
            } else if (entry.order > *order && (!next || entry.order < *next)) {
                next = entry.order;
            }
        }
        order = next;
    }
    if (order) {
        std::ranges::stable_sort(entries, {}, &Entry::order);
    } else {
        // Copied back, so that the list keeps the room that it has grown to.
        std::ranges::copy(sorted, entries.begin());
    }
}

}  // namespace

template <class Visit>
void SceneManager::CallList::Walk(Visit visit) {
    TakeNewcomers();
    auto kept = m_entries.begin();
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        // Components lie all over the heap: the next one is fetched while this one's callback runs, as waiting for
        // each in turn was most of a walk's own time. It is only looked at once this callback has returned.
        if (const auto next = std::next(entry); next != m_entries.end()) {
            __builtin_prefetch(EngineObject::Lookup(next->id));
        }
        if (Component* component = Due(*entry); component && visit(*component)) {
            *kept++ = *entry;
        }
    }
    m_entries.erase(kept, m_entries.end());
    m_sizeAfterDropping = m_entries.size();
}

void SceneManager::CallList::Admit() {
    TakeNewcomers();
    if (m_entries.size() > 2 * m_sizeAfterDropping) {
        DropThoseThatAreOver();
    }
}

void SceneManager::CallList::JoinNewcomers() {
    // Most join in order, and after all that are there, so that neither sorting nor merging has anything to do.
    if (!std::ranges::is_sorted(m_newcomers, {}, &Entry::order)) {
        SortByOrder(m_newcomers);
    }
    const auto joined = m_entries.insert(m_entries.end(), m_newcomers.begin(), m_newcomers.end());
    if (joined != m_entries.begin() && std::prev(joined)->order > joined->order) {
        // Only those that go after the first newcomer move.
        const auto later = std::ranges::upper_bound(m_entries.begin(), joined, joined->order, {}, &Entry::order);
        std::ranges::inplace_merge(later, joined, m_entries.end(), {}, &Entry::order);
    }
    m_newcomers.clear();
}

void SceneManager::CallList::DropThoseThatAreOver() {
    std::erase_if(m_entries, [](const Entry& entry) { return !Due(entry); });
    m_sizeAfterDropping = m_entries.size();
}

SceneManager::SceneManager() {
    m_scenes.push_back(std::make_unique<Scene>(""));
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string name, LoadSceneMode mode) {
    return m_loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

void SceneManager::UnloadAsync(std::string name) {
    m_unloads.push_back(std::move(name));
}

bool SceneManager::IsOpen(std::string_view name) const {
    return std::ranges::find(m_scenes, name, &Scene::Name) != m_scenes.end();
}

std::vector<Ref<SceneObject>> SceneManager::AllRoots() const {
    std::vector<Ref<SceneObject>> roots;
    const auto add = [&](const Scene& scene) {
        for (const auto& root : scene.Roots()) {
            roots.emplace_back(*root);
        }
    };
    for (const auto& scene : m_scenes) {
        add(*scene);
    }
    add(m_persistent);
    return roots;
}

void SceneManager::NotifyPause(bool paused) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component && component->IsCreated()) {
            component->Call(&Component::OnApplicationPause, paused);
        }
    }
}

void SceneManager::OnPhase(FramePhase phase) {
    switch (phase) {
        case FramePhase::SceneLoad:
            RunUnloads();
            RunNextLoad();
            // Before input, so that no touch reaches a scene that has not started.
            StartNewcomers();
            break;
        case FramePhase::Update:
            StartNewcomers();
            m_updates.Walk([](Component& component) {
                component.Call(&Component::OnUpdate);
                return component.m_hasUpdate;
            });
            break;
        case FramePhase::LateUpdate:
            StartNewcomers();
            m_lateUpdates.Walk([](Component& component) {
                component.Call(&Component::OnLateUpdate);
                return component.m_hasLateUpdate;
            });
            if (Runtime::Settings().drawsEveryFrame) {
                PrepareDraw();
            } else {
                m_drawPreparations.Admit();
            }
            break;
        case FramePhase::Destruction:
            FreeDoomed();
            break;
        default:
            System::OnPhase(phase);
            break;
    }
}

void SceneManager::OnShutdown() {
    for (const auto& scene : std::views::reverse(m_scenes)) {
        Empty(*scene);
    }
    Empty(m_persistent);
}

void SceneManager::Enlist(Component& component) {
    if (!component.m_started) {
        m_starts.Add(component);
    }
    if (component.m_hasUpdate) {
        m_updates.Add(component);
    }
    if (component.m_hasLateUpdate) {
        m_lateUpdates.Add(component);
    }
    if (component.m_hasPrepareDraw) {
        m_drawPreparations.Add(component);
    }
}

void SceneManager::PrepareDraw() {
    m_drawPreparations.Walk([](Component& component) {
        component.Call(&Component::OnPrepareDraw);
        return component.m_hasPrepareDraw;
    });
}

void SceneManager::StartNewcomers() {
    while (m_starts.HasNewcomers()) {
        m_starts.Walk([](Component& component) {
            component.m_started = true;
            component.Call(&Component::OnStart);
            return false;
        });
    }
}

namespace {

/// Visits each of the doomed that still lives, as the object or the component that it is.
template <class Doomed, class OnObject, class OnComponent>
void ForEachDoomed(const std::vector<Doomed>& doomed, OnObject onObject, OnComponent onComponent) {
    for (const Doomed& each : doomed) {
        if (EngineObject* target = EngineObject::Lookup(each.id); !target) {
            continue;
        } else if (each.isObject) {
            onObject(*static_cast<SceneObject*>(target));
        } else {
            onComponent(*static_cast<Component*>(target));
        }
    }
}

}  // namespace

void SceneManager::FreeDoomed() {
    std::vector<Doomed> doomed;
    while (!m_doomed.empty()) {
        // All hear of their end before any is freed, so OnDestroy can still read what dies with it. What they destroy
        // meanwhile goes on the list that this round leaves, for the next.
        doomed.swap(m_doomed);
        ForEachDoomed(
            doomed, [](SceneObject& object) { object.Finish(); }, [](Component& component) { component.Finish(); });
        TaskState::FreeAbandoned();
        ForEachDoomed(
            doomed, [](SceneObject& object) { object.Detach(); },
            [](Component& component) { component.Object().RemoveComponent(component); });
        doomed.clear();
    }
    // The list keeps its room for the next frame.
    m_doomed.swap(doomed);
}

void SceneManager::Empty(Scene& scene) {
    while (!scene.m_roots.empty()) {
        // From the newest, which may depend on the older. By index, because a callback may add objects.
        for (std::size_t i = scene.m_roots.size(); i-- > 0;) {
            if (i < scene.m_roots.size()) {
                scene.m_roots[i]->Destroy();
            }
        }
        FreeDoomed();
    }
}

void SceneManager::RunUnloads() {
    for (const std::string& name : std::exchange(m_unloads, {})) {
        const auto scene = std::ranges::find(m_scenes, name, &Scene::Name);
        if (scene == m_scenes.end()) {
            continue;
        }
        if (m_scenes.size() == 1) {
            Log::Warning("The scene '{}' stays open, because it is the only one", name);
            continue;
        }
        Empty(**scene);
        m_scenes.erase(scene);
        onSceneUnloaded.Emit(name);
    }
}

void SceneManager::RunNextLoad() {
    if (m_loads.empty() || !m_loads.front()->allowActivation) {
        return;
    }
    const std::shared_ptr<SceneLoad> load = m_loads.front();
    m_loads.pop_front();
    bool opened = false;
    LogExceptions("loading a scene", [&] {
        Open(load->name, load->mode);
        opened = true;
    });
    load->isDone = true;
    if (opened) {
        onSceneLoaded.Emit(load->name);
    }
}

void SceneManager::Open(const std::string& name, LoadSceneMode mode) {
    // Cloned first: if the file is faulty, the open scenes stay.
    std::unique_ptr<SceneObject> tree = Resources::Load<ObjectTree>("/scenes/" + name)->Clone();
    std::vector<std::unique_ptr<Scene>> closed;
    if (mode == LoadSceneMode::Single) {
        for (const auto& scene : std::views::reverse(m_scenes)) {
            Empty(*scene);
        }
        closed = std::exchange(m_scenes, {});
    }
    Scene& scene = *m_scenes.emplace_back(std::make_unique<Scene>(name));
    for (const auto& each : closed) {
        onSceneUnloaded.Emit(each->Name());
    }
    scene.Adopt(std::move(tree));
}

}  // namespace Tandwick
