#include "Engine/Storage/Preferences.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <variant>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Storage/Sqlite.h"
#include "Engine/Tasks/Worker.h"

namespace Tandwick::Preferences {
namespace {

constexpr const char* kFileName = "preferences.db";
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)";

/// Texts are shared, so that a save can take the values it writes without copying years of progress.
using Text = std::shared_ptr<const std::string>;
using Value = std::variant<int, float, Text>;

/// Texts by what they say, not by where they are kept.
bool IsSame(const Value& a, const Value& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const Text* text = std::get_if<Text>(&a)) {
        return **text == *std::get<Text>(b);
    }
    if (const int* number = std::get_if<int>(&a)) {
        return *number == std::get<int>(b);
    }
    return std::get<float>(a) == std::get<float>(b);
}

void LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        Log::Exception(exception, "making texts to save");
    }
}

/// The game writes nothing but numbers and texts, so any other kind of value means that the file was damaged.
void RequireKnownValues(Sqlite::Database& database) {
    auto strange = database.Query("SELECT key FROM preferences WHERE typeof(value) NOT IN ('integer', 'real', 'text')");
    if (strange.Step()) {
        throw Sqlite::Error::Damaged(fmt::format("the value of '{}' is neither a number nor a text", strange.Text(0)));
    }
}

/// Every value, and which of them the file has yet to hear of. The worker thread sets and saves values too, so each
/// step takes the lock; a save writes outside it, from a copy of the shared texts.
class Store final : public System {
public:
    Store() : m_file(Application::DataFolder() / kFileName), m_database(m_file, kSchema, RequireKnownValues) {
        for (auto row = m_database.Query("SELECT key, value FROM preferences"); row.Step();) {
            m_values.emplace(row.Text(0), ValueIn(row, 1));
        }
    }

    ~Store() override {
        WaitForLaterSaves();
        Save();
    }

    template <class T>
    std::optional<T> Get(std::string_view key) {
        std::unique_lock lock(m_lock);
        if (const auto owner = m_owners.find(key); owner != m_owners.end()) {
            const std::shared_ptr<const LaterSave> save = owner->second;
            lock.unlock();
            return ValueOf<T>(key, LaterValueOf(*save, key));
        }
        const auto found = m_values.find(key);
        if (found == m_values.end()) {
            return std::nullopt;
        }
        const Value value = found->second;
        lock.unlock();
        return ValueOf<T>(key, value);
    }

    bool Has(std::string_view key) {
        const std::scoped_lock lock(m_lock);
        return m_owners.contains(key) || m_values.contains(key);
    }

    void Set(std::string_view key, Value value) {
        const std::scoped_lock lock(m_lock);
        m_owners.erase(std::string(key));
        SetLocked(key, std::move(value));
    }

    void Delete(std::string_view key) {
        const std::scoped_lock lock(m_lock);
        m_owners.erase(std::string(key));
        m_values.erase(std::string(key));
        m_unsaved.emplace(key);
    }

    void DeleteAll() {
        WaitForLaterSaves();
        const std::scoped_lock lock(m_lock);
        for (const auto& [key, value] : m_values) {
            m_unsaved.insert(key);
        }
        m_values.clear();
    }

    /// While the worker thread writes, the changes are left to it, so that the caller need not wait.
    void Save() {
        std::unique_lock writing(m_writing, std::try_to_lock);
        Worker* worker = Runtime::Find<Worker>();
        if (!writing && worker) {
            worker->Post([this] {
                const std::scoped_lock later(m_writing);
                return ReportOf(nullptr, TrySave());
            });
            return;
        }
        if (!writing) {
            writing.lock();
        }
        Report(TrySave());
    }

    // A save that is still queued when a later one sets all of its keys is dropped: the later one writes them all.
    void SaveLater(std::vector<std::string> keys, std::function<Texts()> makeTexts) {
        auto save = std::make_shared<const LaterSave>(std::move(keys), std::move(makeTexts));
        {
            const std::scoped_lock lock(m_lock);
            for (const std::string& key : save->keys) {
                m_owners.insert_or_assign(key, save);
            }
            std::erase_if(m_queue, [this](const std::shared_ptr<const LaterSave>& queued) {
                return std::ranges::none_of(queued->keys, [&](const std::string& key) { return IsOwner(key, queued); });
            });
            m_queue.push_back(save);
        }
        Runtime::Get<Worker>().Post([this] { return SaveNextLater(); });
    }

    void WaitForLaterSaves() {
        if (Worker* worker = Runtime::Find<Worker>()) {
            worker->WaitUntilIdle();
        }
    }

