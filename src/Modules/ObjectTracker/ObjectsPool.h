#pragma once

#include <iterator>
#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

/// The tracked components of one type, in the order they are walked. While a walk is under way the list stands still:
/// additions and removals wait for the last walk to end.
class ObjectsPool {
public:
    /// Holds a pool still for as long as it lives. Every walk takes one, so taking it costs a count and no call.
    class Lock {
    public:
        Lock() = default;
        explicit Lock(ObjectsPool* pool) : m_pool(pool) {
            if (m_pool) {
                ++m_pool->m_lockCount;
            }
        }
        Lock(const Lock& other) : Lock(other.m_pool) {}
        Lock& operator=(Lock other) noexcept {
            std::swap(m_pool, other.m_pool);
            return *this;
        }
        ~Lock() {
            if (m_pool) {
                m_pool->Unlock();
            }
        }

        ObjectsPool* pool() const { return m_pool; }

    private:
        ObjectsPool* m_pool = nullptr;
    };

    const std::vector<Ref<Component>>& objects() const { return m_objects; }
    bool isLocked() const { return m_lockCount > 0; }

    /// Appends the component unless the pool has it.
    void Add(Ref<Component> someObject);
    void Remove(Ref<Component> someObject);
    void Clear();
    void SortExistingObjectsByHierarchy();

    /// The first entry on a scene object, switched on or not.
    Component* FindOn(const SceneObject& object) const;

private:
    struct DelayedOperation {
        bool isAddition;
        Ref<Component> someObject;
    };

    bool TryAddDelayedOperation(bool isAddition, Ref<Component> someObject);

    void Unlock() {
        if (--m_lockCount == 0 && !m_delayedOperations.empty()) [[unlikely]] {
            ApplyDelayedOperations();
        }
    }

    void ApplyDelayedOperations();

    std::vector<Ref<Component>> m_objects;
    std::vector<DelayedOperation> m_delayedOperations;
    int m_lockCount = 0;
};

/// The components of a pool as a range of `T&`, without those that are destroyed or switched off. The pool is locked
/// for as long as an iterator lives, so a range-for loop is one walk, however it ends.
template <class T>
class TrackedRange {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(ObjectsPool& pool) : m_lock(&pool) { SkipIdle(); }

        T& operator*() const { return *m_current; }
        T* operator->() const { return m_current; }

        Iterator& operator++() {
            ++m_index;
            SkipIdle();
            return *this;
        }

        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }

        bool operator==(const Iterator& other) const { return m_index == other.m_index; }
        bool operator==(std::default_sentinel_t) const { return m_index >= Entries().size(); }

    private:
        const std::vector<Ref<Component>>& Entries() const { return m_lock.pool()->objects(); }

        /// Stops at the next entry that is alive and switched on, and keeps it: nothing is freed before the frame ends.
        void SkipIdle() {
            const std::vector<Ref<Component>>& entries = Entries();
            for (; m_index < entries.size(); ++m_index) {
                if (Component* component = entries[m_index].Get(); component && component->IsEnabled()) {
                    m_current = static_cast<T*>(component);
                    return;
                }
            }
        }

        ObjectsPool::Lock m_lock;
        std::size_t m_index = 0;
        T* m_current = nullptr;
    };

    explicit TrackedRange(ObjectsPool& pool) : m_pool(&pool) {}

    Iterator begin() const { return Iterator(*m_pool); }
    std::default_sentinel_t end() const { return {}; }

    std::vector<Ref<T>> ToList() const {
        std::vector<Ref<T>> list;
        list.reserve(m_pool->objects().size());
        for (T& component : *this) {
            list.emplace_back(component);
        }
        return list;
    }

private:
    ObjectsPool* m_pool;
};

}  // namespace Tandwick

template <class T>
inline constexpr bool std::ranges::enable_borrowed_range<Tandwick::TrackedRange<T>> = true;
