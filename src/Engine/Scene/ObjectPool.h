#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Tandwick {

/// Keeps idle things for reuse, so that a screen that shows many of them in turn makes each only once.
/// The callbacks make a new one, and prepare one that is taken or given back.
template <class T>
class ObjectPool {
public:
    static constexpr int kDefaultCapacity = 10;
    static constexpr int kDefaultMaxSize = 10000;

    struct Callbacks {
        std::function<T()> create;
        std::function<void(T&)> onGet = {};
        std::function<void(T&)> onRelease = {};
        /// For one that does not fit in the pool any more.
        std::function<void(T&)> onDestroy = {};
    };

    explicit ObjectPool(Callbacks callbacks, bool collectionCheck = true, int defaultCapacity = kDefaultCapacity,
                        int maxSize = kDefaultMaxSize)
        : m_callbacks(std::move(callbacks)), m_collectionCheck(collectionCheck), m_maxSize(maxSize) {
        m_idle.reserve(static_cast<std::size_t>(defaultCapacity));
    }

    T Get() {
        T item = m_idle.empty() ? m_callbacks.create() : Take();
        if (m_callbacks.onGet) {
            m_callbacks.onGet(item);
        }
        return item;
    }

    /// Throws std::logic_error when the same one is given back twice.
    void Release(T item) {
        if (m_collectionCheck && std::find(m_idle.begin(), m_idle.end(), item) != m_idle.end()) {
            throw std::logic_error("Trying to release an object that has already been released to the pool.");
        }
        if (m_callbacks.onRelease) {
            m_callbacks.onRelease(item);
        }
        if (static_cast<int>(m_idle.size()) < m_maxSize) {
            m_idle.push_back(std::move(item));
        } else if (m_callbacks.onDestroy) {
            m_callbacks.onDestroy(item);
        }
    }

    int countInactive() const { return static_cast<int>(m_idle.size()); }

private:
    T Take() {
        T item = std::move(m_idle.back());
        m_idle.pop_back();
        return item;
    }

    Callbacks m_callbacks;
    bool m_collectionCheck;
    int m_maxSize;
    std::vector<T> m_idle;
};

}  // namespace Tandwick