    bool SavesFail() const { return m_savesFail; }
    Signal<bool>& OnSavesFailChanged() { return m_onSavesFailChanged; }
    const std::optional<std::filesystem::path>& KeptAside() const { return m_database.KeptAside(); }

private:
    /// On the main thread, after each save.
    void Report(const std::optional<std::string>& problem) {
        if (problem) {
            Log::Error("Could not save the preferences: {}", *problem);
        }
        if (problem.has_value() != m_savesFail) {
            m_savesFail = problem.has_value();
            m_onSavesFailChanged.Emit(m_savesFail);
        }
    }

    static Value ValueIn(const Sqlite::Statement& row, int column) {
        switch (row.TypeOf(column)) {
            case Sqlite::Statement::Type::Integer:
                return static_cast<int>(row.Integer(column));
            case Sqlite::Statement::Type::Real:
                return static_cast<float>(row.Real(column));
            default:
                return std::make_shared<const std::string>(row.Text(column));
        }
    }

    /// Keys, and what makes their texts on the worker thread.
    struct LaterSave {
        std::vector<std::string> keys;
        std::function<Texts()> makeTexts;
    };

    bool IsOwner(const std::string& key, const std::shared_ptr<const LaterSave>& save) const {
        const auto owner = m_owners.find(key);
        return owner != m_owners.end() && owner->second == save;
    }

    template <class T>
    std::optional<T> ValueOf(std::string_view key, const std::optional<Value>& value) {
        if (!value) {
            return std::nullopt;
        }
        if constexpr (std::same_as<T, std::string>) {
            if (const Text* text = std::get_if<Text>(&*value)) {
                return **text;
            }
        } else if (const T* held = std::get_if<T>(&*value)) {
            return *held;
        }
        Log::Warning("{} holds another kind of value under '{}' than is asked for; it counts as missing.",
                     m_file.string(), key);
        return std::nullopt;
    }

    /// What a key will hold once a later save has set it, made here rather than waited for, as the texts are made
    /// of what never changes.
    std::optional<Value> LaterValueOf(const LaterSave& save, std::string_view key) {
        try {
            for (auto& [each, text] : save.makeTexts()) {
                if (each == key) {
                    return std::make_shared<const std::string>(std::move(text));
                }
            }
        } catch (...) {
            LogFailure(std::current_exception());
        }
        const std::scoped_lock lock(m_lock);
        const auto found = m_values.find(key);
        return found == m_values.end() ? std::nullopt : std::optional(found->second);
    }

    void SetLocked(std::string_view key, Value value) {
        const auto found = m_values.find(key);
        if (found == m_values.end() || !IsSame(found->second, value)) {
            m_values.insert_or_assign(std::string(key), std::move(value));
            m_unsaved.emplace(key);
        }
    }

    using Changes = std::vector<std::pair<std::string, std::optional<Value>>>;

    /// On the worker thread: the oldest save that is still queued.
    Worker::FollowUp SaveNextLater() {
        std::shared_ptr<const LaterSave> save;
        {
            const std::scoped_lock lock(m_lock);
            if (m_queue.empty()) {
                return nullptr;
            }
            save = m_queue.front();
            m_queue.pop_front();
        }
        std::optional<Texts> texts;
        std::exception_ptr failure;
        try {
            texts = save->makeTexts();
        } catch (...) {
            failure = std::current_exception();
        }
        const std::scoped_lock writing(m_writing);
        return ReportOf(failure, Write(SetAndRelease(save, std::move(texts))));
    }

    /// Always a follow-up, as a save that succeeds after failed ones is news for the main thread too.
    Worker::FollowUp ReportOf(std::exception_ptr failure, std::optional<std::string> problem) {
        return [this, failure, problem = std::move(problem)] {
            if (failure) {
                LogFailure(failure);
            }
            Report(problem);
        };
    }

