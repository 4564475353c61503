#include "Engine/Storage/Preferences.h"

#include <condition_variable>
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
        std::unique_lock lock = LockFor(key);
        const auto found = m_values.find(key);
        if (found == m_values.end()) {
            return std::nullopt;
        }
        if constexpr (std::same_as<T, std::string>) {
            if (const Text* text = std::get_if<Text>(&found->second)) {
                return **text;
            }
        } else if (const T* value = std::get_if<T>(&found->second)) {
            return *value;
        }
        lock.unlock();
        Log::Warning("{} holds another kind of value under '{}' than is asked for; it counts as missing.",
                     m_file.string(), key);
        return std::nullopt;
    }

    bool Has(std::string_view key) {
        const std::unique_lock lock = LockFor(key);
        return m_values.contains(key);
    }

    void Set(std::string_view key, Value value) {
        const std::unique_lock lock = LockFor(key);
        SetLocked(key, std::move(value));
    }

    void Delete(std::string_view key) {
        const std::unique_lock lock = LockFor(key);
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

    void Save() { Report(TrySave()); }

    void SaveLater(std::vector<std::string> keys, std::function<Texts()> makeTexts) {
        {
            const std::scoped_lock lock(m_lock);
            m_pending.insert(keys.begin(), keys.end());
        }
        Runtime::Get<Worker>().Post([this, keys = std::move(keys), makeTexts = std::move(makeTexts)] {
            std::optional<Texts> texts;
            std::exception_ptr failure;
            try {
                texts = makeTexts();
            } catch (...) {
                failure = std::current_exception();
            }
            std::optional<std::string> problem = Write(SetAndRelease(keys, std::move(texts)));
            return [this, failure, problem = std::move(problem)]() {
                if (failure) {
                    LogFailure(failure);
                }
                Report(problem);
            };
        });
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

    /// The lock, once no later save is due to set the key.
    std::unique_lock<std::mutex> LockFor(std::string_view key) {
        std::unique_lock lock(m_lock);
        m_released.wait(lock, [&] { return !m_pending.contains(key); });
        return lock;
    }

    void SetLocked(std::string_view key, Value value) {
        const auto found = m_values.find(key);
        if (found == m_values.end() || !IsSame(found->second, value)) {
            m_values.insert_or_assign(std::string(key), std::move(value));
            m_unsaved.emplace(key);
        }
    }

    using Changes = std::vector<std::pair<std::string, std::optional<Value>>>;

    /// Sets the texts and takes their changes to save, at once, so that no save on the main thread writes them.
    Changes SetAndRelease(const std::vector<std::string>& keys, std::optional<Texts> texts) {
        const std::scoped_lock lock(m_lock);
        for (auto& [key, text] : texts.value_or(Texts())) {
            SetLocked(key, std::make_shared<const std::string>(std::move(text)));
        }
        for (const std::string& key : keys) {
            m_pending.erase(key);
        }
        m_released.notify_all();
        Changes changes;
        for (const std::string& key : keys) {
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
            if (m_pending.contains(*key)) {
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

    /// The problem, if there was one.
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

    std::optional<std::string> Write(const Changes& changes) {
        const std::scoped_lock writing(m_writing);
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
    std::condition_variable m_released;
    std::map<std::string, Value, std::less<>> m_values;
    std::set<std::string> m_unsaved;
    /// Keys that a later save is yet to set.
    std::set<std::string, std::less<>> m_pending;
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
