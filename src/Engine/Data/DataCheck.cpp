/*
 * Loads the assets of each registered folder, then the templates, scenes and levels, and collects
 * error texts instead of stopping at the first. Register fills the table of kinds that Run goes
 * through. While Run is active, Expect queues the names it is told of, and Run follows them last.
 * The flag, the queue and the problems live in the runtime's Check, which ties these calls
 * together.
 */
#include "Engine/Data/DataCheck.h"

#include <fmt/format.h>

#include <deque>
#include <map>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Template.h"

namespace Tandwick::DataCheck {
namespace {

using KindsByName = std::map<std::string, const AssetKind*, std::less<>>;

// Owns its texts, because the document they came from may be gone when the name is followed.
struct Expectation {
    std::string location;
    std::string name;
    void (*require)(std::string_view name);
};

struct Check final : System {
    bool isRunning = false;
    // Following the front name may queue more at the back. A deque's push_back leaves references
    // to its elements valid, which Run needs while it holds `expected`.
    std::deque<Expectation> expectations;
    std::vector<std::string> problems;

    template <class Function>
    void Attempt(std::string_view location, Function function) {
        try {
            function();
        } catch (const std::exception& problem) {
            problems.push_back(location.empty() ? problem.what() : fmt::format("{}: {}", location, problem.what()));
        }
    }
};

std::map<std::string_view, KindsByName>& KindsByFolder() {
    // Made on first use, since Register runs from static initialisers, whose order across source
    // files is not fixed.
    static std::map<std::string_view, KindsByName> kinds{{"configs", {}}};
    return kinds;
}

const AssetKind& KindOfFile(std::string_view folder, const std::string& name, const KindsByName& kinds) {
    // Elsewhere a single kind needs no look into the file, but a config must always match by its
    // type or name.
    if (folder != "configs" && kinds.size() == 1) {
        return *kinds.begin()->second;
    }
    const JsonDocument document(Resources::Require(Resources::JsonPath(folder, name)));
    const auto stated = document.Root().Find("type");
    const std::string type = stated ? stated->As<std::string>() : std::filesystem::path(name).filename().string();
    if (!kinds.contains(type)) {
        document.Root().Fail(fmt::format("no type {} was registered with REGISTER_ASSET", type));
    }
    return *kinds.at(type);
}

void CheckObjects(Check& check, const std::string& name) {
    for (const Ref<Component>& component :
         Resources::Load<ObjectTree>(name)->Root().GetAllInChildren<Component>(true)) {
        const std::string location =
            fmt::format("{} at {}:{}", name, component->Object().Path(), TypeName(typeid(*component)));
        // Each component has its own attempt, so one fault does not hide the next.
        check.Attempt(location, [&] { component->Validate(); });
    }
}

}  // namespace

std::vector<std::string> Run() {
    Check& check = Runtime::Get<Check>();
    check.isRunning = true;
    for (const auto& [folder, kinds] : KindsByFolder()) {
        for (const std::string& name : Resources::List(folder)) {
            check.Attempt({}, [&] { Resources::Load(KindOfFile(folder, name, kinds), name); });
        }
    }
    for (const std::string_view folder : {"templates", "scenes", "levels"}) {
        for (const std::string& name : Resources::List(folder)) {
            check.Attempt(
                {}, [&] { CheckObjects(check, folder == "templates" ? name : fmt::format("/{}/{}", folder, name)); });
        }
    }
    for (; !check.expectations.empty(); check.expectations.pop_front()) {
        const Expectation& expected = check.expectations.front();
        check.Attempt(expected.location, [&] { expected.require(expected.name); });
    }
    check.isRunning = false;
    return std::exchange(check.problems, {});
}

void Expect(const JsonReader& json, void (*require)(std::string_view name)) {
    Check* check = Runtime::Find<Check>();
    if (check && check->isRunning && json.IsString() && !json.String().empty()) {
        check->expectations.push_back({json.Location(), std::string(json.String()), require});
    }
}

// The first kind of a name stays, and a second gives false. The table keeps the address of `kind`,
// which must therefore outlive it.
bool Register(const AssetKind& kind) {
    return KindsByFolder()[kind.folder].emplace(TypeName(kind.type), &kind).second;
}

}  // namespace Tandwick::DataCheck
