#pragma once

#include "Engine/Data/DataCheck.h"
#include "Engine/Data/Resources.h"

namespace Tandwick {

[[noreturn]] void ThrowEmptyAsset(const std::type_info& type);

/// A field that names an asset, which is loaded on first use. In data: the name, or null; or the asset itself,
/// if its type has a `kMayBeInline`.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string name) : m_name(std::move(name)) {}
    /// One that was made at run time, and so has no name.
    Asset(std::shared_ptr<T> asset) : m_asset(std::move(asset)) {}

    explicit operator bool() const { return m_asset || !m_name.empty(); }
    const std::string& Name() const { return m_name; }

    /// Null when the field is empty. Throws a DataError when the asset does not load.
    const std::shared_ptr<T>& Get() const {
        if (!m_asset && !m_name.empty()) {
            m_asset = Resources::Load<T>(m_name);
        }
        return m_asset;
    }

    T& operator*() const {
        if (!Get()) {
            ThrowEmptyAsset(typeid(T));
        }
        return *m_asset;
    }

    T* operator->() const { return &**this; }

    /// Lets go of the asset, here and in the cache. The next use loads it again.
    void Unload() {
        if (!m_name.empty()) {
            m_asset.reset();
            Resources::Unload<T>(m_name);
        }
    }

    friend bool operator==(const Asset& a, const Asset& b) {
        return a.m_name == b.m_name && (!a.m_name.empty() || a.m_asset == b.m_asset);
    }

    void ReadJson(const JsonReader& json) {
        if constexpr (requires { T::kMayBeInline; }) {
            if (json.IsObject()) {
                *this = Asset(std::make_shared<T>(json.As<T>()));
                return;
            }
        }
        *this = Asset(json.As<std::string>());
        DataCheck::Expect(json, [](std::string_view name) { Resources::Load<T>(name); });
    }

    void WriteJson(JsonWriter& json) const { json.String(m_name); }

private:
    std::string m_name;
    mutable std::shared_ptr<T> m_asset;
};

}  // namespace Tandwick
