#pragma once

#include <memory>

#include "Engine/Data/JsonReader.h"
#include "Engine/Data/JsonWriter.h"

namespace Tandwick {

/// A field's value that the copies of a component share, as nothing changes it once it is read, so that a copy neither
/// copies nor frees it. Reading gives the copy a value of its own, starting from the shared one, so that an override
/// changes only what it names. Only for values that refer to no scene object, as a clone relinks nothing in it.
template <class T>
class SharedValue {
public:
    const T& Get() const { return m_value ? *m_value : Empty(); }

    void ReadJson(const JsonReader& json) {
        auto value = std::make_shared<T>(Get());
        json.Read(*value);
        m_value = std::move(value);
    }
    void WriteJson(JsonWriter& json) const { json.Write(Get()); }

private:
    static const T& Empty() {
        static const T kEmpty;
        return kEmpty;
    }

    std::shared_ptr<const T> m_value;
};

}  // namespace Tandwick
