/*
 * Loads a config whose validation loads a second, faulty one, and checks that the error names the
 * faulty file.
 */
#include "Engine/Data/Resources.h"

#include <fstream>

#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

struct Dial {
    int turns = 0;

    void Validate() const {
        if (turns < 1) {
            throw DataError("turns must be at least 1");
        }
    }

    RECORD(Dial, (turns))
};

/// Checks, as some configs do, that another config agrees with it.
struct Clockwork {
    std::string dial;

    // The loaded dial is not kept; only the exception matters, and it passes through to whoever
    // loads the clockwork.
    void Validate() const { Resources::Load<Dial>(dial); }

    RECORD(Clockwork, (dial))
};

/// A folder of configs that the runtime searches first.
struct ConfigFolder {
    TemporaryFolder folder;

    ConfigFolder() {
        std::filesystem::create_directories(folder.Path() / "configs");
        // Each temporary stream closes at the end of its statement, so the files are complete
        // before the engine looks for them. Zero turns fail the check.
        std::ofstream(folder.Path() / "configs/Dial.json") << R"({ "turns": 0 })";
        std::ofstream(folder.Path() / "configs/Clockwork.json") << R"({ "dial": "Dial" })";
    }

    RuntimeSettings Settings() const {
        RuntimeSettings settings;
        settings.extraResourceFolders.push_back(folder.Path());
        return settings;
    }
};

}  // namespace

// The folder has to be the first base: its files must exist before Settings is passed to the
// engine, and they outlive the engine on destruction.
class ResourcesTest : protected ConfigFolder, public EngineTest {
protected:
    ResourcesTest() : EngineTest(Settings()) {}
};

TEST_F(ResourcesTest, AFaultyConfigThatAnotherChecksIsNamedFirst) {
    // The second attempt shows that a failed load leaves nothing behind that would change the
    // error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            Resources::Load<Clockwork>("Clockwork");
            ADD_FAILURE() << "loaded a clockwork with a faulty dial";
        } catch (const DataError& error) {
            const std::string_view message = error.what();
            EXPECT_TRUE(message.starts_with((folder.Path() / "configs/Dial.json").string())) << message;
            EXPECT_NE(message.find("turns must be at least 1"), std::string_view::npos) << message;
        }
    }
}

}  // namespace Tandwick
