#pragma once

#include <deque>

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Scene.h"

namespace Tandwick {

enum class LoadSceneMode {
    /// Replaces every open scene, and becomes the active one.
    Single,
    Additive,
};

/// A scene that was asked for. It wakes at the start of a later frame, once activation is allowed.
struct SceneLoad {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    /// While this is false the open scenes run on, and later loads wait behind this one.
    bool allowActivation = true;
    /// Set once the scene's objects have woken, or it failed to load, which is logged.
    bool isDone = false;
};

/// Owns the open scenes, and runs the life of their objects and components.
class SceneManager final : public System {
public:
    static SceneManager& Get() { return Runtime::Get<SceneManager>(); }

    SceneManager();

    /// Asks for data/scenes/<name>.json.
    std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Closes the scene at the start of the next frame.
    void UnloadAsync(std::string name);

    /// Where new objects go. Before the first load it is an empty scene without a name.
    Scene& ActiveScene() const { return *m_scenes.front(); }
    Scene& PersistentScene() { return m_persistent; }
    /// The active scene, then the additive ones in the order they opened.
    std::span<const std::unique_ptr<Scene>> OpenScenes() const { return m_scenes; }
    bool IsOpen(std::string_view name) const;

    /// The top objects of the open scenes and then of the persistent one.
    std::vector<Ref<SceneObject>> AllRoots() const;

    /// Searches every scene, so it is for rare use.
    template <class T>
    std::vector<Ref<T>> FindAll(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : AllRoots()) {
            if (includeInactive || root->IsActive()) {
                std::ranges::copy(root->GetAllInChildren<T>(includeInactive), std::back_inserter(found));
            }
        }
        return found;
    }

    template <class T>
    Ref<T> FindFirst(bool includeInactive = false) const {
        const std::vector<Ref<T>> found = FindAll<T>(includeInactive);
        return found.empty() ? Ref<T>() : found.front();
    }

    /// Emitted with the scene's name, after its objects were created and enabled and before they start.
    Signal<const std::string&> onSceneLoaded;
    Signal<const std::string&> onSceneUnloaded;

    void NotifyPause(bool paused);
    /// Calls OnPrepareDraw. Each frame does, if the runtime draws every frame; otherwise drawing does, before it draws.
    void PrepareDraw();
    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    friend class Component;
    friend class SceneObject;

    /// Enabled components that are due a callback, in order.
    class CallList {
    public:
        /// The component joins with its UpdateOrder.
        void Add(Component& component, int order) {
            m_newcomers.push_back({{&component, component.Id(), component.m_enableCount}, order});
        }
        bool HasNewcomers() const { return !m_newcomers.empty(); }
        /// Visits each, and drops those for which `visit` returns false. Any added meanwhile wait for the next walk.
        template <class Visit>
        void Walk(Visit visit);
        /// Takes the newcomers in without visiting any, for a list that is walked seldom. Those that are over are
        /// dropped once they may have come to outnumber the rest, so that the list stays within twice its due size.
        void Admit();

    private:
        struct Entry {
            /// Read only while `id` says that it lives.
            Component* component;
            ObjectId id;
            std::uint32_t enableCount;
        };

        /// The entries of one order, in the order they joined. Components use few orders, so each newcomer goes to
        /// the end of its run, and nothing is ever sorted.
        struct Run {
            int order;
            std::vector<Entry> entries;
        };

        struct Newcomer {
            Entry entry;
            int order;
        };

        /// The component of an entry, if it is still due its callbacks. Asked of every entry in every walk.
        static Component* Due(const Entry& entry) {
            Component* component = entry.component;
            const bool isDue =
                EngineObject::Holds(entry.id) && component->m_running && component->m_enableCount == entry.enableCount;
            return isDue ? component : nullptr;
        }
        void TakeNewcomers() {
            if (!m_newcomers.empty()) {
                JoinNewcomers();
            }
        }
        void JoinNewcomers();
        Run& RunOf(int order);
        void DropThoseThatAreOver();

        /// By order. Runs are made only as newcomers join, at the start of a walk, so none moves while one is walked.
        std::vector<Run> m_runs;
        std::vector<Newcomer> m_newcomers;
        std::size_t m_entryCount = 0;
        std::size_t m_sizeAfterDropping = 0;
    };

    void Enlist(Component& component);
    /// Something destroyed, to be freed at the end of the frame: a scene object's tree, or else a component.
    struct Doomed {
        ObjectId id;
        bool isObject;
    };

    void FreeAtEndOfFrame(SceneObject& object) { m_doomed.push_back({object.Id(), true}); }
    void FreeAtEndOfFrame(Component& component) { m_doomed.push_back({component.Id(), false}); }

    void StartNewcomers();
    void FreeDoomed();
    void RunUnloads();
    void RunNextLoad();
    void Open(const std::string& name, LoadSceneMode mode);
    void Empty(Scene& scene);

    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene m_persistent{"Persistent"};
    std::deque<std::shared_ptr<SceneLoad>> m_loads;
    std::vector<std::string> m_unloads;

    CallList m_starts;
    CallList m_updates;
    CallList m_lateUpdates;
    CallList m_drawPreparations;
    std::vector<Doomed> m_doomed;
};

}  // namespace Tandwick