    /// Sets the texts of the keys that the save still owns, and takes their changes to write, so that no save on the
    /// main thread writes them. The texts are compared with the old ones outside the lock, as they may be long.
    Changes SetAndRelease(const std::shared_ptr<const LaterSave>& save, std::optional<Texts> texts) {
        Texts all = std::move(texts).value_or(Texts());
        std::vector<std::optional<Value>> before;
        {
            const std::scoped_lock lock(m_lock);
            for (const auto& [key, text] : all) {
                before.push_back(IsOwner(key, save) ? ValueOf(key) : std::nullopt);
            }
        }
        std::vector<std::pair<std::string, Text>> changed;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Text* old = before[i] ? std::get_if<Text>(&*before[i]) : nullptr;
            if (!old || **old != all[i].second) {
                changed.emplace_back(std::move(all[i].first),
                                     std::make_shared<const std::string>(std::move(all[i].second)));
            }
        }
        const std::scoped_lock lock(m_lock);
        for (auto& [key, text] : changed) {
            if (IsOwner(key, save)) {
                m_values.insert_or_assign(key, std::move(text));
                m_unsaved.insert(key);
            }
        }
        Changes changes;
        for (const std::string& key : save->keys) {
            if (!IsOwner(key, save)) {
                continue;
            }
            m_owners.erase(key);
            if (m_unsaved.erase(key) > 0) {
                changes.emplace_back(key, ValueOf(key));
            }
        }
        TakeFailedInto(changes);
        return changes;
    }

    /// The keys of saves that failed, which no later save is yet to set, for this save to try again.
    void TakeFailedInto(Changes& changes) {
        for (auto key = m_failed.begin(); key != m_failed.end();) {
            if (m_owners.contains(*key)) {
                ++key;
                continue;
            }
            if (m_unsaved.erase(*key) > 0) {
                changes.emplace_back(*key, ValueOf(*key));
            }
            key = m_failed.erase(key);
        }
    }

    std::optional<Value> ValueOf(const std::string& key) const {
        const auto found = m_values.find(key);
        return found == m_values.end() ? std::nullopt : std::optional(found->second);
    }

    /// The problem, if there was one. The caller holds m_writing.
    std::optional<std::string> TrySave() {
        Changes changes;
        {
            const std::scoped_lock lock(m_lock);
            for (const std::string& key : m_unsaved) {
                changes.emplace_back(key, ValueOf(key));
            }
            m_unsaved.clear();
            m_failed.clear();
        }
        return Write(changes);
    }

    /// The caller holds m_writing.
    std::optional<std::string> Write(const Changes& changes) {
        try {
            m_database.Transaction([&] {
                for (const auto& [key, value] : changes) {
                    Write(key, value);
                }
            });
            return std::nullopt;
        } catch (const Sqlite::Error& error) {
            const std::scoped_lock lock(m_lock);
            for (const auto& change : changes) {
                m_unsaved.insert(change.first);
                m_failed.insert(change.first);
            }
            return error.what();
        }
    }

    void Write(const std::string& key, const std::optional<Value>& value) {
        if (!value) {
            m_database.Execute("DELETE FROM preferences WHERE key = ?", key);
            return;
        }
        const auto write = [&](const auto& held) {
            if constexpr (std::same_as<std::decay_t<decltype(held)>, Text>) {
                m_database.Execute("REPLACE INTO preferences VALUES (?, ?)", key, std::string_view(*held));
            } else {
                m_database.Execute("REPLACE INTO preferences VALUES (?, ?)", key, held);
            }
        };
        std::visit(write, *value);
    }

    std::filesystem::path m_file;
    std::mutex m_writing;
    Sqlite::Database m_database;
    std::mutex m_lock;
    std::map<std::string, Value, std::less<>> m_values;
    std::set<std::string> m_unsaved;
    /// Keys that a later save is yet to set, and the latest such save of each.
    std::map<std::string, std::shared_ptr<const LaterSave>, std::less<>> m_owners;
    /// Later saves that the worker thread has not begun, oldest first.
    std::deque<std::shared_ptr<const LaterSave>> m_queue;
    /// Unsaved keys whose save failed.
    std::set<std::string> m_failed;
    bool m_savesFail = false;
    Signal<bool> m_onSavesFailChanged;
};

Store& TheStore() {
    return Runtime::Get<Store>();
}

}  // namespace

void Open() {
    TheStore();
}

bool HasKey(std::string_view key) {
    return TheStore().Has(key);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return TheStore().Get<std::string>(key).value_or(std::string(fallback));
}

int GetInt(std::string_view key, int fallback) {
    return TheStore().Get<int>(key).value_or(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return TheStore().Get<float>(key).value_or(fallback);
}

void SetString(std::string_view key, std::string value) {
    TheStore().Set(key, std::make_shared<const std::string>(std::move(value)));
}

void SetInt(std::string_view key, int value) {
    TheStore().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    TheStore().Set(key, value);
}

void DeleteKey(std::string_view key) {
    TheStore().Delete(key);
}

void DeleteAll() {
    TheStore().DeleteAll();
}

void Save() {
    TheStore().Save();
}

void SetStringsAndSaveLater(std::vector<std::string> keys, std::function<Texts()> makeTexts) {
    TheStore().SaveLater(std::move(keys), std::move(makeTexts));
}

void WaitForLaterSaves() {
    if (Store* store = Runtime::Find<Store>()) {
        store->WaitForLaterSaves();
    }
}

bool SavesFail() {
    return TheStore().SavesFail();
}

Signal<bool>& OnSavesFailChanged() {
    return TheStore().OnSavesFailChanged();
}

std::optional<std::filesystem::path> KeptAside() {
    return TheStore().KeptAside();
}

}  // namespace Tandwick::Preferences
