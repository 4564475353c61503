// Sweeps of the whole tree for what reading misses: a component that nothing places, an event that nothing hears, a
// function that nothing calls. Each may pass over the names that tests/Sweeps/Exceptions.txt lists with a reason.

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/Scene/ComponentType.h"
#include "Sweeps/SourceScan.h"

namespace Tandwick::Sweeps {

namespace {

const std::vector<std::string> kCode{".h", ".cpp"};

/// Every match's first group, over all the files.
std::set<std::string> Captures(const std::vector<SourceFile>& files, const std::regex& pattern) {
    std::set<std::string> found;
    for (const SourceFile& file : files) {
        for (std::sregex_iterator match(file.text.begin(), file.text.end(), pattern), end; match != end; ++match) {
            found.insert((*match)[1].str());
        }
    }
    return found;
}

/// The type's name as the sweeps compare it: without the project's namespace.
std::string Unqualified(std::string name) {
    constexpr std::string_view kNamespace = "Tandwick::";
    if (name.starts_with(kNamespace)) {
        name.erase(0, kNamespace.size());
    }
    return name;
}

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Every identifier of the text, with how often it occurs.
void CountIdentifiers(std::string_view text, std::map<std::string, int, std::less<>>& counts) {
    for (std::size_t i = 0; i < text.size();) {
        if (!IsIdentifierChar(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && IsIdentifierChar(text[i])) {
            ++i;
        }
        if (!std::isdigit(static_cast<unsigned char>(text[start]))) {
            ++counts[std::string(text.substr(start, i - start))];
        }
    }
}

}  // namespace

// A component is placed when a scene or a template of data/ names it, or when the game's code adds it to an object.
TEST(SweepsTest, EveryRegisteredComponentIsPlacedInDataOrAddedByTheGame) {
    const std::regex componentKey(R"re("([A-Z][A-Za-z0-9]*)(?:#[0-9]+)?"\s*:)re");
    std::set<std::string> placed = Captures(ReadFiles({"data"}, {".json"}), componentKey);

    // A service added with its interface is named last.
    const std::regex added(
        R"re(\b(?:Add|AddTo|AddPersistent|GetOrAdd)<\s*(?:[A-Za-z_:]+\s*,\s*)?([A-Za-z_:]+)\s*>\s*\()re");
    for (const std::string& type : Captures(ReadFiles({"src", "apps", "tools"}, kCode, DebugFolders()), added)) {
        placed.insert(Unqualified(type));
    }

    // The tests register components of their own, which no data places.
    const std::regex registration(R"re(REGISTER_COMPONENT\(([A-Za-z_][A-Za-z0-9_]*)\))re");
    const std::set<std::string> ofTests = Captures(ReadFiles({"tests"}, kCode), registration);

    Findings unplaced;
    for (const std::string_view name : ComponentType::AllNames()) {
        if (!placed.contains(std::string(name)) && !ofTests.contains(std::string(name))) {
            unplaced.emplace(name, "");
        }
    }
    ExpectOnlyListed(unplaced, "unplaced components",
                     "is registered, but no scene or template places it, and no code adds it");
}

// An event is heard when code outside the debug tools subscribes to its type, by name or by a method that takes it.
TEST(SweepsTest, EveryEventThatTheGamePostsIsHeardOutsideTheDebugTools) {
    const std::vector<SourceFile> files = ReadFiles({"src"}, kCode, DebugFolders());

    Findings posted;
    const std::regex postOfValue(R"re(EventBus::Post\(\s*([A-Za-z_][A-Za-z0-9_:]*)\s*[{(])re");
    const std::regex postOfVariable(R"re(EventBus::Post\(\s*([a-z][A-Za-z0-9_]*)\s*\))re");
    for (const SourceFile& file : files) {
        for (std::sregex_iterator match(file.text.begin(), file.text.end(), postOfValue), end; match != end; ++match) {
            posted.try_emplace(Unqualified((*match)[1].str()), file.path.string());
        }
        for (std::sregex_iterator match(file.text.begin(), file.text.end(), postOfVariable), end; match != end;
             ++match) {
            // The variable's type is where the file declares it.
            const std::regex declaration("\\b([A-Z][A-Za-z0-9_:]*)\\s*[&*]?\\s*\\b" + (*match)[1].str() +
                                         "\\s*[{=;(),]");
            std::smatch type;
            if (std::regex_search(file.text.cbegin(), (*match)[0].first, type, declaration)) {
                posted.try_emplace(Unqualified(type[1].str()), file.path.string());
            } else {
                ADD_FAILURE() << file.path << " posts " << (*match)[1] << ", whose type the sweep cannot tell";
            }
        }
    }

    std::set<std::string> heard;
    const std::regex byName(R"re(EventBus::(?:Listen|Subscribe)<\s*([A-Za-z_][A-Za-z0-9_:]*)\s*>)re");
    for (const std::string& type : Captures(files, byName)) {
        heard.insert(Unqualified(type));
    }
    const std::regex byMethod(
        R"re(EventBus::(?:Listen|Subscribe)\([^,;]+,\s*&([A-Za-z0-9_]+)::([A-Za-z0-9_]+)\s*\))re");
    for (const SourceFile& file : files) {
        for (std::sregex_iterator match(file.text.begin(), file.text.end(), byMethod), end; match != end; ++match) {
            const std::string owner = (*match)[1].str();
            const std::string method = (*match)[2].str();
            const std::regex classOf("\\b(?:class|struct) " + owner + "\\b[^;]*\\{");
            const std::regex parameter("\\b" + method + "\\(const ([A-Za-z_][A-Za-z0-9_:]*)&");
            bool found = false;
            for (const SourceFile& header : files) {
                std::smatch type;
                if (header.path.extension() == ".h" && std::regex_search(header.text, classOf) &&
                    std::regex_search(header.text, type, parameter)) {
                    heard.insert(Unqualified(type[1].str()));
                    found = true;
                }
            }
            EXPECT_TRUE(found) << file.path << " subscribes " << owner << "::" << method
                               << ", whose event the sweep cannot tell";
        }
    }

    Findings unheard;
    for (const auto& [event, place] : posted) {
        if (!heard.contains(event)) {
            unheard.emplace(event, place);
        }
    }
    ExpectOnlyListed(unheard, "unheard events", "is posted, but nothing outside the debug tools listens to it");
}

// A function of the game is called when its name is used anywhere in the code of src/, apps/ or tools/ but where it
// is declared or defined, or when data binds it (a button's click, a clip's event). Overloads and overrides go by
// their name, so an override that the engine calls counts as called.
TEST(SweepsTest, EveryFunctionOfTheGameIsCalledFromTheGameOrItsTools) {
    // A line that declares or defines a function names a type, then the function, then its parameters. The first
    // word must not be one that starts a statement.
    const std::regex declarator(
        R"re(^\s*(?:(?:template\s*<[^>]*>|virtual|static|explicit|constexpr|inline|friend|\[\[nodiscard\]\])\s+)*)re"
        R"re(((?:[A-Za-z_][A-Za-z0-9_:<>,]*[\*&]*\s+)+)[\*&]?((?:[A-Za-z_][A-Za-z0-9_]*::)*)(~?[A-Za-z_][A-Za-z0-9_]*)\s*\()re");
    const std::set<std::string, std::less<>> statementWords{
        "return", "co_return", "co_await", "co_yield", "throw", "delete", "new", "else", "case", "goto", "using"};
    // The methods that data may call are listed for data, which is not a use.
    const std::regex componentList(R"re(^\s*COMPONENT\()re");
    const std::regex definitionEnd(
        R"re(\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?(?:->[^{;]*)?\{)re");

    std::map<std::string, std::string, std::less<>> definitions;  // name, to where it is defined
    std::map<std::string, int, std::less<>> uses;
    const std::vector<SourceFile> code = ReadFiles({"src", "apps", "tools"}, kCode);
    for (const SourceFile& file : code) {
        const bool isGame = file.path.string().starts_with("src/Game/");
        std::istringstream lines(file.text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (std::regex_search(line, componentList)) {
                continue;
            }
            CountIdentifiers(line, uses);
            std::smatch match;
            if (!std::regex_search(line, match, declarator)) {
                continue;
            }
            const std::string firstWord = match[1].str().substr(0, match[1].str().find_first_of(" \t<:*&"));
            const std::string name = match[3].str();
            if (statementWords.contains(firstWord) || name.starts_with('~') || name.starts_with("operator")) {
                continue;
            }
            --uses[name];
            const std::string qualifier = match[2].str();
            const bool isConstructor = !qualifier.empty() && qualifier.substr(0, qualifier.size() - 2).ends_with(name);
            // In a source file a definition starts at the line's start; in a header it is written inline.
            const bool isDefinition = file.path.extension() == ".cpp"
                                          ? !std::isspace(static_cast<unsigned char>(line[0]))
                                          : std::regex_search(line, definitionEnd);
            if (isGame && isDefinition && !isConstructor && name != "main" && !name.starts_with("REGISTER_")) {
                definitions.try_emplace(qualifier + name, fmt::format("{}:{}", file.path.string(), number));
            }
        }
    }
    for (const SourceFile& file : ReadFiles({"data"}, {".json"})) {
        CountIdentifiers(file.text, uses);
    }

    // Accessors of a type's state are named in lower camel case, and only functions, in upper camel case, are swept.
    Findings uncalled;
    for (const auto& [qualifiedName, place] : definitions) {
        const std::string name = qualifiedName.substr(qualifiedName.rfind(':') + 1);
        if (std::isupper(static_cast<unsigned char>(name[0])) && uses[name] <= 0) {
            uncalled.emplace(qualifiedName, place);
        }
    }
    ExpectOnlyListed(uncalled, "uncalled functions",
                     "is defined in src/Game, but nothing in src/, apps/, tools/ or data/ calls it");
}

}  // namespace Tandwick::Sweeps
