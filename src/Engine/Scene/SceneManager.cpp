#include "Engine/Scene/SceneManager.h"

#include "Engine/Scene/Template.h"

namespace Tandwick {

template <class Visit>
void SceneManager::CallList::Walk(Visit visit) {
    TakeNewcomers();
    std::size_t size = 0;
    for (Run& run : m_runs) {
        // A callback may add to the list, but only to its newcomers, so the entries stay where they are.
        const auto end = run.entries.end();
        auto kept = run.entries.begin();
        for (auto entry = run.entries.begin(); entry != end; ++entry) {
            // Components lie all over the heap: the next one is fetched while this one's callback runs, as waiting
            // for each in turn was most of a walk's own time. It is only looked at once this callback has returned.
            if (const auto next = std::next(entry); next != end) {
                __builtin_prefetch(next->component);
            }
            if (Component* component = Due(*entry); component && visit(*component)) {
                *kept++ = *entry;
            }
        }
        run.entries.erase(kept, end);
        size += run.entries.size();
    }
    m_entryCount = size;
    m_sizeAfterDropping = size;
}

void SceneManager::CallList::Admit() {
    TakeNewcomers();
    if (m_entryCount > 2 * m_sizeAfterDropping) {
        DropThoseThatAreOver();
    }
}

void SceneManager::CallList::JoinNewcomers() {
    // Newcomers of one order tend to come together, so the run of the last one is tried first.
    Run* run = nullptr;
    for (const Newcomer& newcomer : m_newcomers) {
        if (!run || run->order != newcomer.order) {
            run = &RunOf(newcomer.order);
        }
        run->entries.push_back(newcomer.entry);
    }
    m_entryCount += m_newcomers.size();
    m_newcomers.clear();
}

SceneManager::CallList::Run& SceneManager::CallList::RunOf(int order) {
    const auto run = std::ranges::lower_bound(m_runs, order, {}, &Run::order);
    return run != m_runs.end() && run->order == order ? *run : *m_runs.insert(run, Run{.order = order});
}

void SceneManager::CallList::DropThoseThatAreOver() {
    m_entryCount = 0;
    for (Run& run : m_runs) {
        std::erase_if(run.entries, [](const Entry& entry) { return !Due(entry); });
        m_entryCount += run.entries.size();
    }
    m_sizeAfterDropping = m_entryCount;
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
    const int order = component.UpdateOrder();
    if (!component.m_started) {
        m_starts.Add(component, order);
    }
    if (component.m_hasUpdate) {
        m_updates.Add(component, order);
    }
    if (component.m_hasLateUpdate) {
        m_lateUpdates.Add(component, order);
    }
    if (component.m_hasPrepareDraw) {
        m_drawPreparations.Add(component, order);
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
    if (m_doomed.empty()) {
        return;
    }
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
    if (m_unloads.empty()) {
        return;
    }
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
