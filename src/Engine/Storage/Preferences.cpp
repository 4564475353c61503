#include "Engine/Storage/Preferences.h"

#include <map>
#include <set>
#include <variant>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Storage/Sqlite.h"

namespace Tandwick::Preferences {
namespace {

constexpr const char* kFileName = "preferences.db";
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)";

using Value = std::variant<int, float, std::string>;

/// Every value, and which of them the file has yet to hear of.
class Store final : public System {
public:
    Store() : m_database(Application::DataFolder() / kFileName, kSchema) {
        for (auto row = m_database.Query("SELECT key, value FROM preferences"); row.Step();) {
            m_values.emplace(row.Text(0), ValueIn(row, 1));
        }
    }

    ~Store() override { Save(); }

    const Value* Find(std::string_view key) const {
        const auto found = m_values.find(key);
        return found == m_values.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, Value value) {
        if (const Value* old = Find(key); !old || *old != value) {
            m_values.insert_or_assign(std::string(key), std::move(value));
            m_unsaved.emplace(key);
        }
    }

    void Delete(std::string_view key) {
        m_values.erase(std::string(key));
        m_unsaved.emplace(key);
    }

    void DeleteAll() {
        for (const auto& [key, value] : m_values) {
            m_unsaved.insert(key);
        }
        m_values.clear();
    }

    void Save() {
        try {
            m_database.Transaction([this] {
                for (const std::string& key : m_unsaved) {
                    Write(key);
                }
            });
            m_unsaved.clear();
        } catch (const Sqlite::Error& error) {
            Log::Error("Could not save the preferences: {}", error.what());
        }
    }

private:
    static Value ValueIn(const Sqlite::Statement& row, int column) {
        switch (row.TypeOf(column)) {
            case Sqlite::Statement::Type::Integer:
                return static_cast<int>(row.Integer(column));
            case Sqlite::Statement::Type::Real:
                return static_cast<float>(row.Real(column));
            default:
                return row.Text(column);
        }
    }

    void Write(const std::string& key) {
        const Value* value = Find(key);
        if (!value) {
            m_database.Execute("DELETE FROM preferences WHERE key = ?", key);
            return;
        }
        std::visit([&](const auto& held) { m_database.Execute("REPLACE INTO preferences VALUES (?, ?)", key, held); },
                   *value);
    }

    Sqlite::Database m_database;
    std::map<std::string, Value, std::less<>> m_values;
    std::set<std::string> m_unsaved;
};

Store& TheStore() {
    return Runtime::Get<Store>();
}

template <class T>
T GetOr(std::string_view key, T fallback) {
    const T* value = std::get_if<T>(TheStore().Find(key));
    return value ? *value : fallback;
}

}  // namespace

void Open() {
    TheStore();
}

bool HasKey(std::string_view key) {
    return TheStore().Find(key) != nullptr;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return GetOr(key, std::string(fallback));
}

int GetInt(std::string_view key, int fallback) {
    return GetOr(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return GetOr(key, fallback);
}

void SetString(std::string_view key, std::string value) {
    TheStore().Set(key, std::move(value));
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

}  // namespace Tandwick::Preferences
