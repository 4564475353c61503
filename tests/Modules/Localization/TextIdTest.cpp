/*
 * Checks that the data check reports a template whose text identifier does not exist, naming both
 * the file and the identifier.
 */
#include "Engine/Data/DataCheck.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/TemporaryFolder.h"
#include "Support/EngineTest.h"

namespace Tandwick {
namespace {

TEST(TextId, TheDataCheckFindsATextThatDoesNotExist) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "templates/Misspelt.json", R"({"Text": {}, "LocalizedText": {"identifier": "PLYA"}})");
    // Declared after the folder, so the runtime is destroyed first, while its files still exist.
    const Runtime runtime({.dataFolder = folder.Path(), .extraResourceFolders = {folder.Path()}});

    using testing::HasSubstr;
    EXPECT_THAT(DataCheck::Run(),
                testing::Contains(testing::AllOf(HasSubstr("Misspelt.json"), HasSubstr("no text PLYA"))));
}

}  // namespace
}  // namespace Tandwick
